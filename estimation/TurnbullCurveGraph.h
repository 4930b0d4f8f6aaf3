#pragma once

#include <string>
#include <vector>

#include "output/GraphTemplate.h"

class CBXROutput;

// The acceptance curve of a Turnbull estimate: the acceptance rate against the bid as a lower
// step curve (falling at the lower bid of each interval), a straight-line middle curve and an
// upper step curve (falling at the upper bid), each drawn only when its flag is not 0.

// Pens of the three curves: solid, 2 pixels; blue, amber and red.
constexpr Pen TurnbullLowerPen{PS_SOLID, 2, RGB(0, 0, 255)};
constexpr Pen TurnbullMiddlePen{PS_SOLID, 2, RGB(255, 207, 0)};
constexpr Pen TurnbullUpperPen{PS_SOLID, 2, RGB(255, 0, 0)};

// Adds the 640 x 480 graph "支払意思額の受諾率曲線（ターンブル法）" to output and draws it: the
// frame, grid and labels for bids from 0 to the largest of 0 and all bids, the x title
// "(" + bidUnit + ")", a legend of the curves asked for (upper, middle, lower) and the curves.
// bids (ascending) and values (acceptance rates, the same count; extra entries of the longer are
// ignored) come from the estimate; bidUnit is code page 932. When the output makes no bitmap
// nothing is drawn; with a largest bid of 0 only frame, grid, labels and legend are drawn.
void DrawTurnbullCurveGraph(CBXROutput &output, const std::vector<double> &bids,
                            const std::vector<double> &values, const std::string &bidUnit,
                            int lower, int middle, int upper);

// The curves alone, on a graph that CGraphTemplate laid out from info (area). They start at
// (0, 1) and end with a vertical line from the last value down to 0 at the last bid. A segment
// with a point that maps outside the device's range (a value that is not finite) is left out;
// nothing is drawn when info.xMaximum is not a positive finite number. The last pen used stays
// selected in dc.
void DrawTurnbullCurves(DrawingContext &dc, const BXRGRAPHINFO &info, const GraphArea &area,
                        const std::vector<double> &bids, const std::vector<double> &values,
                        int lower, int middle, int upper, const Pen &lowerPen, const Pen &middlePen,
                        const Pen &upperPen);
