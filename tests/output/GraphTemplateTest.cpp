/*
 * Draws graphs on a 640 x 480 recording context and compares what was recorded with numbers worked
 * out by hand. Small functions build the graph descriptions, cases() pairs them with the expected
 * margins, texts, lines and fills, and the first test runs the whole table through
 * CGraphTemplate::Draw before it reads the layout getters and the context's records. Draw has to
 * come first, because the getters report the layout it computed. The remaining tests look at the
 * drawing order in the legend, null arguments, independence from the locale and the font made for
 * a given resolution.
 */
#include "output/GraphTemplate.h"

#include "tests/support/RecordingDrawingContext.h"

#include <clocale>
#include <locale>
#include <stdexcept>

#include <gtest/gtest.h>

using Op = RecordingDrawingContext::Op;

namespace {

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF Grey = RGB(160, 160, 160);

// Grey is for grid lines, black for axes, ticks and legend outlines, dotted for the top and right
// sides of the plot. A grid line and a dotted side can lie on the same points, as from (57, 51) to
// (614, 51) in the acceptance graph, and only the pen tells them apart.
const Pen GreyLine{PS_SOLID, 1, Grey};
const Pen BlackLine{PS_SOLID, 1, Black};
const Pen DottedLine{PS_DOT, 1, Black};
const Pen RedPen{PS_SOLID, 2, RGB(255, 0, 0)};

// The recording context's font of height 15 (the graph font at 96 dpi): a single-byte character
// is 7 pixels wide, a double-byte one 15, every text 15 high.
Font graphFont()
{
    Font font;
    // Negative as in a Windows LOGFONT: the height of the characters, not of the whole cell.
    font.height = -15;
    font.faceName = "ＭＳ Ｐゴシック";
    return font;
}

// What every writer of these graphs sets alike.
BXRGRAPHINFO whiteGraph()
{
    // Leaves ranges, steps, labels, titles and grid flags to the callers, which set only what
    // their shape needs.
    BXRGRAPHINFO info;
    info.backgroundColor = White;
    info.frameColor = Black;
    info.yTickColor = Black;
    info.xTickColor = Black;
    info.horizontalGridColor = Grey;
    info.verticalGridColor = Grey;
    info.font = graphFont();
    return info;
}

// The acceptance curves' graph: y 0 to 1 in tenths at the lines, x 0 to the last bid in four
// steps with half a step of room, grid lines across and ticks on the x axis.
BXRGRAPHINFO acceptanceGraph(double lastBid)
{
    BXRGRAPHINFO info = whiteGraph();
    info.yMaximum = 1.0;
    info.ySteps = 10;
    info.yLabelFormat = "%.1f";
    info.yLabelMode = GraphLabelsAtLines;
    info.yTitle = "(受諾率)";
    info.xMaximum = lastBid;
    info.xSteps = 4;
    info.xLabelFormat = "%.0f";
    info.xLabelMode = GraphLabelsAtLines;
    // The plot is divided by 4.5 instead of 4, so the last label does not sit on the right edge:
    // with a plot 557 wide, "1000" belongs to x = 57 + 495 = 552, 62 pixels before the edge at
    // 614.
    info.xHalfStep = true;
    info.gridFlags = GraphHorizontalGrid | GraphXTicks;
    return info;
}

// The frequency bars' graph of k classes with counts up to top.
BXRGRAPHINFO frequencyGraph(int classes, double top)
{
    BXRGRAPHINFO info = whiteGraph();
    info.yMaximum = top;
    info.ySteps = 10;
    info.yTitle = "(度数)";
    info.yLabelFormat = "%.0f";
    info.yLabelMode = GraphLabelsAtLines;
    // Maximum and step count are equal, so each band is one unit wide and its label value is the
    // class number, 1 to k.
    info.xMaximum = classes;
    info.xSteps = classes;
    // Up to 24 classes the word is part of each label. From 25 on the labels are bare numbers and
    // the word moves to the axis title, which in turn widens the right margin. The table has a
    // case on either side, with 10 and 25 classes.
    info.xLabelFormat = classes <= 24 ? "区分%.0f" : "%.0f";
    if (classes > 24)
        info.xTitle = "(区分)";
    info.xLabelMode = GraphLabelsInBands;
    info.gridFlags = GraphHorizontalGrid | GraphXTicks;
    return info;
}

// The goodness-of-fit comparison: two category bands up the y axis, percentages along x, one
// colour box per class in the legend.
BXRGRAPHINFO bandChart()
{
    BXRGRAPHINFO info = whiteGraph();
    info.yMaximum = 2.0;
    info.ySteps = 2;
    // The first label belongs to the lowest band: its text is expected at y 322, the second one's
    // at 121.
    info.labels = {"当調査", "母集団"};
    info.yLabelMode = GraphLabelsInBands;
    info.xMaximum = 100.0;
    info.xSteps = 5;
    // In a printf format "%%" is one percent sign, so the labels read "0%", "20%" and so on up to
    // "100%".
    info.xLabelFormat = "%.0f%%";
    info.xLabelMode = GraphLabelsAtLines;
    info.gridFlags = GraphVerticalGrid | GraphYTicks;
    // A note without a pen is shown as a filled box in its colour; one with a pen, as in
    // penNoteAndXTitle(), is shown as a line.
    info.notes = {{"区分1", std::nullopt, RGB(156, 156, 255)},
                  {"区分2", std::nullopt, RGB(206, 255, 206)},
                  {"区分3", std::nullopt, RGB(255, 156, 206)}};
    return info;
}

BXRGRAPHINFO staggeredLabels()
{
    // Without grid flags and y labels only the two axes and the two dotted sides are drawn, which
    // leaves the label rows as the point of the case. The step is 12e6 / 12, so the labels run
    // from "0" to "12000000".
    BXRGRAPHINFO info = whiteGraph();
    info.xMaximum = 12e6;
    info.xSteps = 12;
    info.xLabelFormat = "%.0f";
    info.xLabelMode = GraphLabelsAtLines;
    return info;
}

BXRGRAPHINFO penNoteAndXTitle()
{
    BXRGRAPHINFO info = acceptanceGraph(1000.0);
    info.xTitle = "(円)";
    // The pen decides how the note is drawn. The colour after it leaves no trace in the expected
    // fills, which are empty for this case.
    info.notes = {{"上限推定値", RedPen, 0}};
    return info;
}

// Step counts below 1 and formats printfFormat refuses.
BXRGRAPHINFO degenerate()
{
    BXRGRAPHINFO info = whiteGraph();
    info.yMaximum = 1.0;
    info.xMaximum = 1000.0;
    info.ySteps = 0;
    info.xSteps = -3;
    // Label values are doubles, so neither "%d" nor "%s" matches the argument; passing them on to
    // printf would be undefined behaviour.
    info.yLabelFormat = "%d";
    info.yLabelMode = GraphLabelsAtLines;
    info.xLabelFormat = "%s";
    info.xLabelMode = GraphLabelsAtLines;
    info.gridFlags = GraphHorizontalGrid | GraphVerticalGrid | GraphYTicks | GraphXTicks;
    return info;
}

// A text and the top left corner it is drawn at. The comparison operator is what lets whole
// vectors be compared in one EXPECT_EQ.
struct TextAt
{
    std::string text;
    Point at;
    bool operator==(const TextAt &o) const { return text == o.text && at == o.at; }
};

// Used by gtest when the vectors differ. It shows the length in bytes instead of the text, so a
// wrong entry is found by its index and position: "区分1" and "区分2" print the same length.
std::ostream &operator<<(std::ostream &os, const TextAt &t)
{
    return os << "text of " << t.text.size() << " bytes at " << t.at.x << "," << t.at.y;
}

// The direction counts: hasLine() does not find a line that was drawn from the other end. The
// bottom axis, for example, is expected from right to left.
struct LineAt
{
    Point from;
    Point to;
    Pen pen;
};

struct FillAt
{
    Rect rect;
    COLORREF color;
};

// Filled by position, so the order of the members matters. The numbers depend on each other: left
// + plotWidth + right is 640, top + plotHeight + bottom is 480, and the origin is (left, 480 -
// bottom). In the acceptance graph that is 57 + 557 + 26, 51 + 378 + 51 and (57, 429). A changed
// margin therefore changes the plot size, the steps and nearly every coordinate of its case.
struct Layout
{
    int left, right, top, bottom;
    int plotWidth, plotHeight;
    double xStep, yStep;
    Point origin;
    bool staggered;
};

// Texts and fills are complete and in order, while lines is only a selection. lineCount covers the
// rest: a line too many or too few fails there even if it is not listed.
struct Case
{
    const char *name;
    BXRGRAPHINFO info;
    Layout layout;
    std::vector<TextAt> texts; // every text, in drawing order
    std::vector<LineAt> lines; // among the lines drawn
    int lineCount;
    std::vector<FillAt> fills; // after the background, in order
};

// The labels share one x, so a call can only take texts of equal width; right-aligned labels of
// other widths need a call of their own. tops must have at least as many entries as texts.
std::vector<TextAt> yLabels(const std::vector<std::string> &texts, int x,
                            const std::vector<int> &tops)
{
    std::vector<TextAt> result;
    for (std::size_t i = 0; i < texts.size(); ++i)
        result.push_back({texts[i], {x, tops[i]}});
    return result;
}

std::vector<TextAt> concat(std::vector<std::vector<TextAt>> parts)
{
    std::vector<TextAt> all;
    for (auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The acceptance graph's y labels, right-aligned at 57 - 10, tops 7 above trunc(i x 37.8).
const std::vector<int> TenthTops = {422, 385, 347, 309, 271, 233, 196, 158, 120, 82, 44};
// Entry i belongs to TenthTops[i], from the bottom up. All of them are three single-byte
// characters, 21 wide, and so start at 57 - 10 - 21 = 26.
const std::vector<std::string> Tenths
    = {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"};

// The expected numbers follow the layout rules by hand; tests/data/output/make_graph_layout.py
// works them out again.
std::vector<Case> cases()
{
    // How to read an entry: x labels are centred under their line, with both the line's offset and
    // half the width cut to whole pixels. "500" in the acceptance graph has its line at 57 +
    // trunc(2 x 557 / 4.5) = 304 and is 21 wide, so it starts at 304 - 10 = 294, and 10 below the
    // axis at 439. The line counts are written as sums by kind: 10 + 4 + 2 + 2 means ten grid
    // lines, four ticks, two axes and two dotted sides.
    std::vector<Case> all;
    // left "0.0" 21 + 36; top 15 + 36; bottom 15 + 36; x step 557 / 4.5; y step 378 / 10.
    all.push_back({"acceptance curve, half x step",
                   acceptanceGraph(1000.0),
                   {57, 26, 51, 51, 557, 378, 557 / 4.5, 37.8, {57, 429}, false},
                   concat({{{"(受諾率)", {57, 26}},
                            {"0", {54, 439}},
                            {"250", {170, 439}},
                            {"500", {294, 439}},
                            {"750", {418, 439}},
                            {"1000", {538, 439}}},
                           yLabels(Tenths, 26, TenthTops)}),
                   {{{57, 392}, {614, 392}, GreyLine},
                    {{57, 51}, {614, 51}, GreyLine},
                    {{180, 429}, {180, 425}, BlackLine},
                    {{552, 429}, {552, 425}, BlackLine},
                    {{614, 429}, {57, 429}, BlackLine},
                    {{57, 429}, {57, 51}, BlackLine},
                    {{57, 51}, {614, 51}, DottedLine},
                    {{614, 51}, {614, 429}, DottedLine}},
                   10 + 4 + 2 + 2,
                   {}});
    // left "当調査" 45 + 36; right "区分1" 37 + 50 + 36; band width 403 / 2; legend of three
    // notes at x0 = 81 + 436 + 10, y0 = 429 - 201 - (3 x 19 + 16) / 2.
    all.push_back({"band chart with legend boxes",
                   bandChart(),
                   {81, 123, 26, 51, 436, 403, 87.2, 201.5, {81, 429}, false},
                   {{"0%", {74, 439}},
                    {"20%", {158, 439}},
                    {"40%", {245, 439}},
                    {"60%", {332, 439}},
                    {"80%", {419, 439}},
                    {"100%", {503, 439}},
                    {"区分1", {567, 202}},
                    {"区分2", {567, 221}},
                    {"区分3", {567, 240}},
                    {"当調査", {26, 322}},
                    {"母集団", {26, 121}}},
                   {{{168, 429}, {168, 26}, GreyLine},
                    {{517, 429}, {517, 26}, GreyLine},
                    {{81, 228}, {85, 228}, BlackLine},
                    {{81, 26}, {85, 26}, BlackLine},
                    {{537, 202}, {557, 202}, BlackLine},
                    {{557, 202}, {557, 217}, BlackLine},
                    {{537, 240}, {557, 240}, BlackLine},
                    {{527, 192}, {614, 192}, BlackLine},
                    {{614, 192}, {614, 265}, BlackLine},
                    {{614, 265}, {527, 265}, BlackLine},
                    {{517, 429}, {81, 429}, BlackLine},
                    {{517, 26}, {517, 429}, DottedLine}},
                   5 + 2 + 2 + 2 + 3 * 4 + 4,
                   {{{537, 202, 557, 217}, RGB(156, 156, 255)},
                    {{537, 221, 557, 236}, RGB(206, 255, 206)},
                    {{537, 240, 557, 255}, RGB(255, 156, 206)}}});
    // "区分%.0f" labels valued 1 .. 10 in the middle of the bands (56.4 wide, half 28).
    all.push_back(
        {"frequency bars, ten classes",
         frequencyGraph(10, 20.0),
         {50, 26, 51, 51, 564, 378, 56.4, 37.8, {50, 429}, false},
         concat({{{"(度数)", {50, 26}},
                  {"区分1", {60, 439}},
                  {"区分2", {116, 439}},
                  {"区分3", {172, 439}},
                  {"区分4", {229, 439}},
                  {"区分5", {285, 439}},
                  {"区分6", {342, 439}},
                  {"区分7", {398, 439}},
                  {"区分8", {454, 439}},
                  {"区分9", {511, 439}},
                  {"区分10", {563, 439}}},
                 yLabels({"0", "2", "4", "6", "8"}, 33, {422, 385, 347, 309, 271}),
                 yLabels({"10", "12", "14", "16", "18", "20"}, 26, {233, 196, 158, 120, 82, 44})}),
         {{{106, 429}, {106, 425}, BlackLine}, {{614, 429}, {614, 425}, BlackLine}},
         10 + 10 + 4,
         {}});
    // 25 classes: plain numbers and "(区分)" at the end of the axis, right margin 44 + 36.
    std::vector<TextAt> classNumbers;
    // Left edge = 57 + trunc(i x 20.12) + 10 - half the width, where 10 is half a band. For i = 0
    // that is 67 - 3 = 64, for i = 9 it is 57 + 181 + 10 - 7 = 241. The distances are uneven
    // because of the cuts and because two digits are wider than one: from 381 to 402 it is 21
    // pixels, elsewhere mostly 20.
    const int numberLefts[] = {64,  84,  104, 124, 144, 164, 184, 204, 224, 241, 261, 281, 301,
                               321, 341, 361, 381, 402, 422, 442, 462, 482, 502, 522, 542};
    // Two digits are 14 wide and fit a band of 20.12, so all numbers stay in one row at y 439.
    for (int i = 0; i < 25; ++i)
        classNumbers.push_back({std::to_string(i + 1), {numberLefts[i], 439}});
    // The y labels come in three groups because they end at the same x, 57 - 10 = 47: "0" starts
    // at 40, two digits at 33 and three digits at 26. The step between them is 260 / 10 = 26.
    all.push_back({"frequency bars, 25 classes",
                   frequencyGraph(25, 260.0),
                   {57, 80, 51, 51, 503, 378, 20.12, 37.8, {57, 429}, false},
                   concat({{{"(度数)", {57, 26}}},
                           classNumbers,
                           {{"(区分)", {570, 414}}},
                           yLabels({"0"}, 40, {422}),
                           yLabels({"26", "52", "78"}, 33, {385, 347, 309}),
                           yLabels({"104", "130", "156", "182", "208", "234", "260"}, 26,
                                   {271, 233, 196, 158, 120, 82, 44})}),
                   {{{560, 429}, {560, 425}, BlackLine}},
                   10 + 25 + 4,
                   {}});
    // "11000000" (56) is wider than the x step 588 / 12: two rows, bottom 2 x 15 + 36.
    all.push_back({"staggered x labels",
                   staggeredLabels(),
                   {26, 26, 26, 66, 588, 388, 49.0, 388.0, {26, 414}, true},
                   {{"0", {23, 424}},
                    {"1000000", {51, 439}},
                    {"2000000", {100, 424}},
                    {"3000000", {149, 439}},
                    {"4000000", {198, 424}},
                    {"5000000", {247, 439}},
                    {"6000000", {296, 424}},
                    {"7000000", {345, 439}},
                    {"8000000", {394, 424}},
                    {"9000000", {443, 439}},
                    {"10000000", {488, 424}},
                    {"11000000", {537, 439}},
                    {"12000000", {586, 424}}},
                   {{{614, 414}, {26, 414}, BlackLine}, {{26, 414}, {26, 26}, BlackLine}},
                   4,
                   {}});
    // A note with a pen of width 2: a line at y0 + 15 / 2 - 2 / 2 + 10; right margin 75 + 86.
    all.push_back({"legend line of a pen and an x title",
                   penNoteAndXTitle(),
                   {57, 161, 51, 51, 422, 378, 422 / 4.5, 37.8, {57, 429}, false},
                   concat({{{"(受諾率)", {57, 26}},
                            {"0", {54, 439}},
                            {"250", {140, 439}},
                            {"500", {234, 439}},
                            {"750", {328, 439}},
                            {"1000", {418, 439}},
                            {"(円)", {489, 414}},
                            {"上限推定値", {529, 233}}},
                           yLabels(Tenths, 26, TenthTops)}),
                   {{{499, 239}, {519, 239}, RedPen},
                    {{489, 223}, {614, 223}, BlackLine},
                    {{614, 258}, {489, 258}, BlackLine}},
                   10 + 4 + 4 + 1 + 4,
                   {}});
    // Steps 0 and -3 count as 1; "%d" and "%s" give no labels, and 0 + 36 as their margins.
    all.push_back({"step counts below 1, refused formats",
                   degenerate(),
                   {36, 26, 26, 36, 578, 418, 578.0, 418.0, {36, 444}, false},
                   {},
                   {{{36, 26}, {614, 26}, GreyLine},
                    {{614, 444}, {614, 26}, GreyLine},
                    {{36, 26}, {40, 26}, BlackLine},
                    {{614, 444}, {614, 440}, BlackLine}},
                   4 + 4,
                   {}});
    return all;
}

bool hasLine(const std::vector<RecordingDrawingContext::Record> &records, const LineAt &line)
{
    for (const auto &r : records) {
        // The kind is tested first, since a record of another kind need not have two points.
        // Points and pen must match exactly, without any tolerance.
        if (r.op == Op::Line && r.points[0] == line.from && r.points[1] == line.to
            && r.pen == line.pen)
            return true;
    }
    return false;
}

} // namespace

TEST(GraphTemplate, LayoutAndPaintOfTheGraphShapes)
{
    for (const Case &c : cases()) {
        // Adds the case name to every failure below; without it a failing comparison in this loop
        // would not tell which graph it belongs to.
        SCOPED_TRACE(c.name);
        // Context and graph are new for each case, so no record or margin of the previous one can
        // be taken for a result of this one.
        RecordingDrawingContext dc(640, 480);
        CGraphTemplate graph;
        ASSERT_EQ(graph.Draw(&dc, &c.info), 1);

        EXPECT_EQ(graph.GetCanvasWidth(), 640);
        EXPECT_EQ(graph.GetCanvasHeight(), 480);
        EXPECT_EQ(graph.GetLeftMargin(), c.layout.left);
        EXPECT_EQ(graph.GetRightMargin(), c.layout.right);
        EXPECT_EQ(graph.GetTopMargin(), c.layout.top);
        EXPECT_EQ(graph.GetBottomMargin(), c.layout.bottom);
        EXPECT_EQ(graph.IsStaggered(), c.layout.staggered);
        const GraphArea &area = graph.GetArea();
        EXPECT_EQ(area.GetWidth(), c.layout.plotWidth);
        EXPECT_EQ(area.GetHeight(), c.layout.plotHeight);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so 557 / 4.5 may be computed in
        // another order of operations. A step that was cut to whole pixels would still fail.
        EXPECT_DOUBLE_EQ(area.GetXStepWidth(), c.layout.xStep);
        EXPECT_DOUBLE_EQ(area.GetBandWidth(), c.layout.yStep);
        EXPECT_EQ(area.GetOrigin(), c.layout.origin);
        // After Draw the context still has the graph's font selected; this test relies on it not
        // being put back.
        EXPECT_EQ(dc.selectedFont(), c.info.font);

        const auto &records = dc.records();
        // An ASSERT, because records[0] is read next.
        ASSERT_FALSE(records.empty());
        // The background comes before everything else and covers the whole canvas, margins
        // included; drawn later it would wipe out the graph.
        EXPECT_EQ(records[0].op, Op::Fill);
        EXPECT_EQ(records[0].points, (std::vector<Point>{{0, 0}, {640, 480}}));
        EXPECT_EQ(records[0].brush.color, White);

        std::vector<TextAt> texts;
        std::vector<FillAt> fills;
        int lines = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const auto &r = records[i];
            if (r.op == Op::Text) {
                texts.push_back({r.text, r.points[0]});
                EXPECT_EQ(r.font, c.info.font);
                // With this alignment the recorded point is the top left corner. Centring and
                // right alignment are therefore already in the coordinates, as the expected
                // positions assume.
                EXPECT_EQ(r.textAlign, TA_LEFT | TA_TOP);
            } else if (r.op == Op::Line) {
                // Only counted here; the positions of selected lines are checked at the end of the
                // loop.
                ++lines;
            } else if (r.op == Op::Fill && i > 0) {
                // Index 0 is the background, checked above. A fill is recorded as two points, top
                // left and bottom right.
                fills.push_back(
                    {{r.points[0].x, r.points[0].y, r.points[1].x, r.points[1].y}, r.brush.color});
            }
        }
        // Compares the order as well: the y title, the x labels, the x title, the legend and last
        // the y labels.
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(lines, c.lineCount);
        // The sizes must agree before the loop indexes both vectors.
        ASSERT_EQ(fills.size(), c.fills.size());
        for (std::size_t i = 0; i < fills.size(); ++i) {
            EXPECT_EQ(fills[i].rect, c.fills[i].rect) << i;
            EXPECT_EQ(fills[i].color, c.fills[i].color) << i;
        }
        for (const LineAt &line : c.lines) {
            EXPECT_TRUE(hasLine(records, line))
                << line.from.x << "," << line.from.y << " - " << line.to.x << "," << line.to.y;
        }
    }
}

TEST(GraphTemplate, LegendBoxIsFilledBeforeItsOutlineAndTextGetsTheBackgroundAgain)
{
    RecordingDrawingContext dc(640, 480);
    BXRGRAPHINFO info = bandChart();
    CGraphTemplate graph;
    ASSERT_EQ(graph.Draw(&dc, &info), 1);
    const auto &records = dc.records();
    std::size_t fill = 0;
    // Searches for the first note's colour, because the first fill of all is the background.
    while (fill < records.size()
           && !(records[fill].op == Op::Fill && records[fill].brush.color == RGB(156, 156, 255)))
        ++fill;
    // Guards the accesses up to fill + 5. It also catches a box that was not found, since fill
    // then equals the number of records.
    ASSERT_LT(fill + 5, records.size());
    // The four sides of the outline must directly follow the fill. In the opposite order the fill
    // would paint over the sides that lie within its rectangle.
    for (std::size_t i = fill + 1; i <= fill + 4; ++i)
        EXPECT_EQ(records[i].op, Op::Line) << i;
    EXPECT_EQ(records[fill + 5].op, Op::Text);
    EXPECT_EQ(records[fill + 5].text, "区分1");
    // The boxes are filled in three other colours, and the context must not be left with one of
    // them as its background colour.
    EXPECT_EQ(dc.bkColor(), White);
}

TEST(GraphTemplate, NullContextOrInfoDrawsNothing)
{
    RecordingDrawingContext dc(640, 480);
    BXRGRAPHINFO info = acceptanceGraph(1000.0);
    CGraphTemplate graph;
    // Each null is tried with the other argument valid. The result 0 tells the caller that nothing
    // was drawn, and the area keeps its initial zeros because no layout is worked out.
    EXPECT_EQ(graph.Draw(nullptr, &info), 0);
    EXPECT_EQ(graph.Draw(&dc, nullptr), 0);
    EXPECT_TRUE(dc.records().empty());
    EXPECT_EQ(graph.GetArea().GetOrigin(), (Point{0, 0}));
    EXPECT_EQ(graph.GetArea().GetXStepWidth(), 0.0);
}

// Labels are formatted without the C library's locale: under a comma-decimal locale the
// acceptance graph still reads 0.5, not 0,5.
TEST(GraphTemplate, LabelsIgnoreTheLocale)
{
    // A null locale only asks for the current one. The result is copied into a string because a
    // later setlocale call may overwrite the buffer it points to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the locale de_DE.UTF-8 is missing; scripts/setup.sh generates it";
    // A default-constructed std::locale is a copy of the global one at this moment, so it has to
    // be made before the global locale changes.
    std::locale previousGlobal;
    try {
        previousGlobal = std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error &) {
        // The constructor of std::locale throws for an unknown name, when the C locale is already
        // switched. It is put back first, because FAIL() returns at once.
        std::setlocale(LC_ALL, previous.c_str());
        FAIL() << "the C++ locale de_DE.UTF-8 is missing";
    }

    RecordingDrawingContext dc(640, 480);
    BXRGRAPHINFO info = acceptanceGraph(1000.0);
    CGraphTemplate graph;
    ASSERT_EQ(graph.Draw(&dc, &info), 1);
    // Setting a named global C++ locale also sets the C locale, so the C locale is restored last
    // and has the final word.
    std::locale::global(previousGlobal);
    std::setlocale(LC_ALL, previous.c_str());

    // Without this flag the search for commas would also pass on a graph that drew no labels at
    // all.
    bool found = false;
    for (const auto &r : dc.records()) {
        EXPECT_EQ(r.text.find(','), std::string::npos) << r.text;
        found = found || (r.op == Op::Text && r.text == "0.5");
    }
    EXPECT_TRUE(found);
}

TEST(GraphTemplate, GraphFontIsAnElevenPointFontOfTheContextsResolution)
{
    // Only the resolution is replaced; everything else is the ordinary recording context.
    struct Dpi : RecordingDrawingContext
    {
        explicit Dpi(int dpi)
            : m_dpi(dpi)
        {}
        int logPixelsY() const override { return m_dpi; }
        int m_dpi;
    };
    // -MulDiv(110, dpi, 720): rounded, so 14.67 at 96 dpi is 15 (a cut would give 14).
    struct Case
    {
        int dpi;
        int height;
    };
    // The height is 110 tenths of a point at 720 tenths to the inch. 72 and 144 dpi divide evenly
    // into 11 and 22, 120 dpi rounds down from 18.33, and 600 dpi rounds up from 91.67.
    for (const Case c :
         {Case{96, -15}, Case{72, -11}, Case{120, -18}, Case{144, -22}, Case{600, -92}}) {
        SCOPED_TRACE(c.dpi);
        const Dpi dc(c.dpi);
        const Font font = GraphFont(dc);
        EXPECT_EQ(font.height, c.height);
        EXPECT_EQ(font.faceName, "ＭＳ Ｐゴシック");
        EXPECT_EQ(font.weight, FW_NORMAL);
    }
}
