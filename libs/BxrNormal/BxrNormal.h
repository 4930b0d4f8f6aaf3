#pragma once

// Two-sided tail probability of the standard normal distribution.
//
// value (in): a test statistic; its sign does not matter.
// probability (out): 2 (1 - Phi(|value|)), computed with the upper-tail complement so that it
// stays accurate (no cancellation) for large |value|; 0 for an infinite value. A NaN value gives
// probability 1 (no evidence against the hypothesis), never NaN. Nothing is thrown.
// Callers compare the probability directly with the significance level.
extern "C" __attribute__((visibility("default"))) void BxrNormal(const double *value,
                                                                 double *probability);
