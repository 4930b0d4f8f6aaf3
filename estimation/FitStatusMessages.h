#pragma once

#include <string>

// The texts a runner shows for the status of a maximum-likelihood fit (logit, tobit, Weibull):
// results cell 0 truncated to an int. Code page 932.

// 10 "途中経過ファイルの作成に失敗しました", 20 to 25 the fits' failures; any other status
// (0 included) an empty text.
std::string MaximumLikelihoodStatusText(int status);

// The warning box with that text (the application's caption, warning icon).
void ShowMaximumLikelihoodStatus(int status);
