/*
 * Runs the analyses of the result report one after another, each through runStep with an output of
 * its own. CreateResultReport turns the dialog's choices into a mode and an estimator number and
 * hands them to RunAutoExecute. The steps share only the data set, the sink and the estimate pair,
 * which the WTP step fills and the population total and time series read, so the WTP step has to
 * come before those two.
 */
#include "reports/ResultReport.h"

#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "estimation/Logistic.h"
#include "estimation/Turnbull.h"
#include "estimation/Weibull.h"
#include "estimation/WtpFreeCard.h"
#include "output/BXROutput.h"
#include "output/OutputSink.h"
#include "platform/core/MessageService.h"
#include "platform/core/WaitCursor.h"
#include "reports/AutoExecuteSettings.h"
#include "reports/Average.h"
#include "reports/Frequency.h"
#include "reports/Fundamental.h"
#include "reports/PopTotal.h"
#include "reports/TimeSeries.h"

#include <functional>

namespace {

// One step: a fresh output, run, shown, gone.
void runStep(OutputSink &sink, const std::function<void(CBXROutput &)> &run)
{
    // The output is a local object that ends with this call, so the sink must be finished with the
    // reference when ShowOutput returns.
    CBXROutput output;
    run(output);
    sink.ShowOutput(output);
}

// The WTP step; true when the estimate went into pair. Nothing is shown for a data set without
// answer format or with a method that runs no estimator.
bool estimateWtp(CBXRCalc &dataSet, OutputSink &sink, int mode, int wtpMethod, double *pair)
{
    // An empty runner means that no estimator applies. It is tested before runStep, so in that
    // case no output is even created.
    std::function<int(CBXROutput &)> runner;
    switch (dataSet.GetWtpType()) {
    case CBXRCalc::WtpFree:
    case CBXRCalc::WtpCard:
        runner = [&](CBXROutput &out) { return RunWtpFreeCard(dataSet, out, mode, pair); };
        break;
    case CBXRCalc::WtpSingle:
    case CBXRCalc::WtpDouble:
        if (wtpMethod == 0)
            runner = [&](CBXROutput &out) { return RunTurnbull(dataSet, out, mode, pair); };
        else if (wtpMethod == 1)
            runner = [&](CBXROutput &out) { return RunWeibull(dataSet, out, 1, mode, pair); };
        else if (wtpMethod == 2)
            runner = [&](CBXROutput &out) { return RunLogistic(dataSet, out, 1, mode, pair); };
        break;
    default:
        break;
    }
    if (!runner)
        return false;
    int estimated = 0;
    // runStep takes a callback without a result, so the estimator's return value leaves through
    // the captured local.
    runStep(sink, [&](CBXROutput &out) { estimated = runner(out); });
    return estimated != 0;
}

bool hasTimeSeries(const CBXRCalc &dataSet)
{
    const int method = dataSet.GetPaymentMethod();
    if (method != CBXRCalc::PaymentYearly && method != CBXRCalc::PaymentMonthly)
        return false;
    return dataSet.GetNoPaymentPeriod() != 1;
}

} // namespace

void RunAutoExecute(CBXRCalc &dataSet, OutputSink &sink, int mode, int wtpMethod,
                    int skipBasicStatistics)
{
    if (skipBasicStatistics == 0) {
        runStep(sink, [&](CBXROutput &out) { CalcFundamental(dataSet, out, mode); });
        runStep(sink, [&](CBXROutput &out) { CalcAverage(dataSet, out, mode); });
        runStep(sink, [&](CBXROutput &out) { CalcFrequency(dataSet, out, mode); });
    }
    // No standard deviation until an estimator gives one.
    double pair[2] = {0.0, -1.0};
    // The pointer refers to the local pair, which outlives both steps that use it. If the
    // estimator reports failure, null is passed on, whatever it may have written into pair.
    const double *estimate = estimateWtp(dataSet, sink, mode, wtpMethod, pair) ? pair : nullptr;
    runStep(sink, [&](CBXROutput &out) { CalcPopTotal(dataSet, out, mode, estimate); });
    if (hasTimeSeries(dataSet))
        runStep(sink, [&](CBXROutput &out) { RunTimeSeries(dataSet, out, mode, estimate); });
}

void CreateResultReport(OutputSink &sink, CBXRCalc &dataSet)
{
    if (dataSet.GetRecordCount() == 0) {
        ShowInformation("入力データが１件も存在しません。");
        return;
    }
    AutoExecuteSettings settings(&dataSet);
    if (dialogService().runDialog(AutoExecuteSettings::TemplateId, settings, {}) != IDOK)
        return;
    // Created only after the dialog has closed, and in effect until the function returns, so it
    // spans all the steps.
    const CWaitCursor wait;
    // The dialog's choice and the mode are numbered differently: creationMethod 1 becomes mode 2,
    // and any other value becomes mode 1.
    RunAutoExecute(dataSet, sink, settings.creationMethod == 1 ? 2 : 1, settings.wtpMethod,
                   settings.skipBasicStatistics);
}
