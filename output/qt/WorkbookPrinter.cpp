/*
 * Connects the control's print and page setup requests to Qt's dialogs and prints the area last
 * asked for. m_layout is the page layout that lasts: each dialog starts from it, an accepted
 * dialog writes it back, and printTo() applies it to whichever printer it is given.
 */
#include "output/qt/WorkbookPrinter.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "common/AppServices.h"
#include "output/SheetPrint.h"
#include "output/WorkbookControl.h"
#include "platform/qt/QtPrintSurface.h"
#include "platform/qt/QtServices.h"
#include "res/StringIds.h"

WorkbookPrinter::WorkbookPrinter(WorkbookControl &control, QWidget *parent)
    : m_control(control)
    , m_parent(parent)
    , m_layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
               QPageLayout::Millimeter)
{
    m_control.setPrintHandler(
        [this](int, const SheetPrintArea &area) {
            m_area = area;
            printWithDialog();
        },
        [this] { pageSetup(); });
}

WorkbookPrinter::~WorkbookPrinter()
{
    // The installed handlers capture this, so they must go before the object does.
    m_control.setPrintHandler(nullptr, nullptr);
}

bool WorkbookPrinter::printTo(QPrinter &printer)
{
    printer.setPageLayout(m_layout);
    QtPrintSurface surface(printer);
    const std::string title = m_control.SheetTitle(m_control.CurrentSheet());
    return printSheetArea(m_control, m_area, surface, title);
}

QPrinter &WorkbookPrinter::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Applied on every call, so that a layout a cancelled dialog left on the reused printer is
    // replaced and one given to setPageLayout() takes effect.
    m_printer->setPageLayout(m_layout);
    return *m_printer;
}

void WorkbookPrinter::printWithDialog()
{
    const ModalArrowCursor arrow;
    QPrintDialog dialog(&printer(), m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog may have changed paper or orientation; they stay for the next print.
    m_layout = m_printer->pageLayout();
    if (!printTo(*m_printer))
        ShowWarning(IdsSheetPrintFailed);
}

void WorkbookPrinter::pageSetup()
{
    const ModalArrowCursor arrow;
    QPageSetupDialog dialog(&printer(), m_parent);
    if (dialog.exec() == QDialog::Accepted)
        m_layout = m_printer->pageLayout();
}
