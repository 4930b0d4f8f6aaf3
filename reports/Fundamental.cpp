/*
 * Writes the survey overview of the basic data report and starts the whole report, handing over to
 * the collection status at the end. The overview is a chain of blocks (survey form, population,
 * sampling) whose lengths depend on the data, so each block returns the row from which the next
 * one counts. Optional lines such as the payment period and the memos are what move the later
 * blocks. The small text functions turn codes and numbers into the wording of the cells and give
 * an empty text for an unknown code.
 */
#include "reports/Fundamental.h"

#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "platform/core/MessageService.h"
#include "platform/core/WaitCursor.h"
#include "reports/FundamentalConfirmSettings.h"
#include "reports/ReportCells.h"

#include <cmath>
#include <string>

namespace {

std::string dateText(const OleDate &date, const char *suffix)
{
    return std::to_string(date.year()) + " 年 " + std::to_string(date.month()) + " 月 "
           + std::to_string(date.day()) + " 日" + suffix;
}

// The count as "%d票", whole; no cell for a count that is not a number.
void addSlipCount(CBXROutput &output, int col, int row, double stored, std::int64_t count)
{
    if (std::isfinite(stored))
        AddTextCell(output, col, row, std::to_string(count) + "票", AlignRight);
}

std::string paymentPeriodText(const CBXRCalc &dataSet)
{
    const int years = dataSet.GetPaymentYears();
    const int months = dataSet.GetPaymentMonths();
    if (dataSet.GetNoPaymentPeriod() == 1)
        return "設定なし";
    if (dataSet.GetPaymentMethod() == CBXRCalc::PaymentMonthly) {
        if (years == 0 && months == 0)
            return "設定なし";
        return std::to_string(years) + "年　" + std::to_string(months) + "カ月";
    }
    return years != 0 ? std::to_string(years) + "年" : std::string("設定なし");
}

// Rows 7 to 12 of the section (o rows down); returns k, the last row written.
int writeSurveyForm(const CBXRCalc &dataSet, CBXROutput &output, int o)
{
    AddTextCell(output, 1, o + 7, "調査の形式 ：");
    AddTextCell(output, 2, o + 8, "調査方法");
    AddNameCell(output, 3, o + 8, dataSet.GetSurveyMethod());
    AddTextCell(output, 2, o + 9, "回答形式");
    AddTextCell(output, 3, o + 9, GetWtpTypeName(dataSet));
    AddTextCell(output, 2, o + 10, "支払手段");
    AddNameCell(output, 3, o + 10, dataSet.GetPaymentVehicle());
    AddTextCell(output, 2, o + 11, "支払方法");
    AddTextCell(output, 3, o + 11, GetPaymentMethodName(dataSet.GetPaymentMethod()));
    // Row o + 12 exists only for methods with a period or a text of their own. The returned row
    // tells writePopulation where to continue, so a new case must return the last row it fills.
    switch (dataSet.GetPaymentMethod()) {
    case CBXRCalc::PaymentYearly:
    case CBXRCalc::PaymentMonthly:
        AddTextCell(output, 3, o + 12, "支払期間：");
        AddTextCell(output, 4, o + 12, paymentPeriodText(dataSet));
        return o + 12;
    case CBXRCalc::PaymentOther:
        AddNameCell(output, 3, o + 12, dataSet.GetPaymentOtherText());
        return o + 12;
    default:
        return o + 11;
    }
}

// The population block from row k + 2; returns m, the row of the sampling block.
int writePopulation(const CBXRCalc &dataSet, CBXROutput &output, int k)
{
    AddTextCell(output, 1, k + 2, "母　集　団 ：");
    AddTextCell(output, 2, k + 3, "対象地域");
    AddNameCell(output, 3, k + 3, dataSet.GetPopulationArea());
    AddTextCell(output, 2, k + 4, "大きさ");
    // The label stays and the value is left out when the stored size is not finite; the finite
    // test is made on the raw value, before its integer form is used.
    if (std::isfinite(dataSet.GetPopulationSizeValue()))
        AddTextCell(output, 3, k + 4,
                    FormatGroupedInteger(dataSet.GetPopulationSize())
                        + GetPopulationUnitName(dataSet));
    AddTextCell(output, 2, k + 5, "基準時点");
    AddTextCell(output, 3, k + 5, dateText(dataSet.GetPopulationDate(), "時点"));
    // The memo and the blank row after it push the sampling block down by two, from k + 7 to k +
    // 9.
    if (dataSet.GetPopulationMemo().empty())
        return k + 7;
    AddTextCell(output, 2, k + 7, "注）　" + dataSet.GetPopulationMemo());
    return k + 9;
}

// The sampling block from row m; returns the row after the section.
int writeSampling(const CBXRCalc &dataSet, CBXROutput &output, int m)
{
    AddTextCell(output, 1, m, "標　本　抽　出 ：");
    AddTextCell(output, 2, m + 1, "抽出単位：");
    AddTextCell(output, 3, m + 1, GetPopulationUnitName(dataSet));
    AddTextCell(output, 2, m + 2, "抽出方法：");
    AddNameCell(output, 3, m + 2, dataSet.GetSamplingMethod());
    AddTextCell(output, 2, m + 3, "抽出原簿：");
    AddNameCell(output, 3, m + 3, dataSet.GetSamplingFrame());
    AddTextCell(output, 2, m + 4, "予想回収率：");
    // The rate is stored in percent, so it is printed as it is, with the sign appended.
    const double rate = dataSet.GetExpectedResponseRate();
    if (std::isfinite(rate))
        AddTextCell(output, 3, m + 4, FormatNumber(rate, -1) + "％");
    output.AddBorder(m + 6, 2, 3, 1);
    AddTextCell(output, 2, m + 6, "必要回収数", AlignCentre);
    AddTextCell(output, 3, m + 6, "必要抽出数", AlignCentre);
    AddTextCell(output, 4, m + 6, "実際の抽出数", AlignCentre);
    output.AddBorder(m + 7, 2, 3, 0);
    const double required = dataSet.GetRequiredResponsesValue();
    addSlipCount(output, 2, m + 7, required, dataSet.GetRequiredResponses());
    // Rounded up, as the sampling screen shows it: the plan must not draw too few.
    std::int64_t draw = 0;
    // The count is shown only when GetRequiredDrawCount reports success; otherwise draw would
    // still hold its initial 0 and print as "0票".
    if (std::isfinite(required) && dataSet.GetRequiredDrawCount(draw))
        addSlipCount(output, 3, m + 7, required, draw);
    addSlipCount(output, 4, m + 7, dataSet.GetDrawnCountValue(), dataSet.GetDrawnCount());
    output.AddBorder(m + 8, 2, 3, 1);
    // The memo goes directly under the closing border, in row m + 9, and the section ends two rows
    // later than without it.
    if (dataSet.GetSamplingMemo().empty())
        return m + 10;
    AddTextCell(output, 2, m + 9, "注）　" + dataSet.GetSamplingMemo());
    return m + 12;
}

} // namespace

std::string GetWtpTypeName(const CBXRCalc &dataSet)
{
    switch (dataSet.GetWtpType()) {
    case CBXRCalc::WtpFree:
        return "自由回答式";
    case CBXRCalc::WtpCard:
        return "支払カード式";
    case CBXRCalc::WtpSingle:
        return "一段階二肢選択式";
    case CBXRCalc::WtpDouble:
        return "二段階二肢選択式";
    default:
        return std::string();
    }
}

std::string GetPaymentMethodName(int code)
{
    static const char *const names[] = {"一括払い", "年払い", "月払い", "その他"};
    // The range test guards the table access; its upper bound must grow with the table.
    return code >= 0 && code <= 3 ? names[code] : std::string();
}

std::string GetPopulationUnitName(const CBXRCalc &dataSet)
{
    switch (dataSet.GetPopulationUnit()) {
    case 0:
        return "人";
    case 1:
        return "世帯";
    default:
        return std::string();
    }
}

// Works on the decimal text and does not negate the value, so the smallest 64-bit number needs no
// special case.
std::string FormatGroupedInteger(std::int64_t value)
{
    const std::string text = std::to_string(value);
    const size_t sign = text[0] == '-' ? 1 : 0;
    std::string grouped = text.substr(0, sign);
    const size_t digits = text.size() - sign;
    for (size_t i = 0; i < digits; ++i) {
        // A comma goes in where the number of digits still to come is a multiple of three: 1234567
        // gets one before the 2 (six left) and one before the 5 (three left). The test i > 0
        // prevents a leading comma, as in 123.
        if (i > 0 && (digits - i) % 3 == 0)
            grouped += ',';
        grouped += text[sign + i];
    }
    return grouped;
}

void WriteSurveyOverview(const CBXRCalc &dataSet, CBXROutput &output, int &row)
{
    // o is the row above the section, so the offsets below read as row numbers when the section
    // starts at row 1. In that case a lump-sum survey without memos has k = 11 and m = 18 and
    // leaves row at 28.
    const int o = row - 1;
    AddHeading(output, o + 1, "調査概要");
    AddTextCell(output, 1, o + 3, "調　査　名　　　： " + dataSet.GetSurveyName());
    AddTextCell(output, 1, o + 4, "調査主体名　　： " + dataSet.GetSurveyOrganisation());
    OleDate from;
    OleDate to;
    dataSet.GetSurveyPeriod(from, to);
    AddTextCell(output, 1, o + 5, "調査実施期間 ： " + dateText(from, " ～ ") + dateText(to, ""));
    const int k = writeSurveyForm(dataSet, output, o);
    const int m = writePopulation(dataSet, output, k);
    row = writeSampling(dataSet, output, m);
}

void CalcFundamental(CBXRCalc &dataSet, CBXROutput &output, int mode)
{
    output.SetTitle("基本統計-基礎データ");
    if (mode != 1) {
        FundamentalConfirmSettings confirm;
        if (dialogService().runDialog(FundamentalConfirmSettings::TemplateId, confirm, {}) != IDOK)
            return;
    }
    // Created after the dialog, so the wait cursor covers only the writing.
    const CWaitCursor wait;
    // Both writers take row by reference: the first leaves it where the second starts, so their
    // order is the order on the sheet.
    int row = 1;
    WriteSurveyOverview(dataSet, output, row);
    WriteCollectionStatus(dataSet, output, row);
}
