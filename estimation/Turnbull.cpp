#include "estimation/Turnbull.h"

#include "common/AppServices.h"
#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "estimation/RunnerConvention.h"
#include "estimation/TurnbullDataSet.h"
#include "estimation/TurnbullReport.h"
#include "estimation/WtpTurnbullSettings.h"
#include "output/BXROutput.h"
#include "platform/core/WaitCursor.h"
#include "res/StringTable.h"

#include <algorithm>
#include <memory>

namespace {

void fail(int code)
{
    ShowPlainMessage(TurnbullFailureText(code));
}

void storePair(double *out, double mean, double deviation)
{
    if (out != nullptr) {
        out[0] = mean;
        out[1] = deviation;
    }
}

bool estimateSingleBounded(const CBXRCalc &calc, CBXROutput &output, const TurnbullOptions &options,
                           double *out)
{
    SingleBoundedTurnbull r;
    BuildBidAcceptanceTable(calc, r.raw, r.bidDecimals);
    r.pooled = r.raw;
    PoolBidAcceptanceTable(r.pooled);
    CalcBidTableLogLikelihood(r.pooled, r.logLikelihood, r.total);
    // The parameters are the distinct bids before pooling.
    r.aic = -2.0 * r.logLikelihood + 2.0 * CountDistinctBids(calc);
    if (CalcTurnbullBounds(r.pooled, r.upper, r.middle, r.lower, options.confidenceIndex)
        != TurnbullBoundsOk) {
        fail(TurnbullNoRecord);
        return false;
    }
    r.medianKind = FindMedianInterval(r.pooled, r.lower);
    r.middle.medianLower = r.upper.medianLower = r.lower.medianLower;
    r.middle.medianUpper = r.upper.medianUpper = r.lower.medianUpper;
    WriteSingleBoundedTurnbullSheet(calc, output, options, r);
    if (options.lowerMeanFlag != 0)
        storePair(out, r.lower.mean, r.lower.standardDeviation);
    if (options.middleMeanFlag != 0)
        storePair(out, r.middle.mean, r.middle.standardDeviation);
    if (options.upperMeanFlag != 0)
        storePair(out, r.upper.mean, r.upper.standardDeviation);
    return true;
}

int runEngine(const CBXRCalc &calc, const TurnbullOptions &options, TurnbullEngine &engine,
              DoubleBoundedTurnbull &r)
{
    const std::vector<double> bids = BuildTurnbullBidList(calc);
    std::vector<std::vector<double>> columns;
    r.collected = calc.CollectValidRecords(
        {calc.FindWtpAnswerAttribute(1), calc.FindWtpResponseAttribute(1),
         calc.FindWtpAnswerAttribute(2), calc.FindWtpResponseAttribute(2)},
        columns, false);
    r.bidDecimals = std::max(MaxDecimals(columns[0].data(), r.collected),
                             MaxDecimals(columns[2].data(), r.collected));
    BuildDoubleBoundedBidTable(calc, bids, columns, r.table);

    std::vector<std::uint32_t> kinds;
    std::vector<double> lower, upper;
    r.used = BuildTurnbullAnswers(calc, columns, kinds, lower, upper);
    // Without an answer the engine would find every bid "accepted by all" (code 11).
    if (r.used == 0)
        return TurnbullNoRecord;
    const TurnbullSettings settings{calc.GetTnblIteration(), calc.GetTnblEps(), calc.GetTnblEps2(),
                                    calc.GetTnblEpsInv()};
    int code = engine.TurnbullDoubleBounded(settings, bids, kinds, lower, upper, r.used,
                                            r.logLikelihood, r.aic);
    const auto mean = [&engine, &code](int flag, int mode, DoubleBoundedMean &m) {
        if (code == TurnbullOk && flag != 0)
            code = engine.EstimateDoubleBoundedMean(m.rows, m.median, m.standardDeviation, mode);
    };
    mean(options.lowerMeanFlag, 1, r.lower);
    mean(options.middleMeanFlag, 3, r.middle);
    mean(options.upperMeanFlag, 2, r.upper);
    // The trace goes out once the last mean step is done; a progress file that cannot be
    // written fails the run whatever the engine found.
    if (!writeTurnbullProgressFile(engine.trace()))
        return TurnbullTraceNotWritten;
    return code;
}

bool estimateDoubleBounded(const CBXRCalc &calc, CBXROutput &output, const TurnbullOptions &options,
                           double *out)
{
    // Fixed tables of 16384 records and a 60 x 60 matrix: on the heap.
    const auto engine = std::make_unique<TurnbullEngine>();
    DoubleBoundedTurnbull r;
    const int code = runEngine(calc, options, *engine, r);
    if (code != TurnbullOk) {
        fail(code);
        return false;
    }
    WriteDoubleBoundedTurnbullSheet(calc, output, options, *engine, r);
    const int level = std::clamp(options.confidenceIndex, 0, 2);
    const auto store = [&](int flag, const DoubleBoundedMean &m) {
        if (flag != 0)
            storePair(out, m.rows[static_cast<std::size_t>(level)].mean, m.standardDeviation);
    };
    store(options.lowerMeanFlag, r.lower);
    store(options.middleMeanFlag, r.middle);
    store(options.upperMeanFlag, r.upper);
    return true;
}

} // namespace

std::string TurnbullFailureText(int code)
{
    switch (code) {
    case TurnbullTraceNotWritten:
        return "途中経過ファイルの作成に失敗しました";
    case TurnbullCapacityExceeded:
        return LoadResString(IdsTurnbullTooManyBids);
    case TurnbullAllAccepted:
        return "提示額がすべて受諾されています";
    case TurnbullAllRefused:
        return "提示額がすべて拒否されています";
    case TurnbullNoRecord:
        return LoadResString(IdsNoUsableData);
    case TurnbullIterationLimit:
        return "繰り返し計算の試行回数が上限に達しました";
    case TurnbullInverseFailed:
        return "逆行列の生成に失敗しました";
    case TurnbullVarianceNotPositive:
        return "分散に負の要素を検出しました";
    default:
        return "演算時に予測不能な結果が検出されました\n  code : " + std::to_string(code);
    }
}

bool EstimateTurnbull(const CBXRCalc &calc, CBXROutput &output, const TurnbullOptions &options,
                      double *out)
{
    const CWaitCursor wait;
    switch (calc.GetWtpType()) {
    case CBXRCalc::WtpSingle:
        return estimateSingleBounded(calc, output, options, out);
    case CBXRCalc::WtpDouble:
        return estimateDoubleBounded(calc, output, options, out);
    default:
        return true;
    }
}

int RunTurnbull(CBXRCalc &calc, CBXROutput &output, int mode, double *out)
{
    WtpTurnbullSettings settings(&calc, &output, mode, out);
    RunnerSteps steps;
    steps.title = "支払意思額推定-ターンブル法";
    steps.onOk = [&calc, &output](DialogRecord &record) {
        const auto *edited = dynamic_cast<const WtpTurnbullSettings *>(&record);
        return edited != nullptr
               && EstimateTurnbull(calc, output, edited->GetOptions(), edited->result);
    };
    steps.preset = [&calc, &output, out] {
        return EstimateTurnbull(calc, output, TurnbullOptions{1, 0, 0, 1}, out);
    };
    steps.dialogWhenPresetFails = true;
    const RunnerOutcome outcome
        = RunAnalysis(calc, output, mode, WtpTurnbullSettings::TemplateId, settings, steps);
    return outcome == RunnerOutcome::Estimated ? 1 : 0;
}
