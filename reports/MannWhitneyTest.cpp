/*
 * Ranks two samples together and tests by their rank sums whether one tends to larger values. The
 * run collects the samples, ComputeMannWhitney builds the ranking table and reduces it to U and z,
 * the normal library turns z into p, and the sheet comes last. hasZ links the stages: without it
 * the library is skipped and the z and p cells stay empty.
 */
#include "reports/MannWhitneyTest.h"

#include "estimation/LibraryGateway.h"
#include "output/BXROutput.h"
#include "reports/CompareDatasetSettings.h"
#include "reports/ComparisonSamples.h"
#include "reports/ComparisonSheet.h"
#include "reports/ReportCells.h"

#include <algorithm>
#include <cmath>
#include <numeric>

void InsertRankingSum(int group, double value, std::vector<RankingSum> &table)
{
    // Adding 5 to the values 3, 5, 7 finds index 1, in front of the 5 already there. The table
    // must already be ascending for the search to work.
    const auto place
        = std::lower_bound(table.begin(), table.end(), value,
                           [](const RankingSum &entry, double v) { return entry.value < v; });
    // The new entry has rank 0 and the others keep theirs; ranking is a separate pass over the
    // finished table.
    table.insert(place, RankingSum{group, value, 0.0});
}

std::vector<RankingSum> MakeRankingTable(const std::vector<double> &first,
                                         const std::vector<double> &second)
{
    // Inserting one by one moves the table's tail each time; sorting by value, and among equal
    // values by the later insertion first, gives the same table at once.
    struct Entry
    {
        RankingSum sum;
        std::size_t inserted;
    };
    std::vector<Entry> entries;
    entries.reserve(first.size() + second.size());
    // The second sample goes in first because the insertion number decides the order of ties:
    // equal values of the first sample then stand before those of the second.
    for (const double w : second)
        entries.push_back({{2, w, 0.0}, entries.size()});
    for (const double v : first)
        entries.push_back({{1, v, 0.0}, entries.size()});
    // No two entries share an insertion number, so the order is total and std::sort, which is not
    // stable, still gives one definite result. A NaN would break the ordering the sort requires.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.sum.value < b.sum.value || (a.sum.value == b.sum.value && a.inserted > b.inserted);
    });
    std::vector<RankingSum> table;
    table.reserve(entries.size());
    for (const Entry &e : entries)
        table.push_back(e.sum);
    // Ranks by position; a run l .. m - 1 of equal values gets (l + 1 + m) / 2.
    std::size_t l = 0;
    // For the samples {3, 5} and {5, 8} the table is 3, 5, 5, 8. The run of fives has l = 1 and m
    // = 3, so both get (2 + 3) / 2 = 2.5, and the ranks are 1, 2.5, 2.5, 4.
    while (l < table.size()) {
        std::size_t m = l + 1;
        while (m < table.size() && table[m].value == table[l].value)
            ++m;
        const double rank = (static_cast<double>(l + 1) + static_cast<double>(m)) / 2.0;
        for (std::size_t k = l; k < m; ++k)
            table[k].rank = rank;
        l = m;
    }
    return table;
}

MannWhitneyFigures ComputeMannWhitney(const std::vector<double> &first,
                                      const std::vector<double> &second)
{
    MannWhitneyFigures f;
    for (const RankingSum &entry : MakeRankingTable(first, second))
        f.rankSum[entry.group == 1 ? 0 : 1] += entry.rank;
    const double n1 = static_cast<double>(first.size());
    const double n2 = static_cast<double>(second.size());
    // Continuing that example, R(1) = 3.5 and U = 3.5 - 2 * 3 / 2 = 0.5; the other side is 4 - 0.5
    // = 3.5, so Umin = 0.5.
    f.u = f.rankSum[0] - n1 * (n1 + 1.0) / 2.0;
    const double uPrime = n1 * n2 - f.u;
    f.uMin = uPrime > f.u ? f.u : uPrime;
    // In doubles: n(1) n(2) (n(1) + n(2) + 1) passes 32 bits at 16384 records a side.
    const double variance = n1 * n2 * (n1 + n2 + 1.0) / 12.0;
    // Zero only when a sample is empty; the test also keeps the division by the root away from
    // zero.
    if (variance > 0.0) {
        f.hasZ = true;
        f.z = (f.uMin - n1 * n2 / 2.0) / std::sqrt(variance);
    }
    return f;
}

void WriteMannWhitneySheet(CBXROutput &output, const CompareDatasetSettings &settings,
                           const ComparisonSamples &samples, const MannWhitneyFigures &f, double p)
{
    const double level = settings.GetSignificanceLevel();
    AddHeading(output, 1, "マン・ウィトニーのＵ検定");
    int r = WriteCompareContents(output, 3, settings, samples);

    AddTextCell(output, 1, r, "基本統計：");
    r += 2;
    output.AddBorder(r, 2, 3, 1);
    AddTextCell(output, 2, r, "データセット", AlignCentre);
    AddTextCell(output, 3, r, "集計対象数", AlignCentre);
    AddTextCell(output, 4, r, "順位和", AlignCentre);
    r += 1;
    output.AddBorder(r, 2, 3, 0);
    const char *const labels[] = {"データセット１", "データセット２"};
    for (int i = 0; i < 2; ++i) {
        AddTextCell(output, 2, r, labels[i]);
        AddIntCell(output, 3, r, static_cast<int>(samples.values[i].size()));
        AddNumberCell(output, 4, r, f.rankSum[i], "0.00");
        r += 1;
    }
    output.AddBorder(r, 2, 3, 1);
    r += 2;

    AddTextCell(output, 1, r, "マン・ウィトニーのＵ検定：");
    r += 2;
    output.AddBorder(r, 2, 3, 1);
    AddTextCell(output, 2, r, "マン・ウィトニーのＵ");
    AddNumberCell(output, 4, r, f.uMin, "0.00");
    r += 1;
    AddTextCell(output, 2, r, "z値");
    // The labels of z and p are written in either case, so the rows below keep their places.
    if (f.hasZ)
        AddNumberCell(output, 4, r, f.z, "0.00E+00");
    r += 1;
    AddTextCell(output, 2, r, "ｐ値");
    if (f.hasZ)
        AddNumberCell(output, 4, r, p, "0.00");
    r += 1;
    output.AddBorder(r, 2, 3, 1);
    r += 1;
    // Without z there is no evidence of a difference.
    AddTextCell(output, 2, r, ComparisonConclusion("属性の分布型", level, f.hasZ ? p : HUGE_VAL));
}

bool RunMannWhitneyTest(CompareDatasetSettings &settings)
{
    ComparisonSamples samples;
    if (!PrepareComparisonSamples(settings, samples))
        return false;
    const MannWhitneyFigures figures = ComputeMannWhitney(samples.values[0], samples.values[1]);
    double p = 0.0;
    // z is zero or negative because it is built from the smaller U, so its magnitude is passed.
    // When hasZ is false the call is skipped and p stays an unused 0.
    if (figures.hasZ && !CallNormalLibrary(std::fabs(figures.z), p))
        return false;
    WriteMannWhitneySheet(*settings.output, settings, samples, figures, p);
    return true;
}
