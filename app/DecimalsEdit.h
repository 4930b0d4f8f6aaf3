#pragma once

#include "widgets/ConditionEdit.h"

// The attribute screen's decimals box: a validating edit box that takes a paste only when its
// paste check (CanPaste: every character a decimal digit) accepts the clipboard, on every route a
// paste can come by: Ctrl+V and Shift+Insert, the context menu, the middle button's selection and
// the screen's paste command (PasteChecked). A refused paste beeps and inserts nothing.
class CDecimalsEdit : public CConditionEdit
{
    Q_OBJECT

public:
    using CConditionEdit::CConditionEdit;

    // The paste of the Edit menu: through the check, then under the box's input rules.
    void PasteChecked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The check on the selection's text (the middle button pastes the selection).
    bool canPasteSelection();
};
