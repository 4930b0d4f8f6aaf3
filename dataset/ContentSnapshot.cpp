#include "dataset/ContentSnapshot.h"

#include <cstring>

void ContentSnapshot::addText(const std::string &text)
{
    // The length first, so that neighbouring texts cannot trade bytes.
    addInt(static_cast<std::int64_t>(text.size()));
    m_bytes += text;
}

void ContentSnapshot::addDouble(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    addInt(static_cast<std::int64_t>(bits));
}

void ContentSnapshot::addInt(std::int64_t value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    m_bytes.append(bytes, sizeof bytes);
}

void ContentSnapshot::addInt32(std::int32_t value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    m_bytes.append(bytes, sizeof bytes);
}
