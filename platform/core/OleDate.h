#pragma once

#include <cstdint>

// The framework's date-time value as the data-set files archive it: an int32 status and the raw
// OLE automation date, days since 30 December 1899 with the time of day as the fraction. Before
// that day the day part is negative and truncates toward zero while the fraction still counts
// forward (-1.25 is 29 December 1899, 06:00).
//
// The valid range is 1 January 100 to 31 December 9999 (day parts -657434 to 2958465). Calendar
// fields are read with the time rounded to the nearest second.
class OleDate
{
public:
    enum Status : std::int32_t { Valid = 0, Invalid = 1, Null = 2 };

    static constexpr double MinDay = -657434.0;
    static constexpr double MaxDay = 2958465.0;

    // Valid, 30 December 1899 00:00.
    OleDate() = default;
    // A value with the given status and raw double, as read from a file. A valid status with a
    // raw value outside the range (or NaN) makes the date invalid.
    OleDate(Status status, double raw);
    static OleDate fromRaw(std::int32_t status, double raw);
    // Invalid (raw 0) when a field is out of range (year 100-9999, the month's days, 0-23, 0-59).
    static OleDate fromDateTime(int year, int month, int day, int hour = 0, int minute = 0,
                                int second = 0);

    Status status() const { return m_status; }
    // The archived status (0 valid, 1 invalid, 2 null).
    std::int32_t statusCode() const { return m_status; }
    double raw() const { return m_date; }
    bool isValid() const { return m_status == Valid; }

    // Each returns -1 when the date is not valid.
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    // 1 to 366.
    int dayOfYear() const;

    friend bool operator==(const OleDate &a, const OleDate &b)
    {
        return a.m_status == b.m_status && a.m_date == b.m_date;
    }
    friend bool operator!=(const OleDate &a, const OleDate &b) { return !(a == b); }

private:
    struct Fields {
        int year, month, day, hour, minute, second, dayOfYear;
    };
    bool fields(Fields &out) const;

    Status m_status = Valid;
    double m_date = 0.0;
};
