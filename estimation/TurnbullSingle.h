#pragma once

#include <vector>

// Distribution-free (Turnbull) estimate for single-bounded dichotomous-choice answers: one row per
// distinct bid, neighbouring rows pooled until the acceptance rate falls strictly, then the lower,
// middle and upper means with their standard deviations and the interval of bids holding the
// median. These functions work on values in memory only; the data-set readers are in
// TurnbullDataSet.h.

// One row of the per-bid table.
struct SHOWPRICEACCEPT
{
    double bid = 0.0;      // bid amount
    int presented = 0;     // usable records offered this bid
    int accepted = 0;      // how many of them accepted
    double rate = 0.0;     // accepted / presented
    double variance = 0.0; // rate x (1 - rate) / presented, the binomial variance of the rate
};

// One estimate: mean, standard deviation, confidence limits and the ends of the median interval.
struct TurnbullEstimate
{
    double mean = 0.0;
    double standardDeviation = 0.0;
    double lowerLimit = 0.0;
    double upperLimit = 0.0;
    double medianLower = 0.0;
    double medianUpper = 0.0;
};

enum TurnbullBoundsStatus : int {
    TurnbullBoundsOk = 0,
    // The table has no row: nothing could be estimated; the three estimates are all zero.
    TurnbullBoundsNoRow = 1,
};

// Adds one usable record to a table kept in strictly ascending order of bid (exact comparison):
// a new bid gets its own row. Rates are not updated; call finishBidAcceptanceTable afterwards.
void addBidAnswer(std::vector<SHOWPRICEACCEPT> &table, double bid, bool accepted);

// Computes every row's rate and variance term from its counts. Rows with no presentation get 0.
void finishBidAcceptanceTable(std::vector<SHOWPRICEACCEPT> &table);

// Pools neighbouring rows in place until the rate falls strictly from row to row. The first pair
// whose rate does not fall is merged into one row carrying the higher bid, and the scan restarts
// from the lowest pair.
void PoolBidAcceptanceTable(std::vector<SHOWPRICEACCEPT> &table);

// Binomial log-likelihood of the table; rows with a rate of exactly 0 or 1 add nothing to it.
// total receives the number of presentations over every row.
void CalcBidTableLogLikelihood(const std::vector<SHOWPRICEACCEPT> &table, double &logLikelihood,
                               int &total);

// Normal quantile of a confidence-level index: 0, 1, 2 give 90, 95, 99 percent; any other index 0.
double turnbullQuantile(int confidenceIndex);

// Lower, middle and upper means of the pooled table with standard deviations and confidence limits
// (mean -/+ z x sd, z from turnbullQuantile). The mass below the lowest bid counts as zero. The
// median fields are left at zero. An empty table gives TurnbullBoundsNoRow and all zeros.
[[nodiscard]] TurnbullBoundsStatus CalcTurnbullBounds(const std::vector<SHOWPRICEACCEPT> &table,
                                                      TurnbullEstimate &upper,
                                                      TurnbullEstimate &middle,
                                                      TurnbullEstimate &lower, int confidenceIndex);

// Finds the bids around a rate of one half on the pooled table and writes them into the median
// fields of estimate. Returns 0 for an interval, 1 when no rate falls to one half (the upper end is
// then 0), 2 when a bid has a rate of exactly one half (both ends are that bid). An empty table
// gives 1 with both ends 0.
int FindMedianInterval(const std::vector<SHOWPRICEACCEPT> &table, TurnbullEstimate &estimate);
