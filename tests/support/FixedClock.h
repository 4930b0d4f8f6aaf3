#pragma once

#include "platform/core/Clock.h"

// A clock that always answers the time it was given. Installs itself on construction and
// restores the previous clock on destruction.
class FixedClock : public Clock
{
public:
    explicit FixedClock(const LocalDateTime &time);
    FixedClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    ~FixedClock() override;
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;

    void set(const LocalDateTime &time) { m_time = time; }
    LocalDateTime now() const override { return m_time; }

private:
    LocalDateTime m_time;
    const Clock *m_previous;
};
