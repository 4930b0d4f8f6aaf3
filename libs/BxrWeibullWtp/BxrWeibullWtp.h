#pragma once

// Mean, median and truncated mean WTP of a fitted Weibull acceptance curve
// S(x) = exp(-exp((ln x - m) / s)).
//
// request (6 cells, read only): 0 the model's sigma s (the square of the estimate when sigma
// was entered squared: the caller passes the value the curve uses), 1 the constant m, 2 the
// upper cut U, 3 the lower cut L, 4 the number of Simpson intervals N, 5 unused (0).
// results (6 cells; cells 4 and 5 are not written): 0 status, 1 mean exp(m) Gamma(1 + s),
// 2 median exp(m) (ln 2)^s, 3 truncated mean: the integral of S from L to U by Simpson's rule
// with N intervals (S(0) = 1).
// Statuses, checked in this order: 100 N odd or not a positive whole number; 101 L > U or a
// cut not finite; 102 L < 0; 9 s not positive; 10 the median is not finite; 1 Gamma(1 + s)
// overflows; 2 the mean overflows. Cells 1 to 3 are written with statuses 0, 1 and 2 (the mean
// then +infinity). Nothing is thrown.
extern "C" __attribute__((visibility("default"))) void BxrWeibullWtp(const double *request,
                                                                     double *results);
