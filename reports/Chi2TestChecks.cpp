/*
 * Keeps the classes of the chi-square dialog in step with its choices and decides whether they can
 * be tested. Choosing an attribute or a population statistic and changing the class count each
 * refill the affected slots of division, which CheckClasses later walks class by class. The kind
 * of the attribute decides throughout whether a survey class is a value range or a code set.
 * CheckClasses stops at the first failure, and CheckMessage turns its code into the text to show.
 */
#include "reports/Chi2TestSettings.h"

#include "dataset/PersonalAttribute.h"
#include "dataset/Population.h"
#include "reports/DivisionValue.h"
#include "reports/SetDivisionSettings.h"

#include <memory>

namespace {

// Whether the code class holds one of the codes of the attribute's items not excluded from
// calculation.
bool holdsListedItem(const CDivisionCode &codes, const CPersonalAttribute &attribute)
{
    for (int i = 0; i < attribute.GetItemCount(); ++i) {
        if (attribute.GetItemExcludeAt(i) == 0 && codes.Contains(attribute.GetItemCode(i)) != 0)
            return true;
    }
    return false;
}

// Population codes are class indexes, so the loop index itself is looked up, not a code read from
// the statistic. A null slot gives false.
bool holdsListedClass(const CDivisionCode *codes, const CPopulation &population)
{
    for (int i = 0; codes != nullptr && i < population.GetClassCount(); ++i) {
        if (codes->Contains(i) != 0)
            return true;
    }
    return false;
}

} // namespace

bool Chi2TestSettings::IsQuantity() const
{
    return attribute != nullptr && attribute->GetKind() == CPersonalAttribute::Quantity;
}

Chi2TestSettings::Enables Chi2TestSettings::PartEnables() const
{
    Enables e;
    const bool both = attribute != nullptr && population != nullptr;
    e.classArea = both;
    e.attributeGroup = attribute != nullptr;
    e.itemPart = both && !IsQuantity();
    e.rangePart = both && IsQuantity();
    e.populationPart = both;
    e.ok = both;
    return e;
}

void Chi2TestSettings::ChooseAttribute(const CPersonalAttribute *chosen)
{
    attribute = chosen;
    if (chosen != nullptr)
        division.SetAttribute(chosen);
}

void Chi2TestSettings::ChoosePopulation(const CPopulation *chosen)
{
    population = chosen;
    if (chosen == nullptr)
        return;
    for (int i = 0; i < division.GetPopulationClassCount(); ++i)
        division.SetPopulationClassAt(i, std::make_unique<CDivisionCode>());
}

void Chi2TestSettings::ResizeClasses(int n)
{
    // The old count must be read before SetClassCount changes it, since only the slots from there
    // up are filled below. Going from 2 to 4 fills slots 2 and 3; going from 4 to 2 skips the
    // loop.
    const int before = division.GetClassCount();
    division.SetClassCount(n);
    if (currentClass >= n)
        currentClass = 0;
    for (int i = before; i < n; ++i) {
        if (IsQuantity())
            division.SetClassAt(i, std::make_unique<CDivisionValue>(0.0, 0.0, CDivisionValue::None,
                                                                    CDivisionValue::None));
        else if (attribute != nullptr)
            division.SetClassAt(i, std::make_unique<CDivisionCode>());
        division.SetPopulationClassAt(i, std::make_unique<CDivisionCode>());
    }
    classCount = division.GetClassCount();
}

Chi2TestSettings::ClassCheck Chi2TestSettings::CheckClasses() const
{
    if (attribute == nullptr || population == nullptr)
        return {2, -1, false};
    const bool ranges = IsQuantity();
    for (int i = 0; i < division.GetClassCount(); ++i) {
        const CDivisionObj *survey = division.GetAt(i);
        if (ranges) {
            // The cast gives null for an empty slot as well as for a class of the other kind, so
            // both end as code 2.
            const auto *range = dynamic_cast<const CDivisionValue *>(survey);
            if (range == nullptr)
                return {2, i, false};
            const int fault = ValueRangeFault(*range);
            if (fault != 0)
                return {fault, i, false};
            // Each range is compared with later classes too, so an overlap is reported at the
            // lower class: if classes 0 and 2 overlap, the index is 0.
            for (int j = 0; j < division.GetClassCount(); ++j) {
                if (j != i && OverlapsClassRange(*range, division.GetAt(j)))
                    return {3, i, false};
            }
        } else {
            const auto *codes = dynamic_cast<const CDivisionCode *>(survey);
            if (codes == nullptr || !holdsListedItem(*codes, *attribute))
                return {2, i, false};
        }
        if (!holdsListedClass(division.GetPopulationClassAt(i), *population))
            return {2, i, true};
    }
    // Counting waits until every class has passed, so code 4 cannot hide a fault that belongs to
    // one class. It works on a copy, as this method is const.
    if (ranges) {
        CDivision counted(division);
        if (counted.CountClassifiedRecords() == 0)
            return {4, -1, false};
    }
    return {};
}

std::string Chi2TestSettings::CheckMessage(int code)
{
    switch (code) {
    case 1:
        return "範囲の設定が間違っています。";
    case 2:
        return "コードと階級を選択してください。";
    case 3:
        return "複数の区分で同じ項目、数量、または階級名が指定されています。";
    case 4:
        return "指定した内容では該当データがありません。";
    default:
        return std::string();
    }
}
