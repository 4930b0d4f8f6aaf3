#include "estimation/Tobit.h"

#include "dataset/BXRCalc.h"
#include "estimation/EstimationOutput.h"
#include "estimation/FitStatusMessages.h"
#include "estimation/LeastSquares.h"
#include "estimation/LibraryDataMatrix.h"
#include "estimation/LibraryGateway.h"
#include "estimation/RegressionVariableStats.h"
#include "estimation/RegressionVariables.h"
#include "estimation/RunnerConvention.h"
#include "estimation/TobitSettings.h"
#include "output/BXROutput.h"
#include "output/LibraryNameBlock.h"
#include "res/DialogIds.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int FitCells = 41;
constexpr int ResultCells = 201;
constexpr const char ScientificFormat[] = "0.00E+00";

// Initial values in the library's order: sigma, the constant, the explanatory variables.
bool fillInitialValues(const TobitSettings &settings, const RegressionVariables &variables,
                       const std::vector<std::vector<double>> &values, double *initial)
{
    const int k = variables.explanatoryCount();
    if (settings.initialValueSource == 1) {
        initial[0] = settings.sigmaInitialValue;
        initial[1] = settings.constantInitialValue;
        for (int j = 0; j < k; ++j)
            initial[2 + j] = settings.GetAttributeInitialValue(variables.attributes[1 + j]);
        return true;
    }
    std::vector<double> ols(LeastSquaresResultCells, 0.0);
    if (!CallOlsKernel(values, ols, true, settings.scale))
        return false;
    // The residual standard error of the least-squares fit.
    initial[0] = std::sqrt(ols[10] / ols[11]);
    initial[1] = ols[18 + k];
    for (int j = 0; j < k; ++j)
        initial[2 + j] = ols[18 + j];
    return true;
}

std::vector<std::string> parameterNames(const CBXRCalc &calc, const RegressionVariables &variables)
{
    std::vector<std::string> names{"シグマ"};
    for (int j = 1; j <= variables.explanatoryCount(); ++j)
        names.push_back(calc.GetAttribute(variables.attributes[j])->GetName());
    names.push_back("定数項");
    return names;
}

int writeInitialValues(const CBXRCalc &calc, CBXROutput &output, int row,
                       const RegressionVariables &variables, const double *initial)
{
    const int k = variables.explanatoryCount();
    AddOutputText(output, 1, row, "初期値：");
    row += 2;
    CBXROutputTable *table = output.AddTable(2, row, 3, k + 3);
    table->SetText(0, 0, "係数名", 1, 11, false);
    table->SetText(2, 0, "初期値", 1, 11, false);
    table->SetText(0, 1, "シグマ(σ)", 0, 11, false);
    SetTableDouble(*table, 2, 1, initial[0], ScientificFormat);
    for (int j = 0; j < k; ++j) {
        table->SetText(0, 2 + j, CoefficientName(*calc.GetAttribute(variables.attributes[1 + j])),
                       0, 11, true);
        SetTableDouble(*table, 2, 2 + j, initial[2 + j], ScientificFormat);
    }
    table->SetText(0, k + 2, "定数項", 0, 11, false);
    SetTableDouble(*table, 2, k + 2, initial[1], ScientificFormat);
    output.AddBorder(row, 2, 3, 1);
    output.AddBorder(row + k + 3, 2, 3, 1);
    output.AddBorder(row + 1, 2, 3, 0);
    return row + k + 5;
}

int writeModel(const CBXRCalc &calc, CBXROutput &output, int row, int validCount, double scale,
               const double *results)
{
    AddOutputText(output, 1, row, "モデル推定結果：");
    row += 2;
    CBXROutputTable *table = output.AddTable(2, row, 3, 5);
    table->SetText(0, 0, "全数", 0, 11, false);
    table->SetInt(2, 0, calc.GetRecordCount(), 0, 11);
    table->SetText(0, 1, "集計対象数", 0, 11, false);
    table->SetInt(2, 1, validCount, 0, 11);
    table->SetText(0, 2, "被説明変数の計算時尺度", 0, 11, false);
    SetTableDouble(*table, 2, 2, scale, "0");
    table->SetText(0, 3, "最終的な対数尤度", 0, 11, false);
    SetTableDouble(*table, 2, 3, results[3], "0.00");
    table->SetText(0, 4, "ＡＩＣ", 0, 11, false);
    SetTableDouble(*table, 2, 4, results[4], "0.00");
    output.AddBorder(row, 2, 3, 1);
    output.AddBorder(row + 5, 2, 3, 1);
    return row;
}

int writeEstimates(const CBXRCalc &calc, CBXROutput &output, int row,
                   const RegressionVariables &variables, const double *results)
{
    const int k = variables.explanatoryCount();
    const int g = k + 2;
    AddOutputText(output, 1, row + 7, "係数推定結果：");
    row += 9;
    CBXROutputTable *table = AddCoefficientTable(output, row, k + 2, "漸近ｔ値");
    const auto setRow = [&](int tableRow, const std::string &name, bool asText, int cell) {
        SetCoefficientRow(*table, tableRow, name, asText, results[cell], results[cell + g],
                          results[cell + 2 * g]);
    };
    setRow(1, "シグマ(σ)", false, 5);
    for (int j = 0; j < k; ++j)
        setRow(2 + j, CoefficientName(*calc.GetAttribute(variables.attributes[1 + j])), true,
               6 + j);
    setRow(k + 2, "定数項", false, 4 + g);
    output.AddBorder(row, 2, 5, 1);
    output.AddBorder(row + k + 3, 2, 5, 1);
    output.AddBorder(row + 1, 2, 5, 0);
    return row;
}

void writeReport(const CBXRCalc &calc, CBXROutput &output, const RegressionVariables &variables,
                 std::vector<std::vector<double>> &values, double scale, const double *initial,
                 const double *results)
{
    const int k = variables.explanatoryCount();
    AddOutputText(output, 1, 1, "** 属性との回帰　(トビットモデル) **", 0, 12);
    int row = 3;
    const int validCount = WriteRegressionVariableStats(calc, output, values, variables.attributes,
                                                        variables.flags, row);
    row = writeInitialValues(calc, output, row, variables, initial);
    row = writeModel(calc, output, row, validCount, scale, results);
    row = writeEstimates(calc, output, row, variables, results);
    row += k + 4;
    AddOutputText(output, 2, row,
                  "　注意：この推定法では、初期値によって誤った答えがでることがあります。");
    AddOutputText(output, 2, row + 1,
                  "　　　　　初期値を変えて答えが変わらないことを確認してください。");
    if (calc.GetRecordCount() < 100)
        AddOutputText(output, 2, row + 2,
                      "　注意：標本数が少ないため、係数の値や有意さに関する結果は精度が低いです。");
}

} // namespace

bool EstimateTobit(const CBXRCalc &calc, CBXROutput &output, const TobitSettings &settings)
{
    const RegressionVariables variables
        = MakeRegressionVariables(settings.explained, settings.explainedFlag, settings.explanatory,
                                  settings.explanatoryFlags);
    std::vector<std::vector<double>> values;
    CollectRegressionValues(calc, variables.attributes, values);
    if (!StandardizeChosenVariables(calc, variables.attributes, variables.flags, values))
        return false;
    // About 4.5 MB: on the heap, freed on every way out.
    const auto matrix = std::make_unique<LibraryDataMatrix>();
    if (!FillRegressionValues(*matrix, values, false))
        return false;

    const int k = variables.explanatoryCount();
    std::vector<double> initial(FitCells, 0.0), options(FitCells, 0.0), results(ResultCells, 0.0);
    if (!fillInitialValues(settings, variables, values, initial.data()))
        return false;
    options[0] = k + 2;
    options[1] = settings.scale;
    options[2] = settings.iterationLimit;
    options[3] = settings.sigmaSquaredFlag == 0 ? 1.0 : 0.0;
    options[4] = 1.0;
    options[5] = calc.GetRhoMin();
    options[6] = calc.GetDinvLim();
    if (!CallTobitLibrary("tobit.txt", MakeLibraryNameBuffer(parameterNames(calc, variables)),
                          matrix->data(), initial.data(), options.data(), results.data()))
        return false;
    const int status = static_cast<int>(results[0]);
    if (status != 0) {
        ShowMaximumLikelihoodStatus(status);
        return false;
    }
    writeReport(calc, output, variables, values, settings.scale, initial.data(), results.data());
    return true;
}

void RunTobit(CBXRCalc &calc, CBXROutput &output)
{
    TobitSettings settings(&calc, &output);
    RunnerSteps steps;
    steps.title = "属性との回帰-トビットモデル";
    steps.onOk = [&calc, &output](DialogRecord &record) {
        const auto *edited = dynamic_cast<const TobitSettings *>(&record);
        return edited != nullptr && edited->CheckExplanatoryLimit()
               && EstimateTobit(calc, output, *edited);
    };
    RunAnalysis(calc, output, 0, TobitSettings::TemplateId, settings, steps);
}
