/*
 * Edits and checks the condition that excludes records by a list of values and a range.
 * EditExcludeCondition runs the dialog on a copy; AcceptOk checks the list first, then settles
 * empty bounds, then tests the range against the real records, and only then updates the stored
 * condition. The code reference functions at the end are separate and only format an attribute's
 * item codes for display.
 */
#include "reports/SelectExceptSettings.h"

#include "common/NumberText.h"
#include "common/PathText.h"
#include "common/PrintfFormat.h"
#include "dataset/BXRCalc.h"
#include "platform/core/MessageService.h"

#include <charconv>
#include <cmath>

namespace {

const char *const RangeWrong = "範囲の設定が間違っています。";
const char *const AllExcluded = "全てのレコードが除外されます。入力した条件を確認してください。";

bool isSet(int kind)
{
    return kind == 0 || kind == 1;
}

double boundValue(const std::string &text)
{
    double value = 0.0;
    // Set back to 0 on failure, so the result does not depend on what the parser left in value.
    if (!ParseDecimal(text, value))
        value = 0.0;
    return value;
}

// Whether the text reads back as exactly the value.
bool showsExactly(const std::string &text, double value)
{
    double back = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
    // The parse must use up the whole text. An empty text, as left by a failed printfFormat,
    // therefore counts as not exact.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && back == value;
}

} // namespace

SelectExceptSettings::SelectExceptSettings(const CBXRCalc *calc, int attributeIndex,
                                           const ExcludeCondition &stored)
    : lowerKind(stored.lowerKind)
    , upperKind(stored.upperKind)
    , listText(stored.listText)
    , lowerText(stored.lowerText)
    , upperText(stored.upperText)
    , attribute(attributeIndex)
    , dataSet(calc)
    , condition(stored)
{}

void SelectExceptSettings::ApplyKind(Bound bound)
{
    const int kind = bound == Lower ? lowerKind : upperKind;
    std::string &text = bound == Lower ? lowerText : upperText;
    const std::string &stored = bound == Lower ? condition.lowerText : condition.upperText;
    if (kind == ExcludeCondition::NotSet)
        text.clear();
    else if (text.empty())
        text = stored.empty() ? "0" : stored;
}

void SelectExceptSettings::LeaveBound(Bound bound)
{
    // An empty text with kind 0 or 1 would otherwise be read by ValidateRange as a real bound of
    // 0.
    if ((bound == Lower ? lowerText : upperText).empty()) {
        (bound == Lower ? lowerKind : upperKind) = ExcludeCondition::NotSet;
        ApplyKind(bound);
    }
}

SelectExceptSettings::OkCheck SelectExceptSettings::AcceptOk()
{
    std::vector<double> list;
    ParseExcludeList(listText, list);
    const CPersonalAttribute *attr = dataSet != nullptr && attribute >= 0
                                             && attribute < dataSet->GetAttributeCount()
                                         ? dataSet->GetAttribute(attribute)
                                         : nullptr;
    // A quantity attribute has no fixed choices, so its listed numbers are not compared with item
    // codes. An attribute that cannot be found skips the comparison too.
    if (attr != nullptr && attr->GetKind() != CPersonalAttribute::Quantity) {
        for (const double value : list) {
            bool found = false;
            for (int i = 0; i < attr->GetItemCount() && !found; ++i)
                found = attr->GetItemCode(i) == value;
            if (!found)
                return {NotAnItemMessage(value), Focus::ValueList};
        }
    }
    // Done after the list check, so a refused list leaves the bounds as they were, and before
    // ValidateRange, which needs the final kinds.
    LeaveBound(Lower);
    LeaveBound(Upper);
    std::string message = ValidateRange(list);
    if (!message.empty())
        return {std::move(message), Focus::LowerBound};
    // Reached only when every check has passed; until then the stored condition still supplies the
    // texts that ApplyKind restores.
    condition.lowerKind = lowerKind;
    condition.upperKind = upperKind;
    condition.listText = listText;
    condition.lowerText = lowerText;
    condition.upperText = upperText;
    return {};
}

std::string SelectExceptSettings::ValidateRange(const std::vector<double> &list) const
{
    const double lower = boundValue(lowerText);
    const double upper = boundValue(upperText);
    if (isSet(lowerKind) && isSet(upperKind)) {
        if (upper < lower)
            return RangeWrong;
        // Equal bounds make sense only when both are inclusive: from 5 to 5 then covers exactly
        // the value 5, while an exclusive side would leave nothing.
        if (upper == lower && !(lowerKind == 0 && upperKind == 0))
            return RangeWrong;
    }
    // Without a data set no record can be shown to remain, so the condition is refused with the
    // same message.
    if (dataSet == nullptr
        || AreAllRecordsExcluded(*dataSet, attribute, list, lower, upper, lowerKind, upperKind)
               != 0)
        return AllExcluded;
    return std::string();
}

int FirstRefusedListCharacter(const std::string &text)
{
    bool entryStart = true;
    bool point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            entryStart = false;
        } else if (c == ',') {
            // Only a doubled comma is refused: "1,,2" gives 2, while a comma at the very start or
            // end passes.
            if (i > 0 && text[i - 1] == ',')
                return static_cast<int>(i);
            entryStart = true;
            point = false;
        } else if (c == '.') {
            if (point)
                return static_cast<int>(i);
            point = true;
            // A point also ends the start of an entry, so "-.5" passes but ".-5" is refused at its
            // second character.
            entryStart = false;
        } else if (c == '-' && entryStart) {
            entryStart = false;
        } else {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string NotAnItemMessage(double value)
{
    const bool whole = std::isfinite(value) && std::trunc(value) == value;
    const std::string number = printfFormat(whole ? "%.0f" : "%f", value).value_or(std::string());
    return "入力された数値" + number + "は選択肢にありません。入力しなおしてください。";
}

int AreAllRecordsExcluded(const CBXRCalc &dataSet, int attribute, const std::vector<double> &list,
                          double lower, double upper, int lowerKind, int upperKind)
{
    if (attribute < 0 || attribute >= dataSet.GetAttributeCount())
        return 1;
    for (int record = 0; record < dataSet.GetRecordCount(); ++record) {
        double value = 0.0;
        // One record with a valid value outside both the list and the range settles the answer, so
        // the search stops there. A data set without records falls through to 1.
        if (dataSet.GetValidValue(attribute, record, value) && IsListedValue(value, list) == 0
            && IsInExcludeRange(value, lower, upper, lowerKind, upperKind) == 0)
            return 0;
    }
    return 1;
}

bool EditExcludeCondition(const CBXRCalc *dataSet, int attribute,
                          std::vector<ExcludeCondition> *conditions)
{
    // The size is checked before indexing, so a null or too short array shows no dialog.
    if (conditions == nullptr || attribute < 0
        || attribute >= static_cast<int>(conditions->size()))
        return false;
    SelectExceptSettings settings(dataSet, attribute, (*conditions)[attribute]);
    if (dialogService().runDialog(SelectExceptSettings::TemplateId, settings, {}) != IDOK)
        return false;
    (*conditions)[attribute] = settings.condition;
    return true;
}

std::string ReferCodeText(double code, const char *form)
{
    const std::string text = printfFormat(form, code).value_or(std::string());
    // A code of 2.5 loses its fraction under "%.0f", does not read back as 2.5 and goes to
    // FormatNumber. A code of 0.1 under "%f" becomes "0.100000", reads back exactly and is kept.
    return showsExactly(text, code) ? text : FormatNumber(code, -1);
}

std::vector<ReferCodeRow> ReferCodeRows(const CPersonalAttribute &attribute)
{
    std::vector<ReferCodeRow> rows;
    const int kind = attribute.GetKind();
    for (int i = 0; i < attribute.GetItemCount(); ++i) {
        ReferCodeRow row;
        row.label = attribute.GetItemLabelAt(i);
        const double code = attribute.GetItemCode(i);
        if (kind != CPersonalAttribute::Quantity)
            row.code = ReferCodeText(code, "%.0f");
        else
            row.code = i == 0 ? std::string("任意の数値") : ReferCodeText(code, "%f");
        if (kind == CPersonalAttribute::QuantityChoices)
            row.value = FormatNumber(attribute.GetItemValueAt(i), -1);
        rows.push_back(std::move(row));
    }
    return rows;
}
