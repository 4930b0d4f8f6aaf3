/*
 * Computes Pearson's coefficient of two attributes in two passes over the records and lays the
 * outcome out as a sheet. CalcCorrelation runs the dialog, checks the two chosen attribute indexes
 * and hands each attribute's exclusion condition to CalcPearson. The calculation writes no output;
 * its PearsonResult is what WriteCorrelationSheet prints. The sheet writer uses the indexes
 * unchecked, so they must be validated before it is called.
 */
#include "reports/Correlation.h"

#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "platform/core/MessageService.h"
#include "platform/core/WaitCursor.h"
#include "reports/CalcCorrelationSettings.h"
#include "reports/ReportCells.h"
#include "reports/UsableValue.h"

#include <cmath>

namespace {

// The counted value of one record, or false.
bool countedValue(const CPersonalAttribute &a, const ExclusionTest &test, int record, double &value)
{
    // The exclusion test runs on the stored value, before a quantity choice is replaced by its
    // item's representative value. Swapping the two steps would apply the condition to different
    // numbers.
    if (!ReadUsableValue(a, record, value) || test.IsExcluded(value))
        return false;
    if (a.GetKind() == CPersonalAttribute::QuantityChoices)
        value = a.GetItemValue(value);
    return true;
}

} // namespace

int CalcPearson(const CBXRCalc &dataSet, int first, int second,
                const ExcludeCondition *firstCondition, const ExcludeCondition *secondCondition,
                PearsonResult &result)
{
    // Resetting first means a return on a bad index leaves zeros, not the figures of an earlier
    // call.
    result = PearsonResult();
    const int attributes = dataSet.GetAttributeCount();
    if (first < 0 || first >= attributes || second < 0 || second >= attributes)
        return 1;
    const CPersonalAttribute &a = *dataSet.GetAttribute(first);
    const CPersonalAttribute &b = *dataSet.GetAttribute(second);
    const ExclusionTest testA = firstCondition ? ExclusionTest(*firstCondition) : ExclusionTest();
    const ExclusionTest testB = secondCondition ? ExclusionTest(*secondCondition) : ExclusionTest();
    std::vector<double> xs;
    std::vector<double> ys;
    double sumX = 0.0;
    double sumY = 0.0;
    for (int record = 0; record < dataSet.GetRecordCount(); ++record) {
        double x = 0.0;
        double y = 0.0;
        // Both values are read before either is judged, so each attribute's own count is
        // independent of the other. With x counted in 10 records, y in 8 and both in 7, the counts
        // are 10, 8 and 7 pairs.
        const bool hasX = countedValue(a, testA, record, x);
        const bool hasY = countedValue(b, testB, record, y);
        result.firstCount += hasX ? 1 : 0;
        result.secondCount += hasY ? 1 : 0;
        if (hasX && hasY) {
            xs.push_back(x);
            ys.push_back(y);
            // Only paired values enter the sums, so the means below are those of the pairs and not
            // of all counted values of an attribute.
            sumX += x;
            sumY += y;
        }
    }
    const int n = static_cast<int>(xs.size());
    result.pairs = n;
    // Without a pair the means would divide by zero; r keeps its initial 0.
    if (n == 0)
        return 1;
    const double meanX = sumX / n;
    const double meanY = sumY / n;
    // The second pass needs the finished means. For the pairs (1, 2), (2, 4), (3, 6) the means are
    // 2 and 4, sxy = 4, sxx = 2 and syy = 8, so r = (4/3) / (sqrt(8/3) x sqrt(2/3)) = 1.
    double sxy = 0.0;
    double sxx = 0.0;
    double syy = 0.0;
    for (size_t i = 0; i < xs.size(); ++i) {
        sxy += (xs[i] - meanX) * (ys[i] - meanY);
        sxx += (xs[i] - meanX) * (xs[i] - meanX);
        syy += (ys[i] - meanY) * (ys[i] - meanY);
    }
    // A constant attribute has a zero sum of squares and would give 0/0. A single pair ends here
    // as well, because its deviations are zero.
    if (sxx != 0.0 && syy != 0.0)
        result.r = (sxy / n) / (std::sqrt(syy / n) * std::sqrt(sxx / n));
    return 1;
}

void WriteCorrelationSheet(const CBXRCalc &dataSet, CBXROutput &output, int first, int second,
                           const PearsonResult &result)
{
    const int records = dataSet.GetRecordCount();
    const std::string &nameA = dataSet.GetAttribute(first)->GetName();
    const std::string &nameB = dataSet.GetAttribute(second)->GetName();
    AddHeading(output, 1, "相関係数");
    AddTextCell(output, 1, 3, "属性１： ");
    AddNameCell(output, 2, 4, nameA);
    AddTextCell(output, 1, 5, "属性２： ");
    AddNameCell(output, 2, 6, nameB);
    AddTextCell(output, 1, 8, "集計状況： ");
    output.AddBorder(9, 2, 5, 1);
    AddTextCell(output, 2, 9, "属性名", AlignCentre);
    AddTextCell(output, 4, 9, "全数", AlignCentre);
    AddTextCell(output, 5, 9, "集計対象数", AlignCentre);
    AddTextCell(output, 6, 9, "除外数", AlignCentre);
    output.AddBorder(10, 2, 5, 0);
    AddNameCell(output, 2, 10, nameA);
    // This count is the attribute's own, so it can be larger than the number of pairs shown in row
    // 16.
    WriteCountRows(output, 10, 4, records, result.firstCount);
    output.AddBorder(12, 2, 5, 0);
    AddNameCell(output, 2, 12, nameB);
    WriteCountRows(output, 12, 4, records, result.secondCount);
    output.AddBorder(14, 2, 5, 1);
    AddTextCell(output, 1, 15, "標本相関係数：");
    output.AddBorder(16, 2, 2, 1);
    AddTextCell(output, 2, 16, "集計対象数");
    AddIntCell(output, 3, 16, result.pairs);
    AddTextCell(output, 2, 17, "標本相関係数");
    AddNumberCell(output, 3, 17, result.r, "0.000");
    output.AddBorder(18, 2, 2, 1);
    AddTextCell(output, 2, 19, "注意：いずれか１つの属性でも除外対象とされたデータは集計に");
    AddTextCell(output, 2, 20, "　　　 含まれません。");
}

void CalcCorrelation(CBXRCalc &dataSet, CBXROutput &output)
{
    if (dataSet.GetRecordCount() == 0) {
        ShowInformation("入力データが１件も存在しません。");
        return;
    }
    output.SetTitle("基本統計-相関係数");
    // One condition per attribute, so an attribute index also selects its condition. The settings
    // receive the vector's address, and the vector is read again after the dialog closes.
    std::vector<ExcludeCondition> conditions(static_cast<size_t>(dataSet.GetAttributeCount()));
    CalcCorrelationSettings settings(&dataSet, &conditions);
    if (dialogService().runDialog(CalcCorrelationSettings::TemplateId, settings, {}) != IDOK)
        return;
    const int attributes = dataSet.GetAttributeCount();
    const int first = settings.firstAttribute;
    const int second = settings.secondAttribute;
    // CalcPearson would accept a bad index, but the sheet writer dereferences both attributes.
    if (first < 0 || first >= attributes || second < 0 || second >= attributes)
        return;
    const CWaitCursor wait;
    PearsonResult result;
    CalcPearson(dataSet, first, second, ConditionAt(conditions, first),
                ConditionAt(conditions, second), result);
    WriteCorrelationSheet(dataSet, output, first, second, result);
}
