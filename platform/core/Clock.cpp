#include "platform/core/Clock.h"

#include <ctime>

namespace {

class SystemClock : public Clock
{
public:
    LocalDateTime now() const override
    {
        timespec ts{};
        ::clock_gettime(CLOCK_REALTIME, &ts);
        std::tm tm{};
        ::localtime_r(&ts.tv_sec, &tm);
        LocalDateTime t;
        t.year = tm.tm_year + 1900;
        t.month = tm.tm_mon + 1;
        t.day = tm.tm_mday;
        t.hour = tm.tm_hour;
        t.minute = tm.tm_min;
        t.second = tm.tm_sec;
        t.millisecond = static_cast<int>(ts.tv_nsec / 1000000);
        t.dayOfWeek = tm.tm_wday;
        return t;
    }
};

const SystemClock g_system;
const Clock *g_installed = nullptr;

} // namespace

const Clock &currentClock()
{
    return g_installed != nullptr ? *g_installed : g_system;
}

const Clock *installClock(const Clock *clock)
{
    const Clock *previous = g_installed;
    g_installed = clock;
    return previous;
}
