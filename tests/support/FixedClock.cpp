#include "tests/support/FixedClock.h"

namespace {

LocalDateTime makeTime(int year, int month, int day, int hour, int minute, int second)
{
    LocalDateTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    // Zeller-style weekday (Sakamoto's method), 0 = Sunday.
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    const int y = month < 3 ? year - 1 : year;
    if (month >= 1 && month <= 12)
        t.dayOfWeek = (y + y / 4 - y / 100 + y / 400 + offsets[month - 1] + day) % 7;
    return t;
}

} // namespace

FixedClock::FixedClock(const LocalDateTime &time)
    : m_time(time)
    , m_previous(installClock(this))
{
}

FixedClock::FixedClock(int year, int month, int day, int hour, int minute, int second)
    : FixedClock(makeTime(year, month, day, hour, minute, second))
{
}

FixedClock::~FixedClock()
{
    installClock(m_previous);
}
