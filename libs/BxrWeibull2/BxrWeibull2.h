#pragma once

// The Weibull fit in the linearised bid-coefficient form: same arguments, data, options and
// results as BxrWeibull1 (libs/BxrWeibull1/BxrWeibull1.h).
extern "C" __attribute__((visibility("default"))) void
BxrWeibull2(const char *progressPath, int progressPathLength, const char *nameBlock,
            int nameBlockLength, const double *dataMatrix, const double *initialValues,
            const double *options, double *results);
