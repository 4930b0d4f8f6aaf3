#pragma once

#include "reports/Division.h"
#include "reports/DivisionCode.h"

#include <memory>
#include <vector>

// The division of the goodness-of-fit test: the survey classes (the base's) and, parallel to
// them, one population class per survey class whose codes are the 0-based indexes of the classes
// of the chosen population statistic that make up that survey class. Copies are deep.
class CDivisionChi2 : public CDivision
{
public:
    CDivisionChi2() = default;
    CDivisionChi2(const CDivisionChi2 &other);
    CDivisionChi2 &operator=(const CDivisionChi2 &other);
    CDivisionChi2(CDivisionChi2 &&) noexcept = default;
    CDivisionChi2 &operator=(CDivisionChi2 &&) noexcept = default;
    ~CDivisionChi2() override = default;

    // Resizes the survey classes and the population classes to count (new slots empty).
    void SetClassCount(int count);
    // Stores the population class (owned) at index, deleting the one it replaces; an index
    // outside the array deletes the given class.
    void SetPopulationClassAt(int index, std::unique_ptr<CDivisionCode> division);
    // Null for an empty slot or an index outside the array.
    CDivisionCode *GetPopulationClassAt(int index);
    const CDivisionCode *GetPopulationClassAt(int index) const;
    int GetPopulationClassCount() const { return static_cast<int>(m_populationClasses.size()); }
    // Stores the attribute and replaces every survey class by an empty class of its kind: a
    // range (0, 0, 2, 2) for a quantity attribute, an empty code class otherwise (also for
    // null). The number of classes and the population classes stay.
    void SetAttribute(const CPersonalAttribute *attribute);

private:
    std::vector<std::unique_ptr<CDivisionCode>> m_populationClasses;
};
