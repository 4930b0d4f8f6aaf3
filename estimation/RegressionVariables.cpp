#include "estimation/RegressionVariables.h"

#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "estimation/ChosenVariableLimit.h"
#include "estimation/EstimationOutput.h"
#include "estimation/LibraryDataMatrix.h"
#include "res/StringTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

RegressionVariables MakeRegressionVariables(int explained, int explainedFlag,
                                            const std::vector<int> &explanatory,
                                            const std::vector<int> &explanatoryFlags)
{
    RegressionVariables v;
    v.attributes.push_back(explained);
    v.flags.push_back(explainedFlag);
    for (std::size_t j = 0; j < explanatory.size(); ++j) {
        v.attributes.push_back(explanatory[j]);
        v.flags.push_back(j < explanatoryFlags.size() ? explanatoryFlags[j] : 0);
    }
    return v;
}

int CollectRegressionValues(const CBXRCalc &calc, const std::vector<int> &attributes,
                            std::vector<std::vector<double>> &values)
{
    return calc.CollectValidRecords(attributes, values, false);
}

bool HasNoSpread(const std::vector<double> &values)
{
    if (values.empty())
        return false;
    bool allEqual = true;
    for (double v : values)
        allEqual = allEqual && v == values.front();
    if (allEqual)
        return true;
    double mean = 0.0, lo = 0.0, hi = 0.0, sample = 0.0, deviation = 0.0;
    CBXRCalc::CalcMeanMinMax(values, mean, lo, hi);
    CBXRCalc::CalcStdDev(values, mean, sample, deviation);
    return !(deviation > 0.0) || !std::isfinite(deviation);
}

bool StandardizeChosenVariables(const CBXRCalc &calc, const std::vector<int> &attributes,
                                const std::vector<int> &flags,
                                std::vector<std::vector<double>> &values)
{
    const std::size_t n = std::min(flags.size(), values.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (flags[k] == 0 || !HasNoSpread(values[k]))
            continue;
        const int a = k < attributes.size() ? attributes[k] : -1;
        ShowCannotStandardize(a >= 0 && a < calc.GetAttributeCount()
                                  ? calc.GetAttribute(a)->GetName()
                                  : std::string());
        return false;
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (flags[k] == 0 || values[k].empty())
            continue;
        double mean = 0.0, lo = 0.0, hi = 0.0, sample = 0.0, deviation = 0.0;
        CBXRCalc::CalcMeanMinMax(values[k], mean, lo, hi);
        CBXRCalc::CalcStdDev(values[k], mean, sample, deviation);
        CBXRCalc::Standardize(values[k], mean, deviation);
    }
    return true;
}

void ShowCannotStandardize(const std::string &attributeName)
{
    ShowWarning(FillTextArgument(LoadResString(IdsCannotStandardize), attributeName));
}

bool FillRegressionValues(LibraryDataMatrix &matrix, const std::vector<std::vector<double>> &values,
                          bool constant)
{
    const std::size_t k = values.empty() ? 0 : values.size() - 1;
    if (!CheckChosenVariableLimit(k, RegressionExplanatoryLimit))
        return false;
    if (!values.empty()
        && FillRegressionMatrix(matrix, values[0], {values.begin() + 1, values.end()}, constant))
        return true;
    // Arrays the matrix cannot take: refused as the dialogs refuse too many variables.
    return CheckChosenVariableLimit(SIZE_MAX, RegressionExplanatoryLimit);
}

std::string CoefficientName(const CPersonalAttribute &attribute)
{
    if (attribute.GetUnit().empty())
        return attribute.GetName();
    return attribute.GetName() + "(" + attribute.GetUnit() + ")";
}
