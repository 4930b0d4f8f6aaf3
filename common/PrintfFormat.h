#pragma once

#include <optional>
#include <string>
#include <string_view>

// printf-style formatting of one number, locale-free, with the digits and rounding of the C
// library's printf in the "C" locale (the binary value rounded half to even).
//
// The format is literal text (code page 932), "%%" for a percent sign, and exactly one conversion:
// flags from "-+ 0#", an optional width, an optional ".precision", an optional length modifier
// ("l" before f; "l", "ll", "h" or "I64" before d), and 'f' or 'd'. Examples: "%20.3lf", "%7.3f ",
// "%10d", "%.0f%%", "$%d$", "%I64d". An integer is printed whole whatever its length modifier.
//
// Returns no value for any other format (no conversion, two conversions, '*', %s, %e, %g, ...)
// and when the conversion does not match the value's type ('f' takes a double, 'd' an integer).
std::optional<std::string> printfFormat(std::string_view format, double value);
std::optional<std::string> printfFormat(std::string_view format, int value);
std::optional<std::string> printfFormat(std::string_view format, long value);
std::optional<std::string> printfFormat(std::string_view format, long long value);
