#pragma once

#include "output/PrintDialogs.h"

#include <memory>

class PrintSurface;
class QPrinter;

// A QPrinter with the settings a print dialog confirmed (printer, copies, paper, output file):
// what the print commands remember between their dialogs. Shared by whoever remembers it.
class QtPrinterSettings : public PrinterSettings
{
public:
    QtPrinterSettings();
    ~QtPrinterSettings() override;
    QtPrinterSettings(const QtPrinterSettings &) = delete;
    QtPrinterSettings &operator=(const QtPrinterSettings &) = delete;

    QPrinter &printer() { return *m_printer; }

private:
    std::unique_ptr<QPrinter> m_printer;
};

// A print surface for one document on the settings' printer; it keeps the settings alive.
std::shared_ptr<PrintSurface> makePrintSurface(const std::shared_ptr<QtPrinterSettings> &settings);

// The settings a print dialog record brings, when they are the Qt side's; else null.
std::shared_ptr<QtPrinterSettings> qtPrinterSettings(const std::shared_ptr<PrinterSettings> &s);
