#pragma once

#include "platform/core/DialogService.h"
#include "reports/ExcludeCondition.h"
#include "res/DialogIds.h"

#include <string>
#include <vector>

class CBXRCalc;
class CPersonalAttribute;

// What the exclusion dialog (template 140 "除外するレコードの設定") edits for one attribute of the
// data set: the list of values and the range whose records the means and correlation reports
// leave out. The dialog's fields start from the stored condition, which keeps its values until a
// successful OK writes the fields into it. The data set is not owned and only read. Texts are
// code page 932.
struct SelectExceptSettings : CopyableDialogRecord<SelectExceptSettings>
{
    static constexpr unsigned TemplateId = IddSelectExcept;

    enum Bound { Lower, Upper };
    // Where the focus goes after a refused OK.
    enum class Focus { None, ValueList, LowerBound };
    struct OkCheck
    {
        std::string message; // empty: accepted
        Focus focus = Focus::None;
    };

    SelectExceptSettings(const CBXRCalc *calc, int attributeIndex, const ExcludeCondition &stored);

    int lowerKind;         // combo 1299: 0 以上, 1 より大きく, 2 設定せず
    int upperKind;         // combo 1300: 0 以下, 1 未満, 2 設定せず
    std::string listText;  // edit 1168
    std::string lowerText; // edit 1296
    std::string upperText; // edit 1298
    int attribute;
    const CBXRCalc *dataSet;
    ExcludeCondition condition;

    // A kind change of the bound: kind 2 empties its text; any other kind fills an empty text
    // with the stored condition's bound text when that is not empty, else with "0".
    void ApplyKind(Bound bound);
    // The bound's edit left (or OK): an empty text makes the kind 2, then ApplyKind.
    void LeaveBound(Bound bound);
    // OK from the fields as they stand: the listed numbers of a choice attribute must be item
    // codes, an empty bound counts as not set, then ValidateRange. Accepted, the condition takes
    // the kinds and texts; refused, nothing but the emptied bounds' kinds changes.
    OkCheck AcceptOk();
    // The range and the whole condition with the list parsed: "範囲の設定が間違っています。" when
    // both bounds are set and the upper one is below the lower one, or equal to it without both
    // kinds 0; "全てのレコードが除外されます。入力した条件を確認してください。" when no record
    // keeps a value; empty when acceptable. Bound texts that are no decimal count as 0.
    std::string ValidateRange(const std::vector<double> &list) const;
};

// The list filter of edit 1168: the index of the first byte refused, -1 when the text passes.
// Allowed are digits, "," and "." anywhere and "-" only at the start of an entry; two commas in a
// row and a second "." within one entry are refused.
int FirstRefusedListCharacter(const std::string &text);

// "入力された数値...は選択肢にありません。入力しなおしてください。" with the number as "%.0f" when
// it is whole, else as "%f".
std::string NotAnItemMessage(double value);

// 1 when no record keeps a usable value (CBXRCalc::GetValidValue) that is neither listed (exact
// equality) nor in the range (IsInExcludeRange); so also when the attribute has no usable value.
// An attribute index outside the data set gives 1.
int AreAllRecordsExcluded(const CBXRCalc &dataSet, int attribute, const std::vector<double> &list,
                          double lower, double upper, int lowerKind, int upperKind);

// Runs the exclusion dialog through the dialog service on a copy of the attribute's condition in
// the report's array (one per attribute); only OK writes the edited condition back. False when
// cancelled or when the array holds no condition for the attribute (nothing is shown then).
bool EditExcludeCondition(const CBXRCalc *dataSet, int attribute,
                          std::vector<ExcludeCondition> *conditions);

// One row of the code reference window (template 141): the item label, its code and, for a
// quantity-choice attribute, its representative value.
struct ReferCodeRow
{
    std::string label;
    std::string code;
    std::string value;
};
// The rows in item order. Codes of choice attributes read "%.0f", those of a quantity attribute
// "%f" after the first row's "任意の数値"; a code those forms would not show exactly is written
// FormatNumber(code, -1). Representative values (kind 1 only) are FormatNumber(value, -1).
std::vector<ReferCodeRow> ReferCodeRows(const CPersonalAttribute &attribute);
// The code as the reference window writes it with the given printf form ("%.0f" or "%f").
std::string ReferCodeText(double code, const char *form);
