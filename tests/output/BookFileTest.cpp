#include "output/BookFile.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include <gtest/gtest.h>

#include "output/BookDump.h"
#include "output/CompoundFile.h"
#include "output/ExcelWorkbook.h"
#include "output/Workbook.h"
#include "output/WorkbookControl.h"
#include "tests/support/TempFolder.h"

namespace {

std::string fixture(const std::string &name)
{
    std::ifstream in(std::string(BXR_TEST_DATA_DIR) + "/output/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Two sheets with every cell attribute the control keeps.
void fillRichBook(WorkbookControl &c, bool viewState)
{
    c.SetSheetTitle(1, "基本統計-相関係数");
    c.SetCellEntry(1, 1, "** 相関係数 **");
    c.SelectCells(1, 1, 1, 1);
    c.SetSelectionFontSize(12);
    c.SetCellNumber(2, 2, 1234.5);
    c.ActivateCell(2, 2);
    c.SetSelectionNumberFormat("0.0");
    c.SetCellNumber(2, 3, 0.125);
    c.ActivateCell(2, 3);
    c.SetSelectionNumberFormat("0.0%");
    c.SetCellNumber(2, 4, -6.02e23);
    c.ActivateCell(2, 4);
    c.SetSelectionNumberFormat("0.00E+00");
    c.SetCellNumber(2, 5, 3.14159);
    c.ActivateCell(2, 5);
    c.SetSelectionNumberFormat("0.0000");
    c.SetCellText(3, 2, "12.5");
    c.SetCellText(3, 3, std::string(300, 'x') + "表示");
    const int aligns[] = {AlignLeft, AlignCentre, AlignRight, AlignGeneral};
    for (int i = 0; i < 4; ++i) {
        c.SetCellEntry(4, 2 + i, "align");
        c.SelectCells(4, 2 + i, 4, 2 + i);
        c.AlignSelection(aligns[i], i == 1, i == 2 ? AlignTop : AlignMiddle, i == 3 ? 2 : 0);
    }
    for (int style = 0; style <= MaxLineStyle; ++style) {
        c.SelectCells(6, 1 + style, 6, 1 + style);
        c.BorderSelection(style, -1, -1, -1, -1, 0, style % 2 ? Black : 0x0000FF, -1, -1, -1, -1);
    }
    c.SelectCells(7, 2, 7, 4);
    c.BorderSelection(-1, -1, -1, 2, -1, 0, 0xFFFFFF, -1, -1, 0, -1);
    c.SelectCells(8, 2, 8, 2);
    c.setSelectionFill(CellFill{2, 0x00FFFF, White});
    c.SelectCells(8, 3, 8, 3);
    c.setSelectionFill(CellFill{1, 0xFFFF00, White});
    c.SetColumnWidths(1, 1, 3000, 1);
    c.SetColumnWidths(3, 5, 1200, 1);
    c.SetColumnWidths(7, 7, 0, 1);
    c.AddSheetsAt(2, 1);
    c.SetCurrentSheet(2);
    c.SetSheetTitle(2, "データ");
    c.SetCellNumber(1, 1, 0.0);
    c.SetCellNumber(1, 256, -1.5);
    c.SetCellText(65536, 1, "last row");
    if (viewState) {
        c.setMaxRow(16384);
        c.setMaxColumn(60);
        c.setColumnHeading(1, "支払意思額回答");
        c.setColumnHeading(60, "属性60");
    }
}

// The own format keeps everything; the Excel workbook all but the extent and headings.
TEST(BookFile, BothFormatsRoundTripEveryCellAttribute)
{
    for (int type : {OwnBookFile, ExcelBookFile}) {
        SCOPED_TRACE(type);
        WorkbookControl c;
        fillRichBook(c, type == OwnBookFile);
        std::string bytes;
        ASSERT_TRUE(encodeBook(c.book(), type, 2, bytes).ok());
        Workbook read;
        int shown = 0;
        BookFileResult r = readBookBytes(bytes, read, shown);
        ASSERT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ(dumpBook(read), dumpBook(c.book()));
        EXPECT_EQ(shown, 2);
    }
}

TEST(OwnBookFile, EveryTruncationIsRefusedAndLeavesAnEmptyBook)
{
    WorkbookControl c;
    c.SetCellEntry(1, 1, "表");
    c.SetCellNumber(2, 2, 1.5);
    c.ActivateCell(2, 2);
    c.SetSelectionNumberFormat("0.00");
    c.setColumnHeading(2, "h");
    c.SetColumnWidths(2, 2, 999, 1);
    std::string bytes;
    ASSERT_TRUE(encodeBook(c.book(), OwnBookFile, 1, bytes).ok());
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        Workbook read;
        read.sheets[0].touch(1, 1)->kind = CellKind::Text;
        int shown = 5;
        BookFileResult r = readBookBytes(bytes.substr(0, n), read, shown);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.status == BookFileStatus::Broken
                    || r.status == BookFileStatus::UnknownFormat);
        ASSERT_EQ(read.sheets.size(), 1u);
        EXPECT_EQ(read.sheets[0].rowCount(), 0);
        EXPECT_EQ(shown, 1);
    }
    Workbook read;
    int shown = 0;
    EXPECT_EQ(readBookBytes(bytes + "x", read, shown).status, BookFileStatus::Broken);
}

TEST(OwnBookFile, RefusesFieldsOutOfRange)
{
    WorkbookControl c;
    c.SetCellNumber(1, 1, 1.0);
    std::string bytes;
    ASSERT_TRUE(encodeBook(c.book(), OwnBookFile, 1, bytes).ok());
    struct Case
    {
        const char *name;
        std::size_t offset;
        std::uint32_t value;
        BookFileStatus status;
    };
    // Offsets of the fields after "BexoranBook": version 11, shown 15, format count 19, the
    // format's number-format text length byte 23, font size 24.
    const Case cases[] = {
        {"newer version", 11, 2, BookFileStatus::Unsupported},
        {"no formats", 19, 0, BookFileStatus::Broken},
        {"more formats than bytes", 19, 100000, BookFileStatus::Broken},
        {"font size 0", 24, 0, BookFileStatus::Broken},
        {"horizontal 8", 28, 8, BookFileStatus::Broken},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        std::string broken = bytes;
        for (int i = 0; i < 4; ++i)
            broken[k.offset + i] = static_cast<char>((k.value >> (8 * i)) & 0xFF);
        Workbook read;
        int shown = 0;
        BookFileResult r = readBookBytes(broken, read, shown);
        EXPECT_EQ(r.status, k.status) << r.detail;
        EXPECT_FALSE(r.detail.empty());
    }
}

TEST(BookFile, WritesThroughATemporaryFileAndReadsBack)
{
    TempFolder folder;
    WorkbookControl c;
    fillRichBook(c, false);
    for (const char *name : {"book.bxo", "book.vts", "book.xls"}) {
        SCOPED_TRACE(name);
        std::string path = folder.file(name);
        BookFileResult w = c.WriteBookFile(path, bookFileTypeForPath(path));
        ASSERT_TRUE(w.ok()) << w.detail;
        WorkbookControl back;
        BookFileResult r = back.ReadBookFile(path);
        ASSERT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ(back.SheetCount(), 2);
        EXPECT_EQ(back.CurrentSheet(), 2);
        EXPECT_EQ(back.SheetTitle(1), "基本統計-相関係数");
        EXPECT_FALSE(back.BookModified());
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              3);
    WorkbookControl missing;
    BookFileResult r = missing.ReadBookFile(folder.file("none.bxo"));
    EXPECT_EQ(r.status, BookFileStatus::CannotOpen);
    EXPECT_EQ(r.operation, 0);
    EXPECT_EQ(r.cause, 2);
    EXPECT_EQ(bookFileErrorMessage("none.bxo", r), "none.bxoを開けません。ファイルが有りません。");
    BookFileResult w = c.WriteBookFile(folder.file("no/such/folder.bxo"), OwnBookFile);
    EXPECT_EQ(w.status, BookFileStatus::CannotWrite);
    EXPECT_EQ(bookFileErrorMessage("folder.bxo", w).rfind("folder.bxo", 0), 0u);
}

TEST(BookFile, FileTypeFollowsTheExtensionExactly)
{
    struct Case
    {
        const char *path;
        int type;
    };
    const Case cases[]
        = {{"a.xls", ExcelBookFile}, {"dir.x/a.XLS", OwnBookFile}, {"a.Xls", OwnBookFile},
           {"a.bxo", OwnBookFile},   {"a.vts", OwnBookFile},       {"a", OwnBookFile},
           {"a.xlsx", OwnBookFile},  {"xls", OwnBookFile}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(bookFileTypeForPath(c.path), c.type);
    }
}

TEST(ExcelBookFile, NonFiniteNumbersBecomeEmptyCells)
{
    WorkbookControl c;
    c.SetCellNumber(1, 1, std::numeric_limits<double>::quiet_NaN());
    c.SetCellNumber(1, 2, std::numeric_limits<double>::infinity());
    c.SetCellNumber(1, 3, 2.0);
    c.SelectCells(1, 1, 1, 1);
    c.SetSelectionFontSize(14);
    std::string bytes;
    ASSERT_TRUE(encodeBook(c.book(), ExcelBookFile, 1, bytes).ok());
    Workbook read;
    int shown = 0;
    ASSERT_TRUE(readBookBytes(bytes, read, shown).ok());
    EXPECT_EQ(dumpBook(read), "sheet 1 \"Sheet1\" 65536x256\n  R1C1 empty font=14\n  R1C3 2\n");
}

TEST(ExcelBookFile, SheetNamesAreMadeValidInTheFileOnly)
{
    Workbook book;
    const char *titles[]
        = {"",        "a[b]:c*d?e/f\\g", "'quoted'",
           "Results", "RESULTS",         "0123456789012345678901234567890123456789",
           "results"};
    book.sheets.clear();
    for (const char *t : titles) {
        book.sheets.emplace_back();
        book.sheets.back().title = t;
    }
    std::vector<std::u16string> names = excelSheetNames(book);
    const std::u16string expected[]
        = {u"Sheet1",     u"a_b__c_d_e_f_g", u"quoted",
           u"Results",    u"RESULTS (2)",    u"0123456789012345678901234567890",
           u"results (3)"};
    ASSERT_EQ(names.size(), std::size(expected));
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_TRUE(names[i] == expected[i]) << i;
    EXPECT_EQ(book.sheets[1].title, "a[b]:c*d?e/f\\g");
}

// The same small workbook in a regular stream and in the mini stream of the compound file.
TEST(ExcelBookFile, ReadsAnIndependentlyWrittenWorkbook)
{
    for (const char *file : {"minimal.xls", "minimal_mini.xls"}) {
        SCOPED_TRACE(file);
        Workbook read;
        int shown = 0;
        BookFileResult r = readBookBytes(fixture(file), read, shown);
        ASSERT_TRUE(r.ok()) << r.detail;
        EXPECT_EQ(dumpBook(read), "sheet 1 \"Data\" 65536x256\n"
                                  "  width C2=4000\n  width C3=4000\n"
                                  "  R1C1 2.5 shown=\"2.5000\" format=\"0.0000\" font=14\n"
                                  "  R2C1 \"日本語テキスト\" font=10\n"
                                  "  R3C2 12.34 font=10\n"
                                  "  R4C1 7 font=10\n  R4C2 8 font=10\n");
    }
}

TEST(ExcelBookFile, RefusesForeignAndBrokenFilesWithAStatus)
{
    struct Case
    {
        const char *file;
        BookFileStatus status;
    };
    const Case cases[] = {
        {"word.doc", BookFileStatus::UnknownFormat},
        {"excel95.xls", BookFileStatus::Unsupported},
        {"biff5_workbook.xls", BookFileStatus::Unsupported},
        {"encrypted.xls", BookFileStatus::Unsupported},
        {"fat_loop.xls", BookFileStatus::Broken},
        {"sst_index.xls", BookFileStatus::Broken},
        {"record_overrun.xls", BookFileStatus::Broken},
        {"zip.xlsx", BookFileStatus::UnknownFormat},
        {"text.csv", BookFileStatus::UnknownFormat},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        std::string bytes = fixture(c.file);
        ASSERT_FALSE(bytes.empty());
        Workbook read;
        int shown = 0;
        BookFileResult r = readBookBytes(bytes, read, shown);
        EXPECT_EQ(r.status, c.status) << r.detail;
        EXPECT_EQ(r.operation, 4);
        EXPECT_FALSE(r.detail.empty());
        EXPECT_EQ(read.sheets.size(), 1u);
    }
}

TEST(ExcelBookFile, TruncatedWorkbooksAreRefused)
{
    WorkbookControl c;
    fillRichBook(c, false);
    std::string bytes;
    ASSERT_TRUE(encodeBook(c.book(), ExcelBookFile, 1, bytes).ok());
    for (std::size_t n = 0; n < bytes.size(); n += 509) {
        SCOPED_TRACE(n);
        Workbook read;
        int shown = 0;
        EXPECT_FALSE(readBookBytes(bytes.substr(0, n), read, shown).ok());
    }
}

} // namespace

namespace {

// Seeded byte changes of valid files of both formats: every result is a clean load or a refusal,
// and what loads can be written again (the sanitizer build catches any overrun on the way).
TEST(BookFile, MutatedFilesLoadOrAreRefused)
{
    WorkbookControl c;
    fillRichBook(c, true);
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int type : {OwnBookFile, ExcelBookFile}) {
        std::string bytes;
        ASSERT_TRUE(encodeBook(c.book(), type, 1, bytes).ok());
        int loaded = 0;
        for (int i = 0; i < 250; ++i) {
            std::string mutated = bytes;
            int changes = 1 + static_cast<int>(next() % 6);
            for (int k = 0; k < changes; ++k) {
                std::size_t at = next() % mutated.size();
                const char values[] = {'\0', '\xFF', '\x7F', '\x80'};
                mutated[at] = next() % 2 ? values[next() % 4] : static_cast<char>(next());
            }
            Workbook read;
            int shown = 0;
            BookFileResult r = readBookBytes(mutated, read, shown);
            if (!r.ok()) {
                EXPECT_FALSE(r.detail.empty());
                continue;
            }
            ++loaded;
            std::string again;
            EXPECT_TRUE(encodeBook(read, type, shown, again).ok());
            EXPECT_GE(shown, 1);
            EXPECT_LE(shown, static_cast<int>(read.sheets.size()));
        }
        EXPECT_GT(loaded, 0);
    }
}

} // namespace
