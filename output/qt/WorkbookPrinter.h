#pragma once

#include "output/SpreadsheetControl.h"

#include <QPageLayout>

#include <memory>

class QPrinter;
class QWidget;
class WorkbookControl;

// The control's print handler: PrintBook prints the current sheet's used range, PrintBookArea
// its area, as shown after the print dialog (printSheetArea through a QtPrintSurface);
// PageSetupDialog edits paper, orientation and margins, which the handler keeps for its lifetime
// (the widget's, which is the program's run).
class WorkbookPrinter
{
public:
    // Neither is owned; both outlive the printer. Installs itself as the control's print handler.
    WorkbookPrinter(WorkbookControl &control, QWidget *parent);
    ~WorkbookPrinter();
    WorkbookPrinter(const WorkbookPrinter &) = delete;
    WorkbookPrinter &operator=(const WorkbookPrinter &) = delete;

    // Print dialog, then print. A failure shows a warning.
    void printWithDialog();
    // Page setup dialog; OK keeps the new layout.
    void pageSetup();
    // Prints on `printer` with the kept page layout, no dialog, the area of the last print
    // request (the used range at first); false when printing failed.
    bool printTo(QPrinter &printer);

    const QPageLayout &pageLayout() const { return m_layout; }
    void setPageLayout(const QPageLayout &layout) { m_layout = layout; }

private:
    // The dialogs' printer, made on first use, with the kept layout.
    QPrinter &printer();

    WorkbookControl &m_control;
    QWidget *m_parent;
    QPageLayout m_layout;
    std::unique_ptr<QPrinter> m_printer;
    SheetPrintArea m_area;
};
