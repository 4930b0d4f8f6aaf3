#pragma once

#include <string>

struct SampleSummary
{
    int count = 0;
    double mean = 0.0;
    double variance = 0.0; // unbiased; 0 below two values
};

// One test's figures; an undefined test keeps statistic 0, p value 1.
struct TestFigures
{
    double statistic = 0.0;
    double df = 0.0;
    double df2 = 0.0; // the variance-ratio test's second count only
    double p = 1.0;
    bool defined = false;
};

struct TwoSampleFigures
{
    SampleSummary first, second;
    TestFigures normal, pooled, welch, ratio;

    int undefinedCount() const
    {
        return !normal.defined + !pooled.defined + !welch.defined + !ratio.defined;
    }
};

// Writes the progress file of the two-sample test at path (file-system bytes, UTF-8):
// code-page-932 text with CR LF line ends, written to a temporary file in the same folder and
// renamed over the target. Returns false when the file could not be written completely.
bool writeTwoSampleProgressFile(const std::string &path, const TwoSampleFigures &figures,
                                bool badInput);
