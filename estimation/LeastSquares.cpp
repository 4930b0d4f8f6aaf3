#include "estimation/LeastSquares.h"

#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "estimation/EstimationOutput.h"
#include "estimation/LibraryDataMatrix.h"
#include "estimation/LibraryGateway.h"
#include "estimation/Ols2Settings.h"
#include "estimation/RegressionVariableStats.h"
#include "estimation/RegressionVariables.h"
#include "estimation/RunnerConvention.h"
#include "output/BXROutput.h"
#include "platform/core/WaitCursor.h"

#include <memory>

namespace {

constexpr const char ScientificFormat[] = "0.00E+00";

int statusOf(const std::vector<double> &results)
{
    return static_cast<int>(results[0]);
}

// Model summary; returns the row after it.
int writeModel(const CBXRCalc &calc, CBXROutput &output, int row, int validCount,
               const std::vector<double> &results, bool constant, double scale)
{
    AddOutputText(output, 1, row, "モデル推定結果：");
    row += 2;
    const int rows = constant ? 7 : 6;
    CBXROutputTable *table = output.AddTable(2, row, 3, rows);
    int r = 0;
    table->SetText(0, r, "全数", 0, 11, false);
    table->SetInt(2, r++, calc.GetRecordCount(), 0, 11);
    table->SetText(0, r, "集計対象数", 0, 11, false);
    table->SetInt(2, r++, validCount, 0, 11);
    table->SetText(0, r, "被説明変数の計算時尺度", 0, 11, false);
    SetTableDouble(*table, 2, r++, scale, "0.00");
    table->SetText(0, r, "決定係数", 0, 11, false);
    SetTableDouble(*table, 2, r++, results[constant ? 2 : 4], "0.00");
    if (constant) {
        table->SetText(0, r, "自由度修正済み決定係数", 0, 11, false);
        SetTableDouble(*table, 2, r++, results[3], "0.00");
    }
    table->SetText(0, r, "対数尤度", 0, 11, false);
    SetTableDouble(*table, 2, r++, results[16], "0.00");
    table->SetText(0, r, "ＡＩＣ", 0, 11, false);
    SetTableDouble(*table, 2, r, results[17], "0.00");
    output.AddBorder(row, 2, 3, 1);
    output.AddBorder(row + rows, 2, 3, 1);
    return row + rows + 2;
}

int writeCoefficients(const CBXRCalc &calc, CBXROutput &output, int row,
                      const RegressionVariables &variables, const std::vector<double> &results,
                      bool constant)
{
    const int k = variables.explanatoryCount();
    const int c = k + (constant ? 1 : 0);
    AddOutputText(output, 1, row, "係数推定結果：");
    row += 1;
    CBXROutputTable *table = AddCoefficientTable(output, row, c, "ｔ値");
    const auto setRow = [&](int tableRow, const std::string &name, bool asText, int cell) {
        SetCoefficientRow(*table, tableRow, name, asText, results[17 + cell],
                          results[17 + c + cell], results[17 + 2 * c + cell]);
    };
    for (int j = 1; j <= k; ++j)
        setRow(j, CoefficientName(*calc.GetAttribute(variables.attributes[j])), true, j);
    if (constant)
        setRow(c, "定数項", false, c);
    output.AddBorder(row, 2, 5, 1);
    output.AddBorder(row + k + 2, 2, 5, 1);
    output.AddBorder(row + 1, 2, 5, 0);
    return row + c + 1;
}

void writeVariance(CBXROutput &output, int row, const std::vector<double> &results)
{
    AddOutputText(output, 1, row, "分散分析表：");
    row += 1;
    CBXROutputTable *table = output.AddTable(2, row, 6, 4);
    static const char *const heads[] = {"平方和", "自由度", "不偏分散", "分散比", "ｐ値"};
    for (int j = 0; j < 5; ++j)
        table->SetText(1 + j, 0, heads[j], 1, 11, false);
    table->SetText(0, 1, "回帰による", 0, 11, false);
    SetTableDouble(*table, 1, 1, results[5], ScientificFormat);
    SetTableDouble(*table, 2, 1, results[6], "0");
    SetTableDouble(*table, 3, 1, results[7], ScientificFormat);
    SetTableDouble(*table, 4, 1, results[8], "0.00");
    SetTableDouble(*table, 5, 1, results[9], "0.00");
    table->SetText(0, 2, "回帰からの", 0, 11, false);
    SetTableDouble(*table, 1, 2, results[10], ScientificFormat);
    SetTableDouble(*table, 2, 2, results[11], "0");
    SetTableDouble(*table, 3, 2, results[12], ScientificFormat);
    table->SetText(4, 2, "─", 3, 11, false);
    table->SetText(5, 2, "─", 3, 11, false);
    table->SetText(0, 3, "全体", 0, 11, false);
    SetTableDouble(*table, 1, 3, results[13], ScientificFormat);
    SetTableDouble(*table, 2, 3, results[14], "0");
    for (int j = 3; j <= 5; ++j)
        table->SetText(j, 3, "─", 3, 11, false);
    output.AddBorder(row, 2, 6, 1);
    output.AddBorder(row + 4, 2, 6, 1);
    output.AddBorder(row + 1, 2, 6, 0);
}

} // namespace

bool CallOlsKernel(const std::vector<std::vector<double>> &values, std::vector<double> &results,
                   bool constant, double scale)
{
    // About 4.5 MB: on the heap, freed on every way out.
    const auto matrix = std::make_unique<LibraryDataMatrix>();
    if (!FillRegressionValues(*matrix, values, constant))
        return false;
    const int k = static_cast<int>(values.size()) - 1;
    const double options[6]
        = {static_cast<double>(k + (constant ? 1 : 0)), scale, constant ? 1.0 : 0.0, 0.0, 0.0, 0.0};
    results.resize(LeastSquaresResultCells, 0.0);
    if (!CallLeastSquaresLibrary(matrix->data(), options, results.data()))
        return false;
    switch (statusOf(results)) {
    case 0:
        return true;
    case 1:
        ShowWarning("相関関係の高い説明変数があり、推定できません。");
        return false;
    default:
        ShowWarning("予測不能なエラーが発生しました。");
        return false;
    }
}

void WriteOlsReport(const CBXRCalc &calc, CBXROutput &output, const RegressionVariables &variables,
                    std::vector<std::vector<double>> &values, const std::vector<double> &results,
                    bool constant, double scale)
{
    AddOutputText(output, 1, 1, "** 属性との回帰　(重回帰分析) **", 0, 12);
    int row = 3;
    const int validCount = WriteRegressionVariableStats(calc, output, values, variables.attributes,
                                                        variables.flags, row);
    row = writeModel(calc, output, row, validCount, results, constant, scale);
    row = writeCoefficients(calc, output, row, variables, results, constant);
    if (calc.GetRecordCount() < 100) {
        row += 1;
        AddOutputText(
            output, 2, row,
            "　注意：標本サイズが小さいため、係数の値や有意さに関する結果は精度が低いです。");
        row += 1;
    }
    row += 2;
    if (constant)
        writeVariance(output, row, results);
}

void CalcOls(CBXRCalc &calc, CBXROutput &output)
{
    Ols2Settings settings(&calc);
    RunnerSteps steps;
    steps.title = "属性との回帰-重回帰分析";
    steps.onOk = [](DialogRecord &record) {
        auto *edited = dynamic_cast<Ols2Settings *>(&record);
        return edited != nullptr && edited->AcceptOk();
    };
    steps.okEstimates = false;
    if (RunAnalysis(calc, output, 0, Ols2Settings::TemplateId, settings, steps)
        != RunnerOutcome::Confirmed)
        return;

    const CWaitCursor wait;
    const RegressionVariables variables
        = MakeRegressionVariables(settings.explained, settings.explainedFlag, settings.explanatory,
                                  settings.explanatoryFlags);
    std::vector<std::vector<double>> values;
    CollectRegressionValues(calc, variables.attributes, values);
    if (!StandardizeChosenVariables(calc, variables.attributes, variables.flags, values))
        return;
    const bool constant = settings.constantFlag != 0;
    std::vector<double> results(LeastSquaresResultCells, 0.0);
    if (!CallOlsKernel(values, results, constant, settings.scale))
        return;
    values.clear();
    WriteOlsReport(calc, output, variables, values, results, constant, settings.scale);
}
