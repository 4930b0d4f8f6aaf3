#pragma once

#include <cstdint>
#include <cstring>
#include <string>

// An exact record of what the change check's check values were fed: texts byte by byte, numbers
// by their bits, dates as status and calendar day, and the counts that shape each list. Two
// snapshots are equal exactly when the fed content is equal, which the weighted check values
// alone cannot promise (renaming "ac" to "cb" gives the same check value).
class ContentSnapshot
{
public:
    void addText(const std::string &text);
    void addDouble(double value)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        addInt(static_cast<std::int64_t>(bits));
    }
    void addInt(std::int64_t value) { append(&value, sizeof value); }
    // Flags and statuses, stored in four bytes.
    void addInt32(std::int32_t value) { append(&value, sizeof value); }
    // `count` optional numbers, each as addInt32(set flag) then addDouble(value) would record
    // it: `encoded` holds them in that layout (4 + 8 bytes each, host order).
    void addEncodedOptionals(const unsigned char *encoded, std::size_t count)
    {
        append(encoded, count * EncodedOptionalBytes);
    }
    static constexpr std::size_t EncodedOptionalBytes = 12;

    void clear() { m_bytes.clear(); }
    void swap(ContentSnapshot &other) { m_bytes.swap(other.m_bytes); }
    bool operator==(const ContentSnapshot &other) const { return m_bytes == other.m_bytes; }
    bool operator!=(const ContentSnapshot &other) const { return !(*this == other); }

private:
    void append(const void *bytes, std::size_t count)
    {
        m_bytes.append(static_cast<const char *>(bytes), count);
    }

    std::string m_bytes;
};
