/*
 * Prints a data set as plain text lines and shows the dialogs that start the job. PrintDataSet
 * hands the confirmed choices to the job and lets the progress dialog call Run, which selects the
 * font, measures the page, opens the document and goes through the chosen sections. Sections write
 * through PrintLine and NextLine, passing along their own row counter, where 0 means a page just
 * begun. One cancel flag, set by the stop button, by a page too narrow or by a failed printer, is
 * tested between pieces of work and stays set until ClearCancel.
 */
#include "output/DataSetPrintJob.h"

#include "common/AppServices.h"
#include "common/MbString.h"
#include "common/NumberText.h"
#include "common/PathText.h"
#include "dataset/BXRCalc.h"
#include "output/MainFrameViews.h"
#include "output/PrintDocument.h"
#include "platform/core/MessageService.h"
#include "platform/core/PrintSurface.h"
#include "res/StringIds.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char *DocumentName = "Bexoran Printing";
constexpr const char *TooNarrow = "用紙幅が狭いため印刷できません。";

} // namespace

DataSetPrintJob::DataSetPrintJob(const CBXRCalc &calc)
    : m_calc(calc)
{}

DataSetPrintJob::~DataSetPrintJob() = default;

void DataSetPrintJob::SetSettings(std::shared_ptr<PrinterSettings> settings)
{
    m_settings = std::move(settings);
    m_hasSettings = 1;
}

void DataSetPrintJob::Run()
{
    NoPrintProgress none;
    Run(none);
}

// Needs m_font selected on the printer first, because the cell width comes from measured text. At
// 600 dpi the margins are 120, the font height 87 and the line height 104, so 6400 printable
// pixels give (6400 - 240) / 104 = 59 lines.
bool DataSetPrintJob::measure(PrintSurface &printer)
{
    DrawingContext &dc = printer.dc();
    const int px = printer.logPixelsX();
    const int py = printer.logPixelsY();
    m_leftMargin = static_cast<int>(px * 0.2);
    m_topMargin = static_cast<int>(py * 0.2);
    m_lineHeight = static_cast<int>(m_font.height * 1.2);
    const Size page = printer.printableSize();
    const int tenCells = dc.getTextExtent("１２３４５").cx;
    // A printer below 7 dpi, or a font that measures nothing, leaves no line to print on.
    if (m_lineHeight <= 0 || tenCells <= 0)
        return false;
    m_linesPerPage = (page.cy - 2 * m_topMargin) / m_lineHeight;
    // Multiplying by ten before dividing keeps the precision, and 64 bits keep the product from
    // overflowing. With 4560 pixels between the margins and 435 for ten cells, a line holds 104
    // cells.
    m_columnsPerLine
        = static_cast<int>((static_cast<std::int64_t>(page.cx) - 2 * m_leftMargin) * 10 / tenCells);
    return true;
}

void DataSetPrintJob::Run(PrintProgress &progress)
{
    if (!m_printer) {
        ShowWarning(IdsPrintFailed);
        return;
    }
    PrintSurface &printer = *m_printer;
    m_font = Font();
    m_font.height = static_cast<int>(printer.logPixelsY() * 0.14583333333333334);
    m_font.weight = FW_NORMAL;
    m_font.faceName = "ＭＳ 明朝";
    const Font previous = printer.dc().selectFont(m_font);
    if (!measure(printer)) {
        printer.dc().selectFont(previous);
        ShowWarning(TooNarrow);
        m_cancel = 1;
        return;
    }

    PrintDocument document(printer, DocumentName);
    // The page helpers use this pointer without a null test, so sections can print only between
    // here and the reset below.
    m_document = &document;
    m_progress = &progress;
    printSections(progress);
    printer.dc().selectFont(previous);
    const bool printed = document.finish();
    m_document = nullptr;
    m_progress = nullptr;
    if (!printed)
        ShowWarning(IdsPrintFailed);
}

void DataSetPrintJob::printSections(PrintProgress &progress)
{
    if (m_sections[BasicData] && checkPoint(progress))
        PrintBasicData();
    if (m_sections[WtpSettings] && checkPoint(progress))
        PrintWtpSettings();
    if (m_sections[AttributeSettings] && checkPoint(progress))
        PrintAttributes(progress);
    if (m_sections[PopulationStatistics] && checkPoint(progress))
        PrintPopulations(progress);
}

// Events run first, so a stop pressed meanwhile already counts in the result.
bool DataSetPrintJob::checkPoint(PrintProgress &progress)
{
    progress.processEvents();
    // A printer that refused ends the job as a stop would.
    if (m_document->failed())
        m_cancel = 1;
    return m_cancel == 0;
}

bool DataSetPrintJob::beginSection(const char *headerSuffix, bool refused)
{
    if (refused) {
        ShowWarning(TooNarrow);
        m_cancel = 1;
        return false;
    }
    m_pageHeader = GetPathFileName(m_calc.GetFilePath()) + headerSuffix;
    // PrintFooter increments before printing, so each section starts at "Page 1".
    m_pageNumber = 0;
    startPage();
    return true;
}

void DataSetPrintJob::endSection(int line)
{
    // A section whose last line completed a page leaves a begun page with nothing on it; the
    // document drops it.
    if (line != 0) {
        PrintFooter();
        endPage();
    }
}

void DataSetPrintJob::startPage()
{
    m_document->beginPage();
}

void DataSetPrintJob::endPage()
{
    m_document->endPage();
    m_progress->processEvents();
}

void DataSetPrintJob::writeLine(int line, const std::string &text)
{
    m_document->textOut(m_leftMargin, m_topMargin + line * m_lineHeight, text);
}

// On row 0 the page header goes out first and row 1 stays blank, so the text lands on row 2.
void DataSetPrintJob::PrintLine(const std::string &text, int &line)
{
    if (line == 0) {
        writeLine(0, m_pageHeader);
        line = 2;
    }
    writeLine(line, text);
    NextLine(line);
}

// Called on its own, this leaves a blank line. On a page of 59 lines, reaching row 55 prints the
// footer on row 58 and begins the next page.
void DataSetPrintJob::NextLine(int &line)
{
    ++line;
    if (line >= m_linesPerPage - 4) {
        PrintFooter();
        endPage();
        startPage();
        line = 0;
    }
}

void DataSetPrintJob::PrintFooter()
{
    ++m_pageNumber;
    const std::string page = "Page " + std::to_string(m_pageNumber);
    // The number ends at the middle of the line: with 104 columns, "Page 1" gets 52 - 6 = 46
    // blanks.
    const int blanks = m_columnsPerLine / 2 - static_cast<int>(page.size());
    writeLine(m_linesPerPage - 1, std::string(blanks > 0 ? blanks : 0, ' ') + page);
}

// The value is a copy because the loop uses it up. With 104 columns and a label width of 30, 200
// single-byte characters print as 74, 74 and 52, the later lines indented by 30. An empty value
// still prints its label.
void DataSetPrintJob::PrintField(const std::string &label, int labelWidth, std::string value,
                                 int &line)
{
    const int room = m_columnsPerLine - labelWidth;
    std::string text = "  " + MbMidPadded(label, 0, labelWidth - 4) + "  ";
    for (;;) {
        std::string part;
        CutLeft(part, value, room);
        // A room below one double-byte character would take nothing for ever: take one anyway.
        if (part.empty() && !value.empty())
            CutLeft(part, value, IsMbLeadByte(value, 0) ? 2 : 1);
        text += part;
        PrintLine(text, line);
        if (value.empty())
            break;
        text.assign(static_cast<std::size_t>(labelWidth), ' ');
    }
}

void DataSetPrintJob::PrintTextField(const std::string &label, const std::string &value, int &line)
{
    PrintField(label, 30, value, line);
}

void DataSetPrintJob::PrintNumberField(const std::string &label, bool set, double value, int &line)
{
    PrintTextField(label, set ? FormatNumber(value, -1) : std::string(), line);
}

std::string DataSetPrintJob::FitCell(const std::string &text, int n)
{
    // Lengths are bytes, and each dot is one byte in code page 932: "ABCDEFGHIJ" fitted to 8 gives
    // "ABCDEF･･".
    if (n <= 0)
        return {};
    if (static_cast<int>(text.size()) > n) {
        if (n <= 2)
            return std::string("･･").substr(0, static_cast<std::size_t>(n));
        return MbMidPadded(text, 0, n - 2) + "･･";
    }
    return MbMidPadded(text, 0, n);
}

int PrecheckedSection(int viewIndex)
{
    if (viewIndex == 0 || viewIndex == 1)
        return DataSetPrintJob::BasicData;
    if (viewIndex >= 2 && viewIndex <= 5)
        return DataSetPrintJob::WtpSettings;
    if (viewIndex == 6)
        return DataSetPrintJob::AttributeSettings;
    if (viewIndex == 7)
        return DataSetPrintJob::PopulationStatistics;
    return -1;
}

void PrintDataSet(DataSetPrintJob &job)
{
    CalcPrintSettings dialog;
    // The order must match the Section enum, since both PrecheckedSection's result and the loop
    // below index this array.
    int *boxes[4] = {&dialog.basicData, &dialog.wtpSettings, &dialog.attributeSettings,
                     &dialog.populationStatistics};
    const int prechecked = PrecheckedSection(GetCurrentViewIndex());
    if (prechecked >= 0)
        *boxes[prechecked] = 1;
    if (job.HasSettings())
        dialog.settings = job.GetSettings();
    if (dialogService().runDialog(IddCalcPrint, dialog, {}) != IDOK)
        return;

    job.SetSettings(dialog.settings);
    // Run does not reset the flag, so without this an earlier stop would suppress every section.
    job.ClearCancel();
    job.SetPrinter(dialog.printer);
    bool any = false;
    for (int s = 0; s < 4; ++s) {
        job.SetSection(static_cast<DataSetPrintJob::Section>(s), *boxes[s] != 0);
        any = any || *boxes[s] != 0;
    }
    if (!any)
        return;

    PrintingJobRecord printing;
    printing.run = [&job](PrintProgress &progress) { job.Run(progress); };
    printing.requestCancel = [&job] { job.RequestCancel(); };
    dialogService().runDialog(IddPrinting, printing, {});
}
