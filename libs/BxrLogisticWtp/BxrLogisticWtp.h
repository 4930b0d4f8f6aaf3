#pragma once

// Mean, median and truncated mean WTP of a fitted logistic acceptance curve
// P(x) = 1 / (1 + exp(-(c + b x))), or with ln x in place of x.
//
// request (6 cells, read only): 0 the bid coefficient b, 1 the constant c, 2 the upper cut U,
// 3 the lower cut L, 4 the number of Simpson intervals N, 5 1.0 when the bid entered as its
// natural logarithm, 0.0 otherwise. The cuts are in the bid's own units.
// results (4 cells): 0 status, 1 mean, 2 median, 3 truncated mean.
// - mean: the integral of P over [0, inf): log(1 + exp(c)) / (-b); with the logarithm the
//   log-logistic mean exp(c / B) (pi / B) / sin(pi / B) for B = -b > 1, infinite for B <= 1;
// - median: the bid where P = 0.5: -c / b, or exp(-c / b);
// - truncated mean: the integral of P from L to U by Simpson's rule with N intervals.
// Statuses, checked in this order: 100 N odd or not a positive whole number; 101 L > U or a
// cut not finite; 102 L < 0; 9 b >= 0 (no falling curve: sigma = -1/b not positive); 10 the
// median is not finite; 2 the mean is infinite (cell 1 then holds +infinity). Cells 1 to 3
// are written with statuses 0 and 2 only. Nothing is thrown.
extern "C" __attribute__((visibility("default"))) void BxrLogisticWtp(const double *request,
                                                                      double *results);
