#pragma once

#include <cstdint>

// A number that may be empty. An empty number differs from zero everywhere: in memory, in files
// and in the change check. The set flag is kept as the stored int32 so that a file's flag and
// value come back exactly as they were read.
class OptionalNumber
{
public:
    OptionalNumber() = default;
    explicit OptionalNumber(double value)
        : m_set(1)
        , m_value(value)
    {}

    // Stores the value and marks it present.
    void Set(double value)
    {
        m_set = 1;
        m_value = value;
    }
    // Makes the number empty: flag 0, value 0.
    void Clear()
    {
        m_set = 0;
        m_value = 0.0;
    }
    // The value whatever the flag (0 for a cleared number).
    double GetValue() const { return m_value; }
    bool IsSet() const { return m_set != 0; }

    // The raw fields, for the file readers and writers and the change check.
    std::int32_t GetSetFlag() const { return m_set; }
    void SetFields(std::int32_t set, double value)
    {
        m_set = set;
        m_value = value;
    }

private:
    std::int32_t m_set = 0;
    double m_value = 0.0;
};
