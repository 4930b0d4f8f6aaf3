#pragma once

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
