#pragma once

#include "platform/core/DrawingContext.h"

#include <string>
#include <vector>

class CBXROutput;
class GraphArea;

// The comparison graph of the goodness-of-fit test: two horizontal bars over a 0 to 100 % axis,
// the population statistic's shares in the upper band ("母集団") and the survey's in the lower
// band ("当調査"), one segment per class in the class's colour with its count, and a line from
// each population segment's end to the survey segment's end. Texts are code page 932.

// The fill colour of class i (0 to 19; the table repeats beyond).
COLORREF GoodnessOfFitClassColour(int classIndex);

// Adds the 640 x 480 graph "母集団に関する統計との比較グラフ(<attribute name>)" to output and draws
// it; nothing is added when n (the survey's total) or F (the population's) is 0, and nothing is
// drawn when the output gives no bitmap. observed and population hold one count per class.
void WriteGoodnessOfFitGraph(CBXROutput &output, const std::string &attributeName,
                             const std::vector<int> &observed,
                             const std::vector<double> &population);

// The segments, joining lines and counts in the plot area the template laid out.
void DrawGoodnessOfFitBars(DrawingContext &dc, const GraphArea &area,
                           const std::vector<int> &observed, const std::vector<double> &population);
