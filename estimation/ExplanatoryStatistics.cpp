/*
 * Writes the basic statistics of an estimation's explanatory variables and, below them, their
 * sample correlations. The variables are the entries from offset on that have both a value array
 * and an attribute. Each one becomes a column of the first table through SetVariableFigures, and
 * both a row and a column of the second. The row argument moves down past each block, so on return
 * it is where the caller can go on writing.
 */
#include "estimation/ExplanatoryStatistics.h"

#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "estimation/EstimationOutput.h"
#include "output/BXROutput.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char StandardizedFormat[] = "0.00E+00";

} // namespace

void SetVariableFigures(CBXROutputTable &table, int col, const std::vector<double> &x,
                        bool standardized)
{
    double mean = 0.0, minimum = 0.0, maximum = 0.0, unbiased = 0.0, deviation = 0.0;
    // Has to run first, because CalcStdDev takes the mean found here.
    CBXRCalc::CalcMeanMinMax(x, mean, minimum, maximum);
    CBXRCalc::CalcStdDev(x, mean, unbiased, deviation);
    if (standardized) {
        // A standardized variable has mean 0, so the constant is written; a computed mean could
        // show a rounding residue such as 3.1E-17. The order of the cells must match the labels in
        // SetVariableFigureLabels.
        const double cells[] = {minimum, maximum, 0.0, unbiased, deviation};
        for (int i = 0; i < 5; ++i)
            SetTableDouble(table, col, 1 + i, cells[i], StandardizedFormat);
    } else {
        // The data's own decimals guide the rounding of the derived figures. Minimum and maximum
        // are values from the data and are written without that rounding.
        const int decimals = MaxDecimals(x.data(), static_cast<int>(x.size()));
        table.SetText(col, 1, FormatNumber(minimum, -1), 0, 11, false);
        table.SetText(col, 2, FormatNumber(maximum, -1), 0, 11, false);
        SetTableRoundedDouble(table, col, 3, mean, decimals);
        SetTableRoundedDouble(table, col, 4, unbiased, decimals);
        SetTableRoundedDouble(table, col, 5, deviation, decimals);
    }
    table.SetText(col, 6, standardized ? "あり" : "なし", 3, 11, false);
}

void SetVariableFigureLabels(CBXROutputTable &table)
{
    static const char *const labels[]
        = {"最小値", "最大値", "平均値", "不偏標準偏差", "標準偏差", "標準化"};
    for (int i = 0; i < 6; ++i)
        table.SetText(0, 1 + i, labels[i], 0, 11, false);
}

void WriteExplanatoryStatistics(const CBXRCalc &calc, CBXROutput &output, int offset,
                                const std::vector<std::vector<double>> &values,
                                const std::vector<int> &attributes, const std::vector<int> &flags,
                                int &row, bool bidFittedAsSingle)
{
    // The shorter array sets the end: 5 value arrays, 4 attributes and offset 1 give end 4 and k
    // 3. An offset past the end gives k 0, which leaves tables with only their label column.
    const int end = static_cast<int>(std::min(values.size(), attributes.size()));
    const int k = std::max(end - offset, 0);
    const int firstBid = calc.FindWtpAnswerAttribute(1);
    // When both questions are fitted as one bid, the first-bid entry stands for both, and
    // values[2] must then hold the second bids. It gets a general name instead of its attribute's.
    const auto isPooledBid = [&](int entry) {
        return bidFittedAsSingle && attributes[entry] == firstBid && values.size() > 2;
    };
    const auto nameOf = [&](int entry) -> std::string {
        return isPooledBid(entry) ? std::string("提示額") : calc.GetAttribute(attributes[entry])->GetName();
    };
    const auto flagged = [&](int entry) {
        return static_cast<std::size_t>(entry) < flags.size() && flags[entry] != 0;
    };

    AddOutputText(output, 1, row, "説明変数に関する基本統計：");
    row += 2;
    CBXROutputTable *figures = output.AddTable(2, row, k + 1, 7);
    SetVariableFigureLabels(*figures);
    for (int j = 0; j < k; ++j) {
        const int entry = offset + j;
        figures->SetText(j + 1, 0, nameOf(entry), 1, 11, true);
        if (isPooledBid(entry)) {
            // Works on a copy, so the caller's arrays stay as they are; 200 records give 400
            // pooled bids.
            std::vector<double> pooled = values[entry];
            pooled.insert(pooled.end(), values[2].begin(), values[2].end());
            SetVariableFigures(*figures, j + 1, pooled, flagged(entry));
        } else {
            SetVariableFigures(*figures, j + 1, values[entry], flagged(entry));
        }
    }
    // The table has 7 rows, a header and six figures. Starting at row 12 it fills 12 to 18, the
    // borders go to 12, 13 and 19, and the next heading lands on row 21.
    output.AddBorder(row, 2, k + 1, 1);
    output.AddBorder(row + 1, 2, k + 1, 0);
    output.AddBorder(row + 7, 2, k + 1, 1);
    row += 9;

    AddOutputText(output, 1, row, "説明変数の標本相関係数：");
    row += 2;
    output.AddBorder(row, 2, k + 1, 1);
    output.AddBorder(row + 1, 2, k + 1, 0);
    output.AddBorder(row + k + 1, 2, k + 1, 1);
    CBXROutputTable *correlations = output.AddTable(2, row, k + 1, k + 1);
    for (int i = 0; i < k; ++i) {
        correlations->SetText(i + 1, 0, nameOf(offset + i), 1, 11, true);
        correlations->SetText(0, i + 1, nameOf(offset + i), 0, 11, true);
        // Fills the whole square, both halves and the diagonal. A pooled bid enters with its
        // first-question column alone, which keeps it as long as the other columns.
        for (int j = 0; j < k; ++j) {
            double r = 0.0;
            // A pair without a correlation leaves its place empty.
            if (CBXRCalc::CalcCorrelation(values[offset + i], values[offset + j], r))
                SetTableDouble(*correlations, j + 1, i + 1, r, "0.00");
        }
    }
    // The table fills k + 1 rows and two more are left free: with k = 3 and a start at row 30 it
    // ends at 33, and row becomes 36.
    row += k + 3;
}
