#include "platform/qt/QtPrintSurface.h"

#include "common/DrawingHelpers.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/RecordingPrintSurface.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string readAll(const std::filesystem::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Three pages, each a title line, a frame and a 640 x 480 image scaled to the page width.
void printThreePages(PrintSurface &surface)
{
    std::vector<std::uint8_t> pixels(640 * 480 * 3, 0x80);
    const ImageView image{640, 480, pixels.data(), 640 * 3, true};
    ASSERT_TRUE(surface.startDoc("Bexoran Printing"));
    const int margin = static_cast<int>(surface.logPixelsX() * 0.2);
    const int title = static_cast<int>(surface.logPixelsY() * (1.0 / 6.0));
    for (int page = 0; page < 3; ++page) {
        ASSERT_TRUE(surface.startPage());
        Font font;
        font.faceName = "ＭＳ 明朝";
        font.height = title;
        surface.dc().selectFont(font);
        surface.dc().textOut(margin, margin, "グラフ" + std::to_string(page + 1));
        ASSERT_TRUE(DrawRectangle(surface.dc(), margin, margin, 2000, 1000, 0, 1, PS_DASH));
        surface.stretchImage({margin, title + 2 * margin, margin + 1280, title + 2 * margin + 960},
                             image);
        ASSERT_TRUE(surface.endPage());
    }
    ASSERT_TRUE(surface.endDoc());
}

// The page content of a PDF that Qt wrote: every compressed stream, inflated and joined.
std::string pageContent(const std::string &pdf)
{
    std::string content;
    std::size_t at = 0;
    while ((at = pdf.find("stream\n", at)) != std::string::npos) {
        const std::size_t begin = at + 7;
        const std::size_t end = pdf.find("endstream", begin);
        if (end == std::string::npos)
            break;
        // qUncompress wants the size ahead of the zlib data; a guess is enough.
        QByteArray zipped("\x00\x10\x00\x00", 4);
        zipped.append(pdf.data() + begin, static_cast<qsizetype>(end - begin));
        const QByteArray plain = qUncompress(zipped);
        content.append(plain.constData(), static_cast<std::size_t>(plain.size()));
        at = end;
    }
    return content;
}

} // namespace

TEST(QtPrintSurface, AFillHasNoOutline)
{
    IsolatedProfile dir;
    const std::filesystem::path pdf = dir.root() / "fill.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    printer.setResolution(600);
    {
        QtPrintSurface surface(printer);
        ASSERT_TRUE(surface.startDoc("fill"));
        ASSERT_TRUE(surface.startPage());
        // A pen stays selected from earlier drawing; the fill must not use it.
        surface.dc().selectPen({PS_SOLID, 1, RGB(0, 0, 255)});
        FillSolidRect(surface.dc(), 100, 100, 200, 200, RGB(255, 0, 0));
        ASSERT_TRUE(surface.endPage());
        ASSERT_TRUE(surface.endDoc());
    }
    const std::string content = pageContent(readAll(pdf));
    // The rectangle is filled ("f") and never stroked ("B" fills and strokes, "S" strokes).
    EXPECT_NE(content.find("100 100 100 100 re"), std::string::npos) << content;
    EXPECT_EQ(content.find("\nB\n"), std::string::npos) << content;
    EXPECT_EQ(content.find("\nS\n"), std::string::npos) << content;
    EXPECT_NE(content.find("\nf"), std::string::npos) << content;
}

TEST(QtPrintSurface, PrintsPagesToPdf)
{
    IsolatedProfile dir;
    const std::filesystem::path pdf = dir.root() / "out.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);

    QtPrintSurface surface(printer);
    EXPECT_EQ(surface.logPixelsX(), 600);
    EXPECT_EQ(surface.logPixelsY(), 600);
    // A4 is 595 x 842 points for Qt: at 600 dpi 4958 x 7016 pixels.
    EXPECT_NEAR(surface.printableSize().cx, 4958, 1);
    EXPECT_NEAR(surface.printableSize().cy, 7016, 1);
    EXPECT_FALSE(surface.startPage());  // no document yet

    printThreePages(surface);
    EXPECT_EQ(surface.pagesPrinted(), 3);

    const std::string bytes = readAll(pdf);
    ASSERT_EQ(bytes.compare(0, 5, "%PDF-"), 0);
    const std::regex page("/Type\\s*/Page[^s]");
    const auto pages = std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page),
                                     std::sregex_iterator());
    EXPECT_EQ(pages, 3);
    // The Mincho title font was substituted and embedded.
    EXPECT_NE(bytes.find("IPAMincho"), std::string::npos);
}

TEST(QtPrintSurface, RecordingSurfaceKeepsThePageOrder)
{
    RecordingPrintSurface surface;
    printThreePages(surface);
    using E = RecordingPrintSurface::Event;
    std::vector<E::Kind> kinds;
    for (const auto &e : surface.events())
        kinds.push_back(e.kind);
    const std::vector<E::Kind> onePage = {E::StartPage, E::Image, E::EndPage};
    std::vector<E::Kind> expected = {E::StartDoc};
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), onePage.begin(), onePage.end());
    expected.push_back(E::EndDoc);
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(surface.events()[0].text, "Bexoran Printing");
    EXPECT_EQ(surface.events()[2].destination, (Rect{120, 340, 1400, 1300}));
    // Each page drew its title and the four sides of its frame before the image.
    EXPECT_EQ(surface.events()[2].drawIndex, 5u);
    EXPECT_EQ(surface.pagesPrinted(), 3);
}
