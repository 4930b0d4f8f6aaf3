#include "libs/BxrWeibull1/BxrWeibull1.h"

#include "libs/common/FitEntry.h"
#include "libs/common/WeibullFit.h"

void BxrWeibull1(const char *progressPath, int progressPathLength, const char *nameBlock,
                 int nameBlockLength, const double *dataMatrix, const double *initialValues,
                 const double *options, double *results)
{
    fitWeibull({progressPath, progressPathLength, nameBlock, nameBlockLength, dataMatrix,
                initialValues, options, results},
               WeibullForm::Definition);
}
