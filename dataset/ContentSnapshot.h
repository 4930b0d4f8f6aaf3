#pragma once

#include <cstdint>
#include <string>

// An exact record of what the change check's check values were fed: texts byte by byte, numbers
// by their bits, dates as status and calendar day, and the counts that shape each list. Two
// snapshots are equal exactly when the fed content is equal, which the weighted check values
// alone cannot promise (renaming "ac" to "cb" gives the same check value).
class ContentSnapshot
{
public:
    void addText(const std::string &text);
    void addDouble(double value);
    void addInt(std::int64_t value);
    // Flags and statuses, stored in four bytes.
    void addInt32(std::int32_t value);

    void clear() { m_bytes.clear(); }
    bool operator==(const ContentSnapshot &other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const ContentSnapshot &other) const { return !(*this == other); }

private:
    std::string m_bytes;
};
