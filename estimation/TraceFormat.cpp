#include "estimation/TraceFormat.h"

#include <charconv>
#include <cstring>

namespace {

struct Conversion
{
    std::string prefix;
    std::string suffix;
    int width = 0;
    int precision = 6;
    char type = '?';
};

Conversion parse(const char *format)
{
    Conversion c;
    const char *percent = std::strchr(format, '%');
    if (percent == nullptr) {
        c.prefix = format;
        return c;
    }
    c.prefix.assign(format, percent);
    const char *s = percent + 1;
    while (*s >= '0' && *s <= '9')
        c.width = c.width * 10 + (*s++ - '0');
    if (*s == '.') {
        ++s;
        c.precision = 0;
        while (*s >= '0' && *s <= '9')
            c.precision = c.precision * 10 + (*s++ - '0');
    }
    if (*s == 'l')
        ++s;
    if (*s == 'f' || *s == 'd')
        c.type = *s++;
    c.suffix = s;
    return c;
}

std::string assemble(const Conversion &c, const char *begin, const char *end)
{
    std::string text = c.prefix;
    const int length = static_cast<int>(end - begin);
    if (length < c.width)
        text.append(static_cast<size_t>(c.width - length), ' ');
    text.append(begin, end);
    text += c.suffix;
    return text;
}

} // namespace

std::string formatTraceNumber(const char *format, double value)
{
    const Conversion c = parse(format);
    if (c.type != 'f')
        return c.prefix + "?" + c.suffix;
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, c.precision);
    if (result.ec != std::errc())
        return c.prefix + "?" + c.suffix;
    return assemble(c, buffer, result.ptr);
}

std::string formatTraceInt(const char *format, int value)
{
    const Conversion c = parse(format);
    if (c.type != 'd')
        return c.prefix + "?" + c.suffix;
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return assemble(c, buffer, result.ptr);
}
