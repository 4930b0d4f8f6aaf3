#pragma once

// Maximum-likelihood logit fit: P(accept at row i) = 1 / (1 + exp(-(c + b'x_i))).
//
// Arguments (each by address; the two texts followed by their length in bytes):
// progressPath: UTF-8 path of the progress file to create or replace (CP932 text, CR LF);
// nameBlock: 1200 bytes, 30 per parameter name in result order, used to label the progress
// file; dataMatrix: 28 columns x 20001 cells, cell c * 20001 + r, cell 0 the row count;
// initialValues, options: 41 cells; results: 201 cells. Only results is written.
//
// Options: 0 number of parameters P; 1 calculation scale (see below); 2 iteration limit;
// 4 constant term 1.0 / 0.0; 5 RhoMin (convergence: Newton decrement); 6 DinvLim (pivot limit
// of the inverse); 7 the row coding, 0.0 binary rows, 1.0 interval rows; 8 the caller,
// 2.0 the logit model, 1.0 the logistic model (it changes only the progress file's title).
//
// Binary rows (cell 7 = 0.0): column 2 the answer, 1.0 accepted, 2.0 refused, any other value
// an unusable row that does not enter the fit; columns 3 to 2 + K the explanatory variables,
// K = P less the constant. Initial values: cell 0 unused, cell 1 the constant, cells 2 to 1 + K
// the coefficients. The scale divides column 3 inside the fit only.
//
// Interval rows (cell 7 = 1.0), the double-bounded logistic model: column 2 the answer pair,
// 1.0 yes-yes (P = S(column 3)), 2.0 no-no (1 - S(column 3)), 3.0 mixed (S(column 3) -
// S(column 4), column 3 the lower bid), any other value unusable; columns 5 to 3 + P less the
// constant the attributes. The index is c + b x + attributes. Initial values: cell 0 the bid
// coefficient b, cell 1 the constant, cells 2 onwards the attributes. The scale divides
// columns 3 and 4 inside the fit only.
//
// Results: 0 status (0, 10, 20 to 25, see libs/common/FitStatus.h); 1 iterations; 2 rows used;
// 3 log-likelihood; 4 AIC = -2 LL + 2P; for binary rows 5 the hit rate (share of used rows whose
// answer agrees with P >= 0.5), 6 the likelihood ratio index 1 - LL / LL0 against the
// constant-only model, 7 its adjusted form 1 - (LL - P) / LL0; from cell 8 the P estimates
// (binary rows: the coefficients, the constant last; interval rows: b, the attributes, the
// constant last), then their asymptotic t values, then their two-sided p values. Estimates,
// log-likelihood and AIC are in the units of the data passed, whatever the scale. Without a
// constant there is no constant parameter. Status 25 also for malformed options (P outside 1 to
// 40, explanatory columns beyond column 27, cell 7 neither 0.0 nor 1.0) and fewer usable rows
// than parameters. On a non-zero status only cell 0 is written. Nothing is thrown.
extern "C" __attribute__((visibility("default"))) void
BxrLogit(const char *progressPath, int progressPathLength, const char *nameBlock,
         int nameBlockLength, const double *dataMatrix, const double *initialValues,
         const double *options, double *results);
