// The acceptance-curve graphs the logistic and Weibull WTP estimations draw on fixture data sets,
// painted by the Qt drawing context and saved as PNG for a person to look at (in
// $BXR_RENDER_DIR, else renders/ under the test's working folder).
#include "dataset/BXRCalc.h"
#include "estimation/Logistic.h"
#include "estimation/LogisticEstimationParams.h"
#include "estimation/Weibull.h"
#include "estimation/WeibullEstimationParams.h"
#include "output/BXRBitmap.h"
#include "output/BXROutput.h"
#include "platform/qt/QtDrawingContext.h"
#include "tests/support/qt/Renders.h"
#include "tests/estimation/DichotomousCases.h"
#include "tests/estimation/GatewayTestEnvironment.h"
#include "tests/support/ScriptedMessageService.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

namespace {

// curvePixels compares with this value exactly, so a pixel blended with a neighbouring colour is
// not counted as part of the curve.
constexpr COLORREF CurveBlue = RGB(0, 0, 255);

// Scans x from 0 to 639 and y from 0 to 479; blue outside that area is not counted.
int curvePixels(const QtDrawingContext &dc)
{
    int n = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            n += dc.getPixel(x, y) == CurveBlue ? 1 : 0;
    return n;
}

// Swaps in the Qt drawing factory for the length of one test, so that the estimation paints its
// graph into a QtDrawingContext whose pixels can be read back.
class DichotomousGraphRender : public testing::Test
{
protected:
    // Members are initialised in the order of their declaration, so m_factory is complete when the
    // initialiser of m_previous installs it and keeps the factory that was active before.
    DichotomousGraphRender()
        : m_previous(installDrawingContextFactory(&m_factory))
    {
        installFontSubstitutions();
    }
    // Runs before the members are destroyed, so the installed factory never points at a dead
    // m_factory.
    ~DichotomousGraphRender() override { installDrawingContextFactory(m_previous); }

    // Runs the case's WTP estimation and saves its graph; the graph's context, or null.
    const QtDrawingContext *render(const char *caseName, const char *fileName, CBXROutput &output)
    {
        const DichotomousCase c = readDichotomousCase(caseName);
        buildDataSet(c, m_calc);
        bool ok = false;
        if (c.model == "logistic") {
            ok = EstimateLogistic(1, m_calc, output, logisticParams(c), nullptr);
        } else {
            const WeibullEstimationParams params = weibullParams(c);
            ok = EstimateWeibull(&params, nullptr, m_calc, output, 1, nullptr);
        }
        EXPECT_TRUE(ok);
        EXPECT_EQ(output.GetBitmapCount(), 1);
        // EXPECT_EQ does not stop the function, so this check keeps GetBitmapAt(0) from being
        // reached without exactly one bitmap.
        if (output.GetBitmapCount() != 1)
            return nullptr;
        // The context is reached through the bitmap held in output, so the caller owns output and
        // keeps it alive while using the result. The cast gives null for a context of another
        // class.
        const auto *dc = dynamic_cast<const QtDrawingContext *>(output.GetBitmapAt(0)->GetBitmap());
        EXPECT_NE(dc, nullptr);
        if (dc) {
            EXPECT_TRUE(dc->image().save(QDir(renderFolder()).filePath(QLatin1String(fileName))));
        }
        return dc;
    }

private:
    GatewayTestEnvironment m_env;
    ScriptedMessageService m_messages;
    QtDrawingContextFactory m_factory;
    DrawingContextFactory *m_previous;
    CBXRCalc m_calc;
};

} // namespace

TEST_F(DichotomousGraphRender, LogisticWtpCurve)
{
    CBXROutput output;
    const QtDrawingContext *dc = render("logistic_wtp_double", "runner_logistic_wtp.png", output);
    ASSERT_NE(dc, nullptr);
    // A graph without pure blue counts 0; a thin, nearly flat curve has to cross more than 400 of
    // the 640 columns.
    EXPECT_GT(curvePixels(*dc), 400);
}

TEST_F(DichotomousGraphRender, WeibullWtpCurve)
{
    CBXROutput output;
    const QtDrawingContext *dc
        = render("weibull_wtp_double_t0_squared", "runner_weibull_wtp.png", output);
    ASSERT_NE(dc, nullptr);
    EXPECT_GT(curvePixels(*dc), 400);
}
