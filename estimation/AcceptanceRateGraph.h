#pragma once

#include "output/GraphTemplate.h"

// What the acceptance-rate graphs of the logistic, Weibull and Turnbull estimates share: a
// 640 x 480 bitmap, the acceptance rate 0 to 1 up the y axis in tenths with grey grid lines
// across, the bid 0 to the largest bid along x in four steps with tick marks and half a step of
// room at the right end, on white.

constexpr int AcceptanceGraphWidth = 640;
constexpr int AcceptanceGraphHeight = 480;
constexpr int AcceptanceGraphXSteps = 4;

// The graph record for bids from 0 to xMaximum, drawn in font: everything but the x title and
// the legend.
BXRGRAPHINFO AcceptanceRateGraphInfo(double xMaximum, const Font &font);

// The pixel row of an acceptance rate p on the laid-out plot: origin y - trunc(p x plot height)
// (the y axis ends at 1.0). False when it is not finite or beyond the device's range.
[[nodiscard]] bool acceptanceRateRow(const GraphArea &area, double p, int &row);
