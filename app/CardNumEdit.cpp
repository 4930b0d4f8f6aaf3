/*
 * Turns Enter in the number box into a move to that sheet row; SetOwner must come first, as it
 * sets the owner and the range.
 */
#include "app/CardNumEdit.h"

#include "app/core/InputSheet.h"
#include "app/core/InputViewCore.h"
#include "widgets/VirtualKeys.h"

CCardNumEdit::CCardNumEdit(QWidget *parent)
    : CConditionEdit(parent)
{
    SetKeyHandler([this](CConditionEdit &, int key, Qt::KeyboardModifiers) { return onKey(key); });
}

void CCardNumEdit::SetOwner(InputViewCore *owner)
{
    m_owner = owner;
    SetIntegerMode(0);
    SetIntRange(1, InputSheetRows);
    SetInt(1);
}

// Enter counts as handled even when the text fails its check. The owner then gets 0, which lies
// below the valid range 1 to InputSheetRows.
bool CCardNumEdit::onKey(int virtualKey)
{
    if (virtualKey != VK_RETURN || !m_owner)
        return false;
    // A text that does not pass is left as it is, without a report.
    if (Validate(false))
        m_owner->GoToTypedRow(GetInt());
    else
        m_owner->GoToTypedRow(0);
    return true;
}

void CCardNumEdit::focusInEvent(QFocusEvent *event)
{
    if (m_owner)
        m_owner->EndSheetEditAndRemark();
    CConditionEdit::focusInEvent(event);
}
