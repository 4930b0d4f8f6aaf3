#include "output/CellText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "common/MbString.h"
#include "common/NumberText.h"

namespace {

enum class Style { General, Fixed, Percent, Scientific };

struct ParsedFormat
{
    Style style = Style::General;
    int decimals = 0;
    int exponentDigits = 2;
};

// Reads "0" or "0." followed by zeros at pos; returns the count of decimals, -1 when absent.
int readZeros(const std::string &f, std::size_t &pos)
{
    if (pos >= f.size() || f[pos] != '0')
        return -1;
    ++pos;
    int decimals = 0;
    if (pos < f.size() && f[pos] == '.') {
        ++pos;
        while (pos < f.size() && f[pos] == '0') {
            ++decimals;
            ++pos;
        }
        if (decimals == 0)
            return -1;
    }
    return decimals;
}

ParsedFormat parseFormat(const std::string &f)
{
    ParsedFormat p;
    std::size_t pos = 0;
    int decimals = readZeros(f, pos);
    if (decimals < 0 || decimals > 15)
        return p;
    if (pos == f.size()) {
        p.style = Style::Fixed;
    } else if (f.compare(pos, std::string::npos, "%") == 0) {
        p.style = Style::Percent;
    } else if (f.size() >= pos + 4 && (f[pos] == 'E' || f[pos] == 'e')
               && (f[pos + 1] == '+' || f[pos + 1] == '-')) {
        std::size_t e = pos + 2;
        while (e < f.size() && f[e] == '0')
            ++e;
        if (e != f.size() || e - (pos + 2) < 1)
            return p;
        p.style = Style::Scientific;
        p.exponentDigits = static_cast<int>(e - (pos + 2));
    } else {
        return p;
    }
    p.decimals = decimals;
    return p;
}

// The 17 significant digits of |value| and the exponent x with |value| = d0.d1d2... x 10^x.
void decimalDigits(double value, std::string &digits, int &x)
{
    char buf[64];
    auto res
        = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 16);
    std::string text(buf, res.ptr);
    std::size_t e = text.find('e');
    digits = text.substr(0, 1) + text.substr(2, e - 2);
    x = std::atoi(text.c_str() + e + 1);
}

// Keeps the first k digits, rounding half up on the next one; returns true when a carry made the
// result one digit longer.
bool roundDigits(const std::string &digits, int k, std::string &kept)
{
    if (k <= 0) {
        kept = (k == 0 && digits[0] >= '5') ? "1" : "0";
        return k == 0 && digits[0] >= '5';
    }
    if (k >= static_cast<int>(digits.size())) {
        kept = digits + std::string(static_cast<std::size_t>(k) - digits.size(), '0');
        return false;
    }
    kept = digits.substr(0, static_cast<std::size_t>(k));
    if (digits[static_cast<std::size_t>(k)] < '5')
        return false;
    for (std::size_t i = kept.size(); i-- > 0;) {
        if (kept[i] != '9') {
            ++kept[i];
            return false;
        }
        kept[i] = '0';
    }
    kept.insert(kept.begin(), '1');
    return true;
}

// |value| x 10^shift with `decimals` decimals.
std::string fixedText(double value, int shift, int decimals)
{
    std::string digits, kept;
    int x = 0;
    decimalDigits(value, digits, x);
    roundDigits(digits, x + shift + 1 + decimals, kept);
    std::size_t nonZero = kept.find_first_not_of('0');
    kept = nonZero == std::string::npos ? "0" : kept.substr(nonZero);
    if (kept.size() < static_cast<std::size_t>(decimals) + 1)
        kept.insert(0, static_cast<std::size_t>(decimals) + 1 - kept.size(), '0');
    if (decimals > 0)
        kept.insert(kept.size() - static_cast<std::size_t>(decimals), ".");
    return (value < 0 ? "-" : "") + kept;
}

std::string scientificText(double value, int decimals, int exponentDigits)
{
    std::string digits, kept;
    int x = 0;
    if (value != 0.0) {
        decimalDigits(value, digits, x);
        if (roundDigits(digits, decimals + 1, kept)) {
            ++x;
            kept.pop_back();
        }
    } else {
        kept.assign(static_cast<std::size_t>(decimals) + 1, '0');
    }
    std::string text = value < 0 ? "-" : "";
    text += kept[0];
    if (decimals > 0)
        text += "." + kept.substr(1);
    std::string exponent = std::to_string(std::abs(x));
    if (exponent.size() < static_cast<std::size_t>(exponentDigits))
        exponent.insert(0, static_cast<std::size_t>(exponentDigits) - exponent.size(), '0');
    return text + (x < 0 ? "E-" : "E+") + exponent;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string formatCellNumber(double value, const std::string &numberFormat)
{
    if (!std::isfinite(value))
        return std::string();
    ParsedFormat f = parseFormat(numberFormat);
    switch (f.style) {
    case Style::Fixed:
        return FormatNumber(value, f.decimals);
    case Style::Percent:
        return fixedText(value, 2, f.decimals) + "%";
    case Style::Scientific:
        return scientificText(value, f.decimals, f.exponentDigits);
    case Style::General:
        break;
    }
    return FormatNumber(value, -1);
}

bool parseTypedNumber(const std::string &text, double &value)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    std::size_t pos = begin;
    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::size_t numberStart = pos;
    int digits = 0;
    while (pos < end && isDigit(text[pos])) {
        ++pos;
        ++digits;
    }
    if (pos < end && text[pos] == '.') {
        ++pos;
        while (pos < end && isDigit(text[pos])) {
            ++pos;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < end && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        int exponentDigits = 0;
        while (pos < end && isDigit(text[pos])) {
            ++pos;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    if (pos != end)
        return false;
    // The syntax is checked above; from_chars, which takes no leading sign, is left the range.
    std::string core = text.substr(numberStart, end - numberStart);
    if (core[0] == '.')
        core.insert(core.begin(), '0');
    double v = 0.0;
    auto res = std::from_chars(core.data(), core.data() + core.size(), v);
    if (res.ec != std::errc() || res.ptr != core.data() + core.size() || !std::isfinite(v))
        return false;
    value = negative ? -v : v;
    return true;
}

std::string narrowNumberForms(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (!IsMbLeadByteValue(lead) || i + 1 >= text.size()) {
            out += text[i];
            continue;
        }
        const auto trail = static_cast<unsigned char>(text[i + 1]);
        char narrow = 0;
        if (lead == 0x82 && trail >= 0x4F && trail <= 0x58)
            narrow = static_cast<char>('0' + (trail - 0x4F));
        else if (lead == 0x81 && trail == 0x7B)
            narrow = '+';
        else if (lead == 0x81 && trail == 0x7C)
            narrow = '-';
        else if (lead == 0x81 && trail == 0x44)
            narrow = '.';
        if (narrow != 0) {
            out += narrow;
        } else {
            out += text[i];
            out += text[i + 1];
        }
        ++i;
    }
    return out;
}
