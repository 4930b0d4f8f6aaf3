#pragma once

// Maximum-likelihood Weibull fits of dichotomous-choice answers: the probability of accepting
// bid x is S(x) = exp(-exp((ln x - m - z'b) / sigma)). BxrWeibull1 maximises in the defining
// formula's parameters (sigma, b, m); BxrWeibull2 (libs/BxrWeibull2/BxrWeibull2.h) in the
// linearised bid-coefficient form ln(-ln S) = beta ln x + z'd + a and maps back by the delta
// method. Both take and return the same parameters and reach the same maximum.
//
// Arguments as for BxrLogit (libs/BxrLogit/BxrLogit.h): progress-file path (UTF-8 bytes and
// length), name block (1200 bytes), data matrix (28 x 20001 cells), initial values (41),
// options (41), results (201). Only results is written.
//
// Data matrix, row r: columns 2 and 3 the bids, 4 to 6 flags. Column 4 = 1.0 (accepted, or
// yes-yes): S(column 2); column 5 = 1.0 (refused, or no-no): 1 - S(column 2); column 6 = 1.0
// (mixed): S(column 2) - S(column 3), column 2 the lower bid; a row with none of the three
// flags does not enter the fit. Columns 7 to 6 + K the attributes z, K = P - 1 less the
// constant. The bids a row uses must be positive (status 20 otherwise).
// Options: 0 number of parameters P; 1 the calculation scale, which divides the bid columns
// inside the fit only (without a constant term, which alone could absorb it, it is not used);
// 2 iteration limit; 3 1.0 when sigma is entered unsquared, 0.0 when squared: then the model's
// sigma is theta^2 and theta is what the initial value and the result hold; 4 constant term;
// 5 RhoMin; 6 DinvLim.
// Initial values: cell 0 sigma (or theta), cell 1 the constant m, cells 2 to 1 + K the
// coefficients b. A sigma that is not positive gives status 22.
//
// Results: 0 status; 1 iterations; 2 rows used; 3 log-likelihood; 4 AIC; from cell 5 the P
// estimates (sigma or theta, the coefficients, the constant m last), then their asymptotic t
// values, then their two-sided p values; m refers to the bids in the units passed. On a
// non-zero status only cell 0 is written. Nothing is thrown. Agrees with R's
// survreg(dist = "weibull"), whose intercept is m and whose scale is sigma.
extern "C" __attribute__((visibility("default"))) void
BxrWeibull1(const char *progressPath, int progressPathLength, const char *nameBlock,
            int nameBlockLength, const double *dataMatrix, const double *initialValues,
            const double *options, double *results);
