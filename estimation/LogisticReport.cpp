/*
 * Lays out the two result sheets by walking a row counter down the output, so that a block starts
 * where the one before it stopped. Helpers that take the row by reference move it past what they
 * wrote; those that take it by value leave the step to the caller. Both sheets go from title
 * through initial values and fit summary to coefficients, and the WTP sheet adds representative
 * values, cuts and the graph. Numbers are read from the result vectors by cell position, so a
 * successful fit must have filled them first.
 */
#include "estimation/LogisticReport.h"

#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "estimation/AcceptanceCurveGraph.h"
#include "estimation/EstimationOutput.h"
#include "estimation/ExplanatoryStatistics.h"
#include "estimation/IntegrationRangeRows.h"
#include "estimation/LastBid.h"
#include "estimation/LogisticEstimationParams.h"
#include "output/BXROutput.h"

#include <string>

namespace {

// Coefficients can be far below 0.01: a bid start of -0.001 reads -1.00E-03 in this format, while
// the two-decimal one would round it to zero.
constexpr const char ScientificFormat[] = "0.00E+00";
constexpr const char FixedFormat[] = "0.00";
constexpr const char LogNote[] = "注意：提示額の対数をとっています。";
constexpr const char DoubledCountNote[]
    = "一段階二肢選択式とみなしているため集計対象数が標本サイズの２倍となっています。";

bool isDoubleBounded(int format)
{
    return format == CBXRCalc::WtpDouble;
}

// The label at column 2 and the value at column 4 of a model-summary row.
void modelRow(CBXROutput &output, int row, const char *label, double value)
{
    AddOutputText(output, 2, row, label);
    AddOutputDouble(output, 4, row, value, FixedFormat);
}

// The first count is the records of the data set, the second the rows that entered the fit, so the
// two may differ in either direction.
void countRows(const CBXRCalc &calc, CBXROutput &output, int &row, int rows)
{
    AddOutputText(output, 2, row, "全数");
    AddOutputInt(output, 4, row, calc.GetRecordCount());
    ++row;
    AddOutputText(output, 2, row, "集計対象数");
    AddOutputInt(output, 4, row, rows);
    ++row;
}

// "初期値：" and the header row of the initial-value table with its lines; row ends on the first
// value row.
void initialValueHeader(CBXROutput &output, int &row)
{
    // On entry row is the caption's row, and it grows by three: two to leave a blank row under the
    // caption, one to pass the header.
    AddOutputText(output, 1, row, "初期値：");
    row += 2;
    output.AddBorder(row, 2, 3, 1);
    AddOutputText(output, 2, row, "係数名", 1);
    AddOutputText(output, 4, row, "初期値", 1);
    ++row;
    output.AddBorder(row, 2, 3, 0);
}

// The coefficient table's header row with its lines.
void coefficientHeader(CBXROutput &output, int &row, const char *pLabel)
{
    output.AddBorder(row, 2, 5, 1);
    AddOutputText(output, 2, row, "係数名", 1);
    AddOutputText(output, 4, row, "係数", 1);
    AddOutputText(output, 5, row, "漸近ｔ値", 1);
    AddOutputText(output, 6, row, pLabel, 1);
    ++row;
    output.AddBorder(row, 2, 5, 0);
}

// Estimate and t value can have any magnitude and are shown in scientific form; the p value lies
// between 0 and 1 and gets two decimals, so 0.004 appears as 0.00.
void coefficientRow(CBXROutput &output, int row, const std::string &name, double estimate,
                    double t, double p)
{
    AddOutputText(output, 2, row, name);
    AddOutputDouble(output, 4, row, estimate, ScientificFormat);
    AddOutputDouble(output, 5, row, t, ScientificFormat);
    AddOutputDouble(output, 6, row, p, FixedFormat);
}

// The sheet order is mean, truncated mean, median, while meanResults holds the median in cell 2
// and the truncated mean in cell 3, so the indexes run 1, 3, 2. An infinite mean replaces the
// first number alone; the other two are still printed.
void representativeValues(CBXROutput &output, int &row, const std::vector<double> &meanResults,
                          bool infiniteMean)
{
    AddOutputText(output, 1, row, "支払意思額表値：");
    row += 2;
    output.AddBorder(row, 2, 3, 1);
    AddOutputText(output, 4, row, "推定値", 1);
    ++row;
    output.AddBorder(row, 2, 3, 0);
    AddOutputText(output, 2, row, "平均値");
    if (infiniteMean)
        AddOutputText(output, 4, row, "∞", 3);
    else
        AddOutputDouble(output, 4, row, meanResults[1], FixedFormat);
    ++row;
    AddOutputText(output, 2, row, "頭きり裾きり平均値");
    AddOutputDouble(output, 4, row, meanResults[3], FixedFormat);
    ++row;
    AddOutputText(output, 2, row, "中央値");
    AddOutputDouble(output, 4, row, meanResults[2], FixedFormat);
    ++row;
    output.AddBorder(row, 2, 3, 1);
    ++row;
}

} // namespace

void WriteLogisticWtpReport(const CBXRCalc &calc, CBXROutput &output,
                            const LogisticEstimationParams &params,
                            const std::vector<double> &results,
                            const std::vector<double> &meanResults, int rows, bool singleModel,
                            int format, bool infiniteMean)
{
    const bool log = params.logFlag != 0;
    int row = 1;
    const char *title = "** 支払意思額代表値推定（二段階二肢選択式ロジスティック回帰） **";
    if (singleModel)
        title = isDoubleBounded(format)
                    ? "** 支払意思額代表値推定（一段階二肢選択式とみなしたロジスティック回帰）**"
                    : "** 支払意思額代表値推定（一段階二肢選択式ロジスティック回帰） **";
    AddOutputText(output, 1, row, title, 0, 12);

    row += 2;
    initialValueHeader(output, row);
    AddOutputText(output, 2, row, "提示額パラメータ");
    AddOutputDouble(output, 4, row, params.bidInitialValue, ScientificFormat);
    ++row;
    AddOutputText(output, 2, row, "定数項");
    AddOutputDouble(output, 4, row, params.constantInitialValue, ScientificFormat);
    ++row;
    output.AddBorder(row, 2, 3, 1);
    // The note takes up rows of its own, so everything below shifts down in a log fit and no later
    // row can be a fixed number.
    if (log) {
        ++row;
        AddOutputText(output, 2, row, LogNote);
        ++row;
    }

    row += 2;
    AddOutputText(output, 1, row, "モデル推定結果：");
    row += 2;
    output.AddBorder(row, 2, 3, 1);
    countRows(calc, output, row, rows);
    modelRow(output, row++, "最終的な対数尤度", results[3]);
    modelRow(output, row++, "ＡＩＣ", results[4]);
    output.AddBorder(row, 2, 3, 1);
    // Both conditions are needed: single-bounded data have one answer per record, so the doubled
    // count arises only when double-bounded data go through the single-bounded model.
    if (singleModel && isDoubleBounded(format)) {
        ++row;
        AddOutputText(output, 2, row, DoubledCountNote);
    }

    row += 2;
    AddOutputText(output, 1, row, "係数推定結果：");
    row += 2;
    coefficientHeader(output, row, "ｐ値");
    // Two parameters are expected, the bid first and the constant second, which fixes the cells:
    // estimates 8 and 9, t values 10 and 11, p values 12 and 13. A fit with another number of
    // parameters would shift the t and p values.
    coefficientRow(output, row++, "提示額パラメータ", results[8], results[10], results[12]);
    coefficientRow(output, row++, "定数項", results[9], results[11], results[13]);
    output.AddBorder(row, 2, 5, 1);
    ++row;
    AddOutputText(output, 2, row++,
                  "注意：この推定方法では、初期値によって誤った答えが出ることがあります。");
    AddOutputText(output, 2, row++, "　　　初期値を変えて答えが変わらないことを確認してください。");
    if (rows <= 100)
        AddOutputText(output, 2, row++,
                      "注意：標本サイズが小さいため、係数の値や有意さに関する結果は制度が低いです。");
    if (log)
        AddOutputText(output, 2, row++, LogNote);

    row += 2;
    representativeValues(output, row, meanResults, infiniteMean);
    WriteIntegrationRangeRows(calc, output, row, params.lowerCut, params.upperCut,
                              "　　　有効数字は２桁程度です。");
    if (log)
        AddOutputText(output, 2, row++, LogNote);

    // The bid estimate goes in before the constant, as in the result cells. The last argument is a
    // two-hundredth of the last bid, for instance 50 when the last bid is 10000.
    const double lastBid = GetLastBid(calc);
    DrawAcceptanceCurveGraph(output, params, results[8], results[9], lastBid, lastBid / 200);
}

void WriteLogisticRegressionReport(bool singleModel, const CBXRCalc &calc, CBXROutput &output,
                                   const LogisticEstimationParams &params,
                                   const std::vector<double> &results, int rows,
                                   const std::vector<int> &attributes,
                                   const std::vector<std::vector<double>> &values,
                                   const std::vector<int> &flags, int format)
{
    const bool doubleBounded = isDoubleBounded(format);
    const bool singleOnDouble = singleModel && doubleBounded;
    // The attribute list opens with two bids and two responses for double-bounded data and one of
    // each otherwise. The data's format decides, not the model, so double-bounded data fitted as
    // single-bounded still skip four: a list of 7 entries leaves k = 3.
    const int offset = doubleBounded ? 4 : 2;
    const int k = static_cast<int>(attributes.size()) - offset;
    const bool constant = params.constantFlag != 0;
    const int firstBid = calc.FindWtpAnswerAttribute(1);
    // Takes a position in the attribute list, not an attribute index. The first bid gets a general
    // label when double-bounded data are fitted as single-bounded; otherwise the data set's name
    // is used.
    const auto bidName = [&](int entry) -> std::string {
        const int attribute = attributes[static_cast<std::size_t>(entry)];
        return singleOnDouble && attribute == firstBid ? std::string("提示額")
                                                       : calc.GetAttribute(attribute)->GetName();
    };

    int row = 1;
    const char *title = "** 属性との回帰（二段階二肢選択式ロジスティック回帰） **";
    if (singleModel)
        title = doubleBounded ? "** 属性との回帰（一段階二肢選択式とみなしたロジスティック回帰） **"
                              : "** 属性との回帰（一段階二肢選択式ロジスティック回帰） **";
    AddOutputText(output, 1, row, title, 0, 12);
    row += 2;
    if (!singleModel) {
        AddOutputText(output, 1, row++, "提示額尺度：");
        AddOutputDouble(output, 2, row++, params.bidScale, "0.0");
        row += 2;
    }
    WriteExplanatoryStatistics(calc, output, offset, values, attributes, flags, row,
                               singleOnDouble);

    initialValueHeader(output, row);
    if (!singleModel) {
        AddOutputText(output, 2, row, "提示額");
        AddOutputDouble(output, 4, row++, params.bidInitialValue, ScientificFormat);
    }
    for (int j = 0; j < k; ++j) {
        const std::size_t i = static_cast<std::size_t>(j);
        AddOutputText(output, 2, row, bidName(offset + j));
        // The array of initial values may be shorter than the attribute list: with k = 3 and two
        // stored values, the third line shows 1.0.
        AddOutputDouble(output, 4, row++,
                        i < params.explanatoryInitialValues.size()
                            ? params.explanatoryInitialValues[i]
                            : 1.0,
                        ScientificFormat);
    }
    if (constant) {
        AddOutputText(output, 2, row, "定数項");
        AddOutputDouble(output, 4, row++, params.constantInitialValue, ScientificFormat);
    }
    output.AddBorder(row, 2, 3, 1);

    row += 2;
    AddOutputText(output, 1, row, "モデル推定結果：");
    row += 2;
    output.AddBorder(row, 2, 3, 1);
    countRows(calc, output, row, rows);
    modelRow(output, row++, "被説明変数の計算時尺度", params.bidScale);
    modelRow(output, row++, "最終的な対数尤度", results[3]);
    modelRow(output, row++, "ＡＩＣ", results[4]);
    if (singleModel) {
        modelRow(output, row++, "的中率", results[5]);
        modelRow(output, row++, "尤度比", results[6]);
        modelRow(output, row++, "尤度比(自由度修正)", results[7]);
    }
    output.AddBorder(row, 2, 3, 1);
    if (singleOnDouble) {
        ++row;
        AddOutputText(output, 2, row, DoubledCountNote);
    }

    row += 2;
    AddOutputText(output, 1, row, "係数推定結果：");
    row += 2;
    coefficientHeader(output, row, "p値");
    const int bidParameters = singleModel ? 0 : 1;
    // t is the number of fitted parameters and also the width of three consecutive blocks in
    // results. In the double-bounded model with k = 2 and a constant, t = 4: estimates are in
    // cells 8 to 11, t values in 12 to 15 and p values in 16 to 19.
    const int t = k + (constant ? 1 : 0) + bidParameters;
    for (int i = 0; i < t; ++i) {
        std::string name;
        // The bid comes first and the constant last, so attribute positions are shifted back by
        // the bid parameter: in the double-bounded model i = 1 takes its name from the entry at
        // offset.
        if (i < bidParameters)
            name = "提示額パラメータ";
        else if (constant && i == t - 1)
            name = "定数項";
        else
            name = bidName(offset + i - bidParameters);
        coefficientRow(output, row++, name, results[8 + i], results[8 + t + i],
                       results[8 + 2 * t + i]);
    }
    output.AddBorder(row, 2, 5, 1);
    ++row;
    AddOutputText(output, 2, row++,
                  "注意：この推定法では、初期値によって誤った答えがでることがあります。");
    AddOutputText(output, 2, row++, "　　　初期値を変えて答えが変わらないことを確認してください。");
    if (rows < 100)
        AddOutputText(output, 2, row,
                      "注意：標本サイズが小さいため、係数の値や有意さに関する結果は精度が低いです。");
}
