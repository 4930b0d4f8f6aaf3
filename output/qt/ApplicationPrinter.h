#pragma once

#include <memory>

class QtPrinterSettings;
class QWidget;

// The application's printer: one QPrinter for the program's run. The data-set print dialog opens
// on it and keeps the last confirmed choice in it; the printer set-up (command 57606, which the
// document's 32827 posts) edits it.
class ApplicationPrinter
{
public:
    ApplicationPrinter();
    ~ApplicationPrinter();
    ApplicationPrinter(const ApplicationPrinter &) = delete;
    ApplicationPrinter &operator=(const ApplicationPrinter &) = delete;

    const std::shared_ptr<QtPrinterSettings> &settings() const { return m_settings; }

    // The printer set-up dialog (caption "プリンタの設定") on the application's printer: printer,
    // paper and the like, printing nothing. True when it was confirmed and the printer changed.
    bool PrinterSetup(QWidget *parent);

private:
    std::shared_ptr<QtPrinterSettings> m_settings;
};
