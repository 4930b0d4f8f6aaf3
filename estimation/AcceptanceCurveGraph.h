#pragma once

#include "output/GraphTemplate.h"

class CBXROutput;
struct LogisticEstimationParams;
struct WeibullEstimationParams;

// The fitted acceptance curve of a logistic or Weibull WTP estimation: the probability that a
// respondent accepts bid x, sampled from 0 to the x maximum X in steps of d (callers pass
// X / 200) and drawn as straight segments in blue, 2 pixels, over the acceptance-rate frame.
//   logistic: P(x) = 1 / (1 + exp(-(c + b x))), with ln x for x when settings.logFlag is not 0;
//   Weibull:  P(x) = exp(-exp((ln x - m) / s)), s = sigma, or sigma squared when
//             settings.sigmaSquaredFlag is not 0.
// Where ln x is taken the first point's height is P(1e-20), drawn at the column of x = 0.
// Nothing is drawn when an estimate is not finite, when X is not a positive finite number or
// when x + d does not pass x (d of 0, as X / 200 for a tiny X, negative or not a number); a
// segment with an end that does not map to a pixel (P not a number) is left out.

// Adds the 640 x 480 graph "支払意思額の受諾率曲線(ロジスティック回帰)" to output and draws
// frame, grid, labels and curve; bidCoefficient b and constant c are the fit's estimates. When the
// output makes no bitmap nothing happens.
void DrawAcceptanceCurveGraph(CBXROutput &output, const LogisticEstimationParams &settings,
                              double bidCoefficient, double constant, double xMaximum, double step);
// The same for the Weibull fit, "支払意思額の受諾率曲線(ワイブル回帰)": sigma s and constant m.
void DrawAcceptanceCurveGraph(CBXROutput &output, const WeibullEstimationParams &settings,
                              double sigma, double constant, double xMaximum, double step);

// The curve alone, on a graph that CGraphTemplate laid out from info (area). The curve's pen
// stays selected in dc.
void DrawAcceptanceCurve(DrawingContext &dc, const LogisticEstimationParams &settings,
                         const BXRGRAPHINFO &info, const GraphArea &area, double bidCoefficient,
                         double constant, double xMaximum, double step);
void DrawAcceptanceCurve(DrawingContext &dc, const WeibullEstimationParams &settings,
                         const BXRGRAPHINFO &info, const GraphArea &area, double sigma,
                         double constant, double xMaximum, double step);
