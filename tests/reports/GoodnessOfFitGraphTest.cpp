#include "reports/Chi2Graph.h"

#include "output/BXROutput.h"
#include "output/GraphTemplate.h"
#include "tests/support/RecordingDrawingContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The goodness-of-fit comparison graph on the recording context: the segments, joining lines
// and counts where the rules put them in the plot area the template laid out, and the graph's
// frame (name, size, legend, band labels).

namespace {

using Op = RecordingDrawingContext::Op;
using Record = RecordingDrawingContext::Record;

constexpr COLORREF Black = RGB(0, 0, 0);
const COLORREF Colours[3] = {RGB(156, 156, 255), RGB(206, 255, 206), RGB(255, 156, 206)};

std::vector<Record> recordsOf(const RecordingDrawingContext &dc, Op op)
{
    std::vector<Record> out;
    for (const Record &r : dc.records()) {
        if (r.op == op)
            out.push_back(r);
    }
    return out;
}

// The placement rules, computed here: x0 + W x share, y0 - k B, each truncated.
struct Expected
{
    int left, top, right, bottom;
};
Expected segmentOf(const GraphArea &area, double before, double upTo, double total, double top,
                   double bottom)
{
    const double x0 = area.GetOrigin().x;
    const double w = area.GetWidth();
    const double y0 = area.GetOrigin().y;
    const double b = area.GetBandWidth();
    return {static_cast<int>(x0 + w * before / total), static_cast<int>(y0 - top * b),
            static_cast<int>(x0 + w * upTo / total), static_cast<int>(y0 - bottom * b)};
}

TEST(GoodnessOfFitGraph, SegmentsJoinsAndCountsFollowBothShares)
{
    RecordingDrawingContext dc(640, 480);
    BXRGRAPHINFO info;
    info.yMaximum = 2.0;
    info.ySteps = 2;
    info.xMaximum = 100.0;
    info.xSteps = 5;
    info.font = GraphFont(dc);
    CGraphTemplate graph;
    ASSERT_EQ(graph.Draw(&dc, &info), 1);
    const GraphArea &area = graph.GetArea();
    ASSERT_GT(area.GetWidth(), 0);
    // A band of a whole number of pixels would hide the truncation of 0.2 and 0.8 bands.
    ASSERT_NE(area.GetBandWidth() * 0.2, static_cast<int>(area.GetBandWidth() * 0.2));
    dc.clear();
    dc.setBkColor(RGB(1, 2, 3));

    const std::vector<int> observed = {6, 9, 5};
    const std::vector<double> population = {100.5, 200.0, 99.5};
    DrawGoodnessOfFitBars(dc, area, observed, population);

    const std::vector<Record> fills = recordsOf(dc, Op::Fill);
    const std::vector<Record> texts = recordsOf(dc, Op::Text);
    const std::vector<Record> lines = recordsOf(dc, Op::Line);
    ASSERT_EQ(fills.size(), 6u);
    ASSERT_EQ(texts.size(), 6u);
    // Two outlines of four lines and one joining line per class.
    ASSERT_EQ(lines.size(), 27u);
    const double cumulativeP[] = {0.0, 100.5, 300.5, 400.0};
    const double cumulativeO[] = {0.0, 6.0, 15.0, 20.0};
    // "%.0f" rounds the halves to even, as printf does.
    const char *const populationTexts[] = {"100", "200", "100"};
    const char *const observedTexts[] = {"6", "9", "5"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Expected upper = segmentOf(area, cumulativeP[i], cumulativeP[i + 1], 400.0, 1.8, 1.2);
        const Expected lower = segmentOf(area, cumulativeO[i], cumulativeO[i + 1], 20.0, 0.8, 0.2);
        const Record &u = fills[static_cast<std::size_t>(2 * i)];
        const Record &l = fills[static_cast<std::size_t>(2 * i + 1)];
        EXPECT_EQ(u.points[0], (Point{upper.left, upper.top}));
        EXPECT_EQ(u.points[1], (Point{upper.right, upper.bottom}));
        EXPECT_EQ(l.points[0], (Point{lower.left, lower.top}));
        EXPECT_EQ(l.points[1], (Point{lower.right, lower.bottom}));
        EXPECT_EQ(u.brush.color, Colours[i]);
        EXPECT_EQ(l.brush.color, Colours[i]);
        // The join from the population segment's bottom-right to the survey's top-right.
        const Record &join = lines[static_cast<std::size_t>(9 * i + 8)];
        EXPECT_EQ(join.points[0], (Point{upper.right, upper.bottom}));
        EXPECT_EQ(join.points[1], (Point{lower.right, lower.top}));
        EXPECT_EQ(join.pen, (Pen{PS_SOLID, 1, Black}));
        // The counts centred on their segments, on the class colour.
        const Record &p = texts[static_cast<std::size_t>(2 * i)];
        const Record &o = texts[static_cast<std::size_t>(2 * i + 1)];
        EXPECT_EQ(p.text, populationTexts[i]);
        EXPECT_EQ(o.text, observedTexts[i]);
        const Size pSize = dc.getTextExtent(p.text);
        const Size oSize = dc.getTextExtent(o.text);
        EXPECT_EQ(p.points[0], (Point{(upper.left + upper.right) / 2 - pSize.cx / 2,
                                      (upper.top + upper.bottom) / 2 - pSize.cy / 2}));
        EXPECT_EQ(o.points[0], (Point{(lower.left + lower.right) / 2 - oSize.cx / 2,
                                      (lower.top + lower.bottom) / 2 - oSize.cy / 2}));
        EXPECT_EQ(p.bkColor, Colours[i]);
        EXPECT_EQ(o.bkColor, Colours[i]);
    }
    // Both bars span the whole plot width, and the background colour is given back.
    EXPECT_EQ(fills[4].points[1].x, area.GetOrigin().x + area.GetWidth());
    EXPECT_EQ(fills[5].points[1].x, area.GetOrigin().x + area.GetWidth());
    EXPECT_EQ(dc.bkColor(), RGB(1, 2, 3));
}

TEST(GoodnessOfFitGraph, GraphCarriesItsNameLegendAndBands)
{
    RecordingDrawingContextFactory factory;
    CBXROutput output;
    WriteGoodnessOfFitGraph(output, "年代", {6, 9, 5}, {100.0, 200.0, 100.0});
    ASSERT_EQ(output.GetBitmapCount(), 1);
    const CBXRBitmap &bitmap = *output.GetBitmapAt(0);
    EXPECT_EQ(bitmap.GetName(), "母集団に関する統計との比較グラフ(年代)");
    EXPECT_EQ(bitmap.GetWidth(), 640);
    EXPECT_EQ(bitmap.GetHeight(), 480);
    ASSERT_EQ(factory.made().size(), 1u);
    const RecordingDrawingContext &dc = *factory.made()[0];

    std::vector<std::string> texts;
    int survey = -1;
    int population = -1;
    for (const Record &r : recordsOf(dc, Op::Text)) {
        texts.push_back(r.text);
        if (r.text == "当調査")
            survey = r.points[0].y;
        if (r.text == "母集団")
            population = r.points[0].y;
    }
    for (const char *expected : {"区分1", "区分2", "区分3", "0%", "20%", "100%"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    // The survey's band is the lower one.
    EXPECT_GT(survey, population);
    EXPECT_GT(population, 0);
    // Each class colour fills its legend box and its two segments.
    for (const COLORREF colour : Colours) {
        const auto fills = recordsOf(dc, Op::Fill);
        EXPECT_EQ(std::count_if(fills.begin(), fills.end(),
                                [&](const Record &r) { return r.brush.color == colour; }),
                  3)
            << colour;
    }
    // Vertical grid lines in grey.
    const auto lines = recordsOf(dc, Op::Line);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Record &r) {
        return r.pen.color == RGB(160, 160, 160) && r.points[0].x == r.points[1].x;
    }));
}

// Without a survey count or a population total the shares divide by zero: no graph.
TEST(GoodnessOfFitGraph, NoGraphWithoutBothTotals)
{
    RecordingDrawingContextFactory factory;
    CBXROutput output;
    WriteGoodnessOfFitGraph(output, "年代", {0, 0}, {10.0, 20.0});
    WriteGoodnessOfFitGraph(output, "年代", {3, 4}, {0.0, 0.0});
    EXPECT_EQ(output.GetBitmapCount(), 0);
    EXPECT_TRUE(factory.made().empty());
}

} // namespace
