#include "estimation/WeibullReport.h"

#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "estimation/AcceptanceCurveGraph.h"
#include "estimation/EstimationOutput.h"
#include "estimation/ExplanatoryStatistics.h"
#include "estimation/IntegrationRangeRows.h"
#include "estimation/LastBid.h"
#include "estimation/RegressionVariables.h"
#include "estimation/Weibull.h"
#include "estimation/WeibullEstimationParams.h"
#include "output/BXROutput.h"

#include <string>

namespace {

constexpr const char ScientificFormat[] = "0.00E+00";

// Header, sigma, the attributes and, with a constant, the constant.
int parameterRows(const WeibullData &data)
{
    return 2 + data.explanatoryCount() + (data.constantFlag != 0 ? 1 : 0);
}

std::string displayName(const CBXRCalc &calc, const WeibullData &data, int j)
{
    const int attribute = data.attributes[static_cast<std::size_t>(data.explanatoryOffset() + j)];
    return CoefficientName(*calc.GetAttribute(attribute));
}

void writeInitialValues(const CBXRCalc &calc, CBXROutput &output, int &row,
                        const WeibullData &data, const std::vector<double> &initial)
{
    const int k = data.explanatoryCount();
    const int rows = parameterRows(data);
    AddOutputText(output, 1, row, "初期値：");
    row += 2;
    output.AddBorder(row, 2, 3, 1);
    CBXROutputTable *table = output.AddTable(2, row, 4, rows);
    table->SetText(0, 0, "係数名", 1, 11, false);
    table->SetText(2, 0, "初期値", 1, 11, false);
    table->SetText(0, 1, "シグマ(σ)", 0, 11, false);
    SetTableDouble(*table, 2, 1, initial[0], ScientificFormat);
    for (int j = 0; j < k; ++j) {
        table->SetText(0, 2 + j, displayName(calc, data, j), 0, 11, true);
        SetTableDouble(*table, 2, 2 + j, initial[static_cast<std::size_t>(2 + j)], ScientificFormat);
    }
    if (data.constantFlag != 0) {
        table->SetText(0, rows - 1, "定数項", 0, 11, false);
        SetTableDouble(*table, 2, rows - 1, initial[1], ScientificFormat);
    }
    output.AddBorder(row + 1, 2, 3, 0);
    output.AddBorder(row + rows, 2, 3, 1);
    row += rows + 2;
}

void writeModel(const CBXRCalc &calc, CBXROutput &output, int &row, const WeibullData &data,
                const std::vector<double> &results)
{
    AddOutputText(output, 1, row, "モデル推定結果：");
    row += 2;
    output.AddBorder(row, 2, 3, 1);
    CBXROutputTable *table = output.AddTable(2, row, 4, 5);
    table->SetText(0, 0, "全数", 0, 11, false);
    table->SetInt(2, 0, calc.GetRecordCount(), 0, 11);
    table->SetText(0, 1, "集計対象数", 0, 11, false);
    table->SetInt(2, 1, data.records(), 0, 11);
    table->SetText(0, 2, "被説明変数の計算時尺度", 0, 11, false);
    SetTableDouble(*table, 2, 2, 1.0, "0.0");
    table->SetText(0, 3, "最終的な対数尤度", 0, 11, false);
    SetTableDouble(*table, 2, 3, results[3], "0.00");
    table->SetText(0, 4, "ＡＩＣ", 0, 11, false);
    SetTableDouble(*table, 2, 4, results[4], "0.00");
    output.AddBorder(row + 5, 2, 3, 1);
    row += 7;
}

void writeCoefficients(const CBXRCalc &calc, CBXROutput &output, int &row,
                       const WeibullData &data, const std::vector<double> &results)
{
    const int k = data.explanatoryCount();
    const int t = data.parameterCount();
    const int rows = parameterRows(data);
    AddOutputText(output, 1, row, "係数推定結果：");
    row += 2;
    output.AddBorder(row, 2, 5, 1);
    output.AddBorder(row + 1, 2, 5, 0);
    CBXROutputTable *table = output.AddTable(2, row, 6, rows);
    table->SetText(0, 0, "係数名", 1, 11, false);
    table->SetText(2, 0, "係数", 1, 11, false);
    table->SetText(3, 0, "漸近ｔ値", 1, 11, false);
    table->SetText(4, 0, "ｐ値", 1, 11, false);
    const auto setRow = [&](int tableRow, int cell) {
        const auto at = [&results](int c) { return results[static_cast<std::size_t>(c)]; };
        SetTableDouble(*table, 2, tableRow, at(cell), ScientificFormat);
        SetTableDouble(*table, 3, tableRow, at(cell + t), ScientificFormat);
        SetTableDouble(*table, 4, tableRow, at(cell + 2 * t), "0.00");
    };
    table->SetText(0, 1, "シグマ(σ)", 0, 11, false);
    setRow(1, 5);
    for (int j = 0; j < k; ++j) {
        table->SetText(0, 2 + j, displayName(calc, data, j), 0, 11, true);
        setRow(2 + j, 6 + j);
    }
    if (data.constantFlag != 0) {
        table->SetText(0, rows - 1, "定数項", 0, 11, false);
        setRow(rows - 1, 4 + t);
    }
    row += rows;
    output.AddBorder(row, 2, 5, 1);
    ++row;
}

void writeNotes(const CBXRCalc &calc, CBXROutput &output, int &row, const WeibullData &data)
{
    AddOutputText(output, 2, row++,
                  "　注意：この推定法では、初期値によって誤った答えがでることがあります。");
    AddOutputText(output, 2, row++, "　　　　初期値を変えて答えが変わらないことを確認してください。");
    if (data.sigmaSquaredFlag != 0)
        AddOutputText(output, 2, row++, "　注意：シグマは、２乗してモデルに入力されています。");
    if (calc.GetRecordCount() < 100)
        AddOutputText(output, 2, row,
                      "　注意：標本数が少ないため、係数の値や有意さに関する結果は精度が低いです。");
    row += 2;
}

void writeRepresentativeValues(const CBXRCalc &calc, CBXROutput &output, int &row,
                               const WeibullData &data, const std::vector<double> &meanResults,
                               int decimals)
{
    AddOutputText(output, 1, row, "支払意思額代表値：");
    row += 2;
    output.AddBorder(row, 2, 3, 1);
    AddOutputText(output, 4, row, "推定値", 1);
    ++row;
    output.AddBorder(row, 2, 3, 0);
    const struct
    {
        const char *label;
        int cell;
    } values[] = {{"平均値", 1}, {"頭きり裾きり平均値", 3}, {"中央値", 2}};
    for (const auto &v : values) {
        AddOutputText(output, 2, row, v.label);
        AddRoundedDouble(output, 4, row, meanResults[static_cast<std::size_t>(v.cell)], decimals);
        ++row;
    }
    output.AddBorder(row, 2, 3, 1);
    ++row;
    WriteIntegrationRangeRows(calc, output, row, data.lowerCut, data.upperCut,
                              "　　　　有効数字は２桁程度です。");
}

} // namespace

void WriteWeibullReport(const CBXRCalc &calc, CBXROutput &output, const WeibullData &data,
                        const std::vector<double> &initial, const std::vector<double> &results,
                        const std::vector<double> &meanResults, int decimals)
{
    const std::string format = data.doubleBounded ? "二段階二肢選択式" : "一段階二肢選択式";
    AddOutputText(output, 1, 1,
                  FillTextArgument(data.flag != 0
                                       ? "** %sの支払意思額代表値推定　(ワイブル回帰) **"
                                       : "** %sでの属性との回帰（ワイブル回帰） **",
                                   format),
                  0, 12);
    int row = 3;
    AddOutputText(output, 1, row, "選択手法：");
    AddOutputText(output, 2, row + 1, GetWeibullTechniqueName(data.technique));
    row += 3;
    if (data.flag == 0)
        WriteExplanatoryStatistics(calc, output, data.explanatoryOffset(), data.values,
                                   data.attributes, data.flags, row, false);
    writeInitialValues(calc, output, row, data, initial);
    writeModel(calc, output, row, data, results);
    writeCoefficients(calc, output, row, data, results);
    writeNotes(calc, output, row, data);
    if (data.flag == 0)
        return;

    writeRepresentativeValues(calc, output, row, data, meanResults, decimals);
    WeibullEstimationParams settings;
    settings.sigmaSquaredFlag = data.sigmaSquaredFlag;
    settings.technique = data.technique;
    const double lastBid = GetLastBid(calc);
    DrawAcceptanceCurveGraph(output, settings, results[5],
                             results[static_cast<std::size_t>(4 + data.parameterCount())], lastBid,
                             lastBid / 200);
}
