#pragma once

#include <memory>
#include <string>

class CPersonalAttribute;

// The bound-kind texts of value classes, indexed by the kind: 0 inclusive, 1 exclusive, 2 none.
// Code page 932.
extern const char *const LowerBoundConditionTexts[3];
extern const char *const UpperBoundConditionTexts[3];

// One class of a division: a set of answer codes (CDivisionCode) or a value range
// (CDivisionValue), with the label shown for it and the number of records the last count put
// into it. The label is code page 932.
class CDivisionObj
{
public:
    virtual ~CDivisionObj() = default;

    std::string GetLabel() const { return m_label; }
    int GetCount() const { return m_count; }
    void ResetCount() { m_count = 0; }
    void IncrementCount() { ++m_count; }
    void DecrementCount() { --m_count; }

    // Rebuilds the label from the class's content; code labels come from the attribute's items
    // (null: every entry empty). The base does nothing.
    virtual void MakeLabel(const CPersonalAttribute *attribute);
    // Copies label, count and content of a class of the same kind; false, with nothing changed,
    // for a class of the other kind.
    virtual bool Assign(const CDivisionObj &other) = 0;
    // A copy of this class, owned by the caller.
    virtual std::unique_ptr<CDivisionObj> Clone() const = 0;
    // 1 when the value belongs to the class (range or code membership), else 0.
    virtual int Contains(double value) const = 0;

protected:
    CDivisionObj() = default;
    CDivisionObj(const CDivisionObj &) = default;
    CDivisionObj &operator=(const CDivisionObj &) = default;

    std::string m_label;
    int m_count = 0;
};
