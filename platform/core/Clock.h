#pragma once

// The clock seam: the current local date and time, replaceable in tests.

struct LocalDateTime
{
    int year = 0;    // e.g. 2024
    int month = 0;   // 1 to 12
    int day = 0;     // 1 to 31
    int hour = 0;    // 0 to 23
    int minute = 0;  // 0 to 59
    int second = 0;  // 0 to 59 (60 on a leap second)
    int millisecond = 0;
    int dayOfWeek = 0;  // 0 Sunday to 6 Saturday
};

class Clock
{
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
};

// The installed clock; the system's local time when none is installed. Never null.
const Clock &currentClock();
// Installs `clock` (not owned; null restores the system clock) and returns the previous one
// (null when it was the system clock).
const Clock *installClock(const Clock *clock);
