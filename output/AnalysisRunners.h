#pragma once

#include <functional>

class CBXRCalc;
class CBXROutput;
class OutputSink;

// The analysis runners the output view's statistics commands call, as replaceable callables:
// the program binds the real runners (defaultAnalysisRunners), tests bind recording ones. Each
// takes the document's data set and an empty output, then the further arguments the command
// passes: a mode (0: the runner shows its dialog), for the Weibull and logistic runners first 1
// for the WTP estimation or 0 for the regression on attributes, and null for "no previous
// estimate". An empty callable is a runner the program does not have; its command is disabled.
struct AnalysisRunners
{
    using Moded = std::function<void(CBXRCalc &, CBXROutput &, int mode)>;
    using Plain = std::function<void(CBXRCalc &, CBXROutput &)>;
    // Returns 1 when a result was written, 0 otherwise; out receives the estimate when given.
    using Estimate = std::function<int(CBXRCalc &, CBXROutput &, int mode, double *out)>;
    using Model = std::function<int(CBXRCalc &, CBXROutput &, int wtp, int mode, double *out)>;
    using Population = std::function<void(CBXRCalc &, CBXROutput &, int mode, double *previous)>;
    // Returns 0 when the comparison found bad input in the second data set.
    using Compare = std::function<int(CBXRCalc &, CBXROutput &, CBXROutput *second, int kind)>;
    // Runs the chosen analyses and shows each output through the sink itself.
    using Report = std::function<void(OutputSink &, CBXRCalc &)>;

    Moded CalcFundamental;
    Moded CalcAverage;
    Plain CalcCorrelation;
    Moded CalcFrequency;
    Plain CalcCrossTabulation;
    Plain CalcChi2Test;
    Estimate RunWtpFreeCard;
    Estimate RunTurnbull;
    Model RunWeibull;
    Model RunLogistic;
    Plain CalcOls;
    Plain RunTobit;
    Plain CalcLogit;
    Plain CalcPopRevise;
    Population CalcPopTotal;
    Population RunTimeSeries;
    Compare CompareDataSets;
    Report CreateResultReport;
};

// The runners of the program, bound to the analysis functions it has.
AnalysisRunners defaultAnalysisRunners();
