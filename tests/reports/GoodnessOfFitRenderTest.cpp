#include "reports/Chi2Graph.h"

#include "output/BXROutput.h"
#include "platform/qt/QtDrawingContext.h"
#include "tests/support/qt/Renders.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

// The goodness-of-fit comparison graph painted by the Qt drawing context, saved as PNG for a
// person to look at (in $BXR_RENDER_DIR, else renders/ under the test's working folder) and
// checked for the class colours of its segments and legend.

namespace {

TEST(GoodnessOfFitRender, FourAndTwentyClasses)
{
    QtDrawingContextFactory factory;
    DrawingContextFactory *previous = installDrawingContextFactory(&factory);
    installFontSubstitutions();
    struct Case
    {
        const char *file;
        std::vector<int> observed;
        std::vector<double> population;
    };
    std::vector<int> twentyObserved;
    std::vector<double> twentyPopulation;
    for (int i = 0; i < 20; ++i) {
        twentyObserved.push_back(3 + (i * 7) % 11);
        twentyPopulation.push_back(100.0 + (i * 37) % 90);
    }
    const Case cases[] = {
        {"goodness_of_fit_4_classes.png", {6, 9, 8, 13}, {120, 150, 180, 350}},
        {"goodness_of_fit_20_classes.png", twentyObserved, twentyPopulation},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        CBXROutput output;
        WriteGoodnessOfFitGraph(output, "年代", c.observed, c.population);
        ASSERT_EQ(output.GetBitmapCount(), 1);
        const auto *dc = dynamic_cast<const QtDrawingContext *>(output.GetBitmapAt(0)->GetBitmap());
        ASSERT_NE(dc, nullptr);
        EXPECT_TRUE(dc->image().save(QDir(renderFolder()).filePath(QLatin1String(c.file))));
        // Every class shows its colour in its two segments and its legend box.
        for (int i = 0; i < static_cast<int>(c.observed.size()); ++i)
            EXPECT_GT(countPixels(*dc, GoodnessOfFitClassColour(i)), 100) << i;
    }
    installDrawingContextFactory(previous);
}

} // namespace
