#include "platform/core/OleDate.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

// Dates from Python's calendar (tests/data/platform/core/make_ole_dates.py).
TEST(OleDate, AgreesWithPythonCalendar)
{
    std::ifstream in(std::string(BXR_TEST_DATA_DIR) + "/platform/core/ole_dates.txt");
    ASSERT_TRUE(in.good());
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int y, mo, d, h, mi, s, doy;
        std::string rawText;
        fields >> y >> mo >> d >> h >> mi >> s >> rawText >> doy;
        double raw = 0;
        std::from_chars(rawText.data(), rawText.data() + rawText.size(), raw);
        SCOPED_TRACE(line);
        const OleDate made = OleDate::fromDateTime(y, mo, d, h, mi, s);
        ASSERT_TRUE(made.isValid());
        EXPECT_EQ(made.raw(), raw);
        const OleDate read = OleDate::fromRaw(OleDate::Valid, raw);
        EXPECT_EQ(read.year(), y);
        EXPECT_EQ(read.month(), mo);
        EXPECT_EQ(read.day(), d);
        EXPECT_EQ(read.hour(), h);
        EXPECT_EQ(read.minute(), mi);
        EXPECT_EQ(read.second(), s);
        EXPECT_EQ(read.dayOfYear(), doy);
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

TEST(OleDate, DaysBeforeDayZeroCountTheTimeForward)
{
    const OleDate d = OleDate::fromRaw(OleDate::Valid, -1.25);
    EXPECT_EQ(d.year(), 1899);
    EXPECT_EQ(d.month(), 12);
    EXPECT_EQ(d.day(), 29);
    EXPECT_EQ(d.hour(), 6);
    EXPECT_EQ(OleDate::fromRaw(OleDate::Valid, -0.5).day(), 30); // day part truncates to 0
    EXPECT_EQ(OleDate::fromRaw(OleDate::Valid, -0.5).hour(), 12);
    // A time within half a second of midnight reads as the next day.
    const OleDate late = OleDate::fromRaw(OleDate::Valid, 0.99999999);
    EXPECT_EQ(late.day(), 31);
    EXPECT_EQ(late.hour(), 0);
}

TEST(OleDate, ValidRangeAndStatus)
{
    struct Case
    {
        const char *name;
        OleDate date;
        bool valid;
        int year;
    };
    const Case cases[] = {
        {"first valid day", OleDate::fromRaw(OleDate::Valid, OleDate::MinDay), true, 100},
        {"last valid day", OleDate::fromRaw(OleDate::Valid, OleDate::MaxDay + 0.5), true, 9999},
        {"before the range", OleDate::fromRaw(OleDate::Valid, OleDate::MinDay - 1), false, -1},
        {"after the range", OleDate::fromRaw(OleDate::Valid, OleDate::MaxDay + 1), false, -1},
        {"not a number", OleDate::fromRaw(OleDate::Valid, std::nan("")), false, -1},
        {"null", OleDate::fromRaw(OleDate::Null, 100.0), false, -1},
        {"unknown status", OleDate::fromRaw(7, 100.0), false, -1},
        {"29 February of a common year", OleDate::fromDateTime(2023, 2, 29), false, -1},
        {"29 February of a leap year", OleDate::fromDateTime(2024, 2, 29), true, 2024},
        {"year 99", OleDate::fromDateTime(99, 12, 31), false, -1},
        {"year 10000", OleDate::fromDateTime(10000, 1, 1), false, -1},
        {"month 13", OleDate::fromDateTime(2024, 13, 1), false, -1},
        {"hour 24", OleDate::fromDateTime(2024, 1, 1, 24), false, -1},
        {"default", OleDate(), true, 1899},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.date.isValid(), c.valid);
        EXPECT_EQ(c.date.year(), c.year);
        EXPECT_EQ(c.date.dayOfYear() == -1, !c.valid);
    }
    EXPECT_EQ(OleDate::fromRaw(OleDate::Null, 100.0).statusCode(), 2);
    EXPECT_EQ(OleDate::fromRaw(OleDate::Null, 100.0).raw(), 100.0); // the raw double is kept
    EXPECT_EQ(OleDate::fromDateTime(2023, 2, 29).statusCode(), 1);
    EXPECT_EQ(OleDate::fromRaw(7, 1.0).statusCode(), 1);
}
