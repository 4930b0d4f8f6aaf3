#pragma once

#include "dataset/OptionalNumber.h"

#include <string>

// One class of a population statistic: its name (code page 932) and its frequency, empty while
// not entered.
class CClassData
{
public:
    const std::string &GetName() const { return m_name; }
    void SetName(const std::string &name) { m_name = name; }

    OptionalNumber &GetFrequency() { return m_frequency; }
    const OptionalNumber &GetFrequency() const { return m_frequency; }

private:
    std::string m_name;
    OptionalNumber m_frequency;
};
