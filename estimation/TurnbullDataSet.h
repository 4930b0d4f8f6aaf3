#pragma once

#include "estimation/TurnbullSingle.h"

#include <vector>

class CBXRCalc;

// Readers of the single-bounded Turnbull estimate on the data set: the first presentation's bid
// and response attributes.

// Fills table (empty on entry) with one row per distinct bid of the records usable for both the
// bid and the response, in ascending order of bid, rates computed. bidDecimals receives the
// largest count of decimals among the collected bids. A data set without the two attributes gives
// an empty table and 0 decimals.
void BuildBidAcceptanceTable(const CBXRCalc &calc, std::vector<SHOWPRICEACCEPT> &table,
                             int &bidDecimals);

// Number of distinct usable first-presentation bid values over every record, the response not
// considered; values equal to a set input code of the answer format (no answer, don't know, the
// two note codes) are not counted. 0 without the bid attribute.
int CountDistinctBids(const CBXRCalc &calc);
