/*
 * Checks the acceptance rate curves of the logistic and Weibull WTP models by recording what is
 * drawn and comparing the line segments with a reference file. LaidOut draws the graph frame
 * first, because the curve is placed in the area that this layout produces, and then empties the
 * recording, so that whatever drawCurve adds belongs to the curve. The same route serves the
 * ranges, steps and estimates from which nothing may be drawn. The last two tests go through the
 * output object instead, with and without a factory for recording contexts.
 */
#include "estimation/AcceptanceCurveGraph.h"

#include "estimation/AcceptanceRateGraph.h"
#include "estimation/LogisticEstimationParams.h"
#include "estimation/WeibullEstimationParams.h"
#include "output/BXROutput.h"
#include "tests/support/RecordingDrawingContext.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

using Op = RecordingDrawingContext::Op;

namespace {

using Segment = std::array<int, 4>; // x1 y1 x2 y2

const Pen Blue{PS_SOLID, 2, RGB(0, 0, 255)};
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// The reference segments of tests/data/estimation/acceptance_curves.txt, by case.
std::map<std::string, std::vector<Segment>> referenceCurves()
{
    // Each block is a heading line with a key, the case name and a count, then that many lines of
    // four integers. A file that cannot be opened gives an empty map, so the lookups in the tests
    // fail instead of passing on nothing.
    std::map<std::string, std::vector<Segment>> curves;
    std::ifstream in(std::string(BXR_TEST_DATA_DIR) + "/estimation/acceptance_curves.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream head(line);
        std::string key, name;
        int count = 0;
        head >> key >> name >> count;
        std::vector<Segment> &segments = curves[name];
        for (int i = 0; i < count && std::getline(in, line); ++i) {
            std::istringstream row(line);
            Segment s{};
            row >> s[0] >> s[1] >> s[2] >> s[3];
            segments.push_back(s);
        }
    }
    return curves;
}

// The segments drawn, each checked for the curve's pen.
std::vector<Segment> segmentsOf(const RecordingDrawingContext &dc)
{
    std::vector<Segment> segments;
    for (const auto &r : dc.records()) {
        EXPECT_EQ(r.op, Op::Line);
        EXPECT_EQ(r.pen, Blue);
        if (r.op == Op::Line)
            segments.push_back({r.points[0].x, r.points[0].y, r.points[1].x, r.points[1].y});
    }
    return segments;
}

// The acceptance graph laid out on a recording context, what the template drew forgotten.
struct LaidOut
{
    explicit LaidOut(double xMaximum)
        : info(AcceptanceRateGraphInfo(xMaximum, GraphFont(dc)))
    {
        graph.Draw(&dc, &info);
        dc.clear();
    }
    // Members are built in the order of their declaration: dc has to stand before info, whose font
    // is made from it.
    RecordingDrawingContext dc{640, 480};
    BXRGRAPHINFO info;
    CGraphTemplate graph;
};

LogisticEstimationParams logisticSettings(int logFlag)
{
    LogisticEstimationParams settings;
    settings.logFlag = logFlag;
    return settings;
}

WeibullEstimationParams weibullSettings(int squared)
{
    WeibullEstimationParams settings;
    settings.sigmaSquaredFlag = squared;
    return settings;
}

// One curve with its settings flag, estimates and sampling. An xMaximum of 1000 with a step of
// 1000 / 200 samples every 5 and gives 200 segments.
struct Curve
{
    const char *name;
    bool weibull;
    int flag;      // log flag or sigma squared flag
    double first;  // bid coefficient or sigma
    double second; // constant
    double xMaximum;
    double step;
};

void drawCurve(const Curve &c, LaidOut &graph)
{
    // The type of the settings picks the overload, which decides whether `first` is read as a bid
    // coefficient or as sigma.
    if (c.weibull)
        DrawAcceptanceCurve(graph.dc, weibullSettings(c.flag), graph.info, graph.graph.GetArea(),
                            c.first, c.second, c.xMaximum, c.step);
    else
        DrawAcceptanceCurve(graph.dc, logisticSettings(c.flag), graph.info, graph.graph.GetArea(),
                            c.first, c.second, c.xMaximum, c.step);
}

} // namespace

TEST(AcceptanceCurve, SegmentsMatchTheReferenceCurves)
{
    const auto reference = referenceCurves();
    // In the log row the second sample is x = 5, where 1 / (1 + exp(1 + 0.05 ln 5)) = 0.253. Its
    // height is trunc(0.253 x 378) = 95 and its pixel row 429 - 95 = 334, the end of the first
    // segment checked below.
    const Curve cases[] = {
        {"logistic", false, 0, -0.004, 2.0, 1000.0, 1000.0 / 200},
        {"logistic-log", false, 1, -0.05, -1.0, 1000.0, 1000.0 / 200},
        {"weibull", true, 0, 0.8, 6.5, 1000.0, 1000.0 / 200},
        {"weibull-squared", true, 1, 0.8, 6.5, 1000.0, 1000.0 / 200},
        {"logistic-exact-sum", false, 0, -0.02, 2.0, 200.0, 200.0 / 200},
        {"logistic-overshooting-sum", false, 0, -4.0, 2.0, 1.0, 1.0 / 200},
    };
    for (const Curve &c : cases) {
        SCOPED_TRACE(c.name);
        LaidOut graph(c.xMaximum);
        // The reference maps with this layout.
        ASSERT_EQ(graph.graph.GetArea().GetOrigin(), (Point{57, 429}));
        ASSERT_EQ(graph.graph.GetArea().GetHeight(), 378);
        ASSERT_DOUBLE_EQ(graph.graph.GetArea().GetXStepWidth(), 557 / 4.5);
        drawCurve(c, graph);
        const auto expected = reference.find(c.name);
        ASSERT_NE(expected, reference.end());
        EXPECT_EQ(segmentsOf(graph.dc), expected->second);
    }
    // The log form starts at the origin's column with the height of P(1e-20) = 0.786, not the
    // P(ln 0) = 1 at the top; the sum of 200 steps of 0.005 passes 1.0 and drops the last one.
    EXPECT_EQ(reference.at("logistic-log").front(), (Segment{57, 132, 59, 334}));
    EXPECT_EQ(reference.at("logistic-exact-sum").size(), 200u);
    // The four label intervals of 557 / 4.5 pixels come to 495.1, so the largest X lands 495
    // columns right of the origin.
    EXPECT_EQ(reference.at("logistic-exact-sum").back()[2], 57 + 495);
    EXPECT_EQ(reference.at("logistic-overshooting-sum").size(), 199u);
}

// A bid range or step that would never end the sampling returns at once: each call runs in a
// child process that an alarm kills after 5 seconds.
TEST(AcceptanceCurve, RangesAndStepsThatNeverEndDrawNothing)
{
    // 1e-322 is positive, but a 200th of it lies below half of the smallest double, 4.9e-324, and
    // becomes 0. A check of the range alone would not stop that row.
    const Curve cases[] = {
        {"X 0", false, 0, -0.004, 2.0, 0.0, 0.0 / 200},
        {"X -1", false, 0, -0.004, 2.0, -1.0, -1.0 / 200},
        {"X not a number", true, 0, 0.8, 6.5, NaN, NaN},
        {"X 1e-322, step underflows to 0", false, 1, -0.004, 2.0, 1e-322, 1e-322 / 200},
        {"X infinite", true, 1, 0.8, 6.5, Inf, Inf},
        {"step 0", false, 0, -0.004, 2.0, 1000.0, 0.0},
        {"step negative", true, 0, 0.8, 6.5, 1000.0, -5.0},
        {"step not a number", false, 0, -0.004, 2.0, 1000.0, NaN},
    };
    for (const Curve &c : cases) {
        SCOPED_TRACE(c.name);
        // The layout is built inside the child as well, so the frame is drawn for these ranges
        // under the same alarm. The exit code carries the result back: 0 when nothing was
        // recorded, 1 otherwise. Death by the alarm signal is not a normal exit and fails too.
        EXPECT_EXIT(
            {
                alarm(5);
                LaidOut graph(c.xMaximum);
                drawCurve(c, graph);
                std::_Exit(graph.dc.records().empty() ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
}

TEST(AcceptanceCurve, EstimatesThatAreNotFiniteDrawNothing)
{
    // Range and step are valid throughout, so only the estimates can stop the curve. In the second
    // row -Inf times x plus Inf is not a number for any x from 0 upward.
    const Curve cases[] = {
        {"bid coefficient not a number", false, 0, NaN, 2.0, 1000.0, 5.0},
        {"constant infinite, coefficient minus infinite", false, 0, -Inf, Inf, 1000.0, 5.0},
        {"log form, constant not a number", false, 1, -0.05, NaN, 1000.0, 5.0},
        {"sigma not a number", true, 0, NaN, 6.5, 1000.0, 5.0},
        {"constant infinite", true, 1, 0.8, Inf, 1000.0, 5.0},
    };
    for (const Curve &c : cases) {
        SCOPED_TRACE(c.name);
        LaidOut graph(c.xMaximum);
        drawCurve(c, graph);
        EXPECT_TRUE(graph.dc.records().empty());
    }
}

// With sigma 0 the Weibull curve is a step at exp(m); at x = exp(m) itself (ln x - m) / s is
// 0 / 0, so the two segments that end there are left out and the other 198 drawn.
TEST(AcceptanceCurve, SegmentsAtAPointThatIsNotANumberAreLeftOut)
{
    LaidOut graph(1000.0);
    const Curve step{"sigma 0", true, 0, 0.0, std::log(500.0), 1000.0, 5.0};
    drawCurve(step, graph);
    const std::vector<Segment> segments = segmentsOf(graph.dc);
    ASSERT_EQ(segments.size(), 198u);
    const int column500 = 57 + 247; // trunc(0.5 x 557 / 4.5 x 4)
    // The neighbouring samples 495 and 505 fall 245 and 250 columns from the origin, so column 247
    // can only come from x = 500.
    for (const Segment &s : segments) {
        EXPECT_NE(s[0], column500);
        EXPECT_NE(s[2], column500);
    }
    // Below 500 the rate is 1, which is the top row 429 - 378 = 51; above it the rate is 0, on the
    // axis at 429.
    EXPECT_EQ(segments.front(), (Segment{57, 51, 59, 51}));
    EXPECT_EQ(segments.back(), (Segment{57 + 492, 429, 57 + 495, 429}));
}

TEST(AcceptanceCurve, GraphsAreNamedAndDrawnOverTheAcceptanceFrame)
{
    const auto reference = referenceCurves();
    struct Case
    {
        const char *title;
        const char *curve;
        bool weibull;
    };
    const Case cases[] = {
        {"支払意思額の受諾率曲線(ロジスティック回帰)", "logistic-log", false},
        {"支払意思額の受諾率曲線(ワイブル回帰)", "weibull-squared", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.curve);
        // Has to exist before the draw calls, which take their contexts from it; NoBitmapNoGraph
        // expects no bitmap when there is no factory.
        RecordingDrawingContextFactory factory;
        CBXROutput output;
        if (c.weibull)
            DrawAcceptanceCurveGraph(output, weibullSettings(1), 0.8, 6.5, 1000.0, 1000.0 / 200);
        else
            DrawAcceptanceCurveGraph(output, logisticSettings(1), -0.05, -1.0, 1000.0,
                                     1000.0 / 200);
        ASSERT_EQ(output.GetBitmapCount(), 1);
        EXPECT_EQ(output.GetBitmapAt(0)->GetName(), c.title);
        EXPECT_EQ(output.GetBitmapAt(0)->GetWidth(), 640);
        EXPECT_EQ(output.GetBitmapAt(0)->GetHeight(), 480);
        ASSERT_EQ(factory.made().size(), 1u);
        const auto &records = factory.made()[0]->records();

        std::vector<std::string> texts;
        std::vector<Segment> curve;
        int greyLines = 0;
        // The frame draws lines too, so the pen is what separates the curve's segments from the
        // frame's.
        for (const auto &r : records) {
            if (r.op == Op::Text)
                texts.push_back(r.text);
            if (r.op == Op::Line && r.pen == Blue)
                curve.push_back({r.points[0].x, r.points[0].y, r.points[1].x, r.points[1].y});
            if (r.op == Op::Line && r.pen == Pen{PS_SOLID, 1, RGB(160, 160, 160)})
                ++greyLines;
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"(受諾率)", "0", "250", "500", "750", "1000",
                                                   "0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6",
                                                   "0.7", "0.8", "0.9", "1.0"}));
        EXPECT_EQ(greyLines, 10);
        EXPECT_EQ(curve, reference.at(c.curve));
        // The curve comes after the frame.
        EXPECT_EQ(records.back().pen, Blue);
    }
}

TEST(AcceptanceCurve, NoBitmapNoGraph)
{
    CBXROutput output;
    DrawAcceptanceCurveGraph(output, logisticSettings(0), -0.004, 2.0, 1000.0, 5.0);
    DrawAcceptanceCurveGraph(output, weibullSettings(0), 0.8, 6.5, 1000.0, 5.0);
    EXPECT_EQ(output.GetBitmapCount(), 0);
}
