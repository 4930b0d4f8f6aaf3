#include "estimation/Weibull.h"

#include "common/AppServices.h"
#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "estimation/ChosenVariableLimit.h"
#include "estimation/DichotomousRecords.h"
#include "estimation/LibraryDataMatrix.h"
#include "estimation/LibraryGateway.h"
#include "estimation/Logit.h"
#include "estimation/ModelMeanStatus.h"
#include "estimation/RegressionVariables.h"
#include "estimation/RunnerConvention.h"
#include "estimation/WeibullEstimationParams.h"
#include "estimation/WeibullReport.h"
#include "estimation/WeibullSettings.h"
#include "output/LibraryNameBlock.h"
#include "res/StringTable.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char ProgressFileName[] = "weibull.txt";

// The settings of the run from the WTP record or the regression dialog's record.
void takeSettings(const WeibullEstimationParams *params, const WeibullSettings *settings,
                  int flag, WeibullData &data)
{
    data.flag = flag;
    if (flag != 0) {
        data.technique = params->technique;
        data.sigmaInitialValue = params->sigmaInitialValue;
        data.constantInitialValue = params->constantInitialValue;
        data.iterationLimit = params->iterationLimit;
        data.sigmaSquaredFlag = params->sigmaSquaredFlag;
        data.constantFlag = 1;
        data.lowerCut = params->lowerCut;
        data.upperCut = params->upperCut;
        data.simpsonIntervals = params->simpsonIntervals;
        return;
    }
    data.technique = settings->technique;
    data.sigmaInitialValue = settings->sigmaInitialValue;
    data.constantInitialValue = settings->constantInitialValue;
    data.iterationLimit = settings->iterationLimit;
    data.sigmaSquaredFlag = settings->sigmaSquaredFlag;
    data.constantFlag = settings->constantFlag;
}

void collectRecords(const CBXRCalc &calc, const WeibullSettings *settings, WeibullData &data)
{
    data.doubleBounded = calc.GetWtpType() == CBXRCalc::WtpDouble;
    const int stages = data.doubleBounded ? 2 : 1;
    for (int stage = 1; stage <= stages; ++stage) {
        data.attributes.push_back(calc.FindWtpAnswerAttribute(stage));
        data.attributes.push_back(calc.FindWtpResponseAttribute(stage));
        data.flags.insert(data.flags.end(), {0, 0});
    }
    if (data.flag == 0) {
        const auto &chosen = settings->chosenAttributes;
        for (std::size_t j = 0; j < chosen.size(); ++j) {
            data.attributes.push_back(chosen[j]);
            data.flags.push_back(j < settings->entryFlags.size() ? settings->entryFlags[j] : 0);
            data.attributeInitialValues.push_back(settings->GetAttributeInitialValue(chosen[j]));
        }
    }
    calc.CollectValidRecords(data.attributes, data.values, false);
    if (data.doubleBounded)
        DropRecordsWithoutBid(data.values, {0, 2});
    else
        DropRecordsWithoutBid(data.values, {0});
}

std::vector<std::string> parameterNames(const CBXRCalc &calc, const WeibullData &data)
{
    std::vector<std::string> names{"シグマ"};
    for (std::size_t e = static_cast<std::size_t>(data.explanatoryOffset());
         e < data.attributes.size(); ++e)
        names.push_back(calc.GetAttribute(data.attributes[e])->GetName());
    if (data.constantFlag != 0)
        names.emplace_back("定数項");
    return names;
}

// Decimals the representative values are rounded from: those of the question-1 bids, in WTP
// estimation on double-bounded data also of the second bids.
int bidDecimals(const WeibullData &data)
{
    const int n = data.records();
    int d = n > 0 ? MaxDecimals(data.values[0].data(), n) : 0;
    if (data.flag != 0 && data.doubleBounded && n > 0)
        d = std::max(d, MaxDecimals(data.values[2].data(), n));
    return d;
}

} // namespace

std::string GetWeibullTechniqueName(int technique)
{
    switch (technique) {
    case 0: return "定義式利用";
    case 1: return "線形化関数利用";
    default: return std::string();
    }
}

void FillWeibullDataMatrix(const CBXRCalc &calc, const WeibullData &data,
                           LibraryDataMatrix &matrix)
{
    const int n = data.records();
    const int offset = data.explanatoryOffset();
    const int k = data.explanatoryCount();
    matrix.data()[0] = n;
    for (int i = 0; i < n; ++i) {
        const int r = i + 1;
        matrix.at(1, r) = r;
        if (data.doubleBounded) {
            const AnswerPair pair = ClassifyAnswerPair(calc, data.values[1][i], data.values[3][i]);
            const PairBids bids = PairBidsOf(pair, data.values[0][i], data.values[2][i]);
            matrix.at(2, r) = bids.lower;
            matrix.at(3, r) = bids.upper;
            matrix.at(4, r) = pair == AnswerPair::YesYes ? 1.0 : 0.0;
            matrix.at(5, r) = pair == AnswerPair::NoNo ? 1.0 : 0.0;
            matrix.at(6, r) = pair == AnswerPair::Mixed ? 1.0 : 0.0;
        } else {
            matrix.at(2, r) = data.values[0][i];
            matrix.at(3, r) = 0.0;
            matrix.at(4, r) = calc.IsAcceptResponse(data.values[1][i], 1) ? 1.0 : 0.0;
            matrix.at(5, r) = calc.IsRefuseResponse(data.values[1][i], 1) ? 1.0 : 0.0;
            matrix.at(6, r) = 0.0;
        }
        for (int j = 0; j < k; ++j)
            matrix.at(7 + j, r) = data.values[offset + j][i];
    }
}

bool ShowWeibullFitStatus(int status)
{
    return ShowKernelError(status);
}

bool ShowWeibullWtpStatus(int status)
{
    if (status == ModelMeanOk)
        return true;
    ShowModelMeanStatus(status);
    return false;
}

bool FitWeibullModel(const CBXRCalc &calc, const WeibullData &data, LibraryDataMatrix &matrix,
                     WeibullArrays &arrays)
{
    FillWeibullDataMatrix(calc, data, matrix);
    const int k = data.explanatoryCount();
    const int p = data.parameterCount();
    arrays.initial[0] = data.sigmaInitialValue;
    arrays.initial[1] = data.constantFlag != 0 ? data.constantInitialValue : 0.0;
    for (int j = 0; j < k; ++j)
        arrays.initial[2 + j] = data.attributeInitialValues[static_cast<std::size_t>(j)];
    arrays.options[0] = p;
    arrays.options[1] = 1.0;
    arrays.options[2] = data.iterationLimit;
    arrays.options[3] = data.sigmaSquaredFlag != 0 ? 0.0 : 1.0;
    arrays.options[4] = data.constantFlag != 0 ? 1.0 : 0.0;
    arrays.options[5] = calc.GetRhoMin();
    arrays.options[6] = calc.GetDinvLim();
    // Technique 0 is the first library (non-zero variant), technique 1 the second.
    if (!CallWeibullLibrary(data.technique == 0 ? 1 : 0, ProgressFileName,
                            MakeLibraryNameBuffer(parameterNames(calc, data)), matrix.data(),
                            arrays.initial.data(), arrays.options.data(), arrays.results.data()))
        return false;
    if (!ShowWeibullFitStatus(static_cast<int>(arrays.results[0])))
        return false;
    if (data.flag == 0)
        return true;
    // The curve's sigma: the estimate is its square root when sigma is entered squared.
    const double sigma = arrays.results[5];
    std::fill(arrays.meanResults.begin(), arrays.meanResults.end(), 0.0);
    arrays.meanRequest = {data.sigmaSquaredFlag != 0 ? sigma * sigma : sigma,
                          arrays.results[static_cast<std::size_t>(4 + p)],
                          data.upperCut,
                          data.lowerCut,
                          static_cast<double>(data.simpsonIntervals),
                          0.0};
    if (!CallWeibullWtpLibrary(arrays.meanRequest.data(), arrays.meanResults.data()))
        return false;
    return ShowWeibullWtpStatus(static_cast<int>(arrays.meanResults[0]));
}

bool EstimateWeibull(const WeibullEstimationParams *params, const WeibullSettings *settings,
                     const CBXRCalc &calc, CBXROutput &output, int flag, double *out)
{
    if ((flag != 0 && params == nullptr) || (flag == 0 && settings == nullptr)
        || !IsDichotomousChoice(calc)) {
        ShowWarning(IdsNoUsableData);
        return false;
    }
    // The chosen attributes fill columns 7 to 6 + K of the 27.
    if (flag == 0
        && !CheckChosenVariableLimit(settings->chosenAttributes.size(), WeibullSettings::ChosenLimit))
        return false;
    WeibullData data;
    takeSettings(params, settings, flag, data);
    collectRecords(calc, settings, data);
    // The model takes the logarithm of every bid.
    if (HasBidNotPositive(calc, data.values, data.doubleBounded, true)) {
        ShowBidNotPositive();
        return false;
    }
    if (flag == 0 && !StandardizeChosenVariables(calc, data.attributes, data.flags, data.values))
        return false;

    // About 4.5 MB: on the heap, freed on every way out.
    const auto matrix = std::make_unique<LibraryDataMatrix>();
    WeibullArrays arrays;
    if (!FitWeibullModel(calc, data, *matrix, arrays))
        return false;
    WriteWeibullReport(calc, output, data, arrays.initial, arrays.results, arrays.meanResults,
                       bidDecimals(data));
    if (flag != 0 && out != nullptr)
        out[0] = arrays.meanResults[1];
    return true;
}

int RunWeibull(CBXRCalc &calc, CBXROutput &output, int flag, int mode, double *out)
{
    RunnerSteps steps;
    if (flag == 0) {
        WeibullSettings settings(&calc, &output);
        steps.title = "属性との回帰-ワイブル回帰";
        steps.onOk = [&calc, &output](DialogRecord &record) {
            const auto *edited = dynamic_cast<const WeibullSettings *>(&record);
            return edited != nullptr && edited->CheckChosenLimit()
                   && EstimateWeibull(nullptr, edited, calc, output, 0, nullptr);
        };
        return RunAnalysis(calc, output, mode, WeibullSettings::TemplateId, settings, steps)
                       == RunnerOutcome::Estimated
                   ? 1
                   : 0;
    }
    WeibullWtpSettings settings(&calc, &output, out);
    steps.title = "支払意思額推定-ワイブル回帰";
    steps.onOk = [&calc, &output](DialogRecord &record) {
        const auto *edited = dynamic_cast<const WeibullWtpSettings *>(&record);
        if (edited == nullptr)
            return false;
        const WeibullEstimationParams params = edited->BuildEstimationParams();
        return EstimateWeibull(&params, nullptr, calc, output, 1, edited->result);
    };
    steps.preset = [&calc, &output, out] {
        WeibullEstimationParams params;
        SetWeibullDefaults(calc, params);
        return EstimateWeibull(&params, nullptr, calc, output, 1, out);
    };
    steps.dialogWhenPresetFails = true;
    return RunAnalysis(calc, output, mode, WeibullWtpSettings::TemplateId, settings, steps)
                   == RunnerOutcome::Estimated
               ? 1
               : 0;
}
