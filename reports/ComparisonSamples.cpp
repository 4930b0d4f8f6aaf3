/*
 * Loads the two samples of a comparison and writes the texts that its tests share. Each file
 * passes through prepareOne, which warns the user itself, so a caller that gets false has nothing
 * more to report. The sheet writer takes the file names from the filled samples and therefore
 * comes after a successful load.
 */
#include "reports/ComparisonSamples.h"
#include "reports/ComparisonSheet.h"

#include "common/AppServices.h"
#include "common/PathText.h"
#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "reports/CompareDatasetSettings.h"
#include "reports/ReportCells.h"
#include "reports/SignificanceLevel.h"
#include "res/StringTable.h"

#include <algorithm>
#include <cmath>

namespace {

// The pattern with its "%s" marks replaced by the arguments in order, in one pass, so an
// argument holding "%s" is not filled in turn.
std::string fillArguments(const std::string &pattern, const std::string &first,
                          const std::string &second)
{
    std::string text;
    const std::string *arguments[] = {&first, &second};
    std::size_t used = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // At the last character compare sees only one character, so a lone "%" at the end is
        // copied as it is. With the pattern "%s: %s" and the arguments "a%s" and "b" the result is
        // "a%s: b".
        if (pattern.compare(i, 2, "%s") == 0 && used < 2) {
            text += *arguments[used++];
            ++i;
            continue;
        }
        text += pattern[i];
    }
    return text;
}

bool prepareOne(const std::string &path, const std::string &attributeName, std::string &fileName,
                int &recordCount, std::vector<double> &values)
{
    fileName = GetPathFileName(path);
    CBXRCalc dataSet;
    const int code = dataSet.Load(path);
    if (code != 0) {
        ShowWarning(fileName + "\n" + dataSet.GetErrorMessage(code));
        return false;
    }
    const int attribute = dataSet.FindAttributeIndex(attributeName);
    if (attribute < 0) {
        ShowWarning(
            fillArguments(LoadResString(IdsCompareAttributeMissing), fileName, attributeName));
        return false;
    }
    // Counts every record, including those that give no value, so it can exceed the size of
    // values.
    recordCount = dataSet.GetRecordCount();
    dataSet.CollectValues(attribute, values, false);
    values.erase(
        std::remove_if(values.begin(), values.end(), [](double x) { return !std::isfinite(x); }),
        values.end());
    return true;
}

} // namespace

// The second file is not loaded when the first fails, so the user sees one warning at most.
bool PrepareComparisonSamples(const CompareDatasetSettings &settings, ComparisonSamples &samples)
{
    return prepareOne(settings.path1, settings.attributeName1, samples.fileName[0],
                      samples.recordCount[0], samples.values[0])
           && prepareOne(settings.path2, settings.attributeName2, samples.fileName[1],
                         samples.recordCount[1], samples.values[1]);
}

// Equality counts as a difference: at level 0.05 both p = 0.03 and p = 0.05 are accepted, while
// 0.051 is not.
std::string ComparisonConclusion(const std::string &subject, double level, double p)
{
    return "２つのデータセットの" + subject + "は有意水準"
           + std::to_string(SignificancePercent(level)) + "％で差がある"
           + (level >= p ? "と認められます。" : "とは認められません。");
}

// Returns the row where the next section starts. From r = 1 the heading is in row 1, the column
// titles in 3, the data sets in 4 and 5 and the closing border at 6, and 8 is returned.
int WriteCompareContents(CBXROutput &output, int r, const CompareDatasetSettings &settings,
                         const ComparisonSamples &samples)
{
    AddTextCell(output, 1, r, "比較する内容：");
    r += 2;
    output.AddBorder(r, 2, 3, 1);
    AddTextCell(output, 2, r, "データセット", AlignCentre);
    AddTextCell(output, 3, r, "データセット名", AlignCentre);
    AddTextCell(output, 4, r, "属性名", AlignCentre);
    r += 1;
    output.AddBorder(r, 2, 3, 0);
    const char *const labels[] = {"データセット１", "データセット２"};
    const std::string *names[] = {&settings.attributeName1, &settings.attributeName2};
    for (int i = 0; i < 2; ++i) {
        AddTextCell(output, 2, r, labels[i]);
        AddTextCell(output, 3, r, samples.fileName[i]);
        AddNameCell(output, 4, r, *names[i]);
        r += 1;
    }
    output.AddBorder(r, 2, 3, 1);
    return r + 2;
}
