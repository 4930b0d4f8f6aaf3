#pragma once

#include "reports/DivisionObj.h"

#include <vector>

// A class of a choice attribute: the item codes that belong to it, in order. In a population
// class of CDivisionChi2 the codes are the 0-based class indexes of a population statistic.
class CDivisionCode : public CDivisionObj
{
public:
    CDivisionCode() = default;
    explicit CDivisionCode(double code);
    CDivisionCode(const CDivisionCode &) = default;
    CDivisionCode &operator=(const CDivisionCode &) = default;

    int GetCodeCount() const { return static_cast<int>(m_codes.size()); }
    // The code at index (0 outside the list).
    double GetCode(int index) const;
    void AddCode(double code) { m_codes.push_back(code); }
    void RemoveAllCodes() { m_codes.clear(); }

    // The labels of the attribute's items with these codes, in code order, joined by ","; an
    // entry is empty when no item has the code ("男,,女").
    void MakeLabel(const CPersonalAttribute *attribute) override;
    bool Assign(const CDivisionObj &other) override;
    std::unique_ptr<CDivisionObj> Clone() const override;
    // Exact equality with one of the codes.
    int Contains(double value) const override;

private:
    std::vector<double> m_codes;
};
