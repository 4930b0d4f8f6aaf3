#pragma once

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

// Writes the progress file of the two-sample test at path (length bytes of UTF-8, no
// terminator needed): code-page-932 text with CR LF line ends, created or replaced. Returns
// false when the file could not be created or written completely.
bool writeTwoSampleProgressFile(const char *path, int length, const TwoSampleFigures &figures,
                                bool badInput);
