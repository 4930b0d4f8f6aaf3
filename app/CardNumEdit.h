#pragma once

#include "widgets/ConditionEdit.h"

class InputViewCore;

// The card (row) number edit of the input screen (control 1405): an integer 1 to 16384 that may
// not be empty. Enter goes to the typed row when the text passes its check; taking the focus
// during an in-cell edit of the sheet ends that edit first.
class CCardNumEdit : public CConditionEdit
{
    Q_OBJECT

public:
    explicit CCardNumEdit(QWidget *parent = nullptr);

    // The screen (not owned); integer mode without empty value, range 1..16384, value 1.
    void SetOwner(InputViewCore *owner);

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    bool onKey(int virtualKey);

    InputViewCore *m_owner = nullptr;
};
