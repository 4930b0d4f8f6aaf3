/*
 * Compares how a survey attribute is spread over user-defined classes with the spread of a
 * population statistic over the same classes. CalcChi2Test runs the dialog and passes the finished
 * settings to WriteGoodnessOfFit, which counts first and then derives the tables, the graph and
 * the test from that one set of counts. The sheet writers share a row r by reference: each starts
 * where the previous one stopped, so the order of the calls is the order on the sheet.
 */
#include "reports/Chi2Test.h"

#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "estimation/LibraryGateway.h"
#include "output/BXROutput.h"
#include "platform/core/MessageService.h"
#include "platform/core/WaitCursor.h"
#include "reports/Chi2Graph.h"
#include "reports/Chi2TestSettings.h"
#include "reports/DivisionCode.h"
#include "reports/FigureCells.h"
#include "reports/ReportCells.h"
#include "reports/SignificanceLevel.h"
#include "reports/UsableValue.h"

#include <cmath>
#include <set>

namespace {

// The class indexes a population class holds that are classes of the statistic.
std::vector<int> populationIndexes(const CDivisionCode *codes, const CPopulation &population)
{
    // Codes are stored as doubles and serve here as zero-based class indexes. With 5 classes, 4 is
    // kept while 5, -1 and 2.5 are dropped. The range is tested before the cast, which keeps the
    // conversion to int defined. A null division gives an empty list.
    std::vector<int> indexes;
    if (codes == nullptr)
        return indexes;
    for (int c = 0; c < codes->GetCodeCount(); ++c) {
        const double code = codes->GetCode(c);
        if (code >= 0.0 && code < population.GetClassCount() && code == std::floor(code))
            indexes.push_back(static_cast<int>(code));
    }
    return indexes;
}

std::string classLabel(int i)
{
    return "区分 " + std::to_string(i + 1);
}

// Writes the heading and the table of total, counted and excluded numbers, and leaves r two rows
// below the closing rule. Survey and statistic take two rows each, the number above its share.
void writeStatus(CBXROutput &output, int &r, const CPersonalAttribute &attribute,
                 const CPopulation &population, const GoodnessOfFitCounts &c)
{
    AddHeading(output, r, "カイ二乗適合度検定");
    r += 2;
    AddTextCell(output, 1, r, "属性名：");
    r += 1;
    AddNameCell(output, 2, r, attribute.GetName());
    r += 2;
    AddTextCell(output, 1, r, "集計状況：");
    r += 2;
    output.AddBorder(r, 2, 6, 1);
    AddTextCell(output, 3, r, "　　　　　　　属性名");
    AddTextCell(output, 5, r, "全数", AlignCentre);
    AddTextCell(output, 6, r, "集計対象数", AlignCentre);
    AddTextCell(output, 7, r, "除外数", AlignCentre);
    r += 1;
    output.AddBorder(r, 2, 6, 0);
    AddTextCell(output, 2, r, "当調査");
    AddNameCell(output, 3, r, attribute.GetName());
    WriteCountRows(output, r, 5, c.recordCount, c.counted);
    r += 2;
    output.AddBorder(r, 2, 6, 0);
    AddTextCell(output, 2, r, "母集団に");
    AddTextCell(output, 2, r + 1, "関する統計");
    AddNameCell(output, 3, r, population.GetSource());
    AddNumberTextCell(output, 5, r, c.statisticTotal);
    // The full number is its own base, so its share is the constant 100 %.
    AddNumberCell(output, 5, r + 1, 1.0, "0.0%");
    // usedTotal takes a population class once even when several classes of the division name it,
    // so the excluded number is the frequency of the population classes that no class uses.
    AddNumberCell(output, 6, r, c.usedTotal, "0");
    AddShareCell(output, 6, r + 1, c.usedTotal, c.statisticTotal);
    AddNumberCell(output, 7, r, c.statisticTotal - c.usedTotal, "0");
    AddShareCell(output, 7, r + 1, c.statisticTotal - c.usedTotal, c.statisticTotal);
    r += 2;
    output.AddBorder(r, 2, 6, 1);
    r += 2;
}

// Puts survey and population side by side, two rows per class with the count above its share.
void writeCrossTable(CBXROutput &output, int &r, const GoodnessOfFitCounts &c)
{
    AddTextCell(output, 1, r, "クロス表：");
    r += 2;
    output.AddBorder(r, 2, 4, 1);
    AddTextCell(output, 3, r, "当調査", AlignCentre);
    AddTextCell(output, 4, r, "母集団に", AlignCentre);
    AddTextCell(output, 4, r + 1, "関する統計", AlignCentre);
    AddTextCell(output, 5, r, "合　計", AlignCentre);
    r += 2;
    output.AddBorder(r, 2, 4, 0);
    const double n = c.observedTotal;
    const double f = c.populationTotal;
    for (std::size_t i = 0; i < c.observed.size(); ++i) {
        const double o = c.observed[i];
        const double p = c.expectedFrom[i];
        AddTextCell(output, 2, r, classLabel(static_cast<int>(i)));
        AddIntCell(output, 3, r, c.observed[i]);
        // The columns have different bases. For 20 of 100 survey records and 300 of 1000 in the
        // population the shares are 20 % and 30 %; with 100 counted records the last column shows
        // 320 of 1100, about 29.1 %.
        AddShareCell(output, 3, r + 1, o, n);
        AddNumberTextCell(output, 4, r, p);
        AddShareCell(output, 4, r + 1, p, f);
        AddNumberTextCell(output, 5, r, o + p);
        AddShareCell(output, 5, r + 1, o + p, c.counted + f);
        r += 2;
        output.AddBorder(r, 2, 4, 0);
    }
    AddTextCell(output, 2, r, "合　計", AlignCentre);
    AddIntCell(output, 3, r, c.observedTotal);
    AddNumberCell(output, 3, r + 1, 1.0, "0.0%");
    AddNumberCell(output, 4, r, f, "0");
    AddNumberCell(output, 4, r + 1, 1.0, "0.0%");
    AddNumberCell(output, 5, r, c.counted + f, "0");
    AddNumberCell(output, 5, r + 1, 1.0, "0.0%");
    r += 2;
    output.AddBorder(r, 2, 4, 1);
    r += 2;
}

// Lists what each class is made of, first for the survey and then for the statistic. The division
// is not const because the labels of quantity classes are rebuilt on the way.
void writeCorrespondence(CBXROutput &output, int &r, const CPersonalAttribute &attribute,
                         const CPopulation &population, CDivisionChi2 &division)
{
    AddTextCell(output, 1, r, "区分と項目名の対応：");
    r += 1;
    AddTextCell(output, 2, r, "当調査");
    r += 2;
    output.AddBorder(r, 2, 4, 1);
    AddTextCell(output, 2, r, "区分", AlignCentre);
    AddTextCell(output, 3, r, "　　　　　　　項目名");
    AddTextCell(output, 5, r, "コード", AlignCentre);
    r += 1;
    output.AddBorder(r, 2, 4, 0);
    const bool quantity = attribute.GetKind() == CPersonalAttribute::Quantity;
    for (int i = 0; i < division.GetClassCount(); ++i) {
        AddTextCell(output, 2, r, classLabel(i));
        CDivisionObj *survey = division.GetAt(i);
        if (quantity) {
            if (survey != nullptr) {
                // The label has to be made from the attribute before GetLabel reads it.
                survey->MakeLabel(&attribute);
                AddTextCell(output, 3, r, survey->GetLabel(), AlignLeft);
            }
            // A quantity class is described by its label and has no single code, hence the dash.
            AddTextCell(output, 5, r, "―", AlignCentre);
            r += 1;
            continue;
        }
        // For the other kinds a class is a list of codes. One row is used per code, and the class
        // label stands beside the first.
        const auto *codes = dynamic_cast<const CDivisionCode *>(survey);
        for (int k = 0; codes != nullptr && k < codes->GetCodeCount(); ++k) {
            AddNameCell(output, 3, r, attribute.GetItemLabel(codes->GetCode(k)), AlignLeft);
            AddNumberTextCell(output, 5, r, codes->GetCode(k));
            r += 1;
        }
    }
    output.AddBorder(r, 2, 4, 1);
    r += 1;
    AddTextCell(output, 2, r, "母集団に関する統計");
    r += 2;
    output.AddBorder(r, 2, 4, 1);
    AddTextCell(output, 2, r, "区分", AlignCentre);
    AddTextCell(output, 3, r, "　　　　　　　項目名");
    AddTextCell(output, 5, r, "階級番号", AlignCentre);
    r += 1;
    output.AddBorder(r, 2, 4, 0);
    for (int i = 0; i < division.GetClassCount(); ++i) {
        AddTextCell(output, 2, r, classLabel(i));
        for (const int j : populationIndexes(division.GetPopulationClassAt(i), population)) {
            AddNameCell(output, 3, r, population.GetClassName(j), AlignLeft);
            // Indexes start at 0 but are shown from 1, so index 0 prints as class number 1.
            AddNumberTextCell(output, 5, r, j + 1.0);
            r += 1;
        }
    }
    output.AddBorder(r, 2, 4, 1);
    r += 2;
}

} // namespace

// Tallies the survey records and the population frequencies per class. The division's class count
// sets the length of both vectors, so observed and expectedFrom can be read with the same index.
GoodnessOfFitCounts CountGoodnessOfFit(const CBXRCalc &dataSet, const CPersonalAttribute &attribute,
                                       const CPopulation &population, const CDivisionChi2 &division)
{
    GoodnessOfFitCounts c;
    const int k = division.GetClassCount();
    c.recordCount = dataSet.GetRecordCount();
    c.observed.assign(static_cast<std::size_t>(k), 0);
    c.expectedFrom.assign(static_cast<std::size_t>(k), 0.0);
    for (int record = 0; record < attribute.GetRecordCount(); ++record) {
        double value = 0.0;
        if (!ReadUsableValue(attribute, record, value))
            continue;
        bool taken = false;
        for (int i = 0; i < k; ++i) {
            const CDivisionObj *survey = division.GetAt(i);
            // The search does not stop at the first match. A value lying in two classes raises
            // both counts and adds 2 to observedTotal, while counted rises by 1 for the record.
            if (survey != nullptr && survey->Contains(value) != 0) {
                ++c.observed[static_cast<std::size_t>(i)];
                ++c.observedTotal;
                taken = true;
            }
        }
        c.counted += taken ? 1 : 0;
    }
    // Remembers the distinct population classes in use. One named by two classes enters
    // expectedFrom and populationTotal twice, but usedTotal once.
    std::set<int> used;
    for (int i = 0; i < k; ++i) {
        for (const int j : populationIndexes(division.GetPopulationClassAt(i), population)) {
            c.expectedFrom[static_cast<std::size_t>(i)] += population.GetClassFrequency(j);
            used.insert(j);
        }
        c.populationTotal += c.expectedFrom[static_cast<std::size_t>(i)];
    }
    for (int j = 0; j < population.GetClassCount(); ++j)
        c.statisticTotal += population.GetClassFrequency(j);
    for (const int j : used)
        c.usedTotal += population.GetClassFrequency(j);
    return c;
}

// Sums (observed - expected)² / expected, where the expected count is the survey total split in
// the population's proportions. Observed 30 and 70 against a population of 400 and 600 give
// expected counts of 40 and 60, so the sum is 100/40 + 100/60, about 4.17, with 1 degree of
// freedom.
GoodnessOfFitStatistic ComputeGoodnessOfFit(const GoodnessOfFitCounts &c)
{
    GoodnessOfFitStatistic s;
    const int k = static_cast<int>(c.observed.size());
    s.degreesOfFreedom = k - 1;
    // The total is a divisor below. A division without classes also leaves here, since its total
    // is 0.
    if (c.populationTotal == 0.0)
        return s;
    double sum = 0.0;
    for (int i = 0; i < k; ++i) {
        const double expected
            = c.observedTotal * c.expectedFrom[static_cast<std::size_t>(i)] / c.populationTotal;
        // An expected count of 0 would be divided by, so the test is given up. It arises when the
        // class has no population frequency or when no survey value fell into a class.
        if (expected == 0.0)
            return s;
        // An expected count of exactly 5 already sets the flag. The calculation goes on; the flag
        // just adds a note below the result.
        if (expected <= 5.0)
            s.lowExpected = true;
        const double d = c.observed[static_cast<std::size_t>(i)] - expected;
        sum += d * d / expected;
    }
    // Set after the loop, so it means that each class had a usable expected count.
    s.possible = true;
    s.statistic = sum;
    return s;
}

void WriteGoodnessOfFitFigures(CBXROutput &output, int &r, double level,
                               const GoodnessOfFitStatistic &s, double p)
{
    AddTextCell(output, 1, r, "カイ二乗適合度検定：");
    r += 2;
    WriteChiSquareRows(output, r, s.statistic, s.degreesOfFreedom, p);
    AddTextCell(output, 2, r,
                "カテゴリー分けを行われた２つの属性は有意水準"
                    + std::to_string(SignificancePercent(level)) + "％で母集団と");
    r += 1;
    // Equality counts as a deviation. With p = 0.041 a level of 0.05 reports a deviation from the
    // population and a level of 0.01 does not.
    AddTextCell(output, 2, r,
                level >= p ? "ずれがあると認められます。" : "ずれがあるとは認められません。");
    r += 1;
    if (s.lowExpected)
        AddTextCell(output, 2, r, "注意：度数が少ないセルがあるため、検定の精度が低いです。");
}

void WriteGoodnessOfFitResult(CBXROutput &output, int &r, double level,
                              const GoodnessOfFitStatistic &s)
{
    // Tested before the library call, because the statistic is meaningful only when possible is
    // set.
    if (!s.possible) {
        AddTextCell(output, 1, r,
                    "注意：いずれかの属性に度数が０の区分があるため、"
                    "カイ二乗適合度検定はできません。");
        r += 1;
        return;
    }
    double p = 0.0;
    // p is used only after a successful call; on failure no figures are written and r stays where
    // it was.
    if (!CallChiSquareLibrary(s.statistic, s.degreesOfFreedom, p))
        return;
    WriteGoodnessOfFitFigures(output, r, level, s, p);
}

// Expects attribute and population to be non-null, which CalcChi2Test checks beforehand. settings
// is not const because writing the correspondence table updates labels in its division.
void WriteGoodnessOfFit(const CBXRCalc &dataSet, CBXROutput &output, Chi2TestSettings &settings)
{
    const CPersonalAttribute &attribute = *settings.attribute;
    const CPopulation &population = *settings.population;
    const GoodnessOfFitCounts counts
        = CountGoodnessOfFit(dataSet, attribute, population, settings.division);
    int r = 1;
    writeStatus(output, r, attribute, population, counts);
    writeCrossTable(output, r, counts);
    const GoodnessOfFitStatistic statistic = ComputeGoodnessOfFit(counts);
    // The graph goes to its own bitmap and does not move r. It gets the population summed per
    // class of the division, so its segments match the rows of the cross table.
    WriteGoodnessOfFitGraph(output, attribute.GetName(), counts.observed, counts.expectedFrom);
    writeCorrespondence(output, r, attribute, population, settings.division);
    WriteGoodnessOfFitResult(output, r, settings.GetSignificanceLevel(), statistic);
}

void CalcChi2Test(CBXRCalc &dataSet, CBXROutput &output)
{
    if (dataSet.GetRecordCount() == 0) {
        ShowInformation("入力データが１件も存在しません。");
        return;
    }
    output.SetTitle("カイ二乗適合度検定");
    Chi2TestSettings settings(&dataSet);
    if (dialogService().runDialog(Chi2TestSettings::TemplateId, settings, {}) != IDOK)
        return;
    // The dialog can be confirmed with one of the two still unset; the report then ends with just
    // the title.
    if (settings.attribute == nullptr || settings.population == nullptr)
        return;
    const CWaitCursor wait;
    WriteGoodnessOfFit(dataSet, output, settings);
}
