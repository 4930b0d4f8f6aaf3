/*
 * Shares one QtPrinterSettings between the application and the set-up dialog, which works on its
 * QPrinter directly, so holders of settings() refer to the same printer.
 */
#include "output/qt/ApplicationPrinter.h"

#include "output/qt/QtPrinterSettings.h"
#include "platform/qt/QtText.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

ApplicationPrinter::ApplicationPrinter()
    : m_settings(std::make_shared<QtPrinterSettings>())
{}

ApplicationPrinter::~ApplicationPrinter() = default;

bool ApplicationPrinter::PrinterSetup(QWidget *parent)
{
    // Qt has no set-up-only print dialog: the print dialog without ranges, whose confirmation
    // only stores the choice.
    QPrintDialog dialog(&m_settings->printer(), parent);
    dialog.setWindowTitle(toQString("プリンタの設定"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies
                      | QAbstractPrintDialog::PrintShowPageSize);
    // The button box is searched for among the dialog's children; when it or its Ok button is
    // absent, the dialog opens with its captions unchanged.
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>()) {
        if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(toQString("OK"));
    }
    return dialog.exec() == QDialog::Accepted;
}
