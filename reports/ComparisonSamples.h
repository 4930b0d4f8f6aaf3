#pragma once

#include <string>
#include <vector>

struct CompareDatasetSettings;

// The two samples of a comparison of one attribute in two data-set files, loaded anew from the
// paths the dialog checked. Names are code page 932.
struct ComparisonSamples
{
    std::string fileName[2];       // the last component of each path, extension included
    int recordCount[2] = {0, 0};   // N(i)
    std::vector<double> values[2]; // x(i): the usable values in collection order
};

// Loads both files into data sets of their own (released before the return), finds the chosen
// attribute in each by its name and collects its values as the estimations do
// (CBXRCalc::CollectValues without the special codes: no-answer, don't-know and note codes, and
// unusable responses, are left out; a quantity-choice attribute gives its items' representative
// values); a value that is not finite leaves the sample too.
// A file that no longer loads (changed or gone since the dialog checked it) gets the warning of
// its file name and the load's reason, an attribute no longer found the warning "<file> 内に属性
// <name> が存在しません。"; both give false and leave samples half filled.
[[nodiscard]] bool PrepareComparisonSamples(const CompareDatasetSettings &settings,
                                            ComparisonSamples &samples);
