#include "estimation/WtpFreeCard.h"

#include "common/AppServices.h"
#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "estimation/EstimationOutput.h"
#include "estimation/RunnerConvention.h"
#include "estimation/WtpFreeCardSettings.h"
#include "estimation/WtpStatistics.h"
#include "output/BXROutput.h"
#include "platform/core/WaitCursor.h"
#include "res/StringTable.h"

#include <string>

namespace {

// Sheet columns of one statistics column: the count block and the representative-value block.
struct Column
{
    int trimPercent;
    int countColumn;
    int valueColumn;
    int intervalAlignment;
};

constexpr Column WholeSet{0, 3, 4, 2};
constexpr Column Without5{5, 4, 6, 0};
constexpr Column Without10{10, 5, 8, 0};

std::string intervalText(const WtpStatistics &s, int decimals)
{
    std::string format;
    const double lower = RoundWithFormat(s.lowerBound, decimals, format);
    const double upper = RoundWithFormat(s.upperBound, decimals, format);
    return "(" + FormatNumber(lower, -1) + ", " + FormatNumber(upper, -1) + ")";
}

void writeColumn(const CBXRCalc &calc, CBXROutput &output, const Column &c, const WtpStatistics &s,
                 WtpStatisticsStatus status, int decimals)
{
    const bool spread = status == WtpStatisticsOk;
    AddOutputInt(output, c.countColumn, 6, calc.GetRecordCount());
    AddOutputInt(output, c.countColumn, 7, s.count);
    if (spread)
        AddRoundedDouble(output, c.countColumn, 8, s.unbiasedDeviation, decimals);
    AddRoundedDouble(output, c.countColumn, 9, s.deviation, decimals);
    AddRoundedDouble(output, c.valueColumn, 14, s.mean, decimals);
    if (spread) {
        AddRoundedDouble(output, c.valueColumn, 15, s.standardError, decimals);
        AddOutputText(output, c.valueColumn, 16, intervalText(s, decimals), c.intervalAlignment);
    }
    AddOutputText(output, c.valueColumn, 17, FormatNumber(s.median, -1));
}

// "支払意思額" over the trimmed columns and the three column names below it.
void writeColumnHeads(CBXROutput &output, int row, int whole, int without5, int without10)
{
    AddOutputText(output, without5, row, "支払意思額", 1);
    AddOutputText(output, without10, row, "支払意思額", 1);
    AddOutputText(output, whole, row + 1, "全数", 1);
    AddOutputText(output, without5, row + 1, "上位5％除外", 1);
    AddOutputText(output, without10, row + 1, "上位10％除外", 1);
}

void writeFrame(const CBXRCalc &calc, CBXROutput &output)
{
    AddOutputText(output, 1, 1, "** 自由回答式・支払カード式の支払意思額代表値推定 **", 0, 12);
    AddOutputText(output, 1, 3, "集計状況：");
    output.AddBorder(4, 2, 4, 1);
    writeColumnHeads(output, 4, WholeSet.countColumn, Without5.countColumn, Without10.countColumn);
    output.AddBorder(6, 2, 4, 0);
    AddOutputText(output, 2, 6, "全数");
    AddOutputText(output, 2, 7, "集計対象数");
    AddOutputText(output, 2, 8, "不偏標準偏差");
    AddOutputText(output, 2, 9, "標準偏差");
    output.AddBorder(10, 2, 4, 1);
    AddOutputText(output, 1, 11, "支払意思額代表値：");
    output.AddBorder(12, 2, 8, 1);
    writeColumnHeads(output, 12, WholeSet.valueColumn, Without5.valueColumn, Without10.valueColumn);
    output.AddBorder(14, 2, 8, 0);
    AddOutputText(output, 2, 14, "平均値");
    AddOutputText(output, 3, 14, "値");
    AddOutputText(output, 3, 15, "標準偏差");
    AddOutputText(output, 3, 16, "信頼区間");
    output.AddBorder(17, 2, 8, 0);
    AddOutputText(output, 2, 17, "中央値");
    output.AddBorder(18, 2, 8, 1);
    const CPersonalAttribute *answer = calc.GetWtpAnswerAttribute(1);
    AddOutputText(output, 2, 19,
                  "単位：" + (answer != nullptr ? answer->GetUnit() : std::string()));
}

} // namespace

bool EstimateWtpFreeCard(const CBXRCalc &calc, CBXROutput &output, int confidenceIndex,
                         int exclude5Flag, int exclude10Flag, double *out)
{
    const CWaitCursor wait;
    const double z = calc.GetConfidenceQuantile(confidenceIndex);
    WtpStatistics whole;
    int decimals = 0;
    const WtpStatisticsStatus status = ComputeWtpStatistics(calc, 0, z, decimals, whole);
    if (status == WtpStatisticsNoValue) {
        ShowInformation(IdsNoUsableData);
        return false;
    }
    if (out != nullptr) {
        out[0] = whole.mean;
        out[1] = status == WtpStatisticsOk ? whole.standardError : -1.0;
    }
    writeFrame(calc, output);
    writeColumn(calc, output, WholeSet, whole, status, decimals);
    AddOutputText(output, 2, 20,
                  "平均値の括弧内は近似的な標準偏差および"
                      + std::to_string(calc.GetConfidenceLevel(confidenceIndex)) + "％信頼区間。");
    if (whole.count <= 30)
        AddOutputText(output, 2, 21,
                      "注意：標本サイズが小さいため、信頼区間の統計的な精度が低いです。");
    for (const Column *c : {&Without5, &Without10}) {
        if ((c == &Without5 ? exclude5Flag : exclude10Flag) == 0)
            continue;
        WtpStatistics trimmed;
        int trimmedDecimals = 0;
        const WtpStatisticsStatus s
            = ComputeWtpStatistics(calc, c->trimPercent, z, trimmedDecimals, trimmed);
        writeColumn(calc, output, *c, trimmed, s, trimmedDecimals);
    }
    output.AddObject(new CBXROutputColsWidth(3, 6, -1, 0));
    return true;
}

int RunWtpFreeCard(CBXRCalc &calc, CBXROutput &output, int mode, double *out)
{
    WtpFreeCardSettings settings(&calc, mode);
    RunnerSteps steps;
    steps.title = "支払意思額推定-自由回答式・支払カード式";
    steps.preset
        = [&calc, &output, out] { return EstimateWtpFreeCard(calc, output, 1, 0, 0, out); };
    steps.dialogWhenPresetFails = false;
    const RunnerOutcome outcome
        = RunAnalysis(calc, output, mode, WtpFreeCardSettings::TemplateId, settings, steps);
    if (outcome == RunnerOutcome::Estimated)
        return 1;
    if (outcome != RunnerOutcome::Confirmed)
        return 0;
    return EstimateWtpFreeCard(calc, output, settings.confidenceIndex, settings.exclude5Flag,
                               settings.exclude10Flag, out)
               ? 1
               : 0;
}
