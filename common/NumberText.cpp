#include "common/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr int MaxDecimalCount = 15;
constexpr int ShortestDigits = 15;

// A finite value as decimal digits: value = (negative ? -1 : 1) * 0.d1d2d3... * 10^exponent.
struct DecimalDigits
{
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The value's 17 significant digits (the double's exact binary value correctly rounded).
DecimalDigits expand17(double value)
{
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 16);
    const std::string_view text(buffer, result.ptr - buffer);
    DecimalDigits d;
    d.negative = value < 0;
    d.digits = std::string(1, text[0]) + std::string(text.substr(2, 16));
    int e = 0;
    const std::string_view exponentText = text.substr(text.find('e') + 1);
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), e);
    d.exponent = value == 0 ? 1 : e + 1;
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the next digit. A carry out of
// the first digit raises the exponent. `keep` <= 0 leaves no digit (or a single 1 when the first
// dropped digit rounds up at keep = 0).
void roundDigits(DecimalDigits &d, int keep)
{
    if (keep >= static_cast<int>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (!up)
        return;
    int i = keep - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i)
        d.digits[i] = '0';
    if (i >= 0) {
        ++d.digits[i];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.exponent;
    }
}

// Digit at decimal place `index` counted from the first digit of `d` (0 beyond the digits).
char digitAt(const DecimalDigits &d, int index)
{
    return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

std::string fixedText(double value, int n)
{
    DecimalDigits d = expand17(value);
    roundDigits(d, d.exponent + n);
    std::string text = d.negative ? "-" : "";
    if (d.exponent > 0) {
        for (int i = 0; i < d.exponent; ++i)
            text += digitAt(d, i);
    } else {
        text += '0';
    }
    if (n > 0) {
        text += '.';
        for (int i = 0; i < n; ++i)
            text += digitAt(d, d.exponent + i);
    }
    return text;
}

std::string significantText(double value)
{
    DecimalDigits d = expand17(value);
    roundDigits(d, ShortestDigits);
    std::string digits = d.digits;
    digits.resize(ShortestDigits, '0');
    const int e = d.exponent;
    std::string text = d.negative ? "-" : "";
    if (e >= 1) {
        if (e >= ShortestDigits)
            text += digits + std::string(e - ShortestDigits, '0') + ".";
        else
            text += digits.substr(0, e) + "." + digits.substr(e);
    } else {
        text += "0." + std::string(-e, '0') + digits;
    }
    return text;
}

std::string nonFiniteText(double value)
{
    char buffer[8];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The power of ten of the first non-zero digit of a number text (digits, point, exponent).
long decimalExponent(const std::string &number)
{
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::string mantissa = number.substr(0, exponentAt);
    long exponent = 0;
    if (exponentAt != std::string::npos) {
        const char *first = number.c_str() + exponentAt + 1;
        const char *last = number.c_str() + number.size();
        if (std::from_chars(first, last, exponent).ec != std::errc())
            exponent = *first == '-' ? -100000 : 100000;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstNonZero = mantissa.find_first_of("123456789");
    if (firstNonZero == std::string::npos)
        return -100000;
    const long place = firstNonZero < point ? static_cast<long>(point - firstNonZero) - 1
                                            : -static_cast<long>(firstNonZero - point);
    return place + exponent;
}

// The leading-number conversion shared by every parser here: leading white space, an optional
// sign, digits with an optional point, an optional exponent. Infinities, NaN and hexadecimal forms
// are not numbers; a magnitude beyond the double range is refused (false). A text without a
// number gives true and 0.
bool leadingNumber(const std::string &text, double &value)
{
    value = 0.0;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t start = i;
    std::size_t mantissaDigits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0)
        return true;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    // from_chars takes no '+' in the exponent either.
    std::string number;
    for (std::size_t k = start; k < i; ++k)
        if (text[k] != '+')
            number += text[k];
    double magnitude = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), magnitude,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        if (decimalExponent(number) > 0)
            return false; // beyond the double range
        magnitude = 0.0;  // too small to be told from zero
    } else if (result.ec != std::errc()) {
        return false;
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

bool ParseNumber(const std::string &text, double &value)
{
    if (!leadingNumber(text, value))
        return false;
    if (value != 0.0)
        return true;
    if (text.empty())
        return true;
    bool anyZero = false;
    for (const char c : text) {
        if (c != '0' && c != '.' && c != '-' && c != '+')
            return false;
        anyZero = anyZero || c == '0';
    }
    return anyZero;
}

double TextToNumber(const std::string &text)
{
    double value = 0.0;
    return ParseNumber(text, value) ? value : 0.0;
}

double TextToNumberOrMissing(const std::string &text)
{
    if (text.empty())
        return -1.0;
    double value = 0.0;
    return leadingNumber(text, value) ? value : 0.0;
}

std::string FormatNumber(double value, int n)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    const std::string text
        = n >= 0 && n <= MaxDecimalCount ? fixedText(value, n) : significantText(value);
    return FormatDecimalText(text, n);
}

std::string FormatDecimalText(const std::string &number, int n)
{
    std::string text = number;
    std::size_t point = text.find('.');
    if (point == std::string::npos)
        return text;
    if (n >= MaxDecimalCount)
        n = MaxDecimalCount;
    if (point == 0) {
        text.insert(0, "0");
        point = 1;
    }
    if (n < 0) {
        std::size_t end = text.size();
        while (end > point + 1 && text[end - 1] == '0')
            --end;
        if (end == point + 1)
            end = point;
        text.resize(end);
    } else if (n == 0) {
        text.resize(point);
    } else {
        text.resize(point + 1 + n, '0');
    }
    return text;
}

std::string FormatNumberOrEmpty(double value, int n)
{
    if (std::isnan(value) || value < 0)
        return std::string();
    return FormatNumber(value, n);
}

int CountDecimals(double value, int n)
{
    std::string text = FormatNumber(value, n);
    if (text.find('.') == std::string::npos)
        return 0;
    if (n >= 0)
        text = FormatDecimalText(text, -1);
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

int MaxDecimals(const double *values, int count)
{
    int most = 0;
    for (int i = 0; values && i < count; ++i) {
        const int d = CountDecimals(values[i], -1);
        if (d > most)
            most = d;
    }
    return most;
}

double RoundToDecimals(double value, int n)
{
    double rounded = 0.0;
    return leadingNumber(FormatNumber(value, n), rounded) ? rounded : 0.0;
}

double RoundWithFormat(double value, int n, std::string &format)
{
    int wanted = n != 0 ? n + 1 : 2;
    const int shown = CountDecimals(value, -1);
    double result = value;
    if (shown > wanted)
        result = RoundToDecimals(value, wanted);
    else
        wanted = shown;
    format = "0";
    if (wanted > 0)
        format += "." + std::string(wanted, '0');
    return result;
}

std::string MakeNumberFormat(double value)
{
    const int decimals = CountDecimals(value, -1);
    return decimals == 0 ? std::string("0") : "0." + std::string(decimals, '0');
}
