/*
 * Edits a working copy of a division, the split of an attribute into classes, and checks it.
 * Quantity attributes get classes with ranges and all others get classes with codes;
 * IsValueDivision makes that choice for the dialog template, for new classes and for the checks.
 * Functions that change the number of classes read classCount back from the division, so the two
 * stay equal. EditDivision copies the result to the caller's division only after OK.
 */
#include "reports/SetDivisionSettings.h"

#include "dataset/PersonalAttribute.h"
#include "reports/DivisionCode.h"
#include "reports/DivisionValue.h"
#include "platform/core/MessageService.h"

#include <memory>

namespace {

bool isSet(int kind)
{
    return kind == CDivisionValue::Inclusive || kind == CDivisionValue::Exclusive;
}

bool eitherExclusive(int a, int b)
{
    return a == CDivisionValue::Exclusive || b == CDivisionValue::Exclusive;
}

} // namespace

SetDivisionSettings::SetDivisionSettings(const CDivision &edited)
    : classCount(edited.GetClassCount())
    , division(edited)
{}

bool SetDivisionSettings::IsValueDivision() const
{
    const CPersonalAttribute *attribute = division.GetAttribute();
    // A division without an attribute counts as a code division.
    return attribute != nullptr && attribute->GetKind() == CPersonalAttribute::Quantity;
}

unsigned SetDivisionSettings::TemplateId() const
{
    return IsValueDivision() ? IddSetDivisionValue : IddSetDivisionCode;
}

void SetDivisionSettings::Start()
{
    classCount = division.GetClassCount();
    if (classCount == 0) {
        division.MakeDefaultClasses(MinimumClasses);
        // Read back rather than assumed, since the division decides how many classes it really
        // made.
        classCount = division.GetClassCount();
    }
}

void SetDivisionSettings::ResizeClasses(int n)
{
    // The old count has to be taken before the resize. Going from 3 to 5 classes creates those at
    // 2 < i < 5, that is 3 and 4; when shrinking, the loop does not run.
    const int before = division.GetClassCount();
    division.SetClassCount(n);
    for (int i = before; i < n; ++i)
        CreateClass(i);
    classCount = division.GetClassCount();
}

void SetDivisionSettings::CreateClass(int index)
{
    if (IsValueDivision())
        division.SetClassAt(index, std::make_unique<CDivisionValue>(0.0, 0.0, CDivisionValue::None,
                                                                    CDivisionValue::None));
    else
        division.SetClassAt(index, std::make_unique<CDivisionCode>());
}

std::string SetDivisionSettings::CheckClasses()
{
    const bool ranges = IsValueDivision();
    for (int i = 0; i < division.GetClassCount(); ++i) {
        const CDivisionObj *c = division.GetAt(i);
        // Classes are checked in order and the first fault ends the check, so a bad range in class
        // 0 is reported before a missing label in class 1.
        if (c == nullptr || c->GetLabel().empty())
            return "全ての区分に項目を設定してください。";
        const auto *range = dynamic_cast<const CDivisionValue *>(c);
        if (!ranges || range == nullptr)
            continue;
        bool wrong = ValueRangeFault(*range) != 0;
        // Each class is compared with all the others, but only while its own range has no fault.
        for (int j = 0; j < division.GetClassCount() && !wrong; ++j)
            wrong = j != i && OverlapsClassRange(*range, division.GetAt(j));
        if (wrong)
            return "範囲の設定が間違っています。";
    }
    const int taken = division.CountClassifiedRecords();
    // Cleared before the result is looked at, so neither outcome leaves the counts of this trial
    // run in the division.
    division.ClearCounts();
    if (taken == 0)
        return "すべてのレコードが除外されます。入力した条件を確認してください。";
    return std::string();
}

bool SetDivisionSettings::RebuildEqualWidth(int count, const double *maximum, const double *minimum)
{
    const auto *first = dynamic_cast<const CDivisionValue *>(division.GetAt(0));
    const int u = first != nullptr ? first->GetUpperKind() : CDivisionValue::None;
    if (u != CDivisionValue::Inclusive && u != CDivisionValue::Exclusive)
        return false;
    // The lower kind is the opposite of the upper one, so a value on a border between two classes
    // belongs to just one. With inclusive upper bounds and a border at 10, the value 10 falls in
    // the class below, since the next one starts above 10.
    const int l
        = u == CDivisionValue::Inclusive ? CDivisionValue::Exclusive : CDivisionValue::Inclusive;
    // The given range is used only when both ends are supplied; one alone is ignored. The maximum
    // is passed before the minimum.
    const int built = maximum != nullptr && minimum != nullptr
                          ? division.MakeEqualWidthClassesInRange(count, u, l, *maximum, *minimum)
                          : division.MakeEqualWidthClasses(count, u, l);
    classCount = division.GetClassCount();
    return built != 0;
}

bool SetDivisionSettings::SimpleModeRange(double lowerEdit, double upperEdit, double &minimum,
                                          double &maximum) const
{
    const int last = division.GetClassCount() - 1;
    const auto *first = dynamic_cast<const CDivisionValue *>(division.GetAt(0));
    const auto *lastClass = dynamic_cast<const CDivisionValue *>(division.GetAt(last));
    // The edits show the current class, so they give an outer end only when that class is the
    // first or the last. With four classes and class 0 current, the minimum comes from the edit
    // and the maximum from class 3. With a single class both come from the edits. Both results are
    // written even when false is returned.
    minimum = currentClass == 0 ? lowerEdit : (first != nullptr ? first->GetLower() : 0.0);
    maximum
        = currentClass == last ? upperEdit : (lastClass != nullptr ? lastClass->GetUpper() : 0.0);
    return maximum > minimum;
}

ValuePanelEnables ValueClassPanelEnables(bool flag, bool simpleMode, int current, int count,
                                         int lowerKindShown, int upperKindShown)
{
    ValuePanelEnables e;
    if (!simpleMode || !flag) {
        e.lowerEdit = e.lowerKind = e.upperEdit = e.upperKind = e.rangeLabel = flag;
    } else {
        // In simple mode only the outer ends can be entered: the first class offers the overall
        // minimum and the upper kind, the last one the overall maximum. A class in between keeps
        // the defaults of ValuePanelEnables.
        if (current == 0) {
            e.lowerEdit = true;
            e.upperKind = true;
            e.rangeLabel = true;
        }
        if (current == count - 1) {
            e.upperEdit = true;
            e.rangeLabel = true;
        }
    }
    // Comes last because it overrides both branches above: a bound of kind None has no number to
    // edit.
    if (lowerKindShown == CDivisionValue::None)
        e.lowerEdit = false;
    if (upperKindShown == CDivisionValue::None)
        e.upperEdit = false;
    return e;
}

// Gives 2 when neither bound is set, 1 when the two bounds contradict each other and 0 otherwise.
// CheckClasses refuses both faults, while OverlapsClassRange looks only for 2. A range with one
// bound is never a fault; 5 to 5 is accepted only with both ends inclusive.
int ValueRangeFault(const CDivisionValue &range)
{
    const bool lower = isSet(range.GetLowerKind());
    const bool upper = isSet(range.GetUpperKind());
    if (!lower && !upper)
        return 2;
    if (lower && upper) {
        if (range.GetUpper() < range.GetLower())
            return 1;
        if (range.GetUpper() == range.GetLower()
            && eitherExclusive(range.GetLowerKind(), range.GetUpperKind()))
            return 1;
    }
    return 0;
}

bool RangesOverlap(const CDivisionValue &a, const CDivisionValue &b)
{
    // Two ranges are apart when one ends before the other starts, tested in both directions. An
    // unset bound is unlimited and cannot separate them. With a ending at 10 and b starting at 10,
    // they overlap only if both bounds are inclusive, because then both hold the value 10.
    if (isSet(a.GetLowerKind()) && isSet(b.GetUpperKind())
        && (b.GetUpper() < a.GetLower()
            || (b.GetUpper() == a.GetLower()
                && eitherExclusive(a.GetLowerKind(), b.GetUpperKind()))))
        return false;
    if (isSet(a.GetUpperKind()) && isSet(b.GetLowerKind())
        && (b.GetLower() > a.GetUpper()
            || (b.GetLower() == a.GetUpper()
                && eitherExclusive(a.GetUpperKind(), b.GetLowerKind()))))
        return false;
    return true;
}

bool OverlapsClassRange(const CDivisionValue &range, const CDivisionObj *other)
{
    const auto *otherRange = dynamic_cast<const CDivisionValue *>(other);
    // A class with neither bound has no range to overlap; it fails on its own.
    return otherRange != nullptr && ValueRangeFault(*otherRange) != 2
           && RangesOverlap(range, *otherRange);
}

bool CodeHeldByOtherClass(const CDivision &division, int classIndex, double code)
{
    for (int i = 0; i < division.GetClassCount(); ++i) {
        const auto *codes = dynamic_cast<const CDivisionCode *>(division.GetAt(i));
        // The class at classIndex is skipped, so a code it already holds does not count as taken.
        if (i != classIndex && codes != nullptr && codes->Contains(code) != 0)
            return true;
    }
    return false;
}

bool EditDivision(CDivision &division)
{
    // The dialog works on this copy, so Cancel leaves the caller's division untouched.
    SetDivisionSettings settings(division);
    if (dialogService().runDialog(settings.TemplateId(), settings, {}) != IDOK)
        return false;
    division.Copy(settings.division);
    return true;
}
