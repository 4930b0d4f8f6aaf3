#include "libs/common/FitEntry.h"

#include "libs/common/DataMatrix.h"
#include "libs/common/FitStatus.h"
#include "libs/common/ProgressFile.h"

#include <algorithm>
#include <vector>

namespace {

int fit(const FitCall &call, const char *title, int firstEstimateCell, const FitBuilder &build,
        const FitFinisher &finish)
{
    FitOptions options;
    if (!call.dataMatrix || !call.initialValues || !readFitOptions(call.options, options))
        return FitTooFewRows;
    ProgressFile progress;
    if (!progress.open(call.progressPath, call.progressPathLength))
        return FitProgressFileFailed;

    const DataMatrix data(call.dataMatrix);
    const std::vector<std::string> names
        = readNameBlock(call.nameBlock, call.nameBlockLength, options.parameterCount);
    std::unique_ptr<FitModel> model;
    Eigen::VectorXd start;
    int status = data.rowCount() < 0 ? FitTooFewRows
                                     : build(options, data, call.initialValues, model, start);
    writeProgressHead(progress, title, model ? model->usedRows() : 0, names);
    // The results are assembled aside and handed over only when the whole fit, progress file
    // included, succeeded.
    std::vector<double> results(call.results, call.results + FitResultCells);
    Eigen::VectorXd estimate;
    if (status == FitOk)
        status = runFit(*model, start, options, progress, firstEstimateCell, results.data(),
                        &estimate);
    if (status == FitOk && finish)
        finish(*model, estimate, results[3], results.data());
    status = finishProgress(progress, status);
    if (status == FitOk)
        std::copy(results.begin() + 1, results.end(), call.results + 1);
    return status;
}

} // namespace

void performFit(const FitCall &call, const char *title, int firstEstimateCell,
                const FitBuilder &build, const FitFinisher &finish)
{
    if (!call.results)
        return;
    int status;
    try {
        status = fit(call, title, firstEstimateCell, build, finish);
    } catch (...) {
        status = FitBreakdown;
    }
    call.results[0] = status;
}
