#include "dataset/RequiredDrawCount.h"

#include <algorithm>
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
    // At most a millionth: a relative 1e-9 of ten billion would forgive ten whole draws.
    const double forgiven = std::min(std::fabs(quotient) * 1e-9, 1e-6);
    count = saturatingInt64(std::ceil(quotient - forgiven));
    return true;
}
