#pragma once

#include <vector>

class CBXROutput;
struct CompareDatasetSettings;
struct ComparisonSamples;

// The Mann-Whitney U test of one attribute in two data-set files ("マン・ウィトニーのU検定") with
// the normal approximation, without tie or continuity correction (R's wilcox.test(exact = FALSE,
// correct = FALSE) on tie-free data). Ranks and U are computed here; p is the two-sided tail
// probability of the normal-distribution library. UI thread. Texts are code page 932.

// One ranked value: its group (1 data set 1, 2 data set 2), the value and its rank.
struct RankingSum
{
    int group = 0;
    double value = 0.0;
    double rank = 0.0;
};

// Inserts the value before the first entry whose value is not smaller (found by binary search),
// or at the end: the table stays ascending, and among equal values the entry inserted last
// stands first. The value must not be NaN.
void InsertRankingSum(int group, double value, std::vector<RankingSum> &table);

// The ranking table of both samples: every value of x(2), then of x(1), inserted in collection
// order as InsertRankingSum does (built by one sort to the same order); each entry ranked by its
// position from 1, every run of equal values given the mean rank of the run.
std::vector<RankingSum> MakeRankingTable(const std::vector<double> &first,
                                         const std::vector<double> &second);

// The figures of the test. With an empty sample the variance is 0 and z is left undefined.
struct MannWhitneyFigures
{
    double u = 0.0;    // pairs (v of x(1), w of x(2)) with w < v, plus half of those with w = v
    double uMin = 0.0; // the smaller of U and n(1) n(2) - U
    double rankSum[2] = {0.0, 0.0};
    bool hasZ = false;
    double z = 0.0; // (Umin - n(1) n(2) / 2) / sqrt(n(1) n(2) (n(1) + n(2) + 1) / 12), never > 0
};
// U comes from the rank sum, R(1) - n(1) (n(1) + 1) / 2, exact in doubles with mid-ranks.
MannWhitneyFigures ComputeMannWhitney(const std::vector<double> &first,
                                      const std::vector<double> &second);

// The run of the dialog's OK: true when the sheet was written into the settings' output; false
// with nothing written when a file or attribute could not be read again or the library could not
// be called (the user has been told), so the dialog stays open. With an empty sample z and p stay
// empty, no library is called and the conclusion is that no difference is recognised.
[[nodiscard]] bool RunMannWhitneyTest(CompareDatasetSettings &settings);

// The sheet from row 1; p is used only with figures.hasZ.
void WriteMannWhitneySheet(CBXROutput &output, const CompareDatasetSettings &settings,
                           const ComparisonSamples &samples, const MannWhitneyFigures &figures,
                           double p);
