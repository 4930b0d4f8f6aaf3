#pragma once

#include "reports/DivisionObj.h"

// A class of a quantity attribute: a value range. A bound of kind 0 is inclusive, 1 exclusive,
// 2 not set (its value is ignored); any other kind counts as not set.
class CDivisionValue : public CDivisionObj
{
public:
    enum BoundKind { Inclusive = 0, Exclusive = 1, None = 2 };

    CDivisionValue(double lower, double upper, int lowerKind, int upperKind);
    CDivisionValue(const CDivisionValue &) = default;
    CDivisionValue &operator=(const CDivisionValue &) = default;

    double GetLower() const { return m_lower; }
    double GetUpper() const { return m_upper; }
    int GetLowerKind() const { return m_lowerKind; }
    int GetUpperKind() const { return m_upperKind; }
    void SetLower(double lower) { m_lower = lower; }
    void SetUpper(double upper) { m_upper = upper; }
    void SetLowerKind(int kind) { m_lowerKind = kind; }
    void SetUpperKind(int kind) { m_upperKind = kind; }

    // The set bounds as FormatNumber(bound, -1) texts, each followed by its kind's text
    // ("10以上20未満", "3以上"); empty when neither bound is set.
    void MakeLabel(const CPersonalAttribute *attribute) override;
    bool Assign(const CDivisionObj &other) override;
    std::unique_ptr<CDivisionObj> Clone() const override;
    int Contains(double value) const override;

private:
    double m_lower = 0.0;
    double m_upper = 0.0;
    int m_lowerKind = None;
    int m_upperKind = None;
};
