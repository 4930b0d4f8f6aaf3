#include "common/PrintfFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The C library's own printf, in the "C" locale the test runs in, is the reference.
std::string cPrintf(const char *format, double value)
{
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string cPrintfInt(const char *format, long long value)
{
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

} // namespace

TEST(PrintfFormat, FloatingMatchesTheCLibrary)
{
    const char *const formats[]
        = {"%20.3lf", "%20.3lf\n", "%7.3f ", "%.0f%%",   "%5.2f",    "%.0f",     "%.1f",
           "%.2f",    " %.2f ",    "%15.3f", "%f",       "区分%.0f", "%-10.2f|", "%+.3f",
           "% .3f",   "%010.2f",   "%#.0f",  "%-+08.1f", "%.17f",    "%.30f",    "%3f"};
    const double values[] = {0.0,
                             -0.0,
                             0.5,
                             1.5,
                             2.5,
                             -2.5,
                             0.125,
                             0.375,
                             2.675,
                             1.005,
                             1.115,
                             1e-5,
                             -1e-5,
                             123456.789,
                             -0.0004,
                             1e22,
                             1.7976931348623157e308,
                             5e-324,
                             99.9995,
                             0.045,
                             1.0 / 3.0,
                             -2.0 / 3.0,
                             4503599627370497.5,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (const char *format : formats) {
        for (const double v : values) {
            SCOPED_TRACE(std::string(format) + " of " + std::to_string(v));
            const std::optional<std::string> text = printfFormat(format, v);
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(*text, cPrintf(format, v));
        }
    }
    // glibc prints NaN as "nan" or "-nan" by its sign bit; so do we.
    EXPECT_EQ(printfFormat("%5.2f", std::nan("")).value_or("?"), cPrintf("%5.2f", std::nan("")));
}

TEST(PrintfFormat, IntegersMatchTheCLibrary)
{
    const char *const formats[] = {"%d",    "%10d",   "$%d$",  "%6d",
                                   " %6d ", "%04d ",  "%-5d|", "%+d",
                                   "% d",   "%.3d",   "%.0d",  "%8.3d",
                                   "%-08d", "ID: %d", "%lld",  "選択可能な属性は%d種類までです。",
                                   "%d%%"};
    const long long values[] = {0, 1, -1, 42, -42, 123456, INT_MAX, INT_MIN, 1000000};
    for (const char *format : formats) {
        for (const long long v : values) {
            SCOPED_TRACE(std::string(format) + " of " + std::to_string(v));
            const std::optional<std::string> text = printfFormat(format, v);
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(*text, cPrintfInt(format[0] == '%' && format[1] == 'l' ? "%lld" : format, v));
        }
    }
    EXPECT_EQ(printfFormat("%I64d", LLONG_MIN).value_or("?"), "-9223372036854775808");
    EXPECT_EQ(printfFormat("%ld", 5L).value_or("?"), "5");
    EXPECT_EQ(printfFormat("$%d$", 3).value_or("?"), "$3$");
    EXPECT_EQ(printfFormat("%10d", -7).value_or("?"), "        -7");
}

TEST(PrintfFormat, RefusesOtherFormats)
{
    struct Case
    {
        const char *name;
        const char *format;
    };
    const Case floating[] = {
        {"no conversion", "abc"},
        {"only a percent sign", "%%"},
        {"two conversions", "%f %f"},
        {"string", "%s"},
        {"exponent form", "%e"},
        {"general form", "%g"},
        {"star width", "%*f"},
        {"integer conversion for a double", "%d"},
        {"lone percent at the end", "%f%"},
        {"long double", "%Lf"},
        {"hexadecimal", "%x"},
        {"unknown length", "%llf"},
        {"huge width", "%99999f"},
        {"empty", ""},
    };
    for (const Case &c : floating) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(printfFormat(c.format, 1.5).has_value());
    }
    EXPECT_FALSE(printfFormat("%f", 1).has_value());
    EXPECT_FALSE(printfFormat("%d%d", 1).has_value());
    EXPECT_FALSE(printfFormat("%u", 1).has_value());
    EXPECT_FALSE(printfFormat("%c", 65).has_value());
}
