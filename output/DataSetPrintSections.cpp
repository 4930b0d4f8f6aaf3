// The four sections of a data-set printout, written through the job's line machinery.

#include "output/DataSetPrintJob.h"

#include "common/MbString.h"
#include "common/NumberText.h"
#include "common/PathText.h"
#include "dataset/BXRCalc.h"
#include "dataset/WtpDouble.h"
#include "output/PrintDocument.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// "%4d".
std::string num(int i)
{
    // Cells are padded on the right, so the blanks in front are what aligns the numbers: 7 and 12
    // end in the same column. Five digits or more stay as they are.
    std::string text = std::to_string(i);
    if (text.size() < 4)
        text.insert(0, 4 - text.size(), ' ');
    return text;
}

// An unset number prints as blank, which keeps it apart from a real 0.
std::string opt(const OptionalNumber &value)
{
    return value.IsSet() ? FormatNumber(value.GetValue(), -1) : std::string();
}

// An index past the end gives an empty text, so a table can take its row count from one list and
// read shorter lists beside it.
std::string amount(const std::vector<double> &amounts, std::size_t i)
{
    return i < amounts.size() ? FormatNumberOrEmpty(amounts[i], -1) : std::string();
}

// "%d年%d月%d日"; an invalid date gives -1 for each part.
std::string dateText(const OleDate &date)
{
    return std::to_string(date.year()) + "年" + std::to_string(date.month()) + "月"
           + std::to_string(date.day()) + "日";
}

const char *wtpTypeName(int type)
{
    switch (type) {
    case 0:
        return "自由回答式";
    case 1:
        return "支払カード式";
    case 2:
        return "一段階二肢選択式";
    case 3:
        return "二段階二肢選択式";
    default:
        return "";
    }
}

// Monthly payment names the years only when there are some: 2 years and 6 months give "月払い  2年6月",
// 0 years and 6 months give "月払い  6月". An unknown method prints as blank.
std::string paymentText(const CBXRCalc &calc)
{
    switch (calc.GetPaymentMethod()) {
    case CBXRCalc::PaymentLumpSum:
        return "一括払い";
    case CBXRCalc::PaymentYearly:
        return "年払い  " + std::to_string(calc.GetPaymentYears()) + "年";
    case CBXRCalc::PaymentMonthly:
        if (calc.GetPaymentYears() != 0)
            return "月払い  " + std::to_string(calc.GetPaymentYears()) + "年"
                   + std::to_string(calc.GetPaymentMonths()) + "月";
        return "月払い  " + std::to_string(calc.GetPaymentMonths()) + "月";
    case CBXRCalc::PaymentOther:
        return "その他" + calc.GetPaymentOtherText();
    default:
        return "";
    }
}

// Unit 0 counts persons and 1 households; another unit leaves the bare number. A size of 1200 in
// persons dated 1 April 2020 reads "1200人  2020年4月1日時点".
std::string populationSizeText(const CBXRCalc &calc)
{
    std::string size = std::to_string(calc.GetPopulationSize());
    if (calc.GetPopulationUnit() == 0)
        size += "人";
    else if (calc.GetPopulationUnit() == 1)
        size += "世帯";
    return size + "  " + dateText(calc.GetPopulationDate()) + "時点";
}

} // namespace

// The column width includes the two blanks that the row methods put between cells, hence the 2
// taken off. The section must have set m_columnWidth before its first row.
std::string DataSetPrintJob::cell(const std::string &text) const
{
    return FitCell(text, m_columnWidth - 2);
}

// Takes 12 bytes before the second cell: two blanks and a 10-byte first cell. The widths computed
// by the sections reserve those 12.
std::string DataSetPrintJob::rowHead(const std::string &a, const std::string &b) const
{
    return "  " + FitCell(a, 10) + cell(b);
}

void DataSetPrintJob::PrintRow2(const std::string &a, const std::string &b, int &line)
{
    PrintLine(rowHead(a, b), line);
}

void DataSetPrintJob::PrintRow3(const std::string &a, const std::string &b, const std::string &c,
                                int &line)
{
    PrintLine(rowHead(a, b) + "  " + cell(c) + "  ", line);
}

// The widest row of the WTP section. With 104 columns the column width is (104 - 12) / 3 = 30, and
// the row takes 12 + 28 + 2 + 28 + 2 + 28 = 100 bytes.
void DataSetPrintJob::PrintRow4(const std::string &a, const std::string &b, const std::string &c,
                                const std::string &d, int &line)
{
    PrintLine(rowHead(a, b) + "  " + cell(c) + "  " + cell(d), line);
}

// The last text is written as it is, neither cut nor padded, so callers must pass something short;
// here it is the heading of 10 bytes, a mark or nothing.
void DataSetPrintJob::PrintItemRow(const std::string &a, const std::string &b, const std::string &c,
                                   const std::string &d, int &line)
{
    PrintLine(rowHead(a, b) + "  " + cell(c) + "  " + d, line);
}

// The widest row of the attribute section. With 104 columns the column width is (104 - 24) / 3 =
// 26, so the four fitted cells and their gaps end at byte 90, and the 10-byte heading of the last
// column ends at 100.
void DataSetPrintJob::PrintItemValueRow(const std::string &a, const std::string &b,
                                        const std::string &c, const std::string &d,
                                        const std::string &e, int &line)
{
    PrintLine(rowHead(a, b) + "  " + cell(c) + "  " + cell(d) + "  " + e, line);
}

void DataSetPrintJob::PrintBasicData()
{
    // This section prints fields only and no table rows, so it needs no column width.
    m_columnWidth = 0;
    // Labels take 30 columns, so the limit of 35 leaves at least 5 for a value.
    if (!beginSection("  基礎データ", m_columnsPerLine < 35))
        return;
    const CBXRCalc &c = m_calc;
    int line = 0;
    // Writes a heading and leaves one blank line under it. Both calls advance the section's row
    // counter, which may start a new page.
    auto heading = [&](const char *text) {
        PrintLine(text, line);
        NextLine(line);
    };
    auto count = [](std::int64_t n) { return std::to_string(n); };

    heading("１) 調査概要");
    PrintTextField("調査名", c.GetSurveyName(), line);
    PrintTextField("調査主体名", c.GetSurveyOrganisation(), line);
    OleDate from;
    OleDate to;
    c.GetSurveyPeriod(from, to);
    PrintTextField("調査実施期間", dateText(from) + " ～ " + dateText(to), line);
    NextLine(line);
    heading("２) 調査の形式");
    PrintTextField("調査方法", c.GetSurveyMethod(), line);
    PrintTextField("回答形式", wtpTypeName(c.GetWtpType()), line);
    PrintTextField("支払手段", c.GetPaymentVehicle(), line);
    PrintTextField("支払方法", paymentText(c), line);
    NextLine(line);
    heading("３) 母集団");
    PrintTextField("母集団の対象地域", c.GetPopulationArea(), line);
    PrintTextField("母集団の大きさ", populationSizeText(c), line);
    PrintTextField("メモ", c.GetPopulationMemo(), line);
    NextLine(line);
    heading("４) 標本抽出");
    PrintTextField("抽出方法", c.GetSamplingMethod(), line);
    PrintTextField("抽出原簿", c.GetSamplingFrame(), line);
    PrintTextField("必要回収数", count(c.GetRequiredResponses()), line);
    PrintTextField("予想回収率", FormatNumber(c.GetExpectedResponseRate(), -1), line);
    std::int64_t draws = 0;
    // When the draw count cannot be computed the label still prints, with a blank value instead of
    // the initial 0.
    PrintTextField("必要抽出数", c.GetRequiredDrawCount(draws) ? count(draws) : std::string(),
                   line);
    PrintTextField("実際の抽出数", count(c.GetDrawnCount()), line);
    PrintTextField("メモ", c.GetSamplingMemo(), line);
    NextLine(line);
    heading("５) 回収状況");
    PrintTextField("実際に回収された標本数", count(c.GetCollectedCount()), line);
    PrintTextField("入力に用いる標本数", count(c.GetInputSampleCount()), line);
    endSection(line);
}

void DataSetPrintJob::PrintWtpSettings()
{
    // Must be set before beginSection, which judges the width from it. The limit of 10 is reached
    // at 42 columns and leaves 8 bytes for a cell.
    m_columnWidth = (m_columnsPerLine - 12) / 3;
    if (!beginSection("  支払意思額", m_columnWidth < 10))
        return;
    int line = 0;
    // Without a WTP object nothing is written and the row stays 0, so endSection prints no footer
    // and the begun page is dropped.
    switch (m_calc.GetWtp() ? m_calc.GetWtp()->GetType() : CBXRCalc::WtpNone) {
    case CBXRCalc::WtpFree:
        PrintFreeAnswerSettings(line);
        break;
    case CBXRCalc::WtpCard:
        PrintPaymentCardSettings(line);
        break;
    case CBXRCalc::WtpSingle:
        PrintSingleBoundedSettings(line);
        break;
    case CBXRCalc::WtpDouble:
        PrintDoubleBoundedSettings(line);
        break;
    default:
        break;
    }
    endSection(line);
}

// Passing true requires the WTP object to be a CWtpDouble, as the cast does not check it.
// PrintDoubleBoundedSettings, chosen by that type, is the one caller that does so.
void DataSetPrintJob::printNoteCodes(bool second, int &line)
{
    for (int i = 0; i < 2; ++i) {
        const CWtpBase::INPUTCODENOTE &note = second
                                                  ? static_cast<const CWtpDouble *>(m_calc.GetWtp())
                                                        ->GetSecondInputCodes()
                                                        .m_notes[i]
                                                  : m_calc.GetWtp()->GetInputCodes().m_notes[i];
        PrintNumberField(i == 0 ? "備考１コード" : "備考２コード", note.m_code.IsSet(),
                         note.m_code.GetValue(), line);
        // The leading full-width blanks indent the memo label under the code it belongs to.
        PrintTextField("　　　　メモ", note.m_memo, line);
    }
}

void DataSetPrintJob::PrintFreeAnswerSettings(int &line)
{
    const CWtpBase &wtp = *m_calc.GetWtp();
    PrintLine("自由回答式の支払意思額とコード設定", line);
    NextLine(line);
    PrintTextField("支払意思額の単位", wtp.GetUnit(), line);
    NextLine(line);
    PrintLine("入力コードの設定", line);
    NextLine(line);
    PrintNumberField("無回答コード", wtp.HasNoAnswerCode(), wtp.GetNoAnswerCode(), line);
    PrintNumberField("わかならいコード", wtp.HasDontKnowCode(), wtp.GetDontKnowCode(), line);
    printNoteCodes(false, line);
}

// Serves both the payment card and the single-bounded type, so the object must be a CWtpCard in
// either case. Rows are numbered from 1 while the amounts are indexed from 0.
void DataSetPrintJob::printAmountTable(int &line)
{
    const auto &card = static_cast<const CWtpCard &>(*m_calc.GetWtp());
    PrintRow2("番号", "提示額", line);
    for (std::size_t i = 0; i < card.GetAmounts().size(); ++i)
        PrintRow2(num(static_cast<int>(i) + 1), amount(card.GetAmounts(), i), line);
    NextLine(line);
}

void DataSetPrintJob::PrintPaymentCardSettings(int &line)
{
    const CWtpBase &wtp = *m_calc.GetWtp();
    PrintLine("支払カード式の提示額とコード設定", line);
    NextLine(line);
    PrintTextField("提示額の単位", wtp.GetUnit(), line);
    NextLine(line);
    printAmountTable(line);
    PrintLine("入力コードの設定", line);
    NextLine(line);
    PrintNumberField("無回答コード", wtp.HasNoAnswerCode(), wtp.GetNoAnswerCode(), line);
    PrintNumberField("わかならいコード", wtp.HasDontKnowCode(), wtp.GetDontKnowCode(), line);
    printNoteCodes(false, line);
}

void DataSetPrintJob::PrintSingleBoundedSettings(int &line)
{
    PrintLine("一段階二股選択式の提示額とコード設定", line);
    NextLine(line);
    PrintTextField("提示額の単位", m_calc.GetWtp()->GetUnit(), line);
    NextLine(line);
    printAmountTable(line);
    PrintLine("入力コードの設定", line);
    NextLine(line);
    printNoteCodes(false, line);
}

void DataSetPrintJob::PrintDoubleBoundedSettings(int &line)
{
    const auto &wtp = static_cast<const CWtpDouble &>(*m_calc.GetWtp());
    PrintLine("二段階二股選択式の提示額とコード設定", line);
    NextLine(line);
    PrintTextField("提示額の単位", wtp.GetUnit(), line);
    NextLine(line);
    // The heading takes two rows: the upper one names the first and second bid, the lower one
    // splits the second bid by whether the first was accepted or refused.
    PrintRow4("", "初回提示額", "二回目提示額", "", line);
    PrintRow4("番号", "提示額", "初回受諾", "初回拒否", line);
    // The list of first bids sets the number of rows. A second bid missing from its list leaves a
    // blank cell through amount().
    for (std::size_t i = 0; i < wtp.GetAmounts().size(); ++i)
        PrintRow4(num(static_cast<int>(i) + 1), amount(wtp.GetAmounts(), i),
                  amount(wtp.GetSecondBidsIfAccepted(), i), amount(wtp.GetSecondBidsIfRefused(), i),
                  line);
    NextLine(line);
    PrintLine("初回入力コードの設定", line);
    NextLine(line);
    // The codes of the first answer come from the common input codes, those of the second from the
    // list that CWtpDouble adds.
    printNoteCodes(false, line);
    NextLine(line);
    PrintLine("二回目入力コードの設定", line);
    NextLine(line);
    printNoteCodes(true, line);
}

void DataSetPrintJob::PrintAttributes(PrintProgress &progress)
{
    // The 24 columns held back are the 12 of rowHead and 12 for the unfitted last column with its
    // gap. At least 54 columns are needed to reach the width of 10.
    m_columnWidth = (m_columnsPerLine - 24) / 3;
    if (!beginSection("  個人情報", m_columnWidth < 10))
        return;
    int line = 0;
    PrintLine("回答および個人情報に関する設定", line);
    // The check runs before each attribute, so a stop lets the current one finish. endSection
    // still follows and completes the page already written on.
    for (int i = 0; i < m_calc.GetAttributeCount() && checkPoint(progress); ++i)
        PrintAttribute(*m_calc.GetAttribute(i), line);
    endSection(line);
}

// Starts with a blank line that separates the attribute from what stands above it. The kind
// decides the table: choices with quantities get a column of representative values, and an unknown
// kind gets an empty kind and no table.
void DataSetPrintJob::PrintAttribute(const CPersonalAttribute &attribute, int &line)
{
    NextLine(line);
    PrintTextField("属性名", attribute.GetName(), line);
    PrintTextField("データの単位", attribute.GetUnit(), line);
    switch (attribute.GetKind()) {
    case CPersonalAttribute::QualityChoices:
        PrintTextField("データの種類", "質を示す選択肢", line);
        PrintItems(attribute, line);
        break;
    case CPersonalAttribute::QuantityChoices:
        PrintTextField("データの種類", "数量を示す選択肢", line);
        PrintItemsWithValues(attribute, line);
        break;
    case CPersonalAttribute::Quantity:
        PrintTextField("データの種類", "数量", line);
        PrintTextField("最大値", opt(attribute.GetMaximum()), line);
        PrintTextField("最小値", opt(attribute.GetMinimum()), line);
        PrintTextField("小数点以下の桁数", std::to_string(attribute.GetDecimals()), line);
        // A quantity has an item table as well; its first row stands for the entered number, and
        // the later rows carry codes.
        PrintItems(attribute, line);
        break;
    default:
        PrintTextField("データの種類", "", line);
        break;
    }
}

void DataSetPrintJob::PrintItems(const CPersonalAttribute &attribute, int &line)
{
    NextLine(line);
    PrintItemRow("項目番号", "項目名", "コード", "計算時除外", line);
    const bool quantity = attribute.GetKind() == CPersonalAttribute::Quantity;
    for (int i = 0; i < attribute.GetItemCount(); ++i) {
        const CAttributeItem &item = attribute.GetItems()[static_cast<std::size_t>(i)];
        // For a quantity the first item shows a text meaning "enter a number" in place of a code,
        // and its exclusion column stays blank. With other kinds the first item prints like the
        // rest.
        if (i == 0 && quantity)
            PrintItemRow(num(1), item.GetLabel(), "数値を入力", "", line);
        else
            PrintItemRow(num(i + 1), item.GetLabel(), opt(item.GetCode()),
                         item.GetExclude() ? "×" : "", line);
    }
}

void DataSetPrintJob::PrintItemsWithValues(const CPersonalAttribute &attribute, int &line)
{
    NextLine(line);
    PrintItemValueRow("項目番号", "項目名", "コード", "代表値", "計算時除外", line);
    for (int i = 0; i < attribute.GetItemCount(); ++i) {
        const CAttributeItem &item = attribute.GetItems()[static_cast<std::size_t>(i)];
        PrintItemValueRow(num(i + 1), item.GetLabel(), opt(item.GetCode()), opt(item.GetValue()),
                          item.GetExclude() ? "×" : "", line);
    }
}

void DataSetPrintJob::PrintPopulations(PrintProgress &progress)
{
    // PrintRow3 takes 12 + 2 * width bytes: 104 columns give a width of 40 and rows of 92 bytes.
    // The section needs at least 44 columns.
    m_columnWidth = (m_columnsPerLine - 24) / 2;
    if (!beginSection("  母集団統計", m_columnWidth < 10))
        return;
    int line = 0;
    PrintLine("母集団に関する統計", line);
    // As with the attributes, a stop takes effect before the next statistic, and the current page
    // still gets its footer.
    for (int i = 0; i < m_calc.GetPopulationCount() && checkPoint(progress); ++i)
        PrintPopulation(*m_calc.GetPopulation(i), line);
    endSection(line);
}

void DataSetPrintJob::PrintPopulation(const CPopulation &population, int &line)
{
    NextLine(line);
    PrintTextField("統計名", population.GetName(), line);
    PrintTextField("度数単位", population.GetUnit(), line);
    PrintTextField("出展", population.GetSource(), line);
    PrintTextField("メモ", population.GetMemo(), line);
    NextLine(line);
    PrintRow3("階級番号", "階級名", "度数", line);
    // Class names and frequencies are fetched separately by the same index, so GetClassCount must
    // not exceed the list that GetClasses returns. An unset frequency prints as blank.
    for (int i = 0; i < population.GetClassCount(); ++i)
        PrintRow3(num(i + 1), population.GetClassName(i),
                  opt(population.GetClasses()[static_cast<std::size_t>(i)].GetFrequency()), line);
}
