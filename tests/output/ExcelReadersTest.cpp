// The .xls files the program writes, read back by independent readers: Python xlrd and LibreOffice.

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "output/BookFile.h"
#include "output/ExcelWorkbook.h"
#include "output/Workbook.h"
#include "output/WorkbookControl.h"
#include "tests/support/TempFolder.h"
#include "platform/core/Cp932.h"

namespace {

std::string utf8(const std::string &cp932)
{
    return cp932ToUtf8Lossy(cp932);
}

// Without a precision, to_chars gives the shortest digits that read back as the same double, so a
// reader can compare exactly: 0.1234 stays "0.1234" and -6.02e23 becomes "-6.02e+23". No double
// needs anywhere near 400 characters in this form, so the result's error code is not looked at.
std::string shortest(double v)
{
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

// Writes what the readers must find: every sheet name as the file holds it and the cells of the
// rows that keep(row) accepts.
template <typename Keep>
void writeExpectation(const WorkbookControl &c, const std::string &path, Keep keep)
{
    std::ofstream out(path);
    const Workbook &book = c.book();
    // The names come from excelSheetNames(), not from the titles: a title such as "a/b*c" holds
    // characters that Excel does not allow in a sheet name.
    std::vector<std::u16string> names = excelSheetNames(book);
    for (std::size_t s = 0; s < book.sheets.size(); ++s) {
        std::string name;
        // A failing ASSERT returns from this function only, which is why it has to be void; the
        // caller goes on with the failure recorded.
        ASSERT_TRUE(utf16ToUtf8(names[s], name));
        out << "sheet\t" << s + 1 << "\t" << name << "\n";
        const Sheet &sheet = book.sheets[s];
        for (int r = 1; r <= sheet.rowCount(); ++r) {
            if (!keep(r))
                continue;
            for (const Cell &cell : sheet.row(r)) {
                const CellFormat &f = book.format(cell.format);
                const char *kind = cell.kind == CellKind::Number ? "number"
                                   : cell.kind == CellKind::Text ? "text"
                                                                 : "empty";
                std::string value
                    = cell.kind == CellKind::Number ? shortest(cell.number) : utf8(cell.text.str());
                // Tab-separated fields: sheet, row, column, kind, stored value, number format,
                // font size, style of the top border and the text as displayed. Sheets count from
                // 1 here, while s counts from 0. A tab or line break inside a cell text would
                // shift the fields, so the test data has none.
                out << "cell\t" << s + 1 << "\t" << r << "\t" << cell.column << "\t" << kind << "\t"
                    << value << "\t" << f.numberFormat << "\t" << f.fontSize << "\t" << f.top.style
                    << "\t" << utf8(c.SheetCellText(static_cast<int>(s + 1), r, cell.column))
                    << "\n";
            }
        }
    }
}

// Returns 0 when the checker exits with success. The single quotes let the paths contain blanks,
// but an apostrophe in a path would end the quoting early.
int runChecker(const char *reader, const std::string &book, const std::string &expect,
               const std::string &workdir)
{
    std::string command = std::string(BXR_PYTHON) + " " + BXR_CHECK_XLS + " " + reader + " '" + book
                          + "' '" + expect + "' '" + workdir + "'";
    return std::system(command.c_str());
}

void fillResultBook(WorkbookControl &c)
{
    c.SetSheetTitle(1, "基本統計-相関係数");
    c.SetCellEntry(1, 1, "** 相関係数 **");
    c.SelectCells(1, 1, 1, 1);
    c.SetSelectionFontSize(12);
    c.SetCellEntry(3, 1, "平均値：");
    const struct
    {
        double value;
        const char *format;
    } numbers[]
        = {{1234.5, "0.0"}, {0.1234, "0.0%"}, {-6.02e23, "0.00E+00"}, {3.14159, "0.0000"}, {42, ""},
           {-0.75, "0.00"}, {7, "0"}};
    int col = 2;
    for (const auto &n : numbers) {
        // The number goes to an explicit row and column, but the format goes to the selection, so
        // the cell must be activated before the format is set. The seven numbers fill columns 2 to
        // 8 of row 4.
        c.SetCellNumber(4, col, n.value);
        c.ActivateCell(4, col);
        c.SetSelectionNumberFormat(n.format);
        ++col;
    }
    c.SelectCells(5, 2, 5, 4);
    c.BorderSelection(-1, -1, -1, 2, -1, 0, 0xFFFFFF, -1, -1, 0, -1);
    c.SelectCells(6, 2, 6, 4);
    c.BorderSelection(-1, -1, -1, 1, -1, 0, 0xFFFFFF, -1, -1, 0, -1);
    c.SetCellText(5, 2, "支払意思額");
    // A text that looks like a number. The expectation takes its kind from the cell, so this
    // function need not know how it is stored.
    c.SetCellText(6, 3, "12.50");
    c.SetColumnWidths(1, 1, 3000, 1);
    c.AddSheetsAt(2, 1);
    c.SetSheetTitle(2, "基本統計-相関係数$1$");
    // SetCellText and SetCellNumber take no sheet number; without this call the next two entries
    // would not be aimed at the second sheet.
    c.SetCurrentSheet(2);
    c.SetCellText(1, 1, "注意：表示");
    c.SetCellNumber(2, 1, 0.5);
    c.AddSheetsAt(3, 1);
    c.SetSheetTitle(3, "a/b*c");
}

TEST(ExcelReaders, XlrdAndLibreOfficeReadAResultBook)
{
    TempFolder folder;
    WorkbookControl c;
    fillResultBook(c);
    std::string book = folder.path() + "/result.xls";
    std::string expect = folder.path() + "/expect.txt";
    ASSERT_TRUE(c.WriteBookFile(book, ExcelBookFile).ok());
    writeExpectation(c, expect, [](int) { return true; });
    // Both runs are EXPECTs, so LibreOffice is still tried when xlrd disagrees.
    EXPECT_EQ(runChecker("xlrd", book, expect, folder.path()), 0);
    EXPECT_EQ(runChecker("libreoffice", book, expect, folder.path()), 0);
}

// A full data-set export: 16385 rows of 60 text cells, about 14 MB, beyond the 109 allocation
// sectors of the compound file's header.
TEST(ExcelReaders, AFullSizeExportIsReadByAllThreeReaders)
{
    TempFolder folder;
    WorkbookControl c;
    c.SetSheetTitle(1, "データ");
    for (int col = 1; col <= 60; ++col)
        c.SetSheetCellText(1, 1, col, "属性" + std::to_string(col));
    // Texts that differ from cell to cell: row 2, column 1 gives 122 + 7, so "129.5"; the last
    // cell gives 999905 % 100000, so "99905.5".
    for (int row = 2; row <= 16385; ++row)
        for (int col = 1; col <= 60; ++col)
            c.SetSheetCellText(1, row, col, std::to_string((row * 61 + col * 7) % 100000) + ".5");
    std::string book = folder.path() + "/export.xls";
    std::string expect = folder.path() + "/expect.txt";
    ASSERT_TRUE(c.WriteBookFile(book, ExcelBookFile).ok());
    // 109 allocation sectors of 128 entries, each entry standing for a 512-byte sector, cover
    // 7143424 bytes. A smaller file would not reach the case this test is for.
    EXPECT_GT(std::filesystem::file_size(book), 109u * 128 * 512);
    // A sample of 20 rows: the first three, the 16 multiples of 997 and the last one.
    writeExpectation(c, expect, [](int row) { return row <= 3 || row % 997 == 0 || row == 16385; });
    EXPECT_EQ(runChecker("xlrd", book, expect, folder.path()), 0);
    EXPECT_EQ(runChecker("libreoffice", book, expect, folder.path()), 0);

    // The third reader is the program's own. A new control makes sure that the cells come from the
    // file and not from c.
    WorkbookControl back;
    BookFileResult r = back.ReadBookFile(book);
    ASSERT_TRUE(r.ok()) << r.detail;
    EXPECT_EQ(back.LastUsedRow(), 16385);
    EXPECT_EQ(back.LastUsedColumn(), 60);
    EXPECT_EQ(back.SheetCellText(1, 16385, 60), c.SheetCellText(1, 16385, 60));
    EXPECT_EQ(back.SheetCellText(1, 1, 1), "属性1");
}

} // namespace
