/*
 * Builds the cross-table report from top to bottom of one sheet, with a row number passed by
 * reference from section to section. CalcCrossTabulation takes two attributes and their divisions
 * from the dialog, writes the status section, counts the records into a cross division and fills a
 * CrossTable from it. The table, the class contents and the optional independence test are then
 * written from those counts. Counting has to come before the table is built, and each section has
 * to leave the row where the next one starts.
 */
#include "reports/CrossTabulation.h"

#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "estimation/LibraryGateway.h"
#include "output/BXROutput.h"
#include "platform/core/MessageService.h"
#include "platform/core/WaitCursor.h"
#include "reports/CrossTable.h"
#include "reports/DivisionCode.h"
#include "reports/DivisionCross.h"
#include "reports/DoCrossTabulationSettings.h"
#include "reports/ReportCells.h"
#include "reports/UsableValue.h"

#include <algorithm>
#include <string>

namespace {

std::string numbered(const char *prefix, int number)
{
    return prefix + std::to_string(number);
}

// One attribute's classes from row: class names "区分 1-%d" or "区分 2-%d" (prefix), a row per
// range or per code. Returns the first row after them.
int writeClassContents(CBXROutput &output, int row, const CDivision &division, const char *prefix)
{
    const CPersonalAttribute *attribute = division.GetAttribute();
    // A quantity attribute gets one row per class, with the label and a dash in the code column. A
    // class that is not a code class is treated the same way, and an empty slot, for which the
    // cast gives null, shows its number without a label.
    const bool ranges
        = attribute != nullptr && attribute->GetKind() == CPersonalAttribute::Quantity;
    for (int i = 0; i < division.GetClassCount(); ++i) {
        const CDivisionObj *c = division.GetAt(i);
        AddTextCell(output, 2, row, numbered(prefix, i + 1));
        const auto *codes = dynamic_cast<const CDivisionCode *>(c);
        if (ranges || codes == nullptr) {
            if (c != nullptr)
                AddTextCell(output, 3, row, c->GetLabel(), AlignLeft);
            AddTextCell(output, 5, row, "―", AlignCentre);
            ++row;
            continue;
        }
        // The class number was written once, beside the first code; the rows of further codes
        // leave that column empty. A class of three codes takes three rows.
        for (int k = 0; k < codes->GetCodeCount(); ++k) {
            const double code = codes->GetCode(k);
            AddTextCell(output, 3, row, attribute != nullptr ? attribute->GetItemLabel(code) : "",
                        AlignLeft, true);
            AddNumberCell(output, 5, row, code, "0");
            ++row;
        }
        // A class without codes still uses up its row; otherwise the next class number would
        // overwrite this one.
        if (codes->GetCodeCount() == 0)
            ++row;
    }
    return row;
}

// One block of the table from row t: the column classes first .. first + classes - 1 and, when
// withTotal, the total column. Returns the row after its closing border.
int writeTableBlock(CBXROutput &output, int t, int block, int first, int classes, bool withTotal,
                    const CrossTable &table)
{
    // The width is the label column, the classes and perhaps the total: 6 for five classes without
    // the total, 5 for three classes with it, 2 for the total alone.
    const int width = classes + 1 + (withTotal ? 1 : 0);
    output.AddBorder(t, 2, width, 1);
    for (int k = 1; k <= width - 1; ++k) {
        const bool totalColumn = withTotal && k == width - 1;
        // Column 2 holds the row labels, so heading k goes to column k + 2. Numbering runs on
        // across blocks: in block 1 the second heading is 7.
        AddTextCell(output, k + 2, t, totalColumn ? "合　計" : numbered("区分2-", block * 5 + k),
                    AlignCentre);
    }
    output.AddBorder(t + 1, 2, width, 0);
    const int totalCol = 3 + classes;
    int row = t + 1;
    for (int i = 0; i < table.rows; ++i) {
        // The counts are held as double so that the ratios below are not integer divisions.
        const double rowTotal = table.rowTotals[static_cast<size_t>(i)];
        AddTextCell(output, 2, row, numbered("区分1-", i + 1));
        for (int k = 0; k < classes; ++k) {
            // k counts within the block, j within the whole table.
            const int j = first + k;
            const double count = table.cells[static_cast<size_t>(j + i * table.columns)];
            const double columnTotal = table.columnTotals[static_cast<size_t>(j)];
            AddIntCell(output, 3 + k, row, static_cast<int>(count));
            // Each row class takes three lines: count, share of its row, share of its column. A
            // count of 6 with row total 20 and column total 15 shows 30.0% and 40.0%. An empty row
            // or column shows 0 and avoids a division by zero.
            AddNumberCell(output, 3 + k, row + 1, rowTotal != 0 ? count / rowTotal : 0.0, "0.0%");
            AddNumberCell(output, 3 + k, row + 2, columnTotal != 0 ? count / columnTotal : 0.0,
                          "0.0%");
        }
        if (withTotal) {
            AddIntCell(output, totalCol, row, static_cast<int>(rowTotal));
            // In the total column the row share is 100% by definition, and the line below gives
            // the row's share of all counted records.
            AddNumberCell(output, totalCol, row + 1, 1.0, "0.0%");
            AddShareCell(output, totalCol, row + 2, rowTotal, table.total);
        }
        row += 3;
        output.AddBorder(row, 2, width, 0);
    }
    // In the total row the roles swap: the middle line is the column's share of all counted
    // records, and the lower line is 100%.
    AddTextCell(output, 2, row, "合　計", AlignCentre);
    for (int k = 0; k < classes; ++k) {
        const double columnTotal = table.columnTotals[static_cast<size_t>(first + k)];
        AddIntCell(output, 3 + k, row, static_cast<int>(columnTotal));
        AddShareCell(output, 3 + k, row + 1, columnTotal, table.total);
        AddNumberCell(output, 3 + k, row + 2, 1.0, "0.0%");
    }
    if (withTotal) {
        AddIntCell(output, totalCol, row, table.total);
        AddNumberCell(output, totalCol, row + 1, 1.0, "0.0%");
        AddNumberCell(output, totalCol, row + 2, 1.0, "0.0%");
    }
    output.AddBorder(row + 3, 2, width, 1);
    return row + 3;
}

} // namespace

bool HasUsableValue(const CPersonalAttribute &attribute, int record)
{
    double value = 0.0;
    return ReadUsableValue(attribute, record, value);
}

int CountUnusableValues(const CPersonalAttribute &attribute)
{
    int unusable = 0;
    for (int record = 0; record < attribute.GetRecordCount(); ++record) {
        if (!HasUsableValue(attribute, record))
            ++unusable;
    }
    return unusable;
}

void WriteCrossStatus(const CBXRCalc &dataSet, CBXROutput &output,
                      const DoCrossTabulationSettings &settings, int &row)
{
    const int r = row;
    const CPersonalAttribute &a = *dataSet.GetAttribute(settings.firstAttribute);
    const CPersonalAttribute &b = *dataSet.GetAttribute(settings.secondAttribute);
    AddHeading(output, r, "クロス集計");
    AddTextCell(output, 1, r + 2, "属性１：");
    AddNameCell(output, 2, r + 3, a.GetName());
    AddTextCell(output, 1, r + 4, "属性２：");
    AddNameCell(output, 2, r + 5, b.GetName());
    AddTextCell(output, 1, r + 7, "集計状況：");
    output.AddBorder(r + 9, 2, 5, 1);
    AddTextCell(output, 2, r + 9, "　　　　　　　属性名");
    AddTextCell(output, 4, r + 9, "全数", AlignCentre);
    AddTextCell(output, 5, r + 9, "集計対象数", AlignCentre);
    AddTextCell(output, 6, r + 9, "除外数", AlignCentre);
    output.AddBorder(r + 10, 2, 5, 0);
    AddNameCell(output, 2, r + 10, a.GetName());
    // These counts look at each attribute alone and take no account of the divisions, so the
    // counted number can be larger than the total of the cross table.
    WriteCountRows(output, r + 10, 4, a.GetRecordCount(),
                   a.GetRecordCount() - CountUnusableValues(a));
    output.AddBorder(r + 12, 2, 5, 0);
    AddNameCell(output, 2, r + 12, b.GetName());
    WriteCountRows(output, r + 12, 4, b.GetRecordCount(),
                   b.GetRecordCount() - CountUnusableValues(b));
    output.AddBorder(r + 14, 2, 5, 1);
    row = r + 16;
}

void WriteCrossTable(const CBXRCalc &dataSet, CBXROutput &output,
                     const DoCrossTabulationSettings &settings, int &row,
                     const CDivisionCross &cross, const CrossTable &table)
{
    (void)cross;
    const int r = row;
    AddTextCell(output, 1, r, "クロス表：");
    AddTextCell(output, 1, r + 1, "縦軸：");
    AddNameCell(output, 2, r + 2, dataSet.GetAttribute(settings.firstAttribute)->GetName());
    AddTextCell(output, 1, r + 3, "横軸：");
    AddNameCell(output, 2, r + 4, dataSet.GetAttribute(settings.secondAttribute)->GetName());
    // Blocks of at most five column classes; the last one adds the total column, or, when it
    // holds five classes, a block of its own carries it.
    const int columns = table.columns;
    // Seven columns give two blocks, of 5 and 2 classes, the second with the total. Ten give two
    // full blocks and then a block for the total alone. The subtraction of 1 keeps an exact
    // multiple of five from producing an empty extra block.
    const int blocks = columns > 0 ? (columns - 1) / 5 + 1 : 0;
    const int last = columns % 5 == 0 ? 5 : columns % 5;
    int t = r + 6;
    for (int block = 0; block < blocks; ++block) {
        const bool isLast = block == blocks - 1;
        const int classes = isLast ? last : 5;
        // The added 2 leaves empty rows between the closing border and the next block.
        t = writeTableBlock(output, t, block, block * 5, classes, isLast && classes < 5, table) + 2;
    }
    // With 0 classes the block's class loops do not run, so the start index, which lies one past
    // the last column, is never used to read the table. A table without columns also gets its
    // total this way.
    if (last == 5 || blocks == 0)
        t = writeTableBlock(output, t, blocks, columns, 0, true, table) + 2;
    AddTextCell(output, 2, t, "注意：いずれか１つの属性でも対象外とされたデータは集計に");
    AddTextCell(output, 2, t + 1, "　　　 含まれません。");
    AddTextCell(output, 2, t + 2, "　　　 上段：度数、中段：横比率、下段：縦比率");
    row = t + 5;
}

void WriteCrossCorrespondence(const CBXRCalc &dataSet, CBXROutput &output,
                              const DoCrossTabulationSettings &settings, int &row,
                              const CDivisionCross &cross)
{
    // The cross division itself serves as the division of the rows, and the column division of row
    // 0 stands for those of all rows. If that one is absent, the division chosen in the settings
    // supplies the column classes.
    const CDivision *divisions[2] = {&cross, cross.GetColumnDivision(0)};
    if (divisions[1] == nullptr && settings.divisions[1])
        divisions[1] = &*settings.divisions[1];
    const int attributes[2] = {settings.firstAttribute, settings.secondAttribute};
    const char *const titles[2] = {"縦軸の区分と項目名の対応：", "横軸の区分と項目名の対応："};
    const char *const prefixes[2] = {"区分 1-", "区分 2-"};
    for (int k = 0; k < 2; ++k) {
        const int r = row;
        AddTextCell(output, 1, r, titles[k]);
        AddTextCell(output, 1, r + 1, "属性名：");
        AddNameCell(output, 2, r + 2, dataSet.GetAttribute(attributes[k])->GetName());
        output.AddBorder(r + 4, 2, 4, 1);
        AddTextCell(output, 2, r + 4, "区分", AlignCentre);
        AddTextCell(output, 3, r + 4, "　　　　　　　項目名");
        AddTextCell(output, 5, r + 4, "コード", AlignCentre);
        output.AddBorder(r + 5, 2, 4, 0);
        int next = r + 5;
        // Without a division the section consists of its headings and borders, and next stays on
        // the first content row.
        if (divisions[k] != nullptr)
            next = writeClassContents(output, next, *divisions[k], prefixes[k]);
        output.AddBorder(next, 2, 4, 1);
        row = next + 1;
    }
}

void WriteIndependenceResult(CBXROutput &output, int &row, double level, double statistic,
                             int degreesOfFreedom, double p, bool lowExpected)
{
    int r = row;
    output.AddBorder(r, 2, 2, 1);
    AddTextCell(output, 2, r, "カイ二乗値");
    AddNumberCell(output, 3, r, statistic, "0.00");
    AddTextCell(output, 2, r + 1, "自由度");
    AddIntCell(output, 3, r + 1, degreesOfFreedom);
    AddTextCell(output, 2, r + 2, "ｐ値");
    AddNumberCell(output, 3, r + 2, p, "0.00");
    output.AddBorder(r + 3, 2, 2, 1);
    r += 4;
    // The fraction is cut for the text only: a level of 0.025 reads as 2, while the comparison
    // below uses the full level.
    const int percent = static_cast<int>(level * 100.0);
    AddTextCell(output, 2, r,
                "カテゴリー分けを行われた２つの属性は有意水準" + std::to_string(percent) + "％で");
    // The comparison uses the unrounded p, while the cell above shows two decimals. At level 0.05
    // a p of 0.051 is displayed as 0.05 and still gives the negative conclusion.
    AddTextCell(output, 2, r + 1,
                level >= p ? "関連性があると認められます。" : "関連性があるとは認められません。");
    r += 2;
    if (lowExpected) {
        AddTextCell(output, 2, r, "注意：度数が少ないセルがあるため、検定の精度が低いです。");
        ++r;
    }
    row = r;
}

void WriteIndependenceTest(CBXROutput &output, int &row, int totalsNonZero, double level,
                           const CrossTable &table)
{
    // A zero total makes the expected counts of that row or column zero, so no statistic is
    // computed and only the note is written.
    if (totalsNonZero == 0) {
        AddTextCell(
            output, 1, row,
            "注意：いずれかの属性に度数が０の区分があるため、カイ二乗独立性検定はできません。");
        row += 2;
        return;
    }
    AddTextCell(output, 1, row, "カイ二乗独立性検定：");
    row += 2;
    const double statistic = table.ChiSquare();
    const int df = table.GetDegreesOfFreedom();
    double p = 0.0;
    // When the library gives no p, row already stands below the heading and nothing more is
    // written.
    if (!CallChiSquareLibrary(statistic, df, p))
        return;
    WriteIndependenceResult(output, row, level, statistic, df, p, table.allAbove5 == 0);
}

void CalcCrossTabulation(CBXRCalc &dataSet, CBXROutput &output)
{
    if (dataSet.GetRecordCount() == 0) {
        ShowInformation("入力データが１件も存在しません。");
        return;
    }
    output.SetTitle("基本統計-クロス表・カイ二乗独立性検定");
    DoCrossTabulationSettings settings(&dataSet);
    // The handler receives the settings as a plain DialogRecord and casts them back to complete
    // their divisions, which are read after the dialog. A record of another type is left alone,
    // and the result is true either way.
    const DialogOkHandler completeDivisions = [](DialogRecord &record) {
        if (auto *edited = dynamic_cast<DoCrossTabulationSettings *>(&record))
            edited->CompleteDivisions();
        return true;
    };
    if (dialogService().runDialog(DoCrossTabulationSettings::TemplateId, settings,
                                  completeDivisions)
        != IDOK)
        return;
    const int attributes = dataSet.GetAttributeCount();
    // Both divisions are optional values dereferenced below, so they are checked together with the
    // indexes before any cell is written.
    if (settings.firstAttribute < 0 || settings.firstAttribute >= attributes
        || settings.secondAttribute < 0 || settings.secondAttribute >= attributes
        || !settings.divisions[0] || !settings.divisions[1])
        return;
    const CWaitCursor wait;
    int row = 1;
    // The status section does not depend on the cross count, so it appears even when no record
    // falls into a class of both attributes.
    WriteCrossStatus(dataSet, output, settings, row);
    CDivisionCross cross(*settings.divisions[0], *settings.divisions[1]);
    const int counted = cross.CountCrossRecords();
    CrossTable table;
    table.Reset();
    // With nothing counted, the expected counts would divide by a total of 0; the report then ends
    // after the status section.
    if (counted <= 0)
        return;
    // A zero total in some class does not stop the table or the class contents; ok only decides
    // what the test section writes.
    const int ok = table.Build(&cross);
    WriteCrossTable(dataSet, output, settings, row, cross, table);
    WriteCrossCorrespondence(dataSet, output, settings, row, cross);
    if (settings.testFlag != 0)
        WriteIndependenceTest(output, row, ok, settings.GetSignificanceLevel(), table);
}
