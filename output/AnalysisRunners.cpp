#include "output/AnalysisRunners.h"

#include "estimation/LeastSquares.h"
#include "estimation/Logistic.h"
#include "estimation/Logit.h"
#include "estimation/Tobit.h"
#include "estimation/Turnbull.h"
#include "estimation/Weibull.h"
#include "estimation/WtpFreeCard.h"
#include "reports/Average.h"
#include "reports/Correlation.h"
#include "reports/CrossTabulation.h"
#include "reports/Frequency.h"
#include "reports/Fundamental.h"

AnalysisRunners defaultAnalysisRunners()
{
    AnalysisRunners r;
    r.CalcFundamental = CalcFundamental;
    r.CalcAverage = CalcAverage;
    r.CalcCorrelation = CalcCorrelation;
    r.CalcFrequency = CalcFrequency;
    r.CalcCrossTabulation = CalcCrossTabulation;
    r.RunWtpFreeCard = RunWtpFreeCard;
    r.RunTurnbull = RunTurnbull;
    r.CalcOls = CalcOls;
    r.RunTobit = RunTobit;
    r.RunWeibull = RunWeibull;
    r.RunLogistic = RunLogistic;
    r.CalcLogit = CalcLogit;
    // Not in the program yet, so their commands stay disabled: CalcChi2Test, CalcPopRevise,
    // CalcPopTotal, RunTimeSeries, CompareDataSets, CreateResultReport.
    return r;
}
