#pragma once

#include "dataset/OptionalNumber.h"

#include <cstdint>
#include <string>

// One entry of an attribute's item list: the label shown for a code, the code the records hold,
// the representative value (for quantity choices the number the code stands for) and whether
// records holding the code are left out of computations. Texts are code page 932.
class CAttributeItem
{
public:
    const std::string &GetLabel() const { return m_label; }
    void SetLabel(const std::string &label) { m_label = label; }

    OptionalNumber &GetCode() { return m_code; }
    const OptionalNumber &GetCode() const { return m_code; }
    OptionalNumber &GetValue() { return m_value; }
    const OptionalNumber &GetValue() const { return m_value; }

    // Non-zero: records with this code are not usable in computations.
    std::int32_t GetExclude() const { return m_exclude; }
    void SetExclude(std::int32_t exclude) { m_exclude = exclude; }

private:
    std::string m_label;
    OptionalNumber m_code;
    OptionalNumber m_value;
    std::int32_t m_exclude = 0;
};
