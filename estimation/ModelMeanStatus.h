#pragma once

#include <string>

// The statuses of the two mean libraries (mean results cell 0, truncated to an int) and the texts
// a runner shows for them. Code page 932.
enum ModelMeanStatus : int {
    ModelMeanOk = 0,
    ModelMeanGammaOverflow = 1, // the untruncated mean is infinite (Weibull: Gamma overflows)
    ModelMeanPastBound = 2,     // the untruncated mean is infinite
    ModelMeanNegativeSigma = 9,
    ModelMedianPastBound = 10,
    ModelMeanOddIntervals = 100,
    ModelMeanRangeReversed = 101,
    ModelMeanNegativeLower = 102,
};

// 1 "ガンマ関数において平均値が上限を超えました", 2 "平均値が上限を超えました", 9, 10, 100,
// 101 and 102 their texts; any other status (0 included) an empty text.
std::string ModelMeanStatusText(int status);

// The warning box with that text (the application's caption, warning icon).
void ShowModelMeanStatus(int status);
