#pragma once

#include "platform/core/DialogService.h"
#include "reports/Division.h"
#include "res/DialogIds.h"

#include <string>

class CDivisionValue;

// What a division editor edits: a copy of one attribute's division into classes, the class count
// (edit 1268, 2 to 70), the label of the class shown and which class that is (-1 for none). The
// code editor (template 1175 "区分の設定") edits the code classes of a choice attribute, the value
// editor (template 1177 "区分の設定") the ranges of the quantity attribute. The attribute is the
// data set's and is only read. Texts are code page 932.
struct SetDivisionSettings : CopyableDialogRecord<SetDivisionSettings>
{
    static constexpr int MinimumClasses = 2;
    static constexpr int MaximumClasses = 70;

    explicit SetDivisionSettings(const CDivision &edited = CDivision());

    int classCount = 0;
    std::string labelText; // edit 1180
    CDivision division;
    int currentClass = -1;

    // 1177 for a quantity attribute, else 1175.
    unsigned TemplateId() const;
    bool IsValueDivision() const;
    // The start: the count of the division's classes; a division without classes first gets its
    // default classes (at least two).
    void Start();
    // Resizes the division to n classes: the classes cut off go, each new slot gets an empty
    // class (CreateClass). The class count follows.
    void ResizeClasses(int n);
    // An empty class of the attribute's kind at index: a range (0, 0, 2, 2) or an empty code
    // class.
    void CreateClass(int index);
    // The OK checks of every class in order, then the records counted into the division (the
    // counts cleared again): "全ての区分に項目を設定してください。" for a class without a label;
    // for ranges "範囲の設定が間違っています。" (ValueRangeFault or an overlap); "すべてのレコード
    // が除外されます。入力した条件を確認してください。" when no record is taken; empty when
    // accepted.
    std::string CheckClasses();
    // The simple-mode rebuild: equal-width classes, the inner bounds closed on the side class
    // 0's upper kind u says (l is 1 when u is 0, else 0), over the given range or, with null
    // bounds, over the attribute's usable values. False, with nothing changed, when u is 2.
    bool RebuildEqualWidth(int count, const double *maximum, const double *minimum);
    // The simple-mode range from the panel: the minimum is the lower-bound edit's value when the
    // first class is the current one, else class 0's lower bound; the maximum likewise from the
    // last class. False when the maximum is not above the minimum.
    bool SimpleModeRange(double lowerEdit, double upperEdit, double &minimum,
                         double &maximum) const;
};

// Which controls of the value editor's class panel are enabled (6.121 step 6) for a panel enabled
// (flag) or disabled, in simple mode or not, with class `current` of `count` shown and the kinds
// the two combos show.
struct ValuePanelEnables
{
    bool lowerEdit = false;
    bool lowerKind = false;
    bool upperEdit = false;
    bool upperKind = false;
    bool rangeLabel = false;
};
ValuePanelEnables ValueClassPanelEnables(bool flag, bool simpleMode, int current, int count,
                                         int lowerKindShown, int upperKindShown);

// A value class's own fault: 2 when neither bound is set, 1 when both are set and the upper one
// is below the lower one or equal to it with either kind exclusive, 0 when none.
int ValueRangeFault(const CDivisionValue &range);
// Whether two ranges overlap: they are apart when a's lower and b's upper are set and b's upper
// lies below a's lower (or on it with either bound exclusive), or when a's upper and b's lower
// are set and b's lower lies above a's upper (or on it with either exclusive); otherwise they
// overlap.
bool RangesOverlap(const CDivisionValue &a, const CDivisionValue &b);
// Whether the range overlaps the range of another class; a class that is no range or has neither
// bound set overlaps nothing (it fails its own check first).
bool OverlapsClassRange(const CDivisionValue &range, const CDivisionObj *other);
// Whether a code class other than `classIndex` of the division holds the code.
bool CodeHeldByOtherClass(const CDivision &division, int classIndex, double code);

// Runs the division editor of the division's attribute through the dialog service on a copy of
// the division; only OK copies the edited division back. False when cancelled.
bool EditDivision(CDivision &division);
