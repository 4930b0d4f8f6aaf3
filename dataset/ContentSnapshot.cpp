#include "dataset/ContentSnapshot.h"

void ContentSnapshot::addText(const std::string &text)
{
    // The length first, so that neighbouring texts cannot trade bytes.
    addInt(static_cast<std::int64_t>(text.size()));
    m_bytes += text;
}
