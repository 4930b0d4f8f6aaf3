#pragma once

// Upper-tail probability of the chi-square distribution.
//
// statistic: the chi-square value (in); degreesOfFreedom: 1 or more (in);
// probability: P(X >= statistic) for X ~ chi-square(degreesOfFreedom) (out);
// status (out): 0 success, 1 degrees of freedom below 1, 2 statistic negative or NaN,
// 3 any other failure. On a non-zero status probability is left as it was.
// An infinite statistic gives probability 0. Nothing is thrown.
extern "C" __attribute__((visibility("default"))) void BxrChiSquare(const double *statistic,
                                                                    const int *degreesOfFreedom,
                                                                    double *probability,
                                                                    int *status);
