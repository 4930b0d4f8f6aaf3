#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace {

double readDouble(const std::string &text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, std::errc()) << text;
    return value;
}

std::vector<std::vector<std::string>> readFixture(const std::string &name)
{
    std::ifstream in(std::string(BXR_TEST_DATA_DIR) + "/common/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream fieldStream(line);
        std::string field;
        while (std::getline(fieldStream, field, '\t'))
            fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

} // namespace

// Cases computed with Python's decimal module (tests/data/common/make_format_number.py).
TEST(NumberText, FormatNumberAgreesWithDecimalReference)
{
    int checked = 0;
    for (const auto &row : readFixture("format_number.txt")) {
        if (row[0] != "F")
            continue;
        ASSERT_EQ(row.size(), 4u);
        SCOPED_TRACE(row[1] + " with " + row[2]);
        EXPECT_EQ(FormatNumber(readDouble(row[1]), std::stoi(row[2])), row[3]);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(NumberText, RoundWithFormatAgreesWithDecimalReference)
{
    int checked = 0;
    for (const auto &row : readFixture("format_number.txt")) {
        if (row[0] != "R")
            continue;
        ASSERT_EQ(row.size(), 5u);
        SCOPED_TRACE(row[1] + " with " + row[2]);
        std::string format;
        EXPECT_EQ(RoundWithFormat(readDouble(row[1]), std::stoi(row[2]), format),
                  readDouble(row[3]));
        EXPECT_EQ(format, row[4]);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(NumberText, RoundWithFormatExamples)
{
    struct Case
    {
        const char *name;
        double value;
        int n;
        double result;
        const char *format;
    };
    const Case cases[] = {
        {"integer data get two decimals", 3.14159, 0, 3.14, "0.00"},
        {"never more decimals than the value has", 2.5, 0, 2.5, "0.0"},
        {"a whole value", 7.0, 3, 7.0, "0"},
        {"one decimal more than the data", 1.23456, 2, 1.235, "0.000"},
        {"n = -1 wants none", 2.5, -1, 3.0, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string format = "unchanged";
        EXPECT_EQ(RoundWithFormat(c.value, c.n, format), c.result);
        EXPECT_EQ(format, c.format);
    }
}

TEST(NumberText, FormatDecimalText)
{
    struct Case
    {
        const char *text;
        int n;
        const char *result;
    };
    const Case cases[] = {
        {".5", 2, "0.50"},
        {"7", 3, "7"},
        {"1.23456", 2, "1.23"},
        {"1.2300", -1, "1.23"},
        {"1.000", -1, "1"},
        {"10.", -1, "10"},
        {"3.99", 0, "3"},
        {"1.5", 20, "1.500000000000000"},
        {"100", -1, "100"},
        {".000", -1, "0"},
        {"2.50", 15, "2.500000000000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " with " + std::to_string(c.n));
        EXPECT_EQ(FormatDecimalText(c.text, c.n), c.result);
    }
}

TEST(NumberText, DecimalCountsAndFormats)
{
    EXPECT_EQ(CountDecimals(0.5, -1), 1);
    EXPECT_EQ(CountDecimals(2.0, -1), 0);
    EXPECT_EQ(CountDecimals(12.50, 10), 1);
    EXPECT_EQ(CountDecimals(1.0, 2), 0);
    EXPECT_EQ(CountDecimals(0.125, 2), 2); // shows 0.13
    EXPECT_EQ(CountDecimals(0.1 + 0.2, -1), 1);
    EXPECT_EQ(CountDecimals(1e-20, -1), 20);
    EXPECT_EQ(CountDecimals(1.0 / 3.0, 20), 15);
    const double values[] = {0.5, 1.25, 3.0, 1.125};
    EXPECT_EQ(MaxDecimals(values, 3), 2);
    EXPECT_EQ(MaxDecimals(values, 4), 3);
    EXPECT_EQ(MaxDecimals(values, 0), 0);
    EXPECT_EQ(MakeNumberFormat(2.0), "0");
    EXPECT_EQ(MakeNumberFormat(0.25), "0.00");
    EXPECT_EQ(MakeNumberFormat(-1e-5), "0.00000");
    EXPECT_EQ(RoundToDecimals(2.5, 0), 3.0);
    EXPECT_EQ(RoundToDecimals(0.125, 2), 0.13);
    EXPECT_EQ(RoundToDecimals(1.0 / 3.0, -1), 0.333333333333333);
    EXPECT_TRUE(std::signbit(RoundToDecimals(-0.001, 2)));
    EXPECT_EQ(FormatNumberOrEmpty(-1, 2), "");
    EXPECT_EQ(FormatNumberOrEmpty(std::nan(""), 2), "");
    EXPECT_EQ(FormatNumberOrEmpty(0, 2), "0.00");
    EXPECT_EQ(FormatNumberOrEmpty(1.5, -1), "1.5");
}

TEST(NumberText, ParseNumber)
{
    struct Case
    {
        const char *name;
        std::string text;
        bool ok;
        double value;
    };
    const double tiny = std::numeric_limits<double>::denorm_min();
    const Case cases[] = {
        {"leading number of a text", "12abc", true, 12.0},
        {"letters only", "abc", false, 0.0},
        {"blank before zero", " 0", false, 0.0},
        {"blanks before a number", " \t12", true, 12.0},
        {"empty is zero", "", true, 0.0},
        {"minus alone", "-", false, 0.0},
        {"plus alone", "+", false, 0.0},
        {"point alone", ".", false, 0.0},
        {"minus and point", "-.", false, 0.0},
        {"zero", "0", true, 0.0},
        {"signed zeros", "-0.0", true, 0.0},
        {"plus zero", "+0", true, 0.0},
        {"zero then letters", "0abc", false, 0.0},
        {"exponent", "1e3", true, 1000.0},
        {"signed exponent", "2.5E+2x", true, 250.0},
        {"incomplete exponent", "1e", true, 1.0},
        {"point forms", ".5", true, 0.5},
        {"trailing point", "5.", true, 5.0},
        {"plus", "+5", true, 5.0},
        {"comma ends the number", "1,5", true, 1.0},
        {"infinity refused", "inf", false, 0.0},
        {"infinity word refused", "-Infinity", false, 0.0},
        {"nan refused", "nan", false, 0.0},
        {"hexadecimal refused", "0x1A", false, 0.0},
        {"overflow refused", "1e400", false, 0.0},
        {"negative overflow refused", "-1e400", false, 0.0},
        {"long digits overflow refused", "1" + std::string(400, '0'), false, 0.0},
        {"underflow is zero, not a number text", "1e-400", false, 0.0},
        {"smallest subnormal", "4.9406564584124654e-324", true, tiny},
        {"correctly rounded", "0.1", true, 0.1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        double v = 42.0;
        EXPECT_EQ(ParseNumber(c.text, v), c.ok);
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(TextToNumber(c.text), c.ok ? c.value : 0.0);
    }
}

TEST(NumberText, TextToNumberOrMissing)
{
    EXPECT_EQ(TextToNumberOrMissing(""), -1.0);
    EXPECT_EQ(TextToNumberOrMissing("abc"), 0.0);
    EXPECT_EQ(TextToNumberOrMissing(" 0"), 0.0);
    EXPECT_EQ(TextToNumberOrMissing("12x"), 12.0);
    EXPECT_EQ(TextToNumberOrMissing("-3.5"), -3.5);
    EXPECT_EQ(TextToNumberOrMissing("1e400"), 0.0);
    EXPECT_EQ(TextToNumberOrMissing("nan"), 0.0);
    EXPECT_EQ(TextToNumberOrMissing("-"), 0.0);
}

TEST(NumberText, ShortestFormRoundTripsFifteenDigits)
{
    // Invariant without a reference: any value of at most 15 significant digits reads back
    // from its shortest text as the same double.
    const double values[]
        = {0.1,     123.456,           -98765.4321, 1e-7, 3.14159265358979, 999999999999999.0,
           2.5e-15, 123456789012345e10};
    for (const double v : values) {
        SCOPED_TRACE(v);
        double back = 0;
        ASSERT_TRUE(ParseNumber(FormatNumber(v, -1), back));
        EXPECT_EQ(back, v);
    }
}
