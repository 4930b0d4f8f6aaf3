#pragma once

#include "reports/Division.h"

#include <map>
#include <string>
#include <vector>

class CBXRCalc;
class CBXROutput;
class DrawingContext;
class GraphArea;
struct BXRGRAPHINFO;

// The frequency report ("基本統計-度数分布"): per attribute with a division, in attribute order,
// the counting status, the frequency table of its classes and a bar graph of the class counts.
// Mode 0 shows the dialog with nothing chosen, mode 2 with every attribute chosen; mode 1
// reports every attribute with its default classes without a dialog. A data set without records
// gets the information box and no title; Cancel leaves only the title. An attribute whose
// division takes no record gets no section. UI thread; texts are code page 932.
void CalcFrequency(CBXRCalc &dataSet, CBXROutput &output, int mode);

// A division with its default classes (MakeDefaultClasses(2)) for every attribute, keyed by
// attribute index; the map's entries are replaced.
void MakeDefaultFrequencyDivisions(const CBXRCalc &dataSet, std::map<int, CDivision> &divisions);

// The sections of the divisions' attributes, in attribute order, from row 1.
void WriteFrequencySheet(const CBXRCalc &dataSet, CBXROutput &output,
                         std::map<int, CDivision> &divisions);

// The top of the count axis for the largest count M: a step of 10 to the power (digits of M -
// 1), a tenth of it when M is below five steps, at least 10; then the step above M rounded to a
// step (37 gives 50, 5 gives 20, 250 gives 260, 600 gives 700).
double FrequencyGraphTop(unsigned largestCount);
// Adds the 640 x 480 bar graph "度数分布グラフ：<name>" of the class counts; nothing is drawn
// when the output gives no bitmap.
void WriteFrequencyGraph(CBXROutput &output, const std::vector<unsigned> &counts,
                         const std::string &attributeName);
// The bars (60 % of an x step, centred in it, filled light blue and outlined in black) and the
// count over each, in the plot area the template laid out. info.yMaximum is the axis top.
void DrawFrequencyBars(DrawingContext &dc, const BXRGRAPHINFO &info, const GraphArea &area,
                       const std::vector<unsigned> &counts);
