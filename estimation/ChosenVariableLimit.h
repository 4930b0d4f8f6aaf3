#pragma once

#include <cstddef>

// The estimation dialogs' limits on the number of chosen variables. Each returns true, showing
// nothing, when `count` is at most `limit`; otherwise it shows the warning with the limit as its
// number and returns false (the dialog stays open).

// "選択可能な属性は%d種類までです。" (logistic regression 25 or 23, Weibull 21, least squares and
// tobit 24).
bool CheckChosenVariableLimit(std::size_t count, int limit);
// "選択可能な属性は各効用項の合計で%d種類までです。" (the logit model's three lists, 25).
bool CheckLogitTermLimit(std::size_t count, int limit);
