#include "common/CheckValue.h"

#include <gtest/gtest.h>

TEST(CheckValue, Text)
{
    double w = 1.0;
    // c = 2 + 97 * 1 + 98 * 2 = 295
    EXPECT_DOUBLE_EQ(CheckValueOfText("ab", w), 1.001 * 296.001);
    EXPECT_DOUBLE_EQ(w, 1.001);
    w = 1.0;
    EXPECT_DOUBLE_EQ(CheckValueOfText("", w), 1.001 * 1.001);
    w = 0.0;
    // bytes count unsigned: 0xFF is 255, not -1
    EXPECT_DOUBLE_EQ(CheckValueOfText("\xFF", w), 0.001 * (1 + 255 + 0.001));
    w = 0.0;
    // 表 = 0x95 0x5C: c = 2 + 149 + 92 * 2
    EXPECT_DOUBLE_EQ(CheckValueOfText("表", w), 0.001 * (335 + 0.001));
}

TEST(CheckValue, NumbersAndOptionals)
{
    double w = 1.0;
    EXPECT_DOUBLE_EQ(CheckValueOfNumber(2.0, w), 1.001 * 3.001);
    EXPECT_DOUBLE_EQ(CheckValueOfNumber(-0.5, w), 1.002 * (-0.5 + 1.002));
    EXPECT_DOUBLE_EQ(w, 1.002);

    double emptyWeight = 1.0;
    const double empty = CheckValueOfOptional(0, 0.0, emptyWeight);
    double zeroWeight = 1.0;
    const double zero = CheckValueOfOptional(1, 0.0, zeroWeight);
    EXPECT_DOUBLE_EQ(empty, 1.001 * 1.001);
    EXPECT_DOUBLE_EQ(zero, 1.001 * (1 + 1.001));
    EXPECT_NE(empty, zero); // an empty value differs from a stored 0
    double w2 = 1.0;
    EXPECT_DOUBLE_EQ(CheckValueOfOptional(1, 2.5, w2), 1.001 * (2.5 + 1 + 1.001));
}

TEST(CheckValue, Dates)
{
    double w = 1.0;
    EXPECT_DOUBLE_EQ(CheckValueOfDate(OleDate::fromDateTime(2024, 2, 1), w), 2024 * 32 * 1.001);
    struct Case
    {
        const char *name;
        OleDate date;
    };
    const Case noCalendarDate[] = {
        {"invalid status", OleDate::fromRaw(OleDate::Invalid, 45323.0)},
        {"null status", OleDate::fromRaw(OleDate::Null, 45323.0)},
        {"no such day", OleDate::fromDateTime(2023, 2, 29)},
        {"out of range", OleDate::fromRaw(OleDate::Valid, 3e6)},
    };
    for (const Case &c : noCalendarDate) {
        SCOPED_TRACE(c.name);
        double weight = 1.0;
        // year and day of year are both -1
        EXPECT_DOUBLE_EQ(CheckValueOfDate(c.date, weight), 1.001);
    }
}
