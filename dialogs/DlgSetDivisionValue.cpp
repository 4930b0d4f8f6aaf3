/*
 * Edits a class as a range with two bounds and their kinds, either freely or in a simple mode that
 * computes equal-width ranges. In simple mode, a changed bound or kind passes through
 * applySimpleRange, which rebuilds all classes and reloads the shown one, while a changed count
 * goes straight to rebuild. The combo positions double as the kind values of CDivisionValue, so
 * the entries must keep their order.
 */
#include "dialogs/DlgSetDivisionValue.h"

#include "common/AppServices.h"
#include "reports/DivisionValue.h"
#include "widgets/ConditionEdit.h"

#include "ui_DlgSetDivisionValue.h"

namespace Id = IdcSetDivisionValue;

namespace {

// Both the kind value for an unset bound and the position of its entry in the kind combos.
constexpr int UnsetKind = CDivisionValue::None;

} // namespace

const NotifyEntry<CDlgSetDivisionValue> CDlgSetDivisionValue::s_notify[] = {
    {Id::SimpleMode, Notify::Clicked, &CDlgSetDivisionValue::onSimpleMode},
    {Id::LowerBound, Notify::EditKillFocus, &CDlgSetDivisionValue::onLowerLeave},
    {Id::UpperBound, Notify::EditKillFocus, &CDlgSetDivisionValue::onUpperLeave},
    {Id::LowerKind, Notify::SelChange, &CDlgSetDivisionValue::onLowerKind},
    {Id::UpperKind, Notify::SelChange, &CDlgSetDivisionValue::onUpperKind},
};

CDlgSetDivisionValue::CDlgSetDivisionValue(QWidget *parent)
    : CDlgSetDivision(IddSetDivisionValue, parent)
{
    Ui::DlgSetDivisionValue().setupUi(this);
    SetNotifyTable(s_notify);
    for (const int id : {Id::LowerBound, Id::UpperBound})
        Item<CConditionEdit>(id)->SetRealMode(1);
}

CDlgSetDivisionValue::~CDlgSetDivisionValue() = default;

bool CDlgSetDivisionValue::OnInitDialog()
{
    CDlgSetDivision::OnInitDialog();
    if (division.IsEqualWidth() != 0) {
        CheckDlgButton(Id::SimpleMode, 1);
        removeUnsetUpperKind();
    }
    // The base has already disabled the panel, but before the simple mode was ticked; the enabling
    // is worked out again with the mode known.
    EnableClassEdit(false);
    return true;
}

bool CDlgSetDivisionValue::simpleMode() const
{
    return IsDlgButtonChecked(Id::SimpleMode) != 0;
}

void CDlgSetDivisionValue::removeUnsetUpperKind()
{
    // After the deletion the count equals UnsetKind, so a second call removes nothing more.
    if (ComboGetCount(Id::UpperKind) > UnsetKind)
        ComboDeleteString(Id::UpperKind, UnsetKind);
}

void CDlgSetDivisionValue::ShowClass(int index)
{
    const auto *range = dynamic_cast<const CDivisionValue *>(division.GetAt(index));
    if (range == nullptr)
        return;
    Item<CConditionEdit>(Id::LowerBound)->SetDouble(range->GetLower());
    Item<CConditionEdit>(Id::UpperBound)->SetDouble(range->GetUpper());
    ComboSetCurSel(Id::LowerKind, range->GetLowerKind());
    ComboSetCurSel(Id::UpperKind, range->GetUpperKind());
}

void CDlgSetDivisionValue::StoreClass(int index)
{
    auto *range = dynamic_cast<CDivisionValue *>(division.GetAt(index));
    if (range == nullptr)
        return;
    range->SetLower(Item<CConditionEdit>(Id::LowerBound)->GetDouble());
    range->SetUpper(Item<CConditionEdit>(Id::UpperBound)->GetDouble());
    const int lower = ComboGetCurSel(Id::LowerKind);
    const int upper = ComboGetCurSel(Id::UpperKind);
    // A combo without a selection returns a negative position, which is stored as an unset bound.
    range->SetLowerKind(lower < 0 ? UnsetKind : lower);
    range->SetUpperKind(upper < 0 ? UnsetKind : upper);
}

void CDlgSetDivisionValue::EnableClassEdit(bool enable)
{
    CDlgSetDivision::EnableClassEdit(enable);
    // The result depends on the mode, the current class and both kinds, so this has to run again
    // after a change to one of them.
    const ValuePanelEnables e
        = ValueClassPanelEnables(enable, simpleMode(), currentClass, classCount,
                                 ComboGetCurSel(Id::LowerKind), ComboGetCurSel(Id::UpperKind));
    EnableDlgItem(Id::LowerBound, e.lowerEdit);
    EnableDlgItem(Id::LowerKind, e.lowerKind);
    EnableDlgItem(Id::UpperBound, e.upperEdit);
    EnableDlgItem(Id::UpperKind, e.upperKind);
    EnableDlgItem(Id::RangeLabel, e.rangeLabel);
}

// The maximum comes first, the reverse of the order in which SimpleModeRange fills its results.
void CDlgSetDivisionValue::rebuild(const double *maximum, const double *minimum)
{
    UpdateData(false);
    RebuildEqualWidth(classCount, maximum, minimum);
    RefillClassList();
    UpdateData(false);
}

void CDlgSetDivisionValue::OnClassCountChanged()
{
    if (simpleMode())
        rebuild(nullptr, nullptr);
}

void CDlgSetDivisionValue::applySimpleRange()
{
    if (!simpleMode())
        return;
    double minimum = 0.0;
    double maximum = 0.0;
    // An unusable range ends here with a warning, before the division is touched.
    if (!SimpleModeRange(Item<CConditionEdit>(Id::LowerBound)->GetDouble(),
                         Item<CConditionEdit>(Id::UpperBound)->GetDouble(), minimum, maximum)) {
        ShowWarning("範囲の設定が間違っています。");
        return;
    }
    // The rebuild receives only the two ends. Kinds chosen in the panel reach the division through
    // StoreClass, so it has to come first; ShowClass afterwards loads the recomputed bounds.
    if (currentClass >= 0 && currentClass < classCount)
        StoreClass(currentClass);
    rebuild(&maximum, &minimum);
    if (currentClass >= 0 && currentClass < classCount)
        ShowClass(currentClass);
}

void CDlgSetDivisionValue::onBoundLeave(int editId, int comboId)
{
    // An emptied bound whose kind can be edited counts as unset. onKindChange then puts 0 into the
    // edit and applies the range itself, hence the return.
    if (Item<CConditionEdit>(editId)->IsEmpty() && IsDlgItemEnabled(comboId)) {
        ComboSetCurSel(comboId, UnsetKind);
        onKindChange(editId);
        return;
    }
    applySimpleRange();
}

void CDlgSetDivisionValue::onKindChange(int editId)
{
    auto *edit = Item<CConditionEdit>(editId);
    if (edit->IsEmpty())
        edit->SetDouble(0.0);
    applySimpleRange();
    // Comes last because the new kind, or the classes just rebuilt, may change which controls are
    // editable.
    EnableClassEdit(true);
}

void CDlgSetDivisionValue::onSimpleMode()
{
    // Both branches replace the classes, so the panel no longer belongs to one and must not be
    // stored into the new ones.
    currentClass = -1;
    if (simpleMode()) {
        rebuild(nullptr, nullptr);
        removeUnsetUpperKind();
    } else {
        // Leaving the simple mode discards the equal-width ranges and starts again with the
        // smallest number of default classes.
        division.MakeDefaultClasses(MinimumClasses);
        classCount = division.GetClassCount();
        Item<CConditionEdit>(IdcSetDivisionValue::ClassCount)->SetInt(classCount);
        RefillClassList();
        UpdateData(false);
        // Added only when the entry is missing. Appended after UnsetKind others, it takes position
        // UnsetKind again, as ShowClass and StoreClass require.
        if (ComboGetCount(Id::UpperKind) == UnsetKind)
            ComboAddString(Id::UpperKind, "設定せず");
    }
    EnableClassEdit(false);
}
