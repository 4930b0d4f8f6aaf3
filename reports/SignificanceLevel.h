#pragma once

// The significance lists of the test dialogs hold "1", "5", "10" (percent): index 0, 1, 2 gives
// 0.01, 0.05 or 0.1, any other index `otherwise` (the dialogs differ in what they return then).
double SignificanceLevelOfIndex(int index, double otherwise);

// The percent a conclusion line names: the integer part of level x 100 (1, 5 or 10).
int SignificancePercent(double level);
