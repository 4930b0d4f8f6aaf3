#include "platform/core/OleDate.h"

#include <cmath>

namespace {

// Day 0 of the automation date, 30 December 1899, counted from 1 January 1970.
constexpr long long EpochShift = -25569;

bool isLeap(long long y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(long long y, int m)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// Days since 1 January 1970 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
long long daysFromCivil(long long y, int m, int d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(long long z, long long &y, int &m, int &d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

bool inRange(double raw)
{
    return !std::isnan(raw) && raw > OleDate::MinDay - 1.0 && raw < OleDate::MaxDay + 1.0;
}

} // namespace

OleDate::OleDate(Status status, double raw) : m_status(status), m_date(raw)
{
    if (m_status == Valid && !inRange(raw))
        m_status = Invalid;
}

OleDate OleDate::fromRaw(std::int32_t status, double raw)
{
    const Status s = status == Valid ? Valid : status == Null ? Null : Invalid;
    return OleDate(s, raw);
}

OleDate OleDate::fromDateTime(int year, int month, int day, int hour, int minute, int second)
{
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1
        || day > daysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59
        || second < 0 || second > 59)
        return OleDate(Invalid, 0.0);
    const double days = static_cast<double>(daysFromCivil(year, month, day) - EpochShift);
    const double time = (hour * 3600 + minute * 60 + second) / 86400.0;
    // Before day 0 the day part counts backwards but the time of day still counts forwards.
    return OleDate(Valid, days >= 0 ? days + time : days - time);
}

bool OleDate::fields(Fields &out) const
{
    if (m_status != Valid || !inRange(m_date))
        return false;
    // Round to the nearest second away from day 0, as the framework does, then split the day
    // part (truncated toward zero) from the time of day (the absolute fraction).
    const double halfSecond = 0.5 / 86400.0;
    const double rounded = m_date + (m_date >= 0 ? halfSecond : -halfSecond);
    const double dayPart = std::trunc(rounded);
    const long long seconds =
        static_cast<long long>(std::floor(std::fabs(rounded - dayPart) * 86400.0));
    long long y = 0;
    civilFromDays(static_cast<long long>(dayPart) + EpochShift, y, out.month, out.day);
    if (y < 100 || y > 9999)
        return false;
    out.year = static_cast<int>(y);
    const long long secondsOfDay = seconds > 86399 ? 86399 : seconds;
    out.hour = static_cast<int>(secondsOfDay / 3600);
    out.minute = static_cast<int>(secondsOfDay / 60 % 60);
    out.second = static_cast<int>(secondsOfDay % 60);
    out.dayOfYear = static_cast<int>(daysFromCivil(y, out.month, out.day) - daysFromCivil(y, 1, 1)) + 1;
    return true;
}

int OleDate::year() const
{
    Fields f{};
    return fields(f) ? f.year : -1;
}

int OleDate::month() const
{
    Fields f{};
    return fields(f) ? f.month : -1;
}

int OleDate::day() const
{
    Fields f{};
    return fields(f) ? f.day : -1;
}

int OleDate::hour() const
{
    Fields f{};
    return fields(f) ? f.hour : -1;
}

int OleDate::minute() const
{
    Fields f{};
    return fields(f) ? f.minute : -1;
}

int OleDate::second() const
{
    Fields f{};
    return fields(f) ? f.second : -1;
}

int OleDate::dayOfYear() const
{
    Fields f{};
    return fields(f) ? f.dayOfYear : -1;
}
