#pragma once

#include <cstdint>

// A common variable of the logit model: one attribute taken for the accepting-side utility
// (term A) and one for the refusing-side utility (term B), sharing one coefficient. Lists and
// maps hold it packed into one 32-bit value, term A in the low 16 bits and term B in the high
// 16 bits; attribute indexes must lie in 0 to 65535.
struct LogitCommonPair
{
    int termA = 0;
    int termB = 0;

    std::uint32_t Pack() const
    {
        return (static_cast<std::uint32_t>(termB) << 16)
               | (static_cast<std::uint32_t>(termA) & 0xFFFFu);
    }
    static LogitCommonPair Unpack(std::uint32_t packed)
    {
        return {static_cast<int>(packed & 0xFFFFu), static_cast<int>(packed >> 16)};
    }
};
