#pragma once

// Maximum-likelihood tobit fit: y* = x'b + c + e, e ~ N(0, sigma^2), observed y = max(y*, 0);
// a row with y <= 0 counts as censored at 0 from below.
//
// Arguments as for BxrLogit (libs/BxrLogit/BxrLogit.h): progress-file path (UTF-8 bytes and
// length), name block (1200 bytes), data matrix (28 x 20001 cells), initial values (41),
// options (41), results (201). Only results is written.
//
// Data matrix: column 2 the explained variable y, columns 3 to 2 + K the explanatory
// variables, K = P - 1 less the constant. Every row 1 to n is used; a y that is not a
// finite number gives status 20.
// Options: 0 number of parameters P (sigma, K coefficients, the constant when cell 4 is 1.0);
// 1 the calculation scale, which divides y inside the fit only; 2 iteration limit; 3 1.0 when
// sigma is entered unsquared, 0.0 when squared: then the model's sigma is theta^2 and theta is
// what the initial value and the result hold; 4 constant term; 5 RhoMin; 6 DinvLim.
// Initial values: cell 0 sigma (or theta), cell 1 the constant, cells 2 to 1 + K the
// coefficients. A sigma that is not positive gives status 22.
//
// Results: 0 status; 1 iterations; 2 rows used; 3 log-likelihood (of y in the units passed);
// 4 AIC; from cell 5 the P estimates (sigma or theta, the coefficients, the constant last),
// then their asymptotic t values, then their two-sided p values, all in the units of y passed.
// On a non-zero status only cell 0 is written. Nothing is thrown.
//
// The fit works in Olsen's parametrisation (1/sigma, b/sigma), in which the log-likelihood is
// concave, and maps back with the delta method; it agrees with R's AER::tobit.
extern "C" __attribute__((visibility("default"))) void
BxrTobit(const char *progressPath, int progressPathLength, const char *nameBlock,
         int nameBlockLength, const double *dataMatrix, const double *initialValues,
         const double *options, double *results);
