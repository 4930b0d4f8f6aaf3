#pragma once

#include <cstdint>

// The record the Turnbull dialog's OK passes to EstimateTurnbull: which means to print and the
// confidence level. Default-constructed it is the automatic report's preset {1, 0, 0, 1}: the
// lower mean at 95 percent.
struct TurnbullOptions
{
    std::int32_t lowerMeanFlag = 1;
    std::int32_t middleMeanFlag = 0;
    std::int32_t upperMeanFlag = 0;
    std::int32_t confidenceIndex = 1; // 0, 1, 2 for 90, 95, 99 percent
};

using TurnbullMeanOptions = TurnbullOptions;
