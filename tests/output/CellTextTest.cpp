#include "output/CellText.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(FormatCellNumber, MatchesTheDecimalReference)
{
    std::ifstream in(std::string(BXR_TEST_DATA_DIR) + "/output/cell_text_cases.txt");
    ASSERT_TRUE(in) << "cell_text_cases.txt missing";
    std::string line;
    int cases = 0;
    while (std::getline(in, line)) {
        std::size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
        ASSERT_NE(t2, std::string::npos) << line;
        std::string valueText = line.substr(0, t1);
        std::string format = line.substr(t1 + 1, t2 - t1 - 1);
        std::string expected = line.substr(t2 + 1);
        double value = 0.0;
        const char *begin = valueText.data() + (valueText[0] == '-' ? 1 : 0);
        std::from_chars(begin, valueText.data() + valueText.size(), value);
        if (valueText[0] == '-')
            value = -value;
        EXPECT_EQ(formatCellNumber(value, format), expected) << valueText << " in " << format;
        ++cases;
    }
    EXPECT_GT(cases, 0);
}

TEST(FormatCellNumber, NonFiniteValuesShowNothing)
{
    for (double v :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(formatCellNumber(v, "0.00"), "");
        EXPECT_EQ(formatCellNumber(v, ""), "");
    }
}

TEST(ParseTypedNumber, TellsNumbersFromTexts)
{
    struct Case
    {
        const char *text;
        bool number;
        double value;
    };
    const Case cases[] = {
        {"12", true, 12},        {" -3.5 ", true, -3.5}, {"+7", true, 7},
        {".5", true, 0.5},       {"5.", true, 5},        {"1e3", true, 1000},
        {"2.5E-2", true, 0.025}, {"-0", true, -0.0},     {"5000000000", true, 5e9},
        {"", false, 0},          {"-", false, 0},        {".", false, 0},
        {"1,234", false, 0},     {"1e", false, 0},       {"e5", false, 0},
        {"=1+2", false, 0},      {"2024/1/5", false, 0}, {"12abc", false, 0},
        {"1e999", false, 0},     {"inf", false, 0},      {"nan", false, 0},
        {"0x10", false, 0},      {"１２", false, 0},     {"1 2", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        double value = 99.0;
        EXPECT_EQ(parseTypedNumber(c.text, value), c.number);
        if (c.number) {
            EXPECT_EQ(value, c.value);
            EXPECT_EQ(std::signbit(value), std::signbit(c.value));
        } else {
            EXPECT_EQ(value, 99.0);
        }
    }
}

} // namespace
