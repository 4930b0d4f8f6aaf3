#pragma once

#include "output/PrintDialogs.h"
#include "platform/core/DrawingContext.h"

#include <memory>
#include <string>

class CBXRCalc;
class CPersonalAttribute;
class CPopulation;
class PrintDocument;
class PrintSurface;

// The data set printed as plain text lines: the chosen sections (basic data, WTP settings,
// answer and personal attributes, population statistics), each from a new page with its own
// page header and "Page %d" footers, as one document "Bexoran Printing". Lines are measured in
// the printer's pixels from its resolution: margins of 0.2 inch, a "ＭＳ 明朝" font of 7/48 inch,
// lines 1.2 font heights apart, and a line as wide as the printable width holds single-byte
// cells ("１２３４５" measures ten).
//
// A section too wide for the line warns "用紙幅が狭いため印刷できません。", sets the cancel flag
// and prints nothing; so does a printer whose line height or cell width comes out as 0. A
// printer that refuses to start or end a document or page ends the job with the warning
// "印刷できませんでした。". Texts are code page 932. The data set is not owned and must outlive
// the job.
class DataSetPrintJob
{
public:
    enum Section {
        BasicData = 0,
        WtpSettings = 1,
        AttributeSettings = 2,
        PopulationStatistics = 3
    };

    explicit DataSetPrintJob(const CBXRCalc &calc);
    ~DataSetPrintJob();
    DataSetPrintJob(const DataSetPrintJob &) = delete;
    DataSetPrintJob &operator=(const DataSetPrintJob &) = delete;

    // What the print dialog hands over: the printer (shared with whoever keeps it) and the
    // sections to print.
    void SetPrinter(std::shared_ptr<PrintSurface> printer) { m_printer = std::move(printer); }
    void SetSection(Section section, bool on) { m_sections[section] = on ? 1 : 0; }
    bool GetSection(Section section) const { return m_sections[section] != 0; }
    // The settings the last confirmed print dialog chose (null before), and whether there are any.
    const std::shared_ptr<PrinterSettings> &GetSettings() const { return m_settings; }
    int HasSettings() const { return m_hasSettings; }
    void SetSettings(std::shared_ptr<PrinterSettings> settings);

    // Prints the chosen sections as one document on the printer; `progress` handles the stop
    // button at each page and each check of the cancel flag.
    void Run(PrintProgress &progress);
    void Run();
    // The stop button: no further section, attribute or population statistic is printed.
    void RequestCancel() { m_cancel = 1; }
    void ClearCancel() { m_cancel = 0; }
    int IsCancelled() const { return m_cancel; }

    // The text fitted to exactly n bytes: a longer text is cut to n - 2 bytes followed by "･･",
    // a shorter one padded with blanks; a double-byte character split by the cut becomes a blank.
    static std::string FitCell(const std::string &text, int n);

    // The page measured by the last Run (printer pixels and single-byte cells).
    int GetLeftMargin() const { return m_leftMargin; }
    int GetTopMargin() const { return m_topMargin; }
    int GetFontHeight() const { return m_font.height; }
    int GetLineHeight() const { return m_lineHeight; }
    int GetLinesPerPage() const { return m_linesPerPage; }
    int GetColumnsPerLine() const { return m_columnsPerLine; }

private:
    bool measure(PrintSurface &printer);
    void printSections(PrintProgress &progress);
    bool checkPoint(PrintProgress &progress);
    // Part of every section: the width check, then the header and the first page.
    bool beginSection(const char *headerSuffix, bool refused);
    void endSection(int line);

    // The line machinery.
    void PrintLine(const std::string &text, int &line);
    void NextLine(int &line);
    void PrintFooter();
    void PrintField(const std::string &label, int labelWidth, std::string value, int &line);
    void PrintTextField(const std::string &label, const std::string &value, int &line);
    void PrintNumberField(const std::string &label, bool set, double value, int &line);
    void writeLine(int line, const std::string &text);
    void startPage();
    void endPage();

    // The sections.
    void PrintBasicData();
    void PrintWtpSettings();
    void PrintAttributes(PrintProgress &progress);
    void PrintPopulations(PrintProgress &progress);
    void PrintFreeAnswerSettings(int &line);
    void PrintPaymentCardSettings(int &line);
    void PrintSingleBoundedSettings(int &line);
    void PrintDoubleBoundedSettings(int &line);
    void printAmountTable(int &line);
    void printNoteCodes(bool second, int &line);
    void PrintAttribute(const CPersonalAttribute &attribute, int &line);
    void PrintItems(const CPersonalAttribute &attribute, int &line);
    void PrintItemsWithValues(const CPersonalAttribute &attribute, int &line);
    void PrintPopulation(const CPopulation &population, int &line);

    // The table rows of the sections.
    void PrintRow2(const std::string &a, const std::string &b, int &line);
    void PrintRow3(const std::string &a, const std::string &b, const std::string &c, int &line);
    void PrintRow4(const std::string &a, const std::string &b, const std::string &c,
                   const std::string &d, int &line);
    void PrintItemRow(const std::string &a, const std::string &b, const std::string &c,
                      const std::string &d, int &line);
    void PrintItemValueRow(const std::string &a, const std::string &b, const std::string &c,
                           const std::string &d, const std::string &e, int &line);
    std::string rowHead(const std::string &a, const std::string &b) const;
    std::string cell(const std::string &text) const;

    const CBXRCalc &m_calc;
    std::shared_ptr<PrintSurface> m_printer;
    int m_cancel = 0;
    std::shared_ptr<PrinterSettings> m_settings;
    int m_hasSettings = 0;
    int m_sections[4] = {0, 0, 0, 0};
    Font m_font;
    int m_leftMargin = 0;
    int m_topMargin = 0;
    int m_lineHeight = 0;
    int m_linesPerPage = 0;
    int m_columnsPerLine = 0;
    std::string m_pageHeader;
    int m_pageNumber = 0;
    int m_columnWidth = 0;
    PrintDocument *m_document = nullptr; // the document of the running Run
    PrintProgress *m_progress = nullptr;
};

// The document's print command: the data-set print dialog (template 151) with the box of the
// screen the main frame shows pre-checked, then, when a section was chosen, the progress dialog
// (template 150) running the job once. Cancelling or choosing no section prints nothing.
void PrintDataSet(DataSetPrintJob &job);
// The box the print dialog pre-checks for a screen index, or -1 for none.
int PrecheckedSection(int viewIndex);
