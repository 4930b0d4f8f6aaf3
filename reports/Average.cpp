/*
 * Turns a choice of attributes into blocks of counts and statistics stacked down one sheet.
 * CalcAverage settles the choice, by dialog or by mode, and hands it with the exclusion conditions
 * to WriteAverageSheet, which passes a running row from block to block. Within a block one pass of
 * CollectUsedValues supplies both the counting status and the numbers behind the statistics, so
 * the two agree.
 */
#include "reports/Average.h"

#include "common/AppServices.h"
#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "platform/core/MessageService.h"
#include "platform/core/WaitCursor.h"
#include "reports/AveSelectAttributeSettings.h"
#include "reports/ReportCells.h"
#include "reports/UsableValue.h"

namespace {

// Fills rows s + 8 to s + 15 of a block whose upper rows the caller writes. The offsets are fixed,
// so an attribute without a unit leaves its line blank and the figures stay in place.
void writeStatistics(CBXROutput &output, int s, const CPersonalAttribute &attribute,
                     const std::vector<double> &values)
{
    double mean = 0.0;
    double minimum = 0.0;
    double maximum = 0.0;
    double sampleSd = 0.0;
    double populationSd = 0.0;
    CBXRCalc::CalcMeanMinMax(values, mean, minimum, maximum);
    // Takes the mean as input, so CalcMeanMinMax has to run first.
    CBXRCalc::CalcStdDev(values, mean, sampleSd, populationSd);
    // One decimal more than the data show (two for integer data).
    const int decimals = MaxDecimals(values.data(), static_cast<int>(values.size()));

    AddTextCell(output, 1, s + 8, "基本統計：");
    if (!attribute.GetUnit().empty())
        AddTextCell(output, 3, s + 9, "(単位：" + attribute.GetUnit() + ")", AlignRight);
    output.AddBorder(s + 10, 2, 2, 1);
    AddTextCell(output, 2, s + 10, "最小値");
    AddTextCell(output, 3, s + 10, FormatNumber(minimum, -1));
    AddTextCell(output, 2, s + 11, "最大値");
    AddTextCell(output, 3, s + 11, FormatNumber(maximum, -1));
    const char *const names[] = {"平均値", "不偏標準偏差", "標準偏差"};
    const double statistics[] = {mean, sampleSd, populationSd};
    for (int k = 0; k < 3; ++k) {
        AddTextCell(output, 2, s + 12 + k, names[k]);
        // The deviation of one value divides 0 by 0: its cell stays empty.
        std::string format;
        // The call also fills format, so it must come before the cell that uses it.
        const double shown = RoundWithFormat(statistics[k], decimals, format);
        AddNumberCell(output, 3, s + 12 + k, shown, format);
    }
    output.AddBorder(s + 15, 2, 2, 1);
}

// One attribute's block from row s; returns the first row of the next block.
int writeAttributeBlock(const CBXRCalc &dataSet, CBXROutput &output, int s, int attribute,
                        const ExcludeCondition *condition)
{
    const CPersonalAttribute &a = *dataSet.GetAttribute(attribute);
    std::vector<double> values;
    // values starts empty here, so n is also its size.
    const int n = CollectUsedValues(dataSet, attribute, condition, values);
    AddTextCell(output, 1, s, "属性名：");
    AddNameCell(output, 2, s + 1, a.GetName());
    AddTextCell(output, 1, s + 3, "集計状況：");
    WriteCountingStatus(output, s + 4, dataSet.GetRecordCount(), n);
    if (a.GetKind() == CPersonalAttribute::QuantityChoices
        || a.GetKind() == CPersonalAttribute::Quantity) {
        writeStatistics(output, s, a, values);
        // The statistics close with the rule at s + 15, and s + 17 keeps the next heading clear of
        // it: a block at row 3 puts the next one at row 20.
        return s + 17;
    }
    AddTextCell(output, 1, s + 8, "　　注意：");
    AddTextCell(output, 2, s + 9, "種類が「質を示す選択肢」である属性については、");
    AddTextCell(output, 2, s + 10, "平均値・標準偏差等は計算されません。");
    return s + 12;
}

} // namespace

int CollectUsedValues(const CBXRCalc &dataSet, int attribute, const ExcludeCondition *condition,
                      std::vector<double> &values)
{
    if (attribute < 0 || attribute >= dataSet.GetAttributeCount())
        return 0;
    const CPersonalAttribute &a = *dataSet.GetAttribute(attribute);
    const ExclusionTest test = condition != nullptr ? ExclusionTest(*condition) : ExclusionTest();
    const bool representative = a.GetKind() == CPersonalAttribute::QuantityChoices;
    int appended = 0;
    for (int record = 0; record < dataSet.GetRecordCount(); ++record) {
        double value = 0.0;
        // The condition sees the stored value, before a code is replaced below. A code 2 that
        // represents 150 is tested as 2 and appended as 150.
        if (!ReadUsableValue(a, record, value) || test.IsExcluded(value))
            continue;
        values.push_back(representative ? a.GetValueOfCode(value) : value);
        ++appended;
    }
    return appended;
}

void WriteAverageSheet(const CBXRCalc &dataSet, CBXROutput &output, const std::vector<int> &chosen,
                       const std::vector<ExcludeCondition> &conditions)
{
    AddHeading(output, 1, "属性概要");
    int s = 3;
    for (const int attribute : chosen) {
        if (attribute < 0 || attribute >= dataSet.GetAttributeCount())
            continue;
        // s moves on only when a block is written, so a skipped index leaves no gap.
        s = writeAttributeBlock(dataSet, output, s, attribute, ConditionAt(conditions, attribute));
    }
}

void CalcAverage(CBXRCalc &dataSet, CBXROutput &output, int mode)
{
    if (dataSet.GetRecordCount() == 0) {
        ShowInformation("入力データが１件も存在しません。");
        return;
    }
    output.SetTitle("基本統計-平均値・標準偏差等");
    // settings holds a pointer to this vector and the dialog edits it in place, so it has to stay
    // in scope until the sheet is written.
    std::vector<ExcludeCondition> conditions(static_cast<size_t>(dataSet.GetAttributeCount()));
    AveSelectAttributeSettings settings(&dataSet, &conditions, mode);
    if (mode == 1) {
        // No dialog runs on this path, so the conditions stay as constructed.
        settings.chosenAttributes = settings.PreselectedAttributes();
    } else if (dialogService().runDialog(AveSelectAttributeSettings::TemplateId, settings, {})
               != IDOK) {
        return;
    }
    // Created after the dialog has closed, so the wait cursor covers just the calculation and
    // writing.
    const CWaitCursor wait;
    WriteAverageSheet(dataSet, output, settings.chosenAttributes, conditions);
}
