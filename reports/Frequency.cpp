/*
 * Builds the frequency report: it gathers a division per attribute, either by default or from the
 * dialog, and writes one section for each division that takes records. The sections share a row
 * counter, which every writer receives as its start row and returns advanced. While a section
 * writes its table it also collects the class counts, and the bar graph is then drawn from that
 * same list. The graph template has to lay out the plot area before the bars can be placed in it.
 */
#include "reports/Frequency.h"

#include "common/AppServices.h"
#include "common/DrawingHelpers.h"
#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "output/GraphTemplate.h"
#include "platform/core/MessageService.h"
#include "platform/core/WaitCursor.h"
#include "reports/DivisionCode.h"
#include "reports/MakeFrequencySettings.h"
#include "reports/ReportCells.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF BarColour = RGB(156, 154, 255);

// The class rows from row t; the class counts are appended to counts. Returns the next row.
int writeClassRows(CBXROutput &output, int t, const CDivision &division, int n,
                   std::vector<unsigned> &counts)
{
    const CPersonalAttribute &attribute = *division.GetAttribute();
    const bool ranges = attribute.GetKind() == CPersonalAttribute::Quantity;
    int row = t;
    for (int i = 0; i < division.GetClassCount(); ++i) {
        const CDivisionObj *c = division.GetAt(i);
        const int count = division.GetClassRecordCount(i);
        // Appended for empty classes too, so the position in counts stays the class index that the
        // graph uses.
        counts.push_back(static_cast<unsigned>(count));
        AddTextCell(output, 2, row, "区分 " + std::to_string(i + 1));
        AddIntCell(output, 6, row, count);
        AddShareCell(output, 7, row, count, n);
        const auto *codes = dynamic_cast<const CDivisionCode *>(c);
        // A null class also ends up here, since the cast of a null pointer gives null; its row
        // then has a count but no label.
        if (ranges || codes == nullptr) {
            if (c != nullptr)
                AddTextCell(output, 3, row, c->GetLabel(), AlignLeft);
            AddTextCell(output, 5, row, "―", AlignCentre);
            ++row;
            continue;
        }
        // A class of several codes takes one row per code, while its number, count and share stand
        // on the first of them. Three codes starting at row 14 fill rows 14 to 16, and the next
        // class starts at 17.
        for (int k = 0; k < codes->GetCodeCount(); ++k) {
            const double code = codes->GetCode(k);
            AddTextCell(output, 3, row, attribute.GetItemLabel(code), AlignLeft, true);
            AddNumberCell(output, 5, row, code, "0");
            ++row;
        }
        // The count is already in this row, so a class without codes must still use it up or the
        // next class would overwrite it.
        if (codes->GetCodeCount() == 0)
            ++row;
    }
    return row;
}

// One attribute's section from row s; returns the row after it (u + 3).
int writeSection(const CBXRCalc &dataSet, CBXROutput &output, int s, const CDivision &division,
                 int n)
{
    const CPersonalAttribute &attribute = *division.GetAttribute();
    AddHeading(output, s, "度数分布");
    AddTextCell(output, 1, s + 2, "属性名：");
    AddNameCell(output, 2, s + 3, attribute.GetName());
    AddTextCell(output, 1, s + 5, "集計状況：");
    WriteCountingStatus(output, s + 6, dataSet.GetRecordCount(), n);
    AddTextCell(output, 1, s + 10, "度数分布表：");
    if (!attribute.GetUnit().empty())
        AddTextCell(output, 2, s + 11, "項目の単位：" + attribute.GetUnit());
    output.AddBorder(s + 12, 2, 6, 1);
    AddTextCell(output, 2, s + 12, "区分", AlignCentre);
    AddTextCell(output, 3, s + 12, "　　区分に含まれる項目名");
    AddTextCell(output, 5, s + 12, "コード", AlignCentre);
    AddTextCell(output, 6, s + 12, "度数", AlignCentre);
    AddTextCell(output, 7, s + 12, "比率", AlignCentre);
    output.AddBorder(s + 13, 2, 6, 0);
    std::vector<unsigned> counts;
    const int u = writeClassRows(output, s + 13, division, n, counts);
    output.AddBorder(u, 2, 6, 0);
    AddTextCell(output, 2, u, "合計", AlignCentre);
    AddIntCell(output, 6, u, n);
    AddNumberCell(output, 7, u, 1.0, "0.0%");
    output.AddBorder(u + 1, 2, 6, 1);
    // Must follow writeClassRows, which fills counts.
    WriteFrequencyGraph(output, counts, attribute.GetName());
    return u + 3;
}

} // namespace

void MakeDefaultFrequencyDivisions(const CBXRCalc &dataSet, std::map<int, CDivision> &divisions)
{
    for (int i = 0; i < dataSet.GetAttributeCount(); ++i) {
        CDivision division(dataSet.GetAttribute(i));
        division.MakeDefaultClasses(2);
        divisions.insert_or_assign(i, std::move(division));
    }
}

void WriteFrequencySheet(const CBXRCalc &dataSet, CBXROutput &output,
                         std::map<int, CDivision> &divisions)
{
    int row = 1;
    for (int i = 0; i < dataSet.GetAttributeCount(); ++i) {
        const auto found = divisions.find(i);
        if (found == divisions.end() || found->second.GetAttribute() == nullptr)
            continue;
        CDivision &division = found->second;
        // n is both the total row and the denominator of the shares, so a division with n = 0 gets
        // no section.
        const int n = division.CountClassifiedRecords();
        if (n > 0)
            row = writeSection(dataSet, output, row, division, n);
        // A division that takes no record still moves the counter by one.
        ++row;
    }
}

void CalcFrequency(CBXRCalc &dataSet, CBXROutput &output, int mode)
{
    if (dataSet.GetRecordCount() == 0) {
        ShowInformation("入力データが１件も存在しません。");
        return;
    }
    output.SetTitle("基本統計-度数分布");
    std::map<int, CDivision> divisions;
    if (mode == 1) {
        MakeDefaultFrequencyDivisions(dataSet, divisions);
    } else {
        MakeFrequencySettings settings(&dataSet, mode);
        const DialogOkHandler completeDivisions = [](DialogRecord &record) {
            if (auto *edited = dynamic_cast<MakeFrequencySettings *>(&record))
                edited->CompleteDivisions();
            return true;
        };
        // The handler completes the divisions inside the edited record, so they are copied out of
        // settings only after the dialog has returned IDOK.
        if (dialogService().runDialog(MakeFrequencySettings::TemplateId, settings,
                                      completeDivisions)
            != IDOK)
            return;
        divisions = settings.divisions;
    }
    const CWaitCursor wait;
    WriteFrequencySheet(dataSet, output, divisions);
}

// The result lies at least half a step above the largest count, which leaves room for the number
// over the tallest bar. It is at least 10 even for a count of 0, so the bar heights can be divided
// by it.
double FrequencyGraphTop(unsigned largestCount)
{
    const unsigned digits = static_cast<unsigned>(std::to_string(largestCount).size());
    unsigned step = 1;
    for (unsigned d = 1; d < digits; ++d)
        step *= 10;
    // For 37 the step starts at 10 and 37 / 10 = 3 is below 5, so it becomes 1 and the next test
    // lifts it back to 10. For 600 the quotient is 6 and the step stays 100.
    if (largestCount / step < 5)
        step /= 10;
    // A one-digit count gives a step of 1 or, after the integer division above, 0; this also keeps
    // the division below from having a zero divisor.
    if (step <= 1)
        step = 10;
    // Rounds to the nearest step and adds one more: 37 gives trunc(3.7 + 0.5) = 4 steps, 40 + 10 =
    // 50.
    return std::trunc(static_cast<double>(largestCount) / step + 0.5) * step + step;
}

void WriteFrequencyGraph(CBXROutput &output, const std::vector<unsigned> &counts,
                         const std::string &attributeName)
{
    DrawingContext *dc = output.AddBitmap(640, 480, "度数分布グラフ：" + attributeName);
    if (dc == nullptr)
        return;
    // max_element returns the end iterator for an empty list, which must not be dereferenced.
    const unsigned largest = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
    const int classes = static_cast<int>(counts.size());
    BXRGRAPHINFO info;
    info.yMaximum = FrequencyGraphTop(largest);
    info.yMinimum = 0.0;
    info.xMaximum = classes;
    info.xMinimum = 0.0;
    info.ySteps = 10;
    info.xSteps = classes;
    info.yTitle = "(度数)";
    info.yLabelFormat = "%.0f";
    // Beyond 24 classes the labels shrink to the bare number and the word moves into the axis
    // title.
    if (classes <= 24) {
        info.xLabelFormat = "区分%.0f";
    } else {
        info.xLabelFormat = "%.0f";
        info.xTitle = "(区分)";
    }
    info.backgroundColor = RGB(255, 255, 255);
    info.gridFlags = GraphHorizontalGrid | GraphXTicks;
    info.frameColor = Black;
    info.xTickColor = Black;
    info.horizontalGridColor = RGB(160, 160, 160);
    info.yLabelMode = GraphLabelsAtLines;
    info.xLabelMode = GraphLabelsInBands;
    info.font = GraphFont(*dc);
    CGraphTemplate graph;
    // Without a successful Draw there is no plot area to place bars in.
    if (graph.Draw(dc, &info) == 0)
        return;
    DrawFrequencyBars(*dc, info, graph.GetArea(), counts);
}

void DrawFrequencyBars(DrawingContext &dc, const BXRGRAPHINFO &info, const GraphArea &area,
                       const std::vector<unsigned> &counts)
{
    // b is the bar width and o the gap to its left: a step of 50 gives b = 30 and o = 10, so the
    // bar of index 2 runs from 110 to 140 right of the origin. The negated comparison also rejects
    // an axis top that is NaN.
    const double w = area.GetXStepWidth();
    int b = 0;
    int o = 0;
    if (!toCoordinate(w * 0.6, b) || !toCoordinate((w - b) / 2, o) || !(info.yMaximum > 0.0))
        return;
    const Point origin = area.GetOrigin();
    const int height = area.GetHeight();
    for (size_t i = 0; i < counts.size(); ++i) {
        int offset = 0;
        int rise = 0;
        // The offset is computed from i each time rather than summed up, so rounding does not
        // build up across the bars. With a height of 400 and a top of 50, a count of 37 rises 296.
        // A bar whose coordinates cannot be converted is skipped and the others are still drawn.
        if (!toCoordinate(static_cast<double>(i) * w, offset)
            || !toCoordinate(height * static_cast<double>(counts[i]) / info.yMaximum, rise))
            continue;
        const int left = offset + origin.x + o;
        const int right = left + b;
        const int top = origin.y - rise;
        FillSolidRect(dc, left, top, right, origin.y, BarColour);
        DrawRectangle(dc, left, top, right, origin.y, Black, 1, PS_SOLID);
        const std::string text = std::to_string(counts[i]);
        const Size extent = dc.getTextExtent(text);
        // Centres the text on the bar and puts it 2 units above the top edge; y grows downwards.
        dc.textOut(b / 2 + left - extent.cx / 2, top - extent.cy - 2, text);
    }
}
