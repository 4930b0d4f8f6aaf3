#pragma once

#include <string>

class CBXROutput;
struct CompareDatasetSettings;
struct ComparisonSamples;

// Parts of the comparison sheets. Texts are code page 932.

// "２つのデータセットの<subject>は有意水準<percent>％で差があると認められます。" when level >= p,
// else "...差があるとは認められません。"; percent is the integer part of level x 100.
std::string ComparisonConclusion(const std::string &subject, double level, double p);

// The table of the compared files and attributes from row r, its heading included: the
// heading "比較する内容：", two rows on the heads between borders, the file name and attribute
// name (as text) of each data set, the closing border. Returns the row two below that border.
int WriteCompareContents(CBXROutput &output, int r, const CompareDatasetSettings &settings,
                         const ComparisonSamples &samples);
