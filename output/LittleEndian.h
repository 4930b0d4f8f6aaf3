#pragma once

#include <cstdint>
#include <cstring>
#include <string>

// Little-endian fields of the compound file and the BIFF8 records. The readers take a pointer the
// caller has checked to have the bytes.

inline void put8(std::string &out, unsigned value)
{
    out.push_back(static_cast<char>(value & 0xFF));
}

inline void put16(std::string &out, unsigned value)
{
    put8(out, value);
    put8(out, value >> 8);
}

inline void put32(std::string &out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

inline void putDouble(std::string &out, double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    put32(out, static_cast<std::uint32_t>(bits));
    put32(out, static_cast<std::uint32_t>(bits >> 32));
}

inline void set32(std::string &out, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

inline unsigned get16(const unsigned char *p)
{
    return static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8);
}

inline std::uint32_t get32(const unsigned char *p)
{
    return static_cast<std::uint32_t>(get16(p)) | (static_cast<std::uint32_t>(get16(p + 2)) << 16);
}

inline double getDouble(const unsigned char *p)
{
    std::uint64_t bits
        = static_cast<std::uint64_t>(get32(p)) | (static_cast<std::uint64_t>(get32(p + 4)) << 32);
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// An offset or value in hexadecimal ("0x1a"), for the readers' diagnostics.
inline std::string hexText(std::size_t value)
{
    const char digits[] = "0123456789abcdef";
    std::string text;
    do {
        text.insert(text.begin(), digits[value % 16]);
        value /= 16;
    } while (value);
    return "0x" + text;
}
