/*
 * Keeps two arrays in step: the survey classes held by the base and the population classes held
 * here, matched by index. The class count has to be set first, because storing into an index that
 * does not exist drops the class, and setting the attribute only refills the slots already there.
 */
#include "reports/DivisionChi2.h"

#include "dataset/PersonalAttribute.h"
#include "reports/DivisionValue.h"

#include <algorithm>

CDivisionChi2::CDivisionChi2(const CDivisionChi2 &other)
    : CDivision(other)
{
    // The base constructor has already cloned the survey classes. An empty slot is copied as an
    // empty slot, so that the indexes of both arrays still match.
    m_populationClasses.reserve(other.m_populationClasses.size());
    for (const auto &c : other.m_populationClasses)
        m_populationClasses.push_back(c ? std::make_unique<CDivisionCode>(*c) : nullptr);
}

CDivisionChi2 &CDivisionChi2::operator=(const CDivisionChi2 &other)
{
    if (this != &other) {
        // The deep copy is finished before this object changes, so a failed allocation leaves it
        // as it was; the move then takes over both arrays.
        CDivisionChi2 copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void CDivisionChi2::SetClassCount(int count)
{
    CDivision::SetClassCount(count);
    // A negative count becomes 0; cast as it is, it would turn into a huge size.
    m_populationClasses.resize(static_cast<size_t>(std::max(count, 0)));
}

void CDivisionChi2::SetPopulationClassAt(int index, std::unique_ptr<CDivisionCode> division)
{
    if (index < 0 || index >= GetPopulationClassCount())
        return;
    m_populationClasses[static_cast<size_t>(index)] = std::move(division);
}

CDivisionCode *CDivisionChi2::GetPopulationClassAt(int index)
{
    if (index < 0 || index >= GetPopulationClassCount())
        return nullptr;
    return m_populationClasses[static_cast<size_t>(index)].get();
}

const CDivisionCode *CDivisionChi2::GetPopulationClassAt(int index) const
{
    if (index < 0 || index >= GetPopulationClassCount())
        return nullptr;
    return m_populationClasses[static_cast<size_t>(index)].get();
}

void CDivisionChi2::SetAttribute(const CPersonalAttribute *attribute)
{
    m_attribute = attribute;
    const bool ranges
        = attribute != nullptr && attribute->GetKind() == CPersonalAttribute::Quantity;
    // The old classes are destroyed with their labels and counts, so pointers obtained earlier
    // from GetAt no longer hold.
    for (auto &c : m_classes) {
        if (ranges)
            c = std::make_unique<CDivisionValue>(0.0, 0.0, CDivisionValue::None,
                                                 CDivisionValue::None);
        else
            c = std::make_unique<CDivisionCode>();
    }
}
