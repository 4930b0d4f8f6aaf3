// Times the data-set printout of 60 attributes with 70 items each, printed offscreen through the
// Qt printer to a PDF file (A4, 600 dpi).
// Usage: bench_print [folder for the PDF] (default: the system's temporary folder).
#include "dataset/BXRCalc.h"
#include "output/DataSetPrintJob.h"
#include "platform/qt/QtPrintSurface.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The attributes go behind whatever NewDataSet leaves in the data set, so the index is read from
// the count each time and not taken from a.
void fill(CBXRCalc &calc)
{
    calc.NewDataSet();
    calc.SetFilePath("/bench/印刷.bxr");
    for (int a = 0; a < 60; ++a) {
        // The kind runs 0, 1, 2, 0 and so on, which gives 20 attributes of each of the three
        // kinds.
        const int kind = a % 3;
        calc.InsertAttribute(calc.GetAttributeCount(), "属性" + std::to_string(a + 1), "単位", kind,
                             0);
        CPersonalAttribute &attribute = *calc.GetAttribute(calc.GetAttributeCount() - 1);
        for (int i = 0; i < 70; ++i)
            attribute.AddItem("項目" + std::to_string(i + 1) + "の名前", i + 1, i % 7 == 0,
                              (i + 1) * 1.5);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin in the QApplication constructor, so the variable has to be set
    // before it. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::filesystem::path folder
        = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path();
    const std::filesystem::path pdf = folder / "bench_print.pdf";

    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) {
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
    };
    CBXRCalc calc;
    fill(calc);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    // This replaces the resolution that HighResolution chose. At 600 dpi an A4 page is about 4960
    // x 7016 dots.
    printer.setResolution(600);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    int pages = 0;
    // The block ends before p1 is taken, so the time includes the release of job and surface. The
    // page count must be copied out inside the block, as surface is gone after it.
    const auto p0 = Clock::now();
    {
        auto surface = std::make_shared<QtPrintSurface>(printer);
        DataSetPrintJob job(calc);
        job.SetPrinter(surface);
        job.SetSection(DataSetPrintJob::AttributeSettings, true);
        job.Run();
        pages = surface->pagesPrinted();
    }
    const auto p1 = Clock::now();
    std::error_code ec;
    // With an error code the call does not throw. A missing file prints as 0 bytes, and the exit
    // status depends on the pages alone.
    const auto bytes = std::filesystem::file_size(pdf, ec);
    std::printf("PDF: %d pages, %llu bytes, %lld ms (%s)\n", pages,
                static_cast<unsigned long long>(ec ? 0 : bytes), ms(p1 - p0), pdf.c_str());
    return pages > 0 ? 0 : 1;
}
