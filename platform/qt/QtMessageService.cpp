#include "platform/qt/QtMessageService.h"

#include "platform/qt/QtServices.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QMessageBox>

QtMessageService::QtMessageService(QWidget *parent, const char *caption)
    : m_parent(parent)
    , m_caption(caption != nullptr ? caption : "")
{
}

int QtMessageService::showMessage(MessageKind kind, const std::string &text, unsigned)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(toQString(m_caption));
    // Texts carry file and attribute names: a name like "a<b>c" must not turn the box into HTML.
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text));
    switch (kind) {
    case MessageKind::YesNo:
    case MessageKind::YesNoDefaultNo:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(kind == MessageKind::YesNo ? QMessageBox::Yes : QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case MessageKind::YesNoCancel:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MessageKind::Warning:
    case MessageKind::Information:
    case MessageKind::Plain:
        box.setIcon(kind == MessageKind::Warning       ? QMessageBox::Warning
                    : kind == MessageKind::Information ? QMessageBox::Information
                                                       : QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
    const ModalArrowCursor arrow;
    switch (box.exec()) {
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Ok: return IDOK;
    default: break;
    }
    // Closed without a button (window manager): what Escape would answer.
    return kind == MessageKind::YesNoCancel ? IDCANCEL
           : (kind == MessageKind::YesNo || kind == MessageKind::YesNoDefaultNo) ? IDNO
                                                                                 : IDOK;
}

void QtMessageService::beep()
{
    QApplication::beep();
}
