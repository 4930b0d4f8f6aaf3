/*
 * Aggregates the value of one payment over a payment period by multiplying it with a sum of
 * discount factors, and writes the inputs and the result to the output sheet. RunTimeSeries fills
 * one settings record, from fixed values or from the dialog, adds the texts taken from the data
 * set and passes it to WriteTimeSeries. That function gets the factor from PresentValueFactor and
 * scales the value and its deviation alike, so the settings must be complete before it is called.
 */
#include "reports/TimeSeries.h"

#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "estimation/EstimationOutput.h"
#include "output/BXROutput.h"
#include "platform/core/MessageService.h"
#include "platform/core/WaitCursor.h"
#include "reports/FigureCells.h"
#include "reports/Fundamental.h"
#include "reports/ReportCells.h"
#include "reports/TimeSeriesDialogSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The e in the exponent i - e. With 1 the first payment has exponent 0 and counts in full, with
// 0.5 it is discounted by half a period, with 0 by a whole one.
double timingOffset(int timingCode)
{
    switch (timingCode) {
    case 1:
        return 1.0;
    case 2:
        return 0.5;
    default:
        return 0.0;
    }
}

// sum over i = 1 .. count of 1 / growth^(i - e); every term by pow, as the factor is defined.
double discountSum(std::int64_t count, double growth, double e)
{
    double sum = 0.0;
    for (std::int64_t i = 1; i <= count; ++i) {
        const double term = 1.0 / std::pow(growth, static_cast<double>(i) - e);
        const double next = sum + term;
        // A term too small to move the rounded sum ends the loop. At growth 1.04 and e 1 the sum
        // nears 26 and this happens after roughly 870 terms, however large the count is.
        if (next == sum)
            break;
        sum = next;
    }
    return sum;
}

// The 90/95/99 of the interval note; -1 for another index, as the note then reads.
int confidencePercent(int index)
{
    const std::string text = ConfidenceLevelText(index);
    // stoi throws on an empty text, so that case has to be caught first.
    return text.empty() ? -1 : std::stoi(text);
}

} // namespace

double PresentValueFactor(const CBXRCalc &dataSet, const TimeSeriesSettings &settings)
{
    const double r = settings.discountRate;
    const double e = timingOffset(settings.timingCode);
    const std::int64_t years = dataSet.GetPaymentYears();
    std::int64_t count = 0;
    double growth = 1.0 + r;
    switch (dataSet.GetPaymentMethod()) {
    case CBXRCalc::PaymentYearly:
        count = years;
        break;
    case CBXRCalc::PaymentMonthly:
        // years is already 64 bits wide, so the product is too; 5 years and 6 months give 66
        // payments.
        count = 12 * years + dataSet.GetPaymentMonths();
        // The twelfth root makes twelve monthly steps compound to the annual rate: 4 % a year is a
        // growth of about 1.00327 a month.
        growth = std::pow(1.0 + r, 1.0 / 12.0);
        break;
    default:
        return 0.0;
    }
    if (count <= 0)
        return 0.0;
    // At growth 1 each term is 1 and the early stop in discountSum would not cut the loop short,
    // so the count is returned directly.
    if (r == 0.0)
        return static_cast<double>(count);
    return discountSum(count, growth, e);
}

void WriteTimeSeries(const CBXRCalc &dataSet, CBXROutput &output, const TimeSeriesSettings &s)
{
    const CWaitCursor wait;
    const double v = s.wtpValue;
    const double sd = s.standardDeviation;
    const bool deviation = sd != 0.0;
    const int decimals = std::max(CountDecimals(v, -1), CountDecimals(sd, -1));
    const double factor = PresentValueFactor(dataSet, s);
    const double z = ConfidenceQuantile(s.confidenceIndex);
    // The factor is a constant, so the deviation scales like the value. Two yearly payments of
    // 1000 with deviation 50, paid at the start at 4 %, have the factor 1 + 1/1.04 = 1.9615, which
    // gives 1961.5 and 98.1.
    const double total = v * factor;
    const double totalDeviation = sd * factor;

    AddHeading(output, 1, "時系列集計");
    output.AddText(1, 3, "時系列集計に用いる支払意思額：");
    int r = 5;
    output.AddBorder(r, 2, 3, 1);
    output.AddText(2, r, "支払意思額");
    AddNumberTextCell(output, 4, r, v);
    ++r;
    // r is a running row: this optional row pushes the settings heading from row 8 to row 9.
    if (deviation) {
        output.AddText(2, r, "支払意思額の標準偏差");
        AddNumberTextCell(output, 4, r, sd);
        ++r;
    }
    output.AddBorder(r, 2, 3, 1);
    r += 2;

    output.AddText(1, r, "時系列集計の設定：");
    r += 2;
    output.AddBorder(r, 2, 2, 1);
    output.AddText(2, r, "年間割引率");
    AddOutputDouble(output, 3, r, s.discountRate, "0.0%");
    ++r;
    output.AddText(2, r, "支払期日");
    AddTextCell(output, 3, r, s.timingText, AlignRight);
    ++r;
    output.AddText(2, r, "支払方法");
    AddTextCell(output, 3, r, s.paymentMethodText, AlignRight);
    ++r;
    output.AddText(2, r, "支払期間");
    AddTextCell(output, 3, r, s.paymentPeriodText + "間", AlignRight);
    ++r;
    output.AddBorder(r, 2, 2, 1);
    r += 2;

    output.AddText(1, r, "時系列集計値：");
    r += 2;
    WriteAggregateRows(
        output, r, total, totalDeviation, deviation, z, decimals,
        {"支払意思額時系列集計値の標準偏差", "支払意思額時系列集計値 ",
         "括弧内は近似的な" + std::to_string(confidencePercent(s.confidenceIndex)) + "％信頼区間。",
         "通常、支払意思額集計値の有効数字は上位２ないし３桁程度です。"});
}

void RunTimeSeries(CBXRCalc &dataSet, CBXROutput &output, int mode, const double *estimate)
{
    output.SetTitle("時系列集計");
    // The dialog's record also supplies mode 1's defaults and texts, without being shown.
    TimeSeriesDialogSettings dialog(&dataSet, mode, estimate);
    TimeSeriesSettings settings;
    if (mode == 1) {
        settings.timingCode = GetPaymentTiming(dialog.timingIndex);
        settings.timingText = GetPaymentTimingText(dialog.timingIndex);
        settings.discountRate = 0.04;
        if (estimate != nullptr) {
            settings.wtpValue = estimate[0];
            settings.standardDeviation = estimate[1] == -1.0 ? 0.0 : estimate[1];
        }
        settings.confidenceIndex = 1;
    } else {
        if (dialogService().runDialog(TimeSeriesDialogSettings::TemplateId, dialog, {}) != IDOK)
            return;
        settings.timingCode = GetPaymentTiming(dialog.timingIndex);
        settings.timingText = GetPaymentTimingText(dialog.timingIndex);
        // The dialog holds percent, the factor needs a fraction: 4.0 becomes 0.04.
        settings.discountRate = dialog.GetDiscountRate() / 100.0;
        settings.wtpValue = dialog.GetWtpValue();
        settings.standardDeviation = dialog.GetWtpSd();
        settings.confidenceIndex = dialog.confidenceIndex;
    }
    settings.paymentMethodText = GetPaymentMethodText(dataSet);
    settings.paymentPeriodText = GetPaymentPeriodText(dataSet);
    WriteTimeSeries(dataSet, output, settings);
}

std::string GetPaymentMethodText(const CBXRCalc &dataSet)
{
    return GetPaymentMethodName(dataSet.GetPaymentMethod());
}

std::string GetPaymentPeriodText(const CBXRCalc &dataSet)
{
    const std::string years = std::to_string(dataSet.GetPaymentYears()) + "年";
    switch (dataSet.GetPaymentMethod()) {
    case CBXRCalc::PaymentYearly:
        return years;
    case CBXRCalc::PaymentMonthly:
        // The months are appended even when they are 0, so five full years read 5年0カ月.
        return years + std::to_string(dataSet.GetPaymentMonths()) + "カ月";
    default:
        return std::string();
    }
}

int GetPaymentTiming(int timingIndex)
{
    return timingIndex >= 0 && timingIndex <= 2 ? timingIndex + 1 : 0;
}

std::string GetPaymentTimingText(int timingIndex)
{
    switch (timingIndex) {
    case 0:
        return "期首";
    case 1:
        return "期中";
    case 2:
        return "期末";
    default:
        return std::string();
    }
}
