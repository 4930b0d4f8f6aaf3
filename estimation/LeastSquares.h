#pragma once

#include <vector>

class CBXRCalc;
class CBXROutput;
struct RegressionVariables;

// Ordinary least squares of one attribute on up to 24 others ("属性との回帰-重回帰分析"),
// computed by the least-squares library, and its result sheet.

// The runner of the output view: a data set without records gets the information box; otherwise
// the output is titled, the least-squares dialog (template 1286) runs and after its OK the fit
// is computed on the chosen variables (flagged ones standardised, on copies of the values) and
// the sheet written. Nothing is written when the dialog is cancelled or the fit fails (the user
// has been told why: a standardised variable whose values are all equal, or CallOlsKernel's
// boxes).
void CalcOls(CBXRCalc &calc, CBXROutput &output);

// Cells of the least-squares library's results.
constexpr int LeastSquaresResultCells = 201;

// The least-squares fit of values[0] on values[1..K] (each array one value per record), with a
// constant column when `constant`, the explained variable divided by `scale` inside the library.
// results (LeastSquaresResultCells, zeroed by the caller) receives the library's cells. True
// only when the library ran with status 0. Otherwise the user has been told why: more than 24
// explanatory variables (the dialogs' limit warning), the gateway's boxes, status 1
// "相関関係の高い説明変数があり、推定できません。" or any other status
// "予測不能なエラーが発生しました。" (warning boxes).
[[nodiscard]] bool CallOlsKernel(const std::vector<std::vector<double>> &values,
                                 std::vector<double> &results, bool constant, double scale);

// The whole sheet of a fit that succeeded: title, variable statistics (values is collected anew),
// model, coefficients, the small-sample note below 100 records and, with a constant, the
// analysis of variance.
void WriteOlsReport(const CBXRCalc &calc, CBXROutput &output, const RegressionVariables &variables,
                    std::vector<std::vector<double>> &values, const std::vector<double> &results,
                    bool constant, double scale);
