#pragma once

#include "estimation/TurnbullBidTable.h"
#include "estimation/TurnbullEngine.h"
#include "estimation/TurnbullOptions.h"
#include "estimation/TurnbullSingle.h"

#include <array>
#include <vector>

class CBXRCalc;
class CBXROutput;

// The result sheets of the Turnbull estimate, written after the estimate succeeded.

// What the single-bounded sheet shows: the raw and the pooled per-bid tables, the fit and the
// three estimates (middle and upper carry the median ends of the lower one).
struct SingleBoundedTurnbull
{
    std::vector<SHOWPRICEACCEPT> raw;
    std::vector<SHOWPRICEACCEPT> pooled;
    int bidDecimals = 0;
    double logLikelihood = 0.0;
    int total = 0; // presentations over every row
    double aic = 0.0;
    TurnbullEstimate lower;
    TurnbullEstimate middle;
    TurnbullEstimate upper;
    int medianKind = 0;
};

// One mean step of the double-bounded engine.
struct DoubleBoundedMean
{
    std::array<TurnbullConfidenceRow, 3> rows{};
    TurnbullMedian median;
    double standardDeviation = 0.0;
};

// What the double-bounded sheet shows besides the engine's state (the remaining bids and the
// cumulative distribution): the bid table, the counts and the wanted means.
struct DoubleBoundedTurnbull
{
    std::vector<WtpSummaryUnit> table;
    int bidDecimals = 0;
    int collected = 0; // records usable for both presentations
    int used = 0;      // records used by the engine's last update
    double logLikelihood = 0.0;
    double aic = 0.0;
    DoubleBoundedMean lower;
    DoubleBoundedMean middle;
    DoubleBoundedMean upper;
};

void WriteSingleBoundedTurnbullSheet(const CBXRCalc &calc, CBXROutput &output,
                                     const TurnbullOptions &options,
                                     const SingleBoundedTurnbull &result);

void WriteDoubleBoundedTurnbullSheet(const CBXRCalc &calc, CBXROutput &output,
                                     const TurnbullOptions &options, const TurnbullEngine &engine,
                                     const DoubleBoundedTurnbull &result);
