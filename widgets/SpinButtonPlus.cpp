/*
 * Changes the number held by a CConditionEdit buddy inside HandleDeltaPos and returns true, which
 * makes Step stop before it moves m_pos or emits thumbPosition.
 */
#include "widgets/SpinButtonPlus.h"

#include "widgets/ConditionEdit.h"

void CSpinButtonPlus::SetRange(int, int) {}

bool CSpinButtonPlus::HandleDeltaPos(int, int delta)
{
    auto *box = qobject_cast<CConditionEdit *>(GetBuddy());
    if (box == nullptr || delta == 0)
        return true;
    // With the default range a negative delta is the up arrow.
    const int step = delta < 0 ? 1 : -1;
    if (box->GetMode() == ConditionModeInteger)
        box->SetInt64(box->GetInt64() + step);
    else
        box->SetDouble(box->GetDouble() + step);
    return true;
}

bool CSpinButtonPercent::HandleDeltaPos(int, int delta)
{
    auto *box = qobject_cast<CConditionEdit *>(GetBuddy());
    if (box == nullptr || delta == 0)
        return true;
    double v = box->GetDouble();
    // The limits are tested before the step: 99 goes up to 100 but 99.5 stays, and 1.5 goes down
    // to 0.5 but 1 stays.
    if (delta < 0 && v <= 99)
        v += 1;
    else if (delta > 0 && v > 1)
        v -= 1;
    box->SetDouble(v);
    return true;
}
