#include "estimation/TurnbullReport.h"

#include "common/NumberText.h"
#include "common/PrintfFormat.h"
#include "dataset/BXRCalc.h"
#include "estimation/EstimationOutput.h"
#include "estimation/TurnbullCurveGraph.h"
#include "output/BXROutput.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char Dash[] = "─";
constexpr int EstimateColumns[3] = {4, 6, 8}; // lower, middle, upper

std::string bidUnit(const CBXRCalc &calc)
{
    const CPersonalAttribute *bid = calc.GetWtpAnswerAttribute(1);
    return bid != nullptr ? bid->GetUnit() : std::string();
}

int confidenceLevel(int index)
{
    static const int levels[3] = {90, 95, 99};
    return levels[std::clamp(index, 0, 2)];
}

std::string printed(const char *format, double value)
{
    return printfFormat(format, value).value_or(std::string());
}

std::string printed(const char *format, int value)
{
    return printfFormat(format, value).value_or(std::string());
}

// The value rounded for display with the bid decimals, and its format.
double roundedBid(double value, int decimals, std::string &format)
{
    return RoundWithFormat(value, decimals, format);
}

std::string boundText(double value, int decimals)
{
    std::string format;
    return FormatNumber(roundedBid(value, decimals, format), -1);
}

std::string pairText(double first, double second, int decimals)
{
    return "(" + boundText(first, decimals) + ", " + boundText(second, decimals) + ")";
}

void addRounded(CBXROutput &output, int col, int row, double value, int decimals)
{
    std::string format;
    const double rounded = roundedBid(value, decimals, format);
    AddOutputDouble(output, col, row, rounded, format);
}

// One per-bid block of the single-bounded sheet; returns the row of its last border.
int writeBidBlock(CBXROutput &output, int row, const std::string &unit,
                  const std::vector<SHOWPRICEACCEPT> &table, int decimals)
{
    output.AddBorder(row, 2, 4, 1);
    AddOutputText(output, 2, row, "提示額（" + unit + "）", 1);
    AddOutputText(output, 3, row, "提示数", 1);
    AddOutputText(output, 4, row, "受諾数", 1);
    AddOutputText(output, 5, row, "受諾率", 1);
    row += 1;
    output.AddBorder(row, 2, 4, 0);
    int presented = 0, accepted = 0;
    for (const SHOWPRICEACCEPT &r : table) {
        std::string format;
        roundedBid(r.bid, decimals, format);
        AddOutputDouble(output, 2, row, r.bid, format);
        AddOutputInt(output, 3, row, r.presented);
        AddOutputInt(output, 4, row, r.accepted);
        AddOutputDouble(output, 5, row, r.rate, "0.00");
        presented += r.presented;
        accepted += r.accepted;
        row += 1;
    }
    output.AddBorder(row, 2, 4, 0);
    AddOutputText(output, 2, row, "合　計", 1);
    AddOutputInt(output, 3, row, presented);
    AddOutputInt(output, 4, row, accepted);
    AddOutputDouble(output, 5, row, static_cast<double>(accepted) / presented, "0.00");
    row += 1;
    output.AddBorder(row, 2, 4, 1);
    return row;
}

void writePoolingNote(CBXROutput &output, int row)
{
    AddOutputText(output, 2, row, "　　注意：回答の状況により一部の提示金額がまとめられる");
    AddOutputText(output, 2, row + 1, "　　　　　ことがあります。");
}

// "支払意思額代表値：" with the three estimate names; returns the row R of the first figures.
int writeEstimateHead(CBXROutput &output, int row)
{
    AddOutputText(output, 1, row, "支払意思額代表値：");
    row += 2;
    output.AddBorder(row, 2, 8, 1);
    AddOutputText(output, 4, row, "　　　　　　下限推定値");
    AddOutputText(output, 6, row, "　　　　　　中位推定値");
    AddOutputText(output, 8, row, "　　　　　　上限推定値");
    row += 1;
    output.AddBorder(row, 2, 8, 0);
    AddOutputText(output, 2, row, "平均値");
    AddOutputText(output, 3, row, "値");
    AddOutputText(output, 3, row + 1, "標準偏差");
    AddOutputText(output, 3, row + 2, "信頼区間");
    AddOutputText(output, 2, row + 3, "中央値");
    return row;
}

void writeEstimate(CBXROutput &output, int col, int row, int decimals, double mean,
                   double deviation, double lowerLimit, double upperLimit, double medianLower,
                   double medianUpper)
{
    addRounded(output, col, row, mean, decimals);
    addRounded(output, col, row + 1, deviation, decimals);
    AddOutputText(output, col, row + 2, pairText(lowerLimit, upperLimit, decimals));
    AddOutputText(output, col, row + 3, pairText(medianLower, medianUpper, decimals));
}

// "単位　%s" and the confidence line; returns the next row.
int writeUnitLines(CBXROutput &output, int row, const std::string &unit, int confidenceIndex)
{
    AddOutputText(output, 2, row++, "単位　" + unit);
    AddOutputText(output, 2, row++,
                  "平均値の括弧内は、近似的な" + std::to_string(confidenceLevel(confidenceIndex))
                      + "％信頼区間。");
    return row;
}

constexpr const char MedianIntervalNote[] = "中央値の括弧内は、中央値を含む提示金額の区間。";
constexpr const char MedianOpenNote[]
    = "受諾率が十分に低下しないため、中央値を含む区間の上限値が不明です。";
constexpr const char MedianExactNote[] = "受諾率がちょうど0.5となる提示額があります。";
constexpr const char SmallSampleNote[]
    = "注意：標本数が少ないため、信頼区間の統計的な精度が低いです。";

int flagOf(const TurnbullOptions &o, int estimate)
{
    return estimate == 0 ? o.lowerMeanFlag : estimate == 1 ? o.middleMeanFlag : o.upperMeanFlag;
}

} // namespace

void WriteSingleBoundedTurnbullSheet(const CBXRCalc &calc, CBXROutput &output,
                                     const TurnbullOptions &options,
                                     const SingleBoundedTurnbull &result)
{
    const std::string unit = bidUnit(calc);
    const int decimals = result.bidDecimals;
    AddOutputText(output, 1, 1, "** 一段階二肢選択式の支払意思額代表値推定（ターンブル法） **", 0,
                  12);
    int row = 3;
    AddOutputText(output, 1, row, "提示額毎の受諾率：");
    row = writeBidBlock(output, row + 2, unit, result.raw, decimals) + 2;
    AddOutputText(output, 1, row, "ターンブル法による受諾率：");
    row = writeBidBlock(output, row + 2, unit, result.pooled, decimals) + 1;
    writePoolingNote(output, row);
    row += 3;

    AddOutputText(output, 1, row, "集計状況：");
    row += 2;
    output.AddBorder(row, 2, 3, 1);
    AddOutputText(output, 2, row, "全数");
    AddOutputInt(output, 4, row++, calc.GetRecordCount());
    AddOutputText(output, 2, row, "集計対象数 ");
    AddOutputInt(output, 4, row++, result.total);
    AddOutputText(output, 2, row, "最終的な対数尤度");
    AddOutputDouble(output, 4, row++, result.logLikelihood, "0.00");
    AddOutputText(output, 2, row, "ＡＩＣ");
    AddOutputDouble(output, 4, row++, result.aic, "0.00");
    output.AddBorder(row, 2, 3, 1);
    row += 2;

    const int r = writeEstimateHead(output, row);
    const TurnbullEstimate *estimates[3] = {&result.lower, &result.middle, &result.upper};
    for (int e = 0; e < 3; ++e) {
        if (flagOf(options, e) == 0)
            continue;
        const TurnbullEstimate &t = *estimates[e];
        writeEstimate(output, EstimateColumns[e], r, decimals, t.mean, t.standardDeviation,
                      t.lowerLimit, t.upperLimit, t.medianLower, t.medianUpper);
    }
    output.AddBorder(r + 3, 2, 8, 0);
    output.AddBorder(r + 4, 2, 8, 1);
    row = writeUnitLines(output, r + 6, unit, options.confidenceIndex);
    if (result.medianKind == 1) {
        AddOutputText(output, 2, row++, MedianOpenNote);
    } else {
        AddOutputText(output, 2, row++, MedianIntervalNote);
        if (result.medianKind == 2)
            AddOutputText(output, 2, row++, MedianExactNote);
    }
    if (calc.GetRecordCount() <= 30)
        AddOutputText(output, 2, row, SmallSampleNote);

    std::vector<double> bids, rates;
    for (const SHOWPRICEACCEPT &p : result.pooled) {
        bids.push_back(p.bid);
        rates.push_back(p.rate);
    }
    DrawTurnbullCurveGraph(output, bids, rates, unit, options.lowerMeanFlag, options.middleMeanFlag,
                           options.upperMeanFlag);
}

namespace {

// The rate text of a count, or the dash right-aligned when nothing was offered.
void addRate(CBXROutput &output, int col, int row, int offered, double rate)
{
    if (offered == 0)
        AddOutputText(output, col, row, Dash, 3);
    else
        AddOutputText(output, col, row, printed("%5.2f", rate));
}

int writeDoubleBidTable(CBXROutput &output, int row, const std::string &unit,
                        const DoubleBoundedTurnbull &result)
{
    output.AddBorder(row, 2, 6, 1);
    AddOutputText(output, 2, row, "提示額", 1);
    AddOutputText(output, 3, row, "　　　　　　初回提示");
    AddOutputText(output, 5, row, "二回目提示", 1);
    AddOutputText(output, 6, row, "二回目上値", 1);
    AddOutputText(output, 7, row, "二回目下値", 1);
    row += 1;
    if (!unit.empty())
        AddOutputText(output, 2, row, "（" + unit + "）");
    AddOutputText(output, 3, row, "提示数", 1);
    for (int col = 4; col <= 7; ++col)
        AddOutputText(output, col, row, "受諾率", 1);
    row += 1;
    output.AddBorder(row, 2, 6, 0);
    for (const WtpSummaryUnit &u : result.table) {
        addRounded(output, 2, row, u.bid, result.bidDecimals);
        if (u.firstPresented == 0) {
            AddOutputText(output, 3, row, Dash, 3);
            AddOutputText(output, 4, row, Dash, 3);
        } else {
            AddOutputText(output, 3, row, printed("%10d", u.firstPresented));
            AddOutputText(output, 4, row, printed("%5.2f", u.firstRate));
        }
        AddOutputText(output, 5, row, printed("%5.2f", u.secondRate));
        addRate(output, 6, row, u.offeredAfterAcceptance, u.rateAfterAcceptance);
        addRate(output, 7, row, u.offeredAfterRefusal, u.rateAfterRefusal);
        row += 1;
    }
    output.AddBorder(row, 2, 6, 1);
    return row + 2;
}

int writeAcceptanceRates(CBXROutput &output, int row, const std::string &unit,
                         const TurnbullEngine &engine, int decimals)
{
    AddOutputText(output, 1, row, "ターンブル法による受諾率：");
    row += 2;
    output.AddBorder(row, 2, 2, 1);
    AddOutputText(output, 2, row, unit.empty() ? std::string("提示額") : "提示額（" + unit + "）",
                  1);
    AddOutputText(output, 3, row, "受諾率", 1);
    row += 1;
    output.AddBorder(row, 2, 2, 0);
    for (int k = 1; k < engine.bidCount(); ++k) {
        addRounded(output, 2, row, engine.bid(k), decimals);
        AddOutputText(output, 3, row, printed("        %5.2f", 1.0 - engine.cumulative(k)));
        row += 1;
    }
    output.AddBorder(row, 2, 2, 1);
    return row + 1;
}

} // namespace

void WriteDoubleBoundedTurnbullSheet(const CBXRCalc &calc, CBXROutput &output,
                                     const TurnbullOptions &options, const TurnbullEngine &engine,
                                     const DoubleBoundedTurnbull &result)
{
    const std::string unit = bidUnit(calc);
    const int decimals = result.bidDecimals;
    AddOutputText(output, 1, 1, "** 二段階二肢選択式の支払意思額代表値推定（ターンブル法） **", 0,
                  12);
    int row = 3;
    AddOutputText(output, 1, row, "提示額毎の受諾率：");
    row = writeDoubleBidTable(output, row + 2, unit, result);
    row = writeAcceptanceRates(output, row, unit, engine, decimals);
    writePoolingNote(output, row);
    row += 4;

    AddOutputText(output, 1, row, "集計状況：");
    row += 2;
    output.AddBorder(row, 2, 3, 1);
    AddOutputText(output, 2, row, "全数");
    AddOutputText(output, 4, row++, printed(" %6d ", calc.GetRecordCount()));
    AddOutputText(output, 2, row, "集計対象数");
    AddOutputText(output, 4, row++, printed(" %6d ", result.used));
    AddOutputText(output, 2, row, "最終的な対数尤度");
    AddOutputText(output, 4, row++, printed(" %.2f ", result.logLikelihood));
    AddOutputText(output, 2, row, "ＡＩＣ");
    AddOutputText(output, 4, row++, printed(" %.2f ", result.aic));
    output.AddBorder(row, 2, 3, 1);
    row += 2;

    const int r = writeEstimateHead(output, row);
    output.AddBorder(r + 4, 2, 8, 1);
    const DoubleBoundedMean *means[3] = {&result.lower, &result.middle, &result.upper};
    const std::size_t level = static_cast<std::size_t>(std::clamp(options.confidenceIndex, 0, 2));
    int medianKind = 0;
    for (int e = 0; e < 3; ++e) {
        if (flagOf(options, e) == 0)
            continue;
        const DoubleBoundedMean &m = *means[e];
        const TurnbullConfidenceRow &c = m.rows[level];
        const double upperEnd = m.median.kind == 2 ? m.median.lower : m.median.upper;
        writeEstimate(output, EstimateColumns[e], r, decimals, c.mean, m.standardDeviation, c.lower,
                      c.upper, m.median.lower, upperEnd);
        medianKind = m.median.kind;
    }
    row = writeUnitLines(output, r + 5, unit, options.confidenceIndex);
    static const char *const medianNotes[3] = {MedianIntervalNote, MedianOpenNote, MedianExactNote};
    AddOutputText(output, 2, row++, medianNotes[std::clamp(medianKind, 0, 2)]);
    if (result.collected <= 30)
        AddOutputText(output, 2, row, SmallSampleNote);

    std::vector<double> bids, values;
    for (int k = 1; k < engine.bidCount(); ++k) {
        bids.push_back(engine.bid(k));
        values.push_back(1.0 - engine.cumulative(k));
    }
    DrawTurnbullCurveGraph(output, bids, values, unit, options.lowerMeanFlag,
                           options.middleMeanFlag, options.upperMeanFlag);
}
