#include "dataset/RequiredDrawCount.h"

#include <cmath>
#include <limits>

std::int64_t saturatingInt64(double value)
{
    if (std::isnan(value))
        return 0;
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double Limit = 9223372036854775808.0;
    if (value >= Limit)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -Limit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

bool requiredDrawCount(double requiredResponses, double ratePercent, std::int64_t &count)
{
    count = 0;
    if (!(ratePercent > 0.0))
        return false;
    const double quotient = requiredResponses * 100.0 / ratePercent;
    if (!std::isfinite(quotient)) {
        count = saturatingInt64(quotient);
        return true;
    }
    count = saturatingInt64(std::ceil(quotient - std::fabs(quotient) * 1e-9));
    return true;
}
