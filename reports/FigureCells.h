#pragma once

#include <cstdint>
#include <string>

class CBXROutput;

// Cells and texts the population-figure and comparison sheets share. Texts are code page 932.
// Nothing that is not finite reaches a cell: such a value leaves its cell out.

// The normal quantile of a confidence list index (0, 1, 2 for 90, 95, 99 percent): 1.64485,
// 1.95996, 2.57583; 0 for any other index.
double ConfidenceQuantile(int index);
// "90", "95", "99" for the index 0, 1, 2; empty for any other index.
std::string ConfidenceLevelText(int index);

// value as FormatNumber(value, -1) writes it, in a text cell (a text that reads as a number
// becomes a number cell); no cell when the value is not finite.
void AddNumberTextCell(CBXROutput &output, int col, int row, double value, int alignment = 0);

// "(lower, upper)", each bound rounded by RoundWithFormat with decimals and written by
// FormatNumber(bound, -1); empty when a bound is not finite.
std::string IntervalText(double lower, double upper, int decimals);

// The rows of a chi-square test from row r: a border over columns 2 to 3, "カイ二乗値" with the
// statistic ("0.00"), "自由度" with the degrees of freedom (an integer cell; a number beyond int
// as a number cell), "ｐ値" with p ("0.00"), a border; r is left on the row after it.
void WriteChiSquareRows(CBXROutput &output, int &r, double statistic, std::int64_t degrees,
                        double p);

// The texts of an aggregate block (population totals, time series), code page 932.
struct AggregateTexts
{
    std::string deviationLabel;
    std::string totalLabel;
    std::string intervalNote;
    std::string closingNote;
};
// The results of an aggregate from row r, the border above them in that row: the deviation S
// (when there is one) and the total T in column 5 rounded with decimals (RoundWithFormat), the
// interval T -/+ z S under them right-aligned, a border, "単位：円", the interval note (with a
// deviation) and the closing note.
void WriteAggregateRows(CBXROutput &output, int r, double total, double totalDeviation,
                        bool withDeviation, double z, int decimals, const AggregateTexts &texts);
