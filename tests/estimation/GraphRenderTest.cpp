#include "common/DrawingHelpers.h"
#include "estimation/AcceptanceCurveGraph.h"
#include "estimation/LogisticEstimationParams.h"
#include "estimation/TurnbullCurveGraph.h"
#include "estimation/WeibullEstimationParams.h"
#include "output/BXROutput.h"
#include "platform/qt/QtDrawingContext.h"
#include "tests/support/qt/Renders.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

// The graphs painted by the Qt drawing context, saved as PNG for a person to look at (in
// $BXR_RENDER_DIR, else renders/ under the test's working folder) and checked for the colours
// that must be there.

namespace {

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Grey = RGB(160, 160, 160);
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF CurveBlue = RGB(0, 0, 255);

class GraphRender : public testing::Test
{
protected:
    GraphRender()
        : m_previous(installDrawingContextFactory(&m_factory))
    {
        installFontSubstitutions();
    }
    ~GraphRender() override { installDrawingContextFactory(m_previous); }

    // The output's only graph, saved under fileName.
    const QtDrawingContext *saved(const CBXROutput &output, const char *fileName)
    {
        EXPECT_EQ(output.GetBitmapCount(), 1);
        if (output.GetBitmapCount() != 1)
            return nullptr;
        const auto *dc = dynamic_cast<const QtDrawingContext *>(output.GetBitmapAt(0)->GetBitmap());
        EXPECT_NE(dc, nullptr);
        if (dc) {
            const QString path = QDir(renderFolder()).filePath(QLatin1String(fileName));
            EXPECT_TRUE(dc->image().save(path));
        }
        return dc;
    }

    static int count(const QtDrawingContext &dc, COLORREF colour, int left, int top, int right,
                     int bottom)
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += dc.getPixel(x, y) == colour ? 1 : 0;
        return n;
    }

    // Pixels of the label column left of the y axis that are not background: text was drawn.
    static int inked(const QtDrawingContext &dc, int left, int top, int right, int bottom)
    {
        const int area = (right - left) * (bottom - top);
        return area - count(dc, White, left, top, right, bottom);
    }

private:
    QtDrawingContextFactory m_factory;
    DrawingContextFactory *m_previous;
};

} // namespace

TEST_F(GraphRender, LogisticAcceptanceCurve)
{
    CBXROutput output;
    LogisticEstimationParams settings;
    settings.logFlag = 0;
    DrawAcceptanceCurveGraph(output, settings, -0.004, 2.0, 1000.0, 1000.0 / 200);
    const QtDrawingContext *dc = saved(output, "acceptance_logistic.png");
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->getPixel(2, 2), White);
    // Curve pixels fill the plot from its left edge down to the right.
    EXPECT_GT(count(*dc, CurveBlue, 0, 0, 640, 480), 400);
    EXPECT_GT(count(*dc, Grey, 0, 0, 640, 480), 1000);
    EXPECT_GT(inked(*dc, 0, 0, 50, 470), 50);
}

TEST_F(GraphRender, WeibullAcceptanceCurve)
{
    CBXROutput output;
    WeibullEstimationParams settings;
    settings.sigmaSquaredFlag = 0;
    DrawAcceptanceCurveGraph(output, settings, 0.8, 6.5, 3000.0, 3000.0 / 200);
    const QtDrawingContext *dc = saved(output, "acceptance_weibull.png");
    ASSERT_NE(dc, nullptr);
    EXPECT_GT(count(*dc, CurveBlue, 0, 0, 640, 480), 400);
    EXPECT_GT(count(*dc, Grey, 0, 0, 640, 480), 1000);
}

TEST_F(GraphRender, TurnbullAcceptanceCurves)
{
    CBXROutput output;
    DrawTurnbullCurveGraph(output, {0.0, 250.0, 500.0, 1000.0, 2000.0}, {1.0, 0.8, 0.55, 0.3, 0.1},
                           "円", 1, 1, 1);
    const QtDrawingContext *dc = saved(output, "acceptance_turnbull.png");
    ASSERT_NE(dc, nullptr);
    EXPECT_GT(count(*dc, TurnbullLowerPen.color, 0, 0, 640, 480), 400);
    EXPECT_GT(count(*dc, TurnbullMiddlePen.color, 0, 0, 640, 480), 400);
    EXPECT_GT(count(*dc, TurnbullUpperPen.color, 0, 0, 640, 480), 400);
    // The legend right of the plot: three sample lines and their texts.
    EXPECT_GT(inked(*dc, 480, 150, 640, 330), 200);
}

// The goodness-of-fit comparison's shape: two category bands with percentages along x and a
// legend of colour boxes; the bars, which the report draws itself, are drawn here the same way
// (0.6 of a band thick, 0.2 inside it) so that the band geometry can be seen.
TEST_F(GraphRender, BandChart)
{
    CBXROutput output;
    DrawingContext *dc = output.AddBitmap(640, 480, "band chart");
    ASSERT_NE(dc, nullptr);
    const COLORREF colours[] = {RGB(156, 156, 255), RGB(206, 255, 206), RGB(255, 156, 206)};
    BXRGRAPHINFO info;
    info.yMaximum = 2.0;
    info.ySteps = 2;
    info.labels = {"当調査", "母集団"};
    info.yLabelMode = GraphLabelsInBands;
    info.xMaximum = 100.0;
    info.xSteps = 5;
    info.xLabelFormat = "%.0f%%";
    info.xLabelMode = GraphLabelsAtLines;
    info.backgroundColor = White;
    info.gridFlags = GraphVerticalGrid | GraphYTicks;
    info.verticalGridColor = Grey;
    info.frameColor = Black;
    info.yTickColor = Black;
    info.font = GraphFont(*dc);
    info.notes = {{"区分1", std::nullopt, colours[0]},
                  {"区分2", std::nullopt, colours[1]},
                  {"区分3", std::nullopt, colours[2]}};
    CGraphTemplate graph;
    ASSERT_EQ(graph.Draw(dc, &info), 1);

    const GraphArea &area = graph.GetArea();
    const double band = area.GetBandWidth();
    const double shares[2][3] = {{0.5, 0.3, 0.2}, {0.35, 0.4, 0.25}}; // survey, population
    for (int b = 0; b < 2; ++b) {
        const int bottom = area.GetOrigin().y - static_cast<int>(b * band + 0.2 * band);
        const int top = bottom - static_cast<int>(0.6 * band);
        double sum = 0.0;
        for (int i = 0; i < 3; ++i) {
            const int left = area.GetOrigin().x + static_cast<int>(area.GetWidth() * sum);
            sum += shares[b][i];
            const int right = area.GetOrigin().x + static_cast<int>(area.GetWidth() * sum);
            FillSolidRect(*dc, left, top, right, bottom, colours[i]);
            DrawRectangle(*dc, left, top, right, bottom, Black, 1, PS_SOLID);
        }
    }
    const QtDrawingContext *qt = saved(output, "band_chart.png");
    ASSERT_NE(qt, nullptr);
    // The legend boxes and the bars carry the class colours; the labels of both bands are ink.
    for (COLORREF c : colours)
        EXPECT_GT(count(*qt, c, 0, 0, 640, 480), 1000) << c;
    EXPECT_GT(inked(*qt, 0, 100, 75, 150), 50);
    EXPECT_GT(inked(*qt, 0, 300, 75, 350), 50);
}
