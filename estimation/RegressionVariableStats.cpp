/*
 * Writes the statistics part of a regression sheet: one table for the explained variable, one for
 * the explanatory variables and one for their correlations. Entry 0 of attributes, values and
 * flags is the explained variable and the rest are explanatory, so attributes must not be empty.
 * The values are collected first, and flagged ones are then standardised in place while the tables
 * are written, so the caller gets back the arrays in the form the tables describe, along with the
 * record count.
 */
#include "estimation/RegressionVariableStats.h"

#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "estimation/EstimationOutput.h"
#include "estimation/RegressionVariables.h"
#include "output/BXROutput.h"

namespace {

constexpr const char StandardizedFormat[] = "0.00E+00";

struct Figures
{
    double minimum = 0.0;
    double maximum = 0.0;
    double mean = 0.0;
    double unbiased = 0.0;
    double deviation = 0.0;
};

Figures figuresOf(const std::vector<double> &x)
{
    Figures f;
    CBXRCalc::CalcMeanMinMax(x, f.mean, f.minimum, f.maximum);
    // Needs the mean from the call before, so the two calls cannot be swapped.
    CBXRCalc::CalcStdDev(x, f.mean, f.unbiased, f.deviation);
    return f;
}

// The figures of one variable; a flagged one is standardised in place first and then shows a
// mean of exactly 0 and a deviation of exactly 1.
Figures variableFigures(std::vector<double> &x, bool standardize)
{
    Figures f = figuresOf(x);
    if (!standardize)
        return f;
    CBXRCalc::Standardize(x, f.mean, f.deviation);
    f = figuresOf(x);
    // The recomputed mean and deviation may miss 0 and 1 by a rounding residue, which the
    // scientific format would show as something like 1.00E-17. The minimum, maximum and unbiased
    // deviation keep their recomputed values.
    f.mean = 0.0;
    f.deviation = 1.0;
    return f;
}

// Table rows 1 to 6 of column `col`: the five figures and the standardise mark.
void setFigures(CBXROutputTable &table, int col, const std::vector<double> &x, const Figures &f,
                bool standardized)
{
    if (standardized) {
        const double cells[] = {f.minimum, f.maximum, f.mean, f.unbiased, f.deviation};
        for (int i = 0; i < 5; ++i)
            SetTableDouble(table, col, 1 + i, cells[i], StandardizedFormat);
    } else {
        // The computed figures are rounded with a decimal count taken from the data themselves,
        // while the minimum and maximum, being data values, are not rounded to it.
        const int decimals = MaxDecimals(x.data(), static_cast<int>(x.size()));
        table.SetText(col, 1, FormatNumber(f.minimum, -1), 0, 11, false);
        table.SetText(col, 2, FormatNumber(f.maximum, -1), 0, 11, false);
        SetTableRoundedDouble(table, col, 3, f.mean, decimals);
        SetTableRoundedDouble(table, col, 4, f.unbiased, decimals);
        SetTableRoundedDouble(table, col, 5, f.deviation, decimals);
    }
    table.SetText(col, 6, standardized ? "あり" : "なし", 3, 11, false);
}

void setLabels(CBXROutputTable &table)
{
    static const char *const labels[]
        = {"最小値", "最大値", "平均値", "不偏標準偏差", "標準偏差", "標準化"};
    for (int i = 0; i < 6; ++i)
        table.SetText(0, 1 + i, labels[i], 0, 11, false);
}

const std::string &nameOf(const CBXRCalc &calc, int attribute)
{
    return calc.GetAttribute(attribute)->GetName();
}

} // namespace

int WriteRegressionVariableStats(const CBXRCalc &calc, CBXROutput &output,
                                 std::vector<std::vector<double>> &values,
                                 const std::vector<int> &attributes, const std::vector<int> &flags,
                                 int &row)
{
    const int count = CollectRegressionValues(calc, attributes, values);
    const int k = static_cast<int>(attributes.size()) - 1;
    // A flag list shorter than the attributes leaves the remaining variables unstandardised.
    const auto flagged
        = [&flags](int i) { return static_cast<std::size_t>(i) < flags.size() && flags[i] != 0; };

    AddOutputText(output, 1, row, "被説明変数に関する基本統計：");
    row += 2;
    CBXROutputTable *explained = output.AddTable(2, row, 2, 7);
    explained->SetText(1, 0, nameOf(calc, attributes[0]), 1, 11, true);
    setLabels(*explained);
    // The array is passed by reference and variableFigures finishes before setFigures starts, so
    // the array and its figures match even when it has just been standardised.
    setFigures(*explained, 1, values[0], variableFigures(values[0], flagged(0)), flagged(0));
    output.AddBorder(row, 2, 2, 1);
    output.AddBorder(row + 7, 2, 2, 1);
    output.AddBorder(row + 1, 2, 2, 0);
    row += 9;

    AddOutputText(output, 1, row, "説明変数に関する基本統計：");
    row += 2;
    CBXROutputTable *explanatory = output.AddTable(2, row, k + 1, 7);
    setLabels(*explanatory);
    for (int m = 1; m <= k; ++m) {
        explanatory->SetText(m, 0, nameOf(calc, attributes[m]), 1, 11, true);
        setFigures(*explanatory, m, values[m], variableFigures(values[m], flagged(m)), flagged(m));
    }
    output.AddBorder(row, 2, k + 1, 1);
    output.AddBorder(row + 7, 2, k + 1, 1);
    output.AddBorder(row + 1, 2, k + 1, 0);
    row += 9;

    AddOutputText(output, 1, row, "説明変数の標本相関係数：");
    row += 2;
    CBXROutputTable *correlation = output.AddTable(2, row, k + 1, k + 1);
    for (int m = 1; m <= k; ++m) {
        correlation->SetText(m, 0, nameOf(calc, attributes[m]), 1, 11, true);
        correlation->SetText(0, m, nameOf(calc, attributes[m]), 0, 11, true);
        for (int i = 1; i <= k; ++i) {
            double r = 0.0;
            // Runs after the loop above has standardised the flagged arrays; shifting and
            // rescaling by a positive deviation does not alter a correlation beyond rounding.
            if (CBXRCalc::CalcCorrelation(values[m], values[i], r))
                SetTableDouble(*correlation, i, m, r, "0.00");
        }
    }
    output.AddBorder(row, 2, k + 1, 1);
    output.AddBorder(row + k + 1, 2, k + 1, 1);
    output.AddBorder(row + 1, 2, k + 1, 0);
    // Passes the k + 1 table rows and leaves two more. With three explanatory variables, a call
    // entered at row 3 returns with row at 33.
    row += k + 3;
    return count;
}
