// The graph and data-set print jobs printed offscreen through the Qt printer to PDF files, read
// back with poppler's pdfinfo, pdftotext and pdftoppm. With BXR_KEEP_PDF=<folder> the PDFs and
// page images are copied there, to be looked at.

#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "output/DataSetPrintJob.h"
#include "output/GraphViewCore.h"
#include "platform/core/Cp932.h"
#include "platform/qt/QtDrawingContext.h"
#include "platform/qt/QtPrintSurface.h"
#include "tests/output/PrintTestSupport.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedMessageService.h"

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace {

std::string readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs a poppler tool on the PDF; returns what it printed (UTF-8).
std::string run(const char *tool, const std::string &arguments, const std::filesystem::path &out)
{
    // Both output streams go to the file, so a tool's error text shows up in the failure message
    // below.
    const std::string command
        = std::string(tool) + " " + arguments + " > '" + out.string() + "' 2>&1";
    // A failing tool is recorded but does not stop the test; the caller still gets whatever was
    // written.
    EXPECT_EQ(std::system(command.c_str()), 0) << command << "\n" << readFile(out);
    return readFile(out);
}

int pageCount(const std::filesystem::path &pdf)
{
    const std::string info = run(BXR_PDFINFO, "'" + pdf.string() + "'", pdf.string() + ".info");
    const std::size_t at = info.find("Pages:");
    // The 6 skips "Pages:", and atoi skips the blanks after it. Without that line the result is
    // -1, which cannot equal a real page count.
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

std::string utf8(const std::string &cp932)
{
    return cp932ToUtf8Lossy(cp932);
}

// A4 at 600 dpi without margins: 4958 x 7016 printable pixels.
void setUpPdf(QPrinter &printer, const std::filesystem::path &pdf)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    // The pixel positions and line counts expected in the tests rest on this resolution, the page
    // size and the zero margins; changing one of them means working those numbers out again.
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

class PrintToPdfTest : public ::testing::Test
{
protected:
    PrintToPdfTest()
        : m_previous(installDrawingContextFactory(&m_bitmaps))
    {}
    // Puts the former factory back while m_bitmaps still exists. The copy also has to happen here,
    // since the profile and its folder are destroyed only after this body; overwriting lets
    // several tests share one target folder.
    ~PrintToPdfTest() override
    {
        installDrawingContextFactory(m_previous);
        if (const char *keep = std::getenv("BXR_KEEP_PDF"))
            std::filesystem::copy(m_profile.root(), keep,
                                  std::filesystem::copy_options::recursive
                                      | std::filesystem::copy_options::overwrite_existing);
    }

    std::filesystem::path file(const char *name) const { return m_profile.root() / name; }

    IsolatedProfile m_profile;
    // Must stay declared before m_previous, whose initialiser installs this factory and so needs
    // it to be built already.
    QtDrawingContextFactory m_bitmaps;
    DrawingContextFactory *m_previous;
    ScriptedMessageService m_messages;
};

} // namespace

TEST_F(PrintToPdfTest, GraphsPrintOnePageEachRightSideUp)
{
    CBXROutput output;
    const char *names[] = {"受諾率曲線", "ターンブル推定", "ワイブル"};
    for (const char *name : names) {
        DrawingContext *dc = output.AddBitmap(640, 480, name);
        // Stops the test at once, because the drawing below uses the pointer.
        ASSERT_NE(dc, nullptr);
        dc->fillRect({0, 0, 640, 480}, Brush{Brush::Solid, 0, RGB(255, 255, 255)});
        // Red across the top, blue in the bottom-left corner: a graph upside down shows.
        dc->fillRect({0, 0, 640, 120}, Brush{Brush::Solid, 0, RGB(255, 0, 0)});
        dc->fillRect({0, 360, 320, 480}, Brush{Brush::Solid, 0, RGB(0, 0, 255)});
        dc->textOut(330, 400, name);
    }
    GraphViewCore view;
    view.SetGraphs(output);
    view.OnItemChanged(0, false, true);

    const std::filesystem::path pdf = file("graphs.pdf");
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdf);
    auto surface = std::make_shared<QtPrintSurface>(printer);
    view.SetPrinter(surface, true);
    ScriptedProgress progress;
    view.PrintGraphs(progress);
    EXPECT_EQ(surface->pagesPrinted(), 3);

    // Counts again in the file itself: the surface's own counter cannot show whether the pages
    // reached the PDF.
    EXPECT_EQ(pageCount(pdf), 3);
    const std::string text = run(BXR_PDFTOTEXT, "'" + pdf.string() + "' -", file("graphs.txt"));
    for (const char *name : names)
        EXPECT_NE(text.find(utf8(name)), std::string::npos) << utf8(name) << " in\n" << text;

    // Page 1 at 60 dpi: the graph's rectangle is (120, 340) + 4718 x 3538 device pixels, a
    // tenth of that here.
    run(BXR_PDFTOPPM,
        "-r 60 -f 1 -l 1 -png '" + pdf.string() + "' '" + file("graphs").string() + "'",
        file("ppm.txt"));
    // pdftoppm adds the page number and extension to the given prefix. With three pages the number
    // is one digit wide; ten or more would make it "graphs-01.png".
    QImage page(QString::fromStdString(file("graphs-1.png").string()));
    ASSERT_FALSE(page.isNull());
    // The renderer may move a channel by a step or two.
    const auto near = [&](int x, int y, QColor want) {
        const QColor c = page.pixelColor(x, y);
        return std::abs(c.red() - want.red()) <= 4 && std::abs(c.green() - want.green()) <= 4
               && std::abs(c.blue() - want.blue()) <= 4;
    };
    // At this scale the graph starts at (12, 34) and is about 472 x 354. The red band takes the
    // top quarter, about 88 rows, so 30 down is inside it. The blue block covers the left 236
    // columns from about row 265, so (50, 330) is blue and (400, 330) is white.
    EXPECT_TRUE(near(12 + 230, 34 + 30, QColor(255, 0, 0)));      // top band of the graph
    EXPECT_TRUE(near(12 + 50, 34 + 330, QColor(0, 0, 255)));      // bottom-left block
    EXPECT_TRUE(near(12 + 400, 34 + 330, QColor(255, 255, 255))); // bottom right
    EXPECT_TRUE(near(5, 5, QColor(255, 255, 255)));               // the margin
}

TEST_F(PrintToPdfTest, DataSetSectionsPrintAsText)
{
    FixedClock clock(2025, 6, 30);
    CBXRCalc calc;
    // Load returns 0 on success. The expected texts come from this data set, so going on without
    // it would only add misleading failures.
    ASSERT_EQ(calc.Load(std::string(BXR_TEST_DATA_DIR) + "/dataset/double.bxr"), 0);
    const std::filesystem::path pdf = file("dataset.pdf");
    QPrinter printer(QPrinter::HighResolution);
    setUpPdf(printer, pdf);
    auto surface = std::make_shared<QtPrintSurface>(printer);
    DataSetPrintJob job(calc);
    job.SetPrinter(surface);
    // Switches on the four sections by number, which relies on the enum running from 0 to 3.
    for (int s = 0; s < 4; ++s)
        job.SetSection(static_cast<DataSetPrintJob::Section>(s), true);
    job.Run();
    EXPECT_EQ(job.GetFontHeight(), 87);
    // 6776 / 104 is a little over 65, and the integer division keeps 65 whole lines.
    EXPECT_EQ(job.GetLinesPerPage(), (7016 - 240) / 104);
    Font mincho;
    mincho.height = 87;
    mincho.faceName = "ＭＳ 明朝";
    const Font kept = surface->dc().selectFont(mincho);
    // Five full-width characters take the room of ten half-width columns. Their width is measured
    // with the job's font, not written as a constant, because it depends on the fonts installed.
    const int tenCells = surface->dc().getTextExtent("１２３４５").cx;
    surface->dc().selectFont(kept);
    ASSERT_GT(tenCells, 0);
    // Multiplying by 10 first keeps the fraction of a column's width. If tenCells were 435, this
    // gives 47180 / 435 = 108, while dividing first would give 4718 / 43 = 109.
    EXPECT_EQ(job.GetColumnsPerLine(), (4958 - 240) * 10 / tenCells);

    EXPECT_EQ(pageCount(pdf), surface->pagesPrinted());
    // At least one page for each of the four sections.
    EXPECT_GE(surface->pagesPrinted(), 4);
    // The text tool lays blanks out its own way: compare without them.
    const auto squeezed = [](std::string t) {
        // Removes plain blanks only, so line breaks stay and an expected text must lie within one
        // line. The expected texts are squeezed too: "Page 1" is looked for as "Page1".
        t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
        return t;
    };
    const std::string text
        = squeezed(run(BXR_PDFTOTEXT, "-layout '" + pdf.string() + "' -", file("dataset.txt")));
    const char *expected[] = {
        "double.bxr  基礎データ",
        "１) 調査概要",
        "表計算の調査",
        "2024年2月1日",
        "2024年3月15日",
        "二段階二肢選択式",
        "5200000世帯  2020年10月1日時点",
        "必要抽出数  1000",
        "Page 1",
        "double.bxr  支払意思額",
        "二段階二股選択式の提示額とコード設定",
        "初回提示額",
        "二回目入力コードの設定",
        "二回目備考",
        "double.bxr  個人情報",
        "回答および個人情報に関する設定",
        "数値を入力",
        "double.bxr  母集団統計",
        "母集団に関する統計",
        "出展  国勢調査",
        "2500000",
    };
    for (const char *t : expected)
        EXPECT_NE(text.find(squeezed(utf8(t))), std::string::npos) << utf8(t);
}

TEST_F(PrintToPdfTest, APdfThatCannotBeWrittenEndsTheJobWithAWarning)
{
    FixedClock clock(2025, 6, 30);
    CBXRCalc calc;
    calc.NewDataSet();
    QPrinter printer(QPrinter::HighResolution);
    // The folder is not created, so the printer cannot open its output file.
    setUpPdf(printer, file("no such folder") / "x.pdf");
    auto surface = std::make_shared<QtPrintSurface>(printer);
    DataSetPrintJob job(calc);
    job.SetPrinter(surface);
    job.SetSection(DataSetPrintJob::BasicData, true);
    job.SetSection(DataSetPrintJob::AttributeSettings, true);
    // Two sections are switched on but one warning is queued: the failure ends the whole job, and
    // no page is counted.
    m_messages.expect(MessageKind::Warning, IDOK, "印刷できませんでした。");
    job.Run();
    EXPECT_EQ(surface->pagesPrinted(), 0);
}
