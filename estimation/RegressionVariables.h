#pragma once

#include <string>
#include <vector>

class CBXRCalc;
class CPersonalAttribute;

// The variables of a regression on attributes and their values, shared by the least-squares,
// tobit, logistic, Weibull and logit runners. Value arrays are parallel to an attribute list and
// are the runner's own copies: the data set is never changed.

// The explained attribute first, then the explanatory attributes in the dialog's order, with one
// standardise flag (1: standardise) per entry.
struct RegressionVariables
{
    std::vector<int> attributes;
    std::vector<int> flags;

    int explanatoryCount() const { return static_cast<int>(attributes.size()) - 1; }
};

RegressionVariables MakeRegressionVariables(int explained, int explainedFlag,
                                            const std::vector<int> &explanatory,
                                            const std::vector<int> &explanatoryFlags);

// The records usable for every listed attribute (CBXRCalc::CollectValidRecords, special codes and
// other responses left out); values receives one array per attribute. Returns their count.
int CollectRegressionValues(const CBXRCalc &calc, const std::vector<int> &attributes,
                            std::vector<std::vector<double>> &values);

// Whether standardising the values would divide by zero: at least one value, all of them equal
// (or a divisor-n deviation that is not positive).
bool HasNoSpread(const std::vector<double> &values);

// Standardises every value array whose flag is set: x becomes (x - mean) / deviation, with the
// mean of CBXRCalc::CalcMeanMinMax and the divisor-n deviation of CBXRCalc::CalcStdDev. An array
// without spread (HasNoSpread) cannot be standardised: the warning
// "「<attribute name>」は値がすべて等しいため標準化できません。" is shown for the first such
// variable, no array is changed and the result is false. attributes, flags and values are
// parallel; an attribute index outside the data set names nothing.
[[nodiscard]] bool StandardizeChosenVariables(const CBXRCalc &calc,
                                              const std::vector<int> &attributes,
                                              const std::vector<int> &flags,
                                              std::vector<std::vector<double>> &values);

// The warning of a variable that cannot be standardised (attribute name, code page 932).
void ShowCannotStandardize(const std::string &attributeName);

class LibraryDataMatrix;

// Explanatory variables a regression takes: columns 3 to 26 of the data matrix (27 holds the
// least-squares constant).
constexpr int RegressionExplanatoryLimit = 24;

// FillRegressionMatrix with values[0] explained and the others explanatory. More explanatory
// variables than RegressionExplanatoryLimit (or any other refusal of the matrix) shows the
// dialogs' limit warning "選択可能な属性は%d種類までです。" with 24 and gives false.
[[nodiscard]] bool FillRegressionValues(LibraryDataMatrix &matrix,
                                        const std::vector<std::vector<double>> &values,
                                        bool constant);

// The name of a variable in a coefficient or initial-value table: the attribute's name, followed
// by "(", its unit and ")" when it has a unit.
std::string CoefficientName(const CPersonalAttribute &attribute);
