#include "output/SheetPrint.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "output/SheetLayout.h"
#include "output/WorkbookControl.h"
#include "tests/support/RecordingPrintSurface.h"

namespace {

using Op = RecordingDrawingContext::Op;

std::string name(int r, int c)
{
    return "R" + std::to_string(r) + "C" + std::to_string(c);
}

// The texts drawn on each page, with their positions.
std::vector<std::map<std::string, Point>> pageTexts(const RecordingPrintSurface &surface)
{
    std::vector<std::map<std::string, Point>> pages;
    const auto &records = surface.drawing().records();
    std::size_t start = 0;
    for (const auto &e : surface.events()) {
        if (e.kind == RecordingPrintSurface::Event::StartPage)
            start = e.drawIndex;
        if (e.kind != RecordingPrintSurface::Event::EndPage)
            continue;
        std::map<std::string, Point> texts;
        for (std::size_t i = start; i < e.drawIndex; ++i)
            if (records[i].op == Op::Text)
                texts[records[i].text] = records[i].points.front();
        pages.push_back(texts);
    }
    return pages;
}

} // namespace

// At 600 dpi the recording metrics give an 11-point font 91 pixels high with a "0" 45 wide: a
// default column (2304) is 405 pixels, the widened column 1 (3000) 527; a row is 91 + 25 = 116
// pixels, row 5 with a 20-point cell 166 + 25 = 191. On 4800 x 6600 pixels that is columns 1-11,
// 12-22, 23-30 across and rows 1-56, 57-112, 113-120 down.
TEST(SheetPrint, PagesBreakBetweenColumnsAndRowsAcrossThenDown)
{
    WorkbookControl book;
    for (int r = 1; r <= 120; ++r)
        for (int c = 1; c <= 30; ++c)
            book.SetCellText(r, c, name(r, c));
    book.SetColumnWidths(1, 1, 3000, 1);
    book.SelectCells(5, 1, 5, 1);
    book.SetSelectionFontSize(20);

    RecordingPrintSurface surface(600, 600, Size{4800, 6600});
    int pages = 0;
    ASSERT_TRUE(printSheet(book, surface, "Sheet1", &pages));
    EXPECT_EQ(pages, 9);
    ASSERT_FALSE(surface.events().empty());
    EXPECT_EQ(surface.events().front().kind, RecordingPrintSurface::Event::StartDoc);
    EXPECT_EQ(surface.events().front().text, "Sheet1");
    EXPECT_EQ(surface.events().back().kind, RecordingPrintSurface::Event::EndDoc);

    const int rowBands[][2] = {{1, 56}, {57, 112}, {113, 120}};
    const int colBands[][2] = {{1, 11}, {12, 22}, {23, 30}};
    const auto texts = pageTexts(surface);
    ASSERT_EQ(texts.size(), 9u);
    for (int p = 0; p < 9; ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const auto &rows = rowBands[p / 3];
        const auto &cols = colBands[p % 3];
        std::set<std::string> expected;
        for (int r = rows[0]; r <= rows[1]; ++r)
            for (int c = cols[0]; c <= cols[1]; ++c)
                expected.insert(name(r, c));
        std::set<std::string> got;
        for (const auto &[text, at] : texts[static_cast<std::size_t>(p)])
            got.insert(text);
        EXPECT_EQ(got, expected);
        // The band's first cell stands at the page's top left: 12 pixels of padding, and
        // bottom-aligned in its 116-pixel row (116 - 12 - 91 = 13).
        const Point first = texts[static_cast<std::size_t>(p)].at(name(rows[0], cols[0]));
        EXPECT_EQ(first.x, 12);
        EXPECT_EQ(first.y, 13);
    }
    // Column 2 starts after the widened column 1; row 6 below the high row 5.
    EXPECT_EQ(texts[0].at(name(1, 2)).x, 527 + 12);
    EXPECT_EQ(texts[0].at(name(6, 1)).y, 4 * 116 + 191 + 13);
}

TEST(SheetPrint, EmptySheetSendsNothingAndRefusalsAbort)
{
    WorkbookControl book;
    RecordingPrintSurface surface;
    int pages = -1;
    EXPECT_TRUE(printSheet(book, surface, "x", &pages));
    EXPECT_EQ(pages, 0);
    EXPECT_TRUE(surface.events().empty());

    book.SetCellText(1, 1, "a");
    // No room at all on the page: nothing can be printed, which is not a success.
    RecordingPrintSurface tiny(600, 600, Size{0, 0});
    EXPECT_FALSE(printSheet(book, tiny, "x"));
}

TEST(SheetPrint, TextsRunOnIntoEmptyCellsAndAreCutAtValues)
{
    WorkbookControl book;
    const std::string longText = "0123456789012345678901234567890123456789"; // 40 x 45 = 1800
    book.SetCellText(1, 1, longText); // runs on over columns 2-5 (405 each), past the used range
    book.SetCellText(2, 1, longText);
    book.SetCellText(2, 2, "x"); // stops the run at once
    RecordingPrintSurface surface(600, 600, Size{4800, 6600});
    ASSERT_TRUE(printSheet(book, surface, "x"));
    std::vector<std::string> drawn;
    for (const auto &r : surface.drawing().records())
        if (r.op == Op::Text)
            drawn.push_back(r.text);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0], longText);
    // 405 - 2 x 12 = 381 pixels hold 8 characters of 45.
    EXPECT_EQ(drawn[1], longText.substr(0, 8));
    EXPECT_EQ(drawn[2], "x");

    // A page of 3 columns: the run-on columns go to the next page, the text is cut at the edge.
    RecordingPrintSurface narrow(600, 600, Size{3 * 405, 6600});
    int pages = 0;
    ASSERT_TRUE(printSheet(book, narrow, "x", &pages));
    EXPECT_EQ(pages, 2);
}

TEST(SheetLayout, TextSpanFollowsAlignmentAndStopsAtValues)
{
    WorkbookControl book;
    book.SetCellText(1, 3, "left");
    book.SetCellText(2, 3, "right");
    book.SelectCells(2, 3, 2, 3);
    book.AlignSelection(AlignRight, false, 0, 0);
    book.SetCellText(3, 3, "centre");
    book.SelectCells(3, 3, 3, 3);
    book.AlignSelection(AlignCentre, false, 0, 0);
    book.SetCellNumber(4, 3, 1234567);
    book.SetCellText(5, 3, "blocked");
    book.SetCellNumber(5, 4, 1);
    book.SetCellText(6, 1, "edge");
    book.SelectCells(6, 1, 6, 1);
    book.AlignSelection(AlignRight, false, 0, 0);
    const Sheet &s = book.sheet(1);
    auto width = [](int) { return 10; };
    struct Case
    {
        const char *name;
        int row, col, textWidth;
        CellSpan span;
    };
    const Case cases[] = {
        {"fits", 1, 3, 10, {3, 3}},
        {"left runs right", 1, 3, 25, {3, 5}},
        {"right runs left", 2, 3, 25, {1, 3}},
        {"centre runs both ways", 3, 3, 30, {2, 4}},
        {"number does not run", 4, 3, 80, {3, 3}},
        {"value stops it", 5, 3, 80, {3, 3}},
        {"sheet edge stops it", 6, 1, 80, {1, 1}},
        {"empty cell has no span", 7, 7, 80, {7, 7}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(textSpan(book.book(), s, c.row, c.col, c.textWidth, width), c.span);
    }
}

TEST(SheetLayout, PaginationGivesOversizedColumnsAPageOfTheirOwn)
{
    const auto pages = paginateSheet({50, 300, 50, 50}, {10, 10}, 100, 15);
    const std::vector<SheetPage> expected
        = {{1, 1, 1, 1}, {1, 1, 2, 2}, {1, 1, 3, 4}, {2, 2, 1, 1}, {2, 2, 2, 2}, {2, 2, 3, 4}};
    EXPECT_EQ(pages, expected);
    EXPECT_TRUE(paginateSheet({}, {10}, 100, 100).empty());
    EXPECT_TRUE(paginateSheet({10}, {10}, 0, 100).empty());
}

TEST(SheetLayout, RowsTakeTheirLargestFontAndColumnsTheirWidth)
{
    WorkbookControl book;
    book.SetCellText(2, 5, "a");
    book.SelectCells(2, 5, 2, 5);
    book.SetSelectionFontSize(16);
    EXPECT_EQ(rowFontPoints(book.book(), book.sheet(1), 1), DefaultFontPoints);
    EXPECT_EQ(rowFontPoints(book.book(), book.sheet(1), 2), 16);
    EXPECT_EQ(columnPixels(2304, 7), 63);
    EXPECT_EQ(columnPixels(3000, 7), 82);
    EXPECT_EQ(columnPixels(0, 7), 0);
    EXPECT_EQ(rowPixels(15, 96), 19);
    EXPECT_EQ(rowPixels(91, 600), 116);
}

// The input screen's print: the data rows with the attribute names as a heading row, whatever
// marks reach further down (a fill down to row 16384 is part of the used range).
TEST(SheetPrint, AreaWithHeadingRow)
{
    WorkbookControl book;
    book.setMaxRow(16384);
    book.setMaxColumn(3);
    book.setColumnHeading(1, "性別");
    book.setColumnHeading(2, "年齢");
    book.SetCellNumber(1, 1, 1);
    book.SetCellNumber(3, 2, 45);
    book.SetCellText(3, 3, "x");
    book.SelectCells(1, 1, 16384, 3);
    book.setSelectionFill(CellFill{2, 0x00FFFF, White});
    ASSERT_EQ(book.LastUsedRow(), 16384);

    RecordingPrintSurface surface(600, 600, Size{4800, 6600});
    int pages = 0;
    SheetPrintArea area;
    area.range = CellRange{1, 1, 3, 2};
    area.headingRow = true;
    ASSERT_TRUE(printSheetArea(book, area, surface, "入力データ", &pages));
    EXPECT_EQ(pages, 1);
    const auto texts = pageTexts(surface);
    ASSERT_EQ(texts.size(), 1u);
    std::set<std::string> got;
    for (const auto &[text, at] : texts[0])
        got.insert(text);
    // Column 3 lies outside the area; row 1 is the headings, the data one row down.
    EXPECT_EQ(got, (std::set<std::string>{"性別", "年齢", "1", "45"}));
    EXPECT_EQ(texts[0].at("1").y, texts[0].at("性別").y + 116);
    EXPECT_EQ(texts[0].at("45").y, texts[0].at("性別").y + 3 * 116);

    // No data row: the headings alone.
    RecordingPrintSurface headings(600, 600, Size{4800, 6600});
    area.range = CellRange{1, 1, 0, 2};
    ASSERT_TRUE(printSheetArea(book, area, headings, "入力データ", &pages));
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(pageTexts(headings)[0].size(), 2u);
}
