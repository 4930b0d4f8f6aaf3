#include "reports/SignificanceLevel.h"

#include <cmath>

double SignificanceLevelOfIndex(int index, double otherwise)
{
    switch (index) {
    case 0:
        return 0.01;
    case 1:
        return 0.05;
    case 2:
        return 0.1;
    default:
        return otherwise;
    }
}

int SignificancePercent(double level)
{
    // 0.01 x 100 is 1.0000000000000002 and 0.1 x 100 is 10.000000000000002: the integer part
    // is what a cast gives.
    const double percent = level * 100.0;
    return std::isfinite(percent) ? static_cast<int>(percent) : 0;
}
