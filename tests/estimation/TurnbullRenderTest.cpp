#include "common/DrawingHelpers.h"
#include "estimation/Turnbull.h"
#include "estimation/WtpTurnbullSettings.h"
#include "output/BXROutput.h"
#include "platform/qt/QtDrawingContext.h"
#include "tests/support/qt/Renders.h"
#include "tests/estimation/GatewayTestEnvironment.h"
#include "tests/estimation/RunnerFixtures.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

// The Turnbull runner's graphs of the single- and double-bounded fixtures, painted by the Qt
// drawing context and saved as PNG for a person to look at ($BXR_RENDER_DIR, else renders/ under
// the test's working folder), with the three curve colours checked.

namespace {

int count(const QtDrawingContext &dc, COLORREF colour)
{
    int n = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            n += dc.getPixel(x, y) == colour ? 1 : 0;
    return n;
}

TEST(TurnbullRender, BothGraphsOfTheRunner)
{
    GatewayTestEnvironment env;
    FixedClock clock{2024, 5, 1, 10, 0, 0};
    QtDrawingContextFactory factory;
    DrawingContextFactory *previous = installDrawingContextFactory(&factory);
    installFontSubstitutions();
    for (const char *name : {"single30", "double"}) {
        SCOPED_TRACE(name);
        CBXRCalc calc;
        loadRunnerFixture(calc, name);
        ScriptedMessageService messages;
        ScriptedDialogService dialogs;
        dialogs.pressOk(WtpTurnbullSettings::TemplateId, [](DialogRecord &r) {
            auto *s = recordAs<WtpTurnbullSettings>(r);
            s->lowerMeanFlag = s->middleMeanFlag = s->upperMeanFlag = 1;
        });
        CBXROutput output;
        ASSERT_EQ(RunTurnbull(calc, output, 0, nullptr), 1);
        ASSERT_EQ(output.GetBitmapCount(), 1);
        EXPECT_EQ(output.GetBitmapAt(0)->GetName(), "支払意思額の受諾率曲線（ターンブル法）");
        const auto *dc = dynamic_cast<const QtDrawingContext *>(output.GetBitmapAt(0)->GetBitmap());
        ASSERT_NE(dc, nullptr);
        const QString file = QStringLiteral("turnbull_%1.png").arg(QLatin1String(name));
        EXPECT_TRUE(dc->image().save(QDir(renderFolder()).filePath(file)));
        EXPECT_GT(count(*dc, RGB(0, 0, 255)), 300);   // lower step curve
        EXPECT_GT(count(*dc, RGB(255, 207, 0)), 300); // middle line
        EXPECT_GT(count(*dc, RGB(255, 0, 0)), 300);   // upper step curve
    }
    installDrawingContextFactory(previous);
}

} // namespace
