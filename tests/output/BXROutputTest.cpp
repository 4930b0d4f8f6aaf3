#include "output/BXROutput.h"

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/RecordingDrawingContext.h"
#include "tests/support/RecordingSpreadsheet.h"

using ::testing::ElementsAreArray;

namespace {

struct PutCase
{
    const char *name;
    std::function<std::unique_ptr<CBXROutputObj>()> make;
    int rowOffset;
    int maxRowBefore;
    std::vector<std::string> calls;
    int maxRowAfter;
};

std::unique_ptr<CBXROutputObj> text(int col, int row, const char *t, int align, int size,
                                    bool asText)
{
    return std::make_unique<CBXROutputText>(col, row, t, align, size, asText);
}

TEST(BXROutputObjPut, WritesTheControlCallsOfEachObject)
{
    const std::vector<PutCase> cases = {
        {"numeric text with a thousands separator becomes a number with its decimals' format",
         [] { return text(2, 3, "1,234.50", 0, 11, false); },
         10,
         0,
         {"SelectCells(13,2,13,2)", "SetSelectionFontSize(11)", "SelectCells(11,1,11,1)",
          "ActivateCell(13,2)", "SetSelectionNumberFormat(\"0.0\")", "SetCellNumber(13,2,1234.5)",
          "ActivateCell(11,1)"},
         3},
        {"numeric text with the as-text flag stays text",
         [] { return text(2, 3, "1,234.50", 0, 11, true); },
         0,
         0,
         {"SelectCells(3,2,3,2)", "SetSelectionFontSize(11)", "SelectCells(1,1,1,1)",
          "SetCellText(3,2,\"1,234.50\")"},
         3},
        {"non-numeric text is entered as typed, centred heading size",
         [] { return text(1, 1, "** 相関係数 **", 1, 12, false); },
         0,
         0,
         {"SelectCells(1,1,1,1)", "AlignSelection(3,0,3,0)", "SetSelectionFontSize(12)",
          "SelectCells(1,1,1,1)", "SetCellEntry(1,1,\"** 相関係数 **\")"},
         1},
        {"a lone minus sign is not a number",
         [] { return text(4, 2, "-", 2, 11, false); },
         0,
         5,
         {"SelectCells(2,4,2,4)", "AlignSelection(2,0,3,0)", "SetSelectionFontSize(11)",
          "SelectCells(1,1,1,1)", "SetCellEntry(2,4,\"-\")"},
         5},
        {"an exponent is not decimal text; the control decides as typed",
         [] { return text(3, 2, "1e3", 3, 11, false); },
         0,
         0,
         {"SelectCells(2,3,2,3)", "AlignSelection(4,0,3,0)", "SetSelectionFontSize(11)",
          "SelectCells(1,1,1,1)", "SetCellEntry(2,3,\"1e3\")"},
         2},
        {"a large integer text keeps its value",
         [] { return text(1, 4, "5000000000", 0, 11, false); },
         0,
         0,
         {"SelectCells(4,1,4,1)", "SetSelectionFontSize(11)", "SelectCells(1,1,1,1)",
          "ActivateCell(4,1)", "SetSelectionNumberFormat(\"0\")", "SetCellNumber(4,1,5000000000)",
          "ActivateCell(1,1)"},
         4},
        {"an unknown alignment makes no alignment call",
         [] { return text(1, 1, "x", 7, 11, false); },
         0,
         0,
         {"SelectCells(1,1,1,1)", "SetSelectionFontSize(11)", "SelectCells(1,1,1,1)",
          "SetCellEntry(1,1,\"x\")"},
         1},
        {"an integer gets no number format",
         [] { return std::make_unique<CBXROutputInt>(3, 7, -42, 3, 11); },
         2,
         0,
         {"SelectCells(9,3,9,3)", "AlignSelection(4,0,3,0)", "SetSelectionFontSize(11)",
          "SelectCells(3,1,3,1)", "SetCellNumber(9,3,-42)"},
         7},
        {"a real number gets its format before anything else",
         [] { return std::make_unique<CBXROutputDouble>(4, 6, 0.25, "0.0%", 0, 11); },
         0,
         2,
         {"ActivateCell(6,4)", "SetSelectionNumberFormat(\"0.0%\")", "SelectCells(6,4,6,4)",
          "SetSelectionFontSize(11)", "SelectCells(1,1,1,1)", "SetCellNumber(6,4,0.25)"},
         6},
        {"only the low 16 bits of the font size reach the control",
         [] { return std::make_unique<CBXROutputInt>(1, 1, 1, 0, 0x1000B); },
         0,
         0,
         {"SelectCells(1,1,1,1)", "SetSelectionFontSize(11)", "SelectCells(1,1,1,1)",
          "SetCellNumber(1,1,1)"},
         1},
        {"border style 1 draws line style 2 and never raises the max row",
         [] { return std::make_unique<CBXROutputBorder>(2, 8, 3, 1); },
         1,
         4,
         {"SelectCells(9,2,9,4)", "BorderSelection(-1,-1,-1,2,-1,0,16777215,-1,-1,0,-1)",
          "SelectCells(2,1,2,1)"},
         4},
        {"border style 0 draws line style 1",
         [] { return std::make_unique<CBXROutputBorder>(2, 8, 3, 0); },
         0,
         0,
         {"SelectCells(8,2,8,4)", "BorderSelection(-1,-1,-1,1,-1,0,16777215,-1,-1,0,-1)",
          "SelectCells(1,1,1,1)"},
         0},
        {"border style 2 draws line style 1",
         [] { return std::make_unique<CBXROutputBorder>(1, 1, 1, 2); },
         0,
         0,
         {"SelectCells(1,1,1,1)", "BorderSelection(-1,-1,-1,1,-1,0,16777215,-1,-1,0,-1)",
          "SelectCells(1,1,1,1)"},
         0},
        {"a positive width is set with the flag as given",
         [] { return std::make_unique<CBXROutputColsWidth>(2, 5, 1500, 1); },
         3,
         1,
         {"SetColumnWidths(2,5,1500,1)"},
         1},
        {"width 0 changes nothing",
         [] { return std::make_unique<CBXROutputColsWidth>(2, 5, 0, 1); },
         0,
         0,
         {},
         0},
        {"width -1 changes nothing",
         [] { return std::make_unique<CBXROutputColsWidth>(2, 5, -1, 1); },
         0,
         0,
         {},
         0},
    };
    for (const PutCase &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSpreadsheet book;
        int maxRow = c.maxRowBefore;
        c.make()->Put(book, c.rowOffset, maxRow);
        EXPECT_THAT(book.calls, ElementsAreArray(c.calls));
        EXPECT_EQ(maxRow, c.maxRowAfter);
    }
}

TEST(BXROutputTable, PutsOnlyFilledPlacesRowByRowAtTheirPositions)
{
    CBXROutput output;
    CBXROutputTable *table = output.AddTable(2, 5, 2, 3);
    table->SetInt(1, 0, 7, 0, 11);
    table->SetText(0, 2, "first", 0, 11, true);
    table->SetText(0, 2, "second", 0, 11, true); // replaces (and frees) the first
    table->SetDouble(1, 2, 1.5, "0.00", 0, 11);
    table->SetInt(2, 0, 9, 0, 11); // outside the grid: ignored
    RecordingSpreadsheet book;
    int maxRow = 0;
    output.GetAt(0)->Put(book, 0, maxRow);
    EXPECT_THAT(book.calls,
                ElementsAreArray({"SelectCells(5,3,5,3)", "SetSelectionFontSize(11)",
                                  "SelectCells(1,1,1,1)", "SetCellNumber(5,3,7)",
                                  "SelectCells(7,2,7,2)", "SetSelectionFontSize(11)",
                                  "SelectCells(1,1,1,1)", "SetCellText(7,2,\"second\")",
                                  "ActivateCell(7,3)", "SetSelectionNumberFormat(\"0.00\")",
                                  "SelectCells(7,3,7,3)", "SetSelectionFontSize(11)",
                                  "SelectCells(1,1,1,1)", "SetCellNumber(7,3,1.5)"}));
    EXPECT_EQ(maxRow, 7);
    EXPECT_EQ(table->GetCell(0, 0), nullptr);
    EXPECT_EQ(table->GetCell(1, 0)->GetCol(), 3);
}

TEST(BXROutput, KeepsObjectsInOrderWithTheAddersDefaults)
{
    CBXROutput output;
    EXPECT_EQ(output.GetTitle(), "");
    output.SetTitle("基本統計-相関係数");
    output.AddText(1, 2, "abc");
    output.AddBorder(4, 2, 3, 1);
    ASSERT_EQ(output.GetObjectCount(), 2);
    EXPECT_EQ(output.GetTitle(), "基本統計-相関係数");
    auto *t = dynamic_cast<CBXROutputText *>(output.GetAt(0));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetCol(), 1);
    EXPECT_EQ(t->GetRow(), 2);
    EXPECT_EQ(t->GetAlignment(), 0);
    EXPECT_EQ(t->GetFontSize(), 11);
    EXPECT_FALSE(t->IsAsText());
    auto *b = dynamic_cast<CBXROutputBorder *>(output.GetAt(1));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetBorderRow(), 4);
    EXPECT_EQ(b->GetFirstColumn(), 2);
    EXPECT_EQ(b->GetColumns(), 3);
    EXPECT_EQ(b->GetRow(), 0);
}

class RecordingFactory : public DrawingContextFactory
{
public:
    bool fail = false;
    std::unique_ptr<DrawingContext> createBitmapContext(int width, int height) override
    {
        if (fail)
            return nullptr;
        return std::make_unique<RecordingDrawingContext>(width, height);
    }
};

TEST(BXROutput, BitmapsSurviveTheOutputOnceTransferred)
{
    RecordingFactory factory;
    DrawingContextFactory *previous = installDrawingContextFactory(&factory);
    std::vector<std::unique_ptr<CBXRBitmap>> window;
    {
        CBXROutput output;
        EXPECT_FALSE(output.HasBitmaps());
        DrawingContext *dc = output.AddBitmap(640, 480, "グラフ1");
        ASSERT_NE(dc, nullptr);
        EXPECT_EQ(dc->bitmapSize(), (Size{640, 480}));
        factory.fail = true;
        EXPECT_EQ(output.AddBitmap(640, 480, "グラフ2"), nullptr);
        EXPECT_EQ(output.GetBitmapCount(), 1);
        EXPECT_TRUE(output.HasBitmaps());
        output.TransferBitmaps(window);
        EXPECT_FALSE(output.HasBitmaps());
    }
    ASSERT_EQ(window.size(), 1u);
    EXPECT_EQ(window[0]->GetName(), "グラフ1");
    EXPECT_EQ(window[0]->GetBitmap()->bitmapSize(), (Size{640, 480}));
    installDrawingContextFactory(previous);
}

TEST(BXROutput, NoFactoryMeansNoBitmap)
{
    DrawingContextFactory *previous = installDrawingContextFactory(nullptr);
    CBXROutput output;
    EXPECT_EQ(output.AddBitmap(640, 480, "g"), nullptr);
    EXPECT_FALSE(output.HasBitmaps());
    installDrawingContextFactory(previous);
}

TEST(BXROutput, InputErrorsKeepOrderAndTexts)
{
    CBXROutput output;
    output.AddInputError(0, 3, "未入力の項目です。");
    output.AddInputError(0, 3, "データが入力されていません。");
    output.AddInputError(2, 5, "未入力の項目です。");
    ASSERT_EQ(output.GetInputErrorCount(), 3);
    EXPECT_EQ(output.GetInputErrorAt(1)->GetMessage(), "データが入力されていません。");
    EXPECT_EQ(output.GetInputErrorAt(2)->GetAttribute(), 2);
    EXPECT_EQ(output.GetInputErrorAt(2)->GetRecord(), 5);
    EXPECT_EQ(output.GetInputErrorAt(2)->GetMessage(), "未入力の項目です。");
    EXPECT_EQ(&output.GetInputErrorAt(0)->GetMessage(), &output.GetInputErrorAt(2)->GetMessage());
}

} // namespace

#include "tests/support/ResultSheet.h"

namespace {

// The whole road of a small result into a real control, as golden text.
TEST(BXROutput, RendersIntoTheControlAsTheSheetShowsIt)
{
    CBXROutput output;
    output.SetTitle("基本統計-平均値");
    output.AddObject(new CBXROutputText(1, 1, "** 平均値 **", 0, 12, false));
    output.AddBorder(3, 2, 3, 1);
    CBXROutputTable *table = output.AddTable(2, 3, 3, 2);
    table->SetText(0, 0, "属性", 1, 11, true);
    table->SetText(1, 0, "1,234.50", 0, 11, false);
    table->SetDouble(2, 0, 0.1234, "0.0%", 3, 11);
    table->SetInt(0, 1, 42, 0, 11);
    table->SetDouble(2, 1, -6.02e23, "0.00E+00", 0, 11);
    output.AddBorder(5, 2, 3, 0);
    output.AddObject(new CBXROutputColsWidth(2, 4, 1500, 1));
    EXPECT_EQ(
        resultSheetText(output),
        "sheet 1 \"Sheet1\" 65536x256\n"
        "  width C2=1500\n  width C3=1500\n  width C4=1500\n"
        "  R1C1 \"** 平均値 **\" font=12\n"
        "  R3C2 \"属性\" h=3 top=2/#000000\n"
        "  R3C3 1234.5 format=\"0.0\" top=2/#000000\n"
        "  R3C4 0.1234 shown=\"12.3%\" format=\"0.0%\" h=4 top=2/#000000\n"
        "  R4C2 42\n"
        "  R4C4 -6.02e+23 shown=\"-6.02E+23\" format=\"0.00E+00\"\n"
        "  R5C2 empty top=1/#000000\n  R5C3 empty top=1/#000000\n  R5C4 empty top=1/#000000\n");
}

} // namespace
