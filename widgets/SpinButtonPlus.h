#pragma once

#include "widgets/SpinButtonCtrl.h"

// An up-down control whose buddy is a CConditionEdit: each step changes the box's value by 1
// through the box's own setters (SetInt64 in the integer mode, else SetDouble), so the box's range
// and decimals decide what can be reached; the control's own position never changes and the
// owner hears nothing of the step (the box's text change only). A buddy of another kind makes the
// arrows do nothing.
class CSpinButtonPlus : public CSpinButtonCtrl
{
    Q_OBJECT

public:
    using CSpinButtonCtrl::CSpinButtonCtrl;
    // Does nothing: the range lives in the buddy box.
    void SetRange(int lower, int upper) override;

protected:
    bool HandleDeltaPos(int position, int delta) override;
};

// The same for a percentage: up adds 1 only up to 99 or less, down takes 1 only above 1; the
// value (changed or not) is always written back through SetDouble.
class CSpinButtonPercent : public CSpinButtonPlus
{
    Q_OBJECT

public:
    using CSpinButtonPlus::CSpinButtonPlus;

protected:
    bool HandleDeltaPos(int position, int delta) override;
};
