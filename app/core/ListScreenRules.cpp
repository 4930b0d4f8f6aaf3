/*
 * Works out which buttons and fields of the attribute and population lists are enabled, and checks
 * entries before they are accepted. The functions keep no state: they read the list and the field
 * values passed in and return flags, a question text or a bool. The checks write the message only
 * when they return false.
 */
#include "app/core/ListScreenRules.h"

#include "app/core/AttributeListEdit.h"
#include "app/core/PopulationListEdit.h"
#include "res/StringTable.h"

AttributeControlStates GetAttributeControlStates(const AttributeListEdit &list,
                                                 const AttributeFieldState &fields)
{
    AttributeControlStates s;
    const int n = list.GetCount();
    const int i = list.GetCurrent();
    const bool selected = list.GetCurrentAttribute() != nullptr;
    const bool ordinary = list.IsOrdinary(i);
    const bool quantity = ordinary && fields.shownKind == CPersonalAttribute::Quantity;
    // Both this entry and the one above must be ordinary, and entry 0 is never swapped: with 5
    // entries, index 1 can't go up, index 2 can if both are ordinary, and index 4 can't go down.
    s.up = ordinary && list.IsOrdinary(i - 1) && i > 1;
    s.down = ordinary && i > 0 && i < n - 1;
    s.nameAndUnit = ordinary;
    s.kind = ordinary;
    s.limitChecks = quantity;
    // A limit field opens only for a quantity whose own check box is set.
    s.maximum = quantity && fields.maximumChecked;
    s.minimum = quantity && fields.minimumChecked;
    s.decimals = quantity && fields.decimalsChecked;
    s.grid = selected;
    s.copy = selected && i >= 0 && n < AttributeListEdit::MaxAttributes;
    s.add = n < AttributeListEdit::MaxAttributes;
    s.remove = ordinary;
    s.templateButton = fields.templateWindow;
    return s;
}

std::string KindChangeQuestion(const CPersonalAttribute &attribute)
{
    std::string question = "データの種類を変更すると、\n項目名、コード、代表値は消去されます。\n";
    // One set value is enough to add the warning, so the loop stops there and the line appears
    // once at most.
    for (const CInputData &value : attribute.GetInputData()) {
        if (value.IsSet()) {
            question += LoadResString(IdsKindChangeClearsValues) + "\n";
            break;
        }
    }
    return question + "データの種類を変更しますか？";
}

bool CheckAttributeNameUnique(const AttributeListEdit &list, const std::string &name,
                              std::string &message)
{
    // The edited entry is in the list itself, so a count of 1 is its own name. Empty names may
    // repeat.
    if (name.empty() || list.CountName(name) < 2)
        return true;
    message = "属性名が重複しています。";
    return false;
}

bool CheckMinMax(bool maximumGiven, double maximum, bool minimumGiven, double minimum,
                 std::string &message)
{
    // Compared only when both limits are given. Equal limits pass; minimum 5 with maximum 3 fails.
    if (!maximumGiven || !minimumGiven || !(minimum > maximum))
        return true;
    message = "最大値が最小値より小さな値です。";
    return false;
}

PopulationControlStates GetPopulationControlStates(const PopulationListEdit &list,
                                                   bool templateWindow)
{
    PopulationControlStates s;
    const int n = list.GetCount();
    const int i = list.GetCurrent();
    const bool selected = list.GetCurrentPopulation() != nullptr;
    // Unlike attributes, index 0 takes part in moves: with 3 entries, index 1 may go up to 0, and
    // index 2 can't go down.
    s.up = selected && i > 0;
    s.down = selected && i >= 0 && i < n - 1;
    s.fields = selected;
    s.copy = selected && i >= 0 && n < PopulationListEdit::MaxStatistics;
    s.add = n < PopulationListEdit::MaxStatistics;
    s.remove = selected;
    s.templateButton = templateWindow;
    return s;
}

bool CheckPopulationNameUnique(const PopulationListEdit &list, const std::string &name,
                               std::string &message)
{
    // An empty name is counted like any other here.
    if (list.CountName(name) < 2)
        return true;
    message = "統計名が重複しています。";
    return false;
}
