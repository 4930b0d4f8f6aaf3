#pragma once

// Ordinary least squares on the shared data matrix.
//
// data (in, 560028 cells, never changed): 28 columns of 20001 cells, cell c * 20001 + r holds
// column c, row r (1-based); cell 0 holds the number of rows n (1 to 20000). Column 2 is the
// explained variable y; columns 3 to 2 + C hold the C parameters' columns, a column of 1.0 last
// when the model has a constant term.
// options (in, 6 cells): 0 the number of parameters C (1 to 25); 1 the calculation scale, a
// positive divisor of y; 2 the constant-term flag (non-zero: the last parameter column is the
// constant); 3 to 5 unused.
// results (out, 201 cells; cells not named stay as the caller left them):
//   0 status: 0 success; 1 explanatory variables too highly correlated (below); 2 bad input (n
//     not a whole number in 1..20000, C out of range, scale not positive, a value not finite);
//     3 no residual degrees of freedom (n <= C); 4 exact fit (residual norm within 64 machine
//     epsilons of the norm of y, so no t or F values); 5 any other failure. Only status 0 writes
//     cells 1 to 200.
//   1 number of rows used; 2 R^2 centred about the mean (constant term only);
//   3 adjusted R^2: 1 - (1 - R^2) (n - k) / (n - C), k = 1 with a constant and 0 without;
//   4 R^2 uncentred (no constant only); either R^2 is cell 5 / (cell 5 + cell 10), in 0..1;
//   5 regression sum of squares, never negative (with a constant the fitted values' squared
//   deviations from their mean, without it the sum of fitted^2),
//   6 its degrees of freedom (C - 1 with a constant, C without), 7 its mean square,
//   8 F = cell 7 / cell 12, 9 P(F(cell 6, cell 11) >= F) (with no regression degrees of
//   freedom cells 7 and 8 are 0 and cell 9 is 1); 10 residual sum of squares, 11 n - C,
//   12 residual mean square; 13 total sum of squares (centred with a constant, uncentred
//   without), 14 n - 1 with a constant, n without; 15 residual standard error;
//   16 log-likelihood of the normal model at the maximum-likelihood variance RSS / n,
//   -n/2 (log(2 pi RSS / n) + 1); 17 AIC = -2 log-likelihood + 2 (C + 1), the variance counted
//   as a parameter (as R's AIC for lm); 18 .. 17 + C coefficients in column order;
//   18 + C .. 17 + 2C their t values; 18 + 2C .. 17 + 3C two-sided p values from Student's t
//   with n - C degrees of freedom.
// Every figure is in the units of the data passed: y is divided by the scale for the fit and
// coefficients, sums of squares and the log-likelihood are brought back to the original units.
// Rank: the parameter columns are scaled to unit length and factorised by Householder QR with
// column pivoting; status 1 when a pivot falls below 1e-7 times the largest (the tolerance R's
// lm.fit uses), i.e. a column lies within that relative distance of the span of the others.
// Nothing is thrown.
extern "C" __attribute__((visibility("default"))) void
BxrLeastSquares(const double *data, const double *options, double *results);
