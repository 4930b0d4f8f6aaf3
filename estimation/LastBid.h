#pragma once

class CBXRCalc;

// The largest bid the data set's answer format presents: for single-bounded data its bids, for
// double-bounded data the first bids and both lists of second bids. A missing bid (-1), any other
// negative or non-finite amount and every other format count as none; 0 when there is none.
// It is the default upper cut of the logistic and Weibull integrations and the x range of their
// graphs. (The last entry of the second bids after acceptance would often be a missing
// follow-up's -1, and the lists need not ascend.)
double GetLastBid(const CBXRCalc &dataSet);
// Whether the value equals GetLastBid exactly.
bool IsLastBid(const CBXRCalc &dataSet, double value);
