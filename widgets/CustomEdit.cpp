/*
 * Offers each key, input-method, context-menu and mouse-release event to the LineInput member
 * first, and lets Qt's line edit handle it only when that member returns false.
 */
#include "widgets/CustomEdit.h"

#include "platform/qt/QtText.h"
#include "widgets/WindowText.h"

#include <QKeyEvent>

CCustomEdit::CCustomEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_input(this)
{
    setAcceptDrops(false);
    // The lambda makes the virtual call when a character arrives, not here during construction, so
    // the override of a derived box is the one that decides.
    m_input.setCharacterRule(
        [this](const std::string &after, unsigned c) { return AcceptCharacter(after, c); });
}

bool CCustomEdit::CanPaste()
{
    return false;
}

void CCustomEdit::SetWindowText(const std::string &text)
{
    setText(toQString(text));
}

std::string CCustomEdit::GetWindowText() const
{
    return Cp932Of(text());
}

bool CCustomEdit::AcceptCharacter(const std::string &, unsigned)
{
    return true;
}

void CCustomEdit::keyPressEvent(QKeyEvent *event)
{
    if (!m_input.keyPress(event))
        QLineEdit::keyPressEvent(event);
}

void CCustomEdit::inputMethodEvent(QInputMethodEvent *event)
{
    if (!m_input.inputMethod(event))
        QLineEdit::inputMethodEvent(event);
}

void CCustomEdit::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_input.contextMenu(event))
        QLineEdit::contextMenuEvent(event);
}

void CCustomEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_input.mouseRelease(event))
        QLineEdit::mouseReleaseEvent(event);
}
