#pragma once

#include "dialogs/DlgSetDivision.h"
#include "res/ReportDialogControls.h"

// "区分の設定" for the quantity attribute (1177): each class is a range, its lower bound 1063
// with its kind 1181 (以上, より大きく, 設定せず) and its upper bound 1061 with its kind 1182
// (以下, 未満, 設定せず); a bound of kind 設定せず is disabled. The simple mode 1174 makes
// equal-width ranges over the attribute's values: then only the ends are edited (the first class's
// lower bound and its upper kind, which closes every inner bound on that side; the last class's
// upper bound), the upper kinds lack 設定せず, and each change rebuilds the classes over the range.
class CDlgSetDivisionValue : public CDlgSetDivision
{
public:
    explicit CDlgSetDivisionValue(QWidget *parent = nullptr);
    ~CDlgSetDivisionValue() override;

    bool OnInitDialog() override;

protected:
    void ShowClass(int index) override;
    void StoreClass(int index) override;
    void EnableClassEdit(bool enable) override;
    void OnClassCountChanged() override;

private:
    static const NotifyEntry<CDlgSetDivisionValue> s_notify[];
    bool simpleMode() const;
    void onSimpleMode();
    void onLowerLeave()
    {
        onBoundLeave(IdcSetDivisionValue::LowerBound, IdcSetDivisionValue::LowerKind);
    }
    void onUpperLeave()
    {
        onBoundLeave(IdcSetDivisionValue::UpperBound, IdcSetDivisionValue::UpperKind);
    }
    void onLowerKind() { onKindChange(IdcSetDivisionValue::LowerBound); }
    void onUpperKind() { onKindChange(IdcSetDivisionValue::UpperBound); }
    void onBoundLeave(int editId, int comboId);
    void onKindChange(int editId);
    // Rebuilds the simple-mode classes (over the range, or the attribute's values when null).
    void rebuild(const double *maximum, const double *minimum);
    // The range the panel's ends give, applied while in simple mode.
    void applySimpleRange();
    void removeUnsetUpperKind();
};
