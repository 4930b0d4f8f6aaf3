#pragma once

#include <cstdint>
#include <vector>

class CBXRCalc;

// The bids and per-bid counts of double-bounded dichotomous-choice data, for the Turnbull
// engine and its report.

// One row of the double-bounded bid table. A rate is accepted / offered of its counts, 0 when
// nothing was offered.
struct WtpSummaryUnit
{
    double bid = 0.0;
    int firstPresented = 0;  // records whose first bid is this bid
    int secondPresented = 0; // records whose second bid is this bid
    int firstAccepted = 0;
    int secondAccepted = 0;
    int offeredAfterAcceptance = 0; // second presentations of this bid after an accepted first
    int offeredAfterRefusal = 0;    // ... after a first bid not accepted
    int acceptedAfterAcceptance = 0;
    int acceptedAfterRefusal = 0;
    double firstRate = 0.0;
    double secondRate = 0.0;
    double rateAfterAcceptance = 0.0;
    double rateAfterRefusal = 0.0;
};

// Inserts each value of `second`, in order, into the ascending list `list`: the list is scanned
// from its last element down, a value equal to an element is skipped, otherwise it goes right
// after the first element smaller than it, or at the front when none is.
void MergeSortedUnique(std::vector<double> &list, const std::vector<double> &second);

// The engine's bid list: 0.0, then the first bids in ascending order, then the second bids after
// acceptance and after refusal merged in (MergeSortedUnique). Missing amounts (negative; the
// format keeps -1 for a missing second bid), values that are not finite and repeats never enter,
// so the list is 0.0 followed by strictly ascending bids. Empty for data that are not
// double-bounded.
std::vector<double> BuildTurnbullBidList(const CBXRCalc &calc);

// The index of the row whose bid equals value exactly; -1 when none.
int FindBidRow(const std::vector<WtpSummaryUnit> &table, double value);

// One row per element of bids after the leading 0.0, in order, counted over the collected
// records: columns holds the first bid, first response, second bid and second response of each
// record (parallel arrays). A record whose bid has no row is skipped. Responses are read as
// acceptances of presentation 1 and 2 (CBXRCalc::IsAcceptResponse); anything else counts as not
// accepted.
void BuildDoubleBoundedBidTable(const CBXRCalc &calc, const std::vector<double> &bids,
                                const std::vector<std::vector<double>> &columns,
                                std::vector<WtpSummaryUnit> &table);

// The engine's answer lists (kind, lower value, upper value; TurnbullEngine.h) from the same
// collected records, in record order: both accepted gives kind 1 on the second bid, both refused
// kind 2 on the second bid, one of each kind 3 between the smaller and the larger bid. A record
// with another pattern of responses, or with a missing (negative) bid, is left out: the engine
// would count it at bid 0. Returns the number of answers.
int BuildTurnbullAnswers(const CBXRCalc &calc, const std::vector<std::vector<double>> &columns,
                         std::vector<std::uint32_t> &kinds, std::vector<double> &lower,
                         std::vector<double> &upper);
