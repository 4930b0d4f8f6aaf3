/*
 * Turns the keys that finish an in-cell edit, and loss of focus, into one signal with a commit
 * flag and a row and column step. Entering the text and moving the cell are left to the receiver.
 */
#include "output/qt/CellEditor.h"

#include <QKeyEvent>

#include <string>

#include "platform/qt/QtText.h"

// Only the success of the conversion counts. There is no Intermediate state, so the line edit
// refuses an unsuitable change at once.
QValidator::State Cp932Validator::validate(QString &input, int &pos) const
{
    (void)pos;
    std::string converted;
    return fromQString(input, converted) ? Acceptable : Invalid;
}

CellEditor::CellEditor(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setValidator(new Cp932Validator(this));
}

bool CellEditor::event(QEvent *event)
{
    // Tab ends the edit instead of moving the focus on.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void CellEditor::keyPressEvent(QKeyEvent *event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit editEnded(Ending{true, shift ? -1 : 1, 0});
        return;
    case Qt::Key_Tab:
        emit editEnded(Ending{true, 0, 1});
        return;
    case Qt::Key_Backtab:
        emit editEnded(Ending{true, 0, -1});
        return;
    case Qt::Key_Up:
        emit editEnded(Ending{true, -1, 0});
        return;
    case Qt::Key_Down:
        emit editEnded(Ending{true, 1, 0});
        return;
    case Qt::Key_Escape:
        emit editEnded(Ending{false, 0, 0});
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

// Hiding the editor in answer to a key can itself take the focus away, so a receiver must expect a
// second, committing signal, even after Escape.
void CellEditor::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A click elsewhere commits, as in every spreadsheet; a pop-up (the context menu of the
    // editor itself) does not.
    if (event->reason() != Qt::PopupFocusReason)
        emit editEnded(Ending{true, 0, 0});
}
