#include "estimation/TurnbullCurveGraph.h"

#include "estimation/TurnbullSingle.h"
#include "output/BXROutput.h"
#include "tests/support/RecordingDrawingContext.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using Op = RecordingDrawingContext::Op;

namespace {

struct LineAt
{
    Point from;
    Point to;
    Pen pen;
    bool operator==(const LineAt &o) const { return from == o.from && to == o.to && pen == o.pen; }
};

std::ostream &operator<<(std::ostream &os, const LineAt &l)
{
    return os << "(" << l.from.x << "," << l.from.y << ")-(" << l.to.x << "," << l.to.y
              << ") width " << l.pen.width << " colour " << l.pen.color;
}

std::vector<LineAt> linesOf(const RecordingDrawingContext &dc)
{
    std::vector<LineAt> lines;
    for (const auto &r : dc.records()) {
        if (r.op == Op::Line)
            lines.push_back({r.points[0], r.points[1], r.pen});
    }
    return lines;
}

// The pooled single-bounded table of 20 respondents per bid, accepted by 16, 10, 5 and 2:
// rates 0.8, 0.5, 0.25, 0.1 that already fall, so pooling keeps every row.
void pooledRates(std::vector<double> &bids, std::vector<double> &rates)
{
    std::vector<SHOWPRICEACCEPT> table;
    const struct
    {
        double bid;
        int accepted;
    } rows[] = {{250.0, 16}, {500.0, 10}, {750.0, 5}, {1000.0, 2}};
    for (const auto &row : rows) {
        for (int k = 0; k < 20; ++k)
            addBidAnswer(table, row.bid, k < row.accepted);
    }
    finishBidAcceptanceTable(table);
    PoolBidAcceptanceTable(table);
    bids.clear();
    rates.clear();
    for (const SHOWPRICEACCEPT &row : table) {
        bids.push_back(row.bid);
        rates.push_back(row.rate);
    }
}

// With the unit "円" and all three notes the plot is laid out as: left margin "0.0" 21 + 36,
// right margin "上限推定値" 75 + 50 + 36, plot 422 x 378 from the origin (57, 429), x step
// 422 / 4.5, so the bid scale is trunc(4 x 93.78) = 375 pixels wide. Bid columns: 0 -> 57,
// 250 -> 57 + 93, 500 -> 57 + 187, 750 -> 57 + 281, 1000 -> 57 + 375; rows of the rates 1, 0.8,
// 0.5, 0.25, 0.1, 0: 429 - trunc(378 x rate) = 51, 127, 240, 335, 392, 429.
constexpr int C0 = 57, C1 = 150, C2 = 244, C3 = 338, C4 = 432;
constexpr int R1 = 51, R08 = 127, R05 = 240, R025 = 335, R01 = 392, R0 = 429;

const Pen Lower = TurnbullLowerPen;
const Pen Middle = TurnbullMiddlePen;
const Pen Upper = TurnbullUpperPen;

// The curves of the segments from P to Q, in the order lower (two lines), middle, upper (two).
std::vector<LineAt> curves(const std::vector<std::pair<Point, Point>> &segments, bool lower,
                           bool middle, bool upper)
{
    std::vector<LineAt> lines;
    for (const auto &[p, q] : segments) {
        if (lower) {
            lines.push_back({p, {p.x, q.y}, Lower});
            lines.push_back({{p.x, q.y}, q, Lower});
        }
        if (middle)
            lines.push_back({p, q, Middle});
        if (upper) {
            lines.push_back({p, {q.x, p.y}, Upper});
            lines.push_back({{q.x, p.y}, q, Upper});
        }
    }
    return lines;
}

const std::vector<std::pair<Point, Point>> AllSegments = {{{C0, R1}, {C1, R08}},
                                                          {{C1, R08}, {C2, R05}},
                                                          {{C2, R05}, {C3, R025}},
                                                          {{C3, R025}, {C4, R01}},
                                                          {{C4, R01}, {C4, R0}}};

// Lays the Turnbull graph out on dc (as DrawTurnbullCurveGraph does, with all three notes) and
// forgets what the template drew.
struct LaidOut
{
    explicit LaidOut(double xMaximum)
    {
        info.yMaximum = 1.0;
        info.ySteps = 10;
        info.yTitle = "(受諾率)";
        info.yLabelFormat = "%.1f";
        info.yLabelMode = GraphLabelsAtLines;
        info.xMaximum = xMaximum;
        info.xSteps = 4;
        info.xLabelFormat = "%.0f";
        info.xLabelMode = GraphLabelsAtLines;
        info.xHalfStep = true;
        info.xTitle = "(円)";
        info.font = GraphFont(dc);
        info.notes
            = {{"上限推定値", Upper, 0}, {"中位推定値", Middle, 0}, {"下限推定値", Lower, 0}};
        graph.Draw(&dc, &info);
        dc.clear();
    }
    RecordingDrawingContext dc{640, 480};
    BXRGRAPHINFO info;
    CGraphTemplate graph;
};

} // namespace

TEST(TurnbullCurves, StepAndStraightCurvesFromTheStartToTheLastBid)
{
    std::vector<double> bids;
    std::vector<double> rates;
    pooledRates(bids, rates);
    ASSERT_EQ(bids, (std::vector<double>{250.0, 500.0, 750.0, 1000.0}));
    ASSERT_EQ(rates, (std::vector<double>{0.8, 0.5, 0.25, 0.1}));
    const double nan = std::numeric_limits<double>::quiet_NaN();

    struct Case
    {
        const char *name;
        std::vector<double> values;
        double xMaximum;
        int lower, middle, upper;
        std::vector<LineAt> lines;
    };
    const Case cases[] = {
        {"all three", rates, 1000.0, 1, 1, 1, curves(AllSegments, true, true, true)},
        // Falls at x = 0 from 1 to the first rate, and at the last bid down to 0.
        {"lower only", rates, 1000.0, 1, 0, 0, curves(AllSegments, true, false, false)},
        // Along height 1 to the first bid first.
        {"upper only", rates, 1000.0, 0, 0, 1, curves(AllSegments, false, false, true)},
        {"middle only", rates, 1000.0, 0, 1, 0, curves(AllSegments, false, true, false)},
        {"no flag", rates, 1000.0, 0, 0, 0, {}},
        {"largest bid 0", rates, 0.0, 1, 1, 1, {}},
        {"largest bid not finite", rates, nan, 1, 1, 1, {}},
        // A rate that is not a number takes out the two segments that end at it.
        {"a rate not a number",
         {0.8, nan, 0.25, 0.1},
         1000.0,
         0,
         1,
         0,
         curves({AllSegments[0], AllSegments[3], AllSegments[4]}, false, true, false)},
        {"no bid", {}, 1000.0, 1, 1, 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LaidOut graph(c.xMaximum);
        const std::vector<double> &b = c.values.empty() ? std::vector<double>{} : bids;
        DrawTurnbullCurves(graph.dc, graph.info, graph.graph.GetArea(), b, c.values, c.lower,
                           c.middle, c.upper, Lower, Middle, Upper);
        EXPECT_EQ(linesOf(graph.dc), c.lines);
    }
}

TEST(TurnbullCurves, GraphHasItsNameAxesLegendAndCurves)
{
    RecordingDrawingContextFactory factory;
    std::vector<double> bids;
    std::vector<double> rates;
    pooledRates(bids, rates);
    CBXROutput output;
    DrawTurnbullCurveGraph(output, bids, rates, "円", 1, 1, 1);

    ASSERT_EQ(output.GetBitmapCount(), 1);
    const CBXRBitmap *bitmap = output.GetBitmapAt(0);
    EXPECT_EQ(bitmap->GetName(), "支払意思額の受諾率曲線（ターンブル法）");
    EXPECT_EQ(bitmap->GetWidth(), 640);
    EXPECT_EQ(bitmap->GetHeight(), 480);
    ASSERT_EQ(factory.made().size(), 1u);
    const RecordingDrawingContext &dc = *factory.made()[0];

    std::vector<std::pair<std::string, Point>> texts;
    for (const auto &r : dc.records()) {
        if (r.op == Op::Text) {
            texts.emplace_back(r.text, r.points[0]);
            EXPECT_EQ(r.font, (Font{-15, 0, 0, FW_NORMAL, false, false, false, "ＭＳ Ｐゴシック"}));
        }
    }
    // Title, five bid labels, the unit at the end of the axis, the legend (three notes of
    // height 15 centred on the plot: y0 = 429 - 189 - (3 x 19 + 16) / 2), eleven rate labels.
    ASSERT_EQ(texts.size(), 1u + 5 + 1 + 3 + 11);
    EXPECT_EQ(texts[0], (std::pair<std::string, Point>{"(受諾率)", {57, 26}}));
    EXPECT_EQ(texts[1].first, "0");
    EXPECT_EQ(texts[5], (std::pair<std::string, Point>{"1000", {C4 - 14, 439}}));
    EXPECT_EQ(texts[6], (std::pair<std::string, Point>{"(円)", {489, 414}}));
    EXPECT_EQ(texts[7], (std::pair<std::string, Point>{"上限推定値", {529, 214}}));
    EXPECT_EQ(texts[8], (std::pair<std::string, Point>{"中位推定値", {529, 233}}));
    EXPECT_EQ(texts[9], (std::pair<std::string, Point>{"下限推定値", {529, 252}}));
    EXPECT_EQ(texts[10].first, "0.0");
    EXPECT_EQ(texts[20].first, "1.0");

    std::vector<LineAt> wide;
    for (const LineAt &line : linesOf(dc)) {
        if (line.pen.width == 2)
            wide.push_back(line);
    }
    // The legend's pen lines at y0 + 15 / 2 - 2 / 2 + 10, then the curves.
    std::vector<LineAt> expected = {{{499, 220}, {519, 220}, Upper},
                                    {{499, 239}, {519, 239}, Middle},
                                    {{499, 258}, {519, 258}, Lower}};
    const std::vector<LineAt> drawn = curves(AllSegments, true, true, true);
    expected.insert(expected.end(), drawn.begin(), drawn.end());
    EXPECT_EQ(wide, expected);
}

TEST(TurnbullCurves, WithoutFlagsOrBidsOnlyTheFrameIsDrawn)
{
    struct Case
    {
        const char *name;
        std::vector<double> bids;
        int flags;
        int texts; // title, bid labels, unit, legend notes, rate labels
    };
    const Case cases[] = {
        {"no flag", {250.0, 500.0, 750.0, 1000.0}, 0, 1 + 5 + 1 + 0 + 11},
        {"largest bid 0", {0.0, 0.0}, 1, 1 + 5 + 1 + 3 + 11},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDrawingContextFactory factory;
        CBXROutput output;
        DrawTurnbullCurveGraph(output, c.bids, std::vector<double>(c.bids.size(), 0.5), "円",
                               c.flags, c.flags, c.flags);
        ASSERT_EQ(factory.made().size(), 1u);
        const RecordingDrawingContext &dc = *factory.made()[0];
        int texts = 0;
        for (const auto &r : dc.records())
            texts += r.op == Op::Text ? 1 : 0;
        EXPECT_EQ(texts, c.texts);
        int wide = 0;
        for (const LineAt &line : linesOf(dc))
            wide += line.pen.width == 2 ? 1 : 0;
        // Only the legend's lines are wide.
        EXPECT_EQ(wide, c.flags ? 3 : 0);
        // The grid and the axes are there: ten grey lines across, four ticks, axes and border.
        EXPECT_EQ(static_cast<int>(linesOf(dc).size()) - wide - (c.flags ? 4 : 0), 10 + 4 + 2 + 2);
    }
}

TEST(TurnbullCurves, NoBitmapNoGraph)
{
    // No drawing-context factory is installed: the output makes no bitmap.
    CBXROutput output;
    DrawTurnbullCurveGraph(output, {100.0}, {0.5}, "円", 1, 1, 1);
    EXPECT_EQ(output.GetBitmapCount(), 0);
}
