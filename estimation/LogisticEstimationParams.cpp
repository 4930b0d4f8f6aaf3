/*
 * Starts from a freshly constructed record so that no earlier value or array entry survives, then
 * sets constants; the upper cut alone comes from the data set.
 */
#include "estimation/LogisticEstimationParams.h"

#include "estimation/LastBid.h"

void SetLogisticDefaults(const CBXRCalc &dataSet, LogisticEstimationParams &record)
{
    record = LogisticEstimationParams();
    record.constantInitialValue = 2.0;
    record.bidInitialValue = -0.001;
    record.bidScale = 1.0;
    record.iterationLimit = 500;
    record.lowerCut = 0.0;
    record.upperCut = GetLastBid(dataSet);
    record.simpsonIntervals = 25000;
    record.singleBoundedFlag = 0;
    record.logFlag = 0;
    record.constantFlag = 1;
}
