#include "output/AnalysisRunners.h"

#include "estimation/LeastSquares.h"
#include "estimation/Logistic.h"
#include "estimation/Logit.h"
#include "estimation/Tobit.h"
#include "estimation/Turnbull.h"
#include "estimation/Weibull.h"
#include "estimation/WtpFreeCard.h"
#include "reports/Average.h"
#include "reports/Chi2Test.h"
#include "reports/CompareDataSets.h"
#include "reports/Correlation.h"
#include "reports/CrossTabulation.h"
#include "reports/Frequency.h"
#include "reports/Fundamental.h"
#include "reports/PopRevise.h"
#include "reports/PopTotal.h"
#include "reports/ResultReport.h"
#include "reports/TimeSeries.h"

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
    r.CalcChi2Test = CalcChi2Test;
    r.CalcPopRevise = CalcPopRevise;
    r.CalcPopTotal = CalcPopTotal;
    r.RunTimeSeries = RunTimeSeries;
    r.CompareDataSets = CompareDataSets;
    r.CreateResultReport = CreateResultReport;
    return r;
}
