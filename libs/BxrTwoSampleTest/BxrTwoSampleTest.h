#pragma once

// Tests of the difference of the means and of the variances of two independent samples.
//
// path, pathLength (in): the progress file, as the file system's bytes (UTF-8) and their count,
// the count passed by address; a count of 0 (or a null path) writes no file. The file is
// code-page-932 text with CR LF line ends, created or replaced.
// first, second (in, 40002 cells each, never changed): cell 0 the count n (0 to 20000), the
// values in cells 20002 to 20001 + n.
// results (out): exactly cells 0 to 17 are written, every one a finite number:
//   0 status: 0 success, 2 bad input (a count not a whole number in 0..20000 or a value not
//     finite; every test is then left undefined), 10 the progress file could not be written
//     (the other cells are valid);
//   1, 2 the means (0 for an empty sample); 3, 4 the unbiased variances (0 below two values);
//   5 the number of the four tests left undefined (below);
//   6 z = (mean1 - mean2) / sqrt(var1 / n1 + var2 / n2), 7 its two-sided normal p value;
//   8 the pooled-variance t value, 9 its degrees of freedom n1 + n2 - 2, 10 two-sided p;
//   11 Welch's t value (the standard error of the z test), 12 its Welch-Satterthwaite degrees
//     of freedom (a/n1 + b/n2)^2 / ((a/n1)^2 / (n1 - 1) + (b/n2)^2 / (n2 - 1)), 13 two-sided p;
//   14 var1 / var2, 15 n1 - 1, 16 n2 - 1, 17 two-sided p, 2 min(F cdf, 1 - F cdf)
//     (as R's var.test).
// A test is undefined when a sample is too small for it (the z, Welch and variance-ratio tests
// need two values in each sample, the pooled test three values in all) or its standard error
// or divisor is 0; it then gets statistic 0, p value 1 and degrees of freedom 0 (the
// variance-ratio and pooled counts are still n - 1 and n1 + n2 - 2 where those are positive).
// Nothing is thrown.
extern "C" __attribute__((visibility("default"))) void
BxrTwoSampleTest(const char *path, const int *pathLength, const double *first, const double *second,
                 double *results);
