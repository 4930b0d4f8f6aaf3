#include "estimation/Logistic.h"

#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "estimation/ChosenVariableLimit.h"
#include "estimation/DichotomousRecords.h"
#include "estimation/LibraryDataMatrix.h"
#include "estimation/LibraryGateway.h"
#include "estimation/Logit.h"
#include "estimation/LogisticEstimationParams.h"
#include "estimation/LogisticReport.h"
#include "estimation/LogisticSettings.h"
#include "estimation/ModelMeanStatus.h"
#include "estimation/RegressionVariables.h"
#include "estimation/RunnerConvention.h"
#include "output/LibraryNameBlock.h"
#include "res/StringTable.h"

#include <cmath>
#include <memory>

namespace {

constexpr const char ProgressFileName[] = "logistic.txt";
constexpr const char BidName[] = "提示額";
constexpr const char ConstantName[] = "定数項";

double responseCode(const CBXRCalc &calc, double response, int stage)
{
    if (calc.IsAcceptResponse(response, stage))
        return 1.0;
    return calc.IsRefuseResponse(response, stage) ? 2.0 : 0.0;
}

double answerPairCode(AnswerPair pair)
{
    switch (pair) {
    case AnswerPair::YesYes: return 1.0;
    case AnswerPair::NoNo: return 2.0;
    case AnswerPair::Mixed: return 3.0;
    case AnswerPair::Other: break;
    }
    return 0.0;
}

// The attribute list and the usable records; the arrays are not yet standardised.
void collectRecords(const CBXRCalc &calc, int flag, const LogisticEstimationParams &params,
                    LogisticData &data)
{
    data.flag = flag;
    data.doubleBounded = calc.GetWtpType() == CBXRCalc::WtpDouble;
    data.singleModel = !data.doubleBounded || params.singleBoundedFlag != 0;
    data.logBids = flag == 1 && params.logFlag != 0;
    const int stages = data.doubleBounded ? 2 : 1;
    for (int stage = 1; stage <= stages; ++stage) {
        data.attributes.push_back(calc.FindWtpAnswerAttribute(stage));
        data.attributes.push_back(calc.FindWtpResponseAttribute(stage));
        data.flags.insert(data.flags.end(), {0, 0});
    }
    if (flag == 0) {
        const int firstBid = calc.FindWtpAnswerAttribute(1);
        for (std::size_t j = 0; j < params.explanatoryAttributes.size(); ++j) {
            const int attribute = params.explanatoryAttributes[j];
            if (attribute == firstBid && data.bidEntry < 0)
                data.bidEntry = static_cast<int>(data.attributes.size());
            data.attributes.push_back(attribute);
            data.flags.push_back(j < params.standardizeFlags.size() ? params.standardizeFlags[j]
                                                                    : 0);
        }
        // Both rows of a record fitted as single-bounded take the bid as it is standardised.
        if (data.singleModel && data.doubleBounded && data.bidEntry >= 0)
            data.flags[0] = data.flags[2] = data.flags[static_cast<std::size_t>(data.bidEntry)];
    }
    calc.CollectValidRecords(data.attributes, data.values, false);
    if (data.doubleBounded)
        DropRecordsWithoutBid(data.values, {0, 2});
    else
        DropRecordsWithoutBid(data.values, {0});
}

void fillInitialValues(int flag, const LogisticData &data, const LogisticEstimationParams &params,
                       std::vector<double> &initial)
{
    if (data.singleModel && flag == 1) {
        initial[0] = 0.0;
        initial[1] = params.constantInitialValue;
        initial[2] = params.bidInitialValue;
        return;
    }
    initial[0] = params.bidInitialValue;
    initial[1] = flag == 0 && params.constantFlag == 0 ? 0.0 : params.constantInitialValue;
    if (flag == 1)
        return;
    for (std::size_t j = 0; j < params.explanatoryAttributes.size(); ++j)
        initial[2 + j]
            = j < params.explanatoryInitialValues.size() ? params.explanatoryInitialValues[j] : 1.0;
}

// The parameters in the fit's order: the bid (all but S in regression), the attributes with the
// question-1 bid named "提示額", the constant.
std::vector<std::string> parameterNames(const CBXRCalc &calc, int flag, const LogisticData &data,
                                        bool constant)
{
    std::vector<std::string> names;
    if (!(data.singleModel && flag == 0))
        names.emplace_back(BidName);
    const int firstBid = calc.FindWtpAnswerAttribute(1);
    for (std::size_t e = static_cast<std::size_t>(data.explanatoryOffset());
         e < data.attributes.size(); ++e)
        names.push_back(data.attributes[e] == firstBid
                            ? std::string(BidName)
                            : calc.GetAttribute(data.attributes[e])->GetName());
    if (constant)
        names.emplace_back(ConstantName);
    return names;
}

void fillOptions(const CBXRCalc &calc, int flag, const LogisticData &data,
                 const LogisticEstimationParams &params, bool constant,
                 std::vector<double> &options)
{
    const int k = static_cast<int>(data.attributes.size()) - data.explanatoryOffset();
    const int c = constant ? 1 : 0;
    if (flag == 1)
        options[0] = 2;
    else
        options[0] = data.singleModel ? k + c : k + c + 1;
    options[1] = params.bidScale;
    options[2] = params.iterationLimit;
    options[3] = 0.0;
    options[4] = constant ? 1.0 : 0.0;
    options[5] = calc.GetRhoMin();
    options[6] = calc.GetDinvLim();
    options[7] = data.singleModel ? 0.0 : 1.0;
    options[8] = 1.0;
}

} // namespace

bool HasBidNotPositiveForLog(const CBXRCalc &calc, const LogisticData &data)
{
    return data.logBids
           && HasBidNotPositive(calc, data.values, data.doubleBounded, !data.singleModel);
}

bool StandardizeSelectedValues(const CBXRCalc &calc, LogisticData &data)
{
    return StandardizeChosenVariables(calc, data.attributes, data.flags, data.values);
}

void PrepareLogisticData(const CBXRCalc &calc, const LogisticData &data, LibraryDataMatrix &matrix)
{
    const int n = data.records();
    const auto bid = [&data](double x) { return data.logBids ? std::log(x) : x; };
    const int offset = data.explanatoryOffset();
    const int k = static_cast<int>(data.values.size()) - offset;
    const int firstBid = calc.FindWtpAnswerAttribute(1);
    matrix.data()[0] = data.rows();

    if (!data.singleModel) {
        for (int i = 0; i < n; ++i) {
            const int r = i + 1;
            const AnswerPair pair = ClassifyAnswerPair(calc, data.values[1][i], data.values[3][i]);
            const PairBids bids
                = PairBidsOf(pair, bid(data.values[0][i]), bid(data.values[2][i]));
            matrix.at(1, r) = r;
            matrix.at(2, r) = answerPairCode(pair);
            matrix.at(3, r) = bids.lower;
            matrix.at(4, r) = bids.upper;
            for (int j = 0; j < k; ++j)
                matrix.at(5 + j, r) = data.values[offset + j][i];
        }
        return;
    }

    const int rowsPerRecord = data.doubleBounded ? 2 : 1;
    for (int i = 0; i < n; ++i) {
        for (int stage = 1; stage <= rowsPerRecord; ++stage) {
            const int r = rowsPerRecord * i + stage;
            // The second row of a double-bounded record: the second answer at the second bid.
            const std::size_t bidEntry = stage == 1 ? 0 : 2;
            matrix.at(1, r) = r;
            matrix.at(2, r) = responseCode(calc, data.values[bidEntry + 1][i], stage);
            if (data.flag == 1) {
                matrix.at(3, r) = bid(data.values[bidEntry][i]);
                continue;
            }
            for (int j = 0; j < k; ++j) {
                const int e = offset + j;
                const bool isBid = stage == 2 && data.attributes[e] == firstBid;
                matrix.at(3 + j, r) = isBid ? data.values[2][i] : data.values[e][i];
            }
        }
    }
}

bool ShowLogisticFitStatus(int status)
{
    return ShowKernelError(status);
}

bool ShowLogisticMeanStatus(int status)
{
    if (status == ModelMeanOk || status == ModelMeanGammaOverflow || status == ModelMeanPastBound)
        return true;
    ShowModelMeanStatus(status);
    return false;
}

bool FitLogisticModel(int flag, const LogisticEstimationParams &params,
                      const std::vector<std::string> &names, const LibraryDataMatrix &matrix,
                      LogisticArrays &arrays)
{
    if (!CallLogitLibrary(ProgressFileName, MakeLibraryNameBuffer(names), matrix.data(),
                          arrays.initial.data(), arrays.options.data(), arrays.results.data()))
        return false;
    if (!ShowLogisticFitStatus(static_cast<int>(arrays.results[0])))
        return false;
    if (flag == 0)
        return true;
    arrays.meanRequest = {arrays.results[8],
                          arrays.results[9],
                          params.upperCut,
                          params.lowerCut,
                          static_cast<double>(params.simpsonIntervals),
                          params.logFlag != 0 ? 1.0 : 0.0};
    if (!CallLogisticWtpLibrary(arrays.meanRequest.data(), arrays.meanResults.data()))
        return false;
    return ShowLogisticMeanStatus(static_cast<int>(arrays.meanResults[0]));
}

LogisticOutcome EstimateLogisticRun(int flag, const CBXRCalc &calc, CBXROutput &output,
                                    const LogisticEstimationParams &params, double *out)
{
    if (!IsDichotomousChoice(calc)) {
        ShowWarning(IdsNoUsableData);
        return LogisticOutcome::Failed;
    }
    const bool singleModel
        = calc.GetWtpType() == CBXRCalc::WtpSingle || params.singleBoundedFlag != 0;
    // S fills columns 3 to 2 + K, D columns 5 to 4 + K of the 27.
    if (flag == 0
        && !CheckChosenVariableLimit(params.explanatoryAttributes.size(),
                                     singleModel ? LogisticSettings::SingleBoundedLimit
                                                 : LogisticSettings::DoubleBoundedLimit))
        return LogisticOutcome::Failed;

    LogisticData data;
    collectRecords(calc, flag, params, data);
    if (data.singleModel && data.doubleBounded && !CheckDoubleBoundedRecordLimit(data.records()))
        return LogisticOutcome::Failed;
    if (HasBidNotPositiveForLog(calc, data)) {
        ShowBidNotPositive();
        return LogisticOutcome::Failed;
    }
    if (flag == 0 && !StandardizeSelectedValues(calc, data))
        return LogisticOutcome::Failed;

    // About 4.5 MB: on the heap, freed on every way out.
    const auto matrix = std::make_unique<LibraryDataMatrix>();
    PrepareLogisticData(calc, data, *matrix);
    const bool constant = flag == 1 || params.constantFlag != 0;
    LogisticArrays arrays;
    fillInitialValues(flag, data, params, arrays.initial);
    fillOptions(calc, flag, data, params, constant, arrays.options);
    if (!FitLogisticModel(flag, params, parameterNames(calc, flag, data, constant), *matrix,
                          arrays))
        return LogisticOutcome::Failed;

    if (flag == 0) {
        WriteLogisticRegressionReport(data.singleModel, calc, output, params, arrays.results,
                                      data.rows(), data.attributes, data.values, data.flags,
                                      calc.GetWtpType());
        return LogisticOutcome::Written;
    }
    // Mean statuses 1 and 2: the untruncated mean is infinite.
    const int meanStatus = static_cast<int>(arrays.meanResults[0]);
    const bool infinite = meanStatus != ModelMeanOk || !std::isfinite(arrays.meanResults[1]);
    WriteLogisticWtpReport(calc, output, params, arrays.results, arrays.meanResults, data.rows(),
                           data.singleModel, calc.GetWtpType(), infinite);
    if (infinite)
        return LogisticOutcome::InfiniteMean;
    if (out != nullptr)
        out[0] = arrays.meanResults[1];
    return LogisticOutcome::Written;
}

bool EstimateLogistic(int flag, const CBXRCalc &calc, CBXROutput &output,
                      const LogisticEstimationParams &params, double *out)
{
    return EstimateLogisticRun(flag, calc, output, params, out) != LogisticOutcome::Failed;
}

int RunLogistic(CBXRCalc &calc, CBXROutput &output, int flag, int mode, double *out)
{
    // The outcome of the estimation that ended the run.
    LogisticOutcome last = LogisticOutcome::Failed;
    const auto estimate = [&](int kind, const LogisticEstimationParams &params, double *pair) {
        last = EstimateLogisticRun(kind, calc, output, params, pair);
        return last != LogisticOutcome::Failed;
    };
    RunnerSteps steps;
    if (flag == 0) {
        LogisticSettings settings(&calc, &output);
        steps.title = "属性との回帰-ロジスティック回帰";
        steps.onOk = [&estimate](DialogRecord &record) {
            const auto *edited = dynamic_cast<const LogisticSettings *>(&record);
            return edited != nullptr && edited->CheckChosenLimit()
                   && estimate(0, edited->BuildEstimationParams(), nullptr);
        };
        return RunAnalysis(calc, output, mode, LogisticSettings::TemplateId, settings, steps)
                       == RunnerOutcome::Estimated
                   ? 1
                   : 0;
    }
    LogisticWtpSettings settings(&calc, &output, out);
    steps.title = "支払意思額推定-ロジスティック回帰";
    steps.onOk = [&estimate](DialogRecord &record) {
        const auto *edited = dynamic_cast<const LogisticWtpSettings *>(&record);
        return edited != nullptr && estimate(1, edited->BuildEstimationParams(), edited->result);
    };
    steps.preset = [&calc, &estimate, out] {
        LogisticEstimationParams params;
        SetLogisticDefaults(calc, params);
        return estimate(1, params, out);
    };
    steps.dialogWhenPresetFails = true;
    const RunnerOutcome outcome
        = RunAnalysis(calc, output, mode, LogisticWtpSettings::TemplateId, settings, steps);
    return outcome == RunnerOutcome::Estimated && last == LogisticOutcome::Written ? 1 : 0;
}
