#include "estimation/WeibullEstimationParams.h"

#include "estimation/LastBid.h"

void SetWeibullDefaults(const CBXRCalc &dataSet, WeibullEstimationParams &record)
{
    record.technique = 1;
    record.constantInitialValue = 8.0;
    record.sigmaInitialValue = 2.0;
    record.iterationLimit = 500;
    record.lowerCut = 0.0;
    record.upperCut = GetLastBid(dataSet);
    record.simpsonIntervals = 25000;
    record.sigmaSquaredFlag = 0;
}
