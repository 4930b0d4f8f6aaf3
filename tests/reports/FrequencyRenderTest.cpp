#include "reports/Frequency.h"

#include "output/BXROutput.h"
#include "platform/qt/QtDrawingContext.h"
#include "tests/support/qt/Renders.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

// The frequency graphs painted by the Qt drawing context, saved as PNG for a person to look at
// (in $BXR_RENDER_DIR, else renders/ under the test's working folder) and checked for the bars'
// colour.

namespace {

constexpr COLORREF BarColour = RGB(156, 154, 255);

TEST(FrequencyRender, TenAndThirtyClasses)
{
    QtDrawingContextFactory factory;
    DrawingContextFactory *previous = installDrawingContextFactory(&factory);
    installFontSubstitutions();
    struct Case
    {
        const char *file;
        std::vector<unsigned> counts;
    };
    std::vector<unsigned> thirty;
    for (unsigned i = 0; i < 30; ++i)
        thirty.push_back((i * 37 + 11) % 97);
    const Case cases[] = {{"frequency_10_classes.png", {3, 8, 15, 22, 37, 30, 18, 9, 4, 1}},
                          {"frequency_30_classes.png", thirty}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        CBXROutput output;
        WriteFrequencyGraph(output, c.counts, "年齢");
        ASSERT_EQ(output.GetBitmapCount(), 1);
        const auto *dc = dynamic_cast<const QtDrawingContext *>(output.GetBitmapAt(0)->GetBitmap());
        ASSERT_NE(dc, nullptr);
        EXPECT_TRUE(dc->image().save(QDir(renderFolder()).filePath(QLatin1String(c.file))));
        EXPECT_GT(countPixels(*dc, BarColour), 2000);
        EXPECT_EQ(dc->getPixel(2, 2), RGB(255, 255, 255));
    }
    installDrawingContextFactory(previous);
}

} // namespace
