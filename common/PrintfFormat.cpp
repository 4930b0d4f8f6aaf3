#include "common/PrintfFormat.h"

#include <charconv>
#include <cmath>

namespace {

// Larger widths and precisions are refused rather than honoured: no fixed format asks for them.
constexpr int MaxField = 512;

struct Conversion {
    bool leftAlign = false;
    bool plusSign = false;
    bool blankSign = false;
    bool zeroPad = false;
    bool alternate = false;
    int width = 0;
    int precision = -1;
    char type = 0; // 'f' or 'd'
};

struct ParsedFormat {
    std::string prefix;
    std::string suffix;
    Conversion conversion;
};

bool readNumber(std::string_view format, std::size_t &i, int &out)
{
    out = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        out = out * 10 + (format[i] - '0');
        if (out > MaxField)
            return false;
        ++i;
    }
    return true;
}

// Reads the conversion after a '%' at format[i - 1]; leaves i after the conversion character.
bool readConversion(std::string_view format, std::size_t &i, Conversion &c)
{
    for (; i < format.size(); ++i) {
        const char f = format[i];
        if (f == '-')
            c.leftAlign = true;
        else if (f == '+')
            c.plusSign = true;
        else if (f == ' ')
            c.blankSign = true;
        else if (f == '0')
            c.zeroPad = true;
        else if (f == '#')
            c.alternate = true;
        else
            break;
    }
    if (!readNumber(format, i, c.width))
        return false;
    if (i < format.size() && format[i] == '.') {
        ++i;
        if (!readNumber(format, i, c.precision))
            return false;
    }
    const std::string_view rest = format.substr(i);
    std::string_view length;
    for (const std::string_view modifier : {"I64", "ll", "l", "h"}) {
        if (rest.substr(0, modifier.size()) == modifier) {
            length = modifier;
            break;
        }
    }
    i += length.size();
    if (i >= format.size())
        return false;
    c.type = format[i++];
    if (c.type == 'f')
        return length.empty() || length == "l";
    return c.type == 'd';
}

std::optional<ParsedFormat> parse(std::string_view format)
{
    ParsedFormat parsed;
    bool haveConversion = false;
    for (std::size_t i = 0; i < format.size();) {
        std::string &literal = haveConversion ? parsed.suffix : parsed.prefix;
        if (format[i] != '%') {
            literal += format[i++];
            continue;
        }
        ++i;
        if (i < format.size() && format[i] == '%') {
            literal += '%';
            ++i;
            continue;
        }
        if (haveConversion || !readConversion(format, i, parsed.conversion))
            return std::nullopt;
        haveConversion = true;
    }
    if (!haveConversion)
        return std::nullopt;
    return parsed;
}

std::string pad(const Conversion &c, std::string sign, std::string digits, bool zeroAllowed)
{
    const std::size_t length = sign.size() + digits.size();
    const std::size_t width = static_cast<std::size_t>(c.width);
    if (length >= width)
        return sign + digits;
    if (c.leftAlign)
        return sign + digits + std::string(width - length, ' ');
    if (c.zeroPad && zeroAllowed)
        return sign + std::string(width - length, '0') + digits;
    return std::string(width - length, ' ') + sign + digits;
}

std::string signFor(const Conversion &c, bool negative)
{
    if (negative)
        return "-";
    if (c.plusSign)
        return "+";
    return c.blankSign ? " " : "";
}

std::string formatFloating(const Conversion &c, double value)
{
    const int precision = c.precision < 0 ? 6 : c.precision;
    std::string body(MaxField + 400, '\0');
    // to_chars with a precision is exact: the binary value rounded half to even, as glibc does.
    const auto result = std::isfinite(value)
                            ? std::to_chars(body.data(), body.data() + body.size(), value,
                                            std::chars_format::fixed, precision)
                            : std::to_chars(body.data(), body.data() + body.size(), value);
    body.resize(result.ptr - body.data());
    const bool negative = !body.empty() && body[0] == '-';
    if (negative)
        body.erase(0, 1);
    if (c.alternate && precision == 0 && std::isfinite(value))
        body += '.';
    return pad(c, signFor(c, negative), body, std::isfinite(value));
}

std::string formatInteger(const Conversion &c, long long value)
{
    const bool negative = value < 0;
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    std::string digits(buffer, result.ptr);
    if (c.precision >= 0) {
        if (c.precision == 0 && magnitude == 0)
            digits.clear();
        if (static_cast<int>(digits.size()) < c.precision)
            digits.insert(0, c.precision - digits.size(), '0');
    }
    return pad(c, signFor(c, negative), digits, c.precision < 0);
}

std::optional<std::string> formatWhole(std::string_view format, long long value)
{
    const std::optional<ParsedFormat> parsed = parse(format);
    if (!parsed || parsed->conversion.type != 'd')
        return std::nullopt;
    return parsed->prefix + formatInteger(parsed->conversion, value) + parsed->suffix;
}

} // namespace

std::optional<std::string> printfFormat(std::string_view format, double value)
{
    const std::optional<ParsedFormat> parsed = parse(format);
    if (!parsed || parsed->conversion.type != 'f')
        return std::nullopt;
    return parsed->prefix + formatFloating(parsed->conversion, value) + parsed->suffix;
}

std::optional<std::string> printfFormat(std::string_view format, int value)
{
    return formatWhole(format, value);
}

std::optional<std::string> printfFormat(std::string_view format, long value)
{
    return formatWhole(format, value);
}

std::optional<std::string> printfFormat(std::string_view format, long long value)
{
    return formatWhole(format, value);
}
