#pragma once

#include <cstdint>

// The required draw count (必要抽出数): required responses × 100 ÷ expected response rate (in
// percent), rounded up. False, with count 0, while the rate is not above 0 (the count is then
// shown empty). The rounding up forgives a relative excess of 1e-9 (at most 1e-6), so that 7 responses at 0.7 %
// give 1000 and not 1001 because of the binary form of 0.7. The count saturates at the int64
// range.
bool requiredDrawCount(double requiredResponses, double ratePercent, std::int64_t &count);

// Truncates toward zero, saturating at the int64 range; NaN gives 0.
std::int64_t saturatingInt64(double value);
