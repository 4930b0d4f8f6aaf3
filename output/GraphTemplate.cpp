/*
 * Draws the fixed parts of a chart onto a bitmap and works out where the data belongs. Draw runs
 * Layout first, which measures the texts in the chosen font, turns them into four margins and
 * derives the plot area and step sizes from what is left. Paint then places grid, titles, labels
 * and legend from those stored results and the same settings. Both passes have to agree on gaps
 * and step counts, so they share the constants and small helpers at the top.
 */
#include "output/GraphTemplate.h"

#include "common/DrawingHelpers.h"
#include "common/PrintfFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Margins and gaps of the layout, in pixels.
constexpr int BareMargin = 26; // a side with nothing to show
// Equals LabelGap plus BareMargin: a text stands 10 pixels off the plot and still keeps 26 to the
// bitmap edge. Change the three together.
constexpr int TextMargin = 36; // added to the widest or tallest text of a side
constexpr int LabelGap = 10;   // between the plot and its labels, titles and legend
constexpr int TickLength = 4;

// A step count below 1 would divide by zero; it is taken as 1.
int stepCount(int steps)
{
    return steps < 1 ? 1 : steps;
}

// The number of steps the plot size is divided into: half a step more leaves room at the end.
double stepDivisor(int steps, bool halfStep)
{
    // A 550-pixel plot with 5 steps has steps of 110 pixels; with the half step it is 550 / 5.5 =
    // 100, so the last step line falls at 500 and 50 pixels stay free beyond it.
    return halfStep ? steps + 0.5 : static_cast<double>(steps);
}

// The label of one value, or none when the format is refused (the empty format included).
std::optional<std::string> formatLabel(const std::string &format, double value)
{
    if (format.empty())
        return std::nullopt;
    return printfFormat(format, value);
}

// trunc(i x step) as a pixel offset; false when it is out of the device's range.
bool stepOffset(int i, double step, int &offset)
{
    return toCoordinate(i * step, offset);
}

int widestOf(const DrawingContext &dc, const std::vector<std::string> &texts)
{
    int widest = 0;
    for (const std::string &text : texts)
        widest = std::max(widest, dc.getTextExtent(text).cx);
    return widest;
}

// The texts format(minimum + k x increment) for k = 0 .. steps - 1 that the format gives.
std::vector<std::string> measuredLabels(const std::string &format, double minimum, double increment,
                                        int steps)
{
    // Refused labels are left out, so the list can be shorter than steps or empty; widestOf then
    // gives 0.
    std::vector<std::string> texts;
    for (int k = 0; k < steps; ++k) {
        if (auto text = formatLabel(format, minimum + k * increment))
            texts.push_back(*text);
    }
    return texts;
}

void axisLine(DrawingContext &dc, const std::vector<Point> &points, COLORREF color, int style)
{
    std::vector<std::uint32_t> xs;
    std::vector<std::uint32_t> ys;
    for (const Point &p : points) {
        // DrawPolyline carries coordinates as unsigned words and reads them back as signed.
        xs.push_back(static_cast<std::uint32_t>(p.x));
        ys.push_back(static_cast<std::uint32_t>(p.y));
    }
    DrawPolyline(dc, xs, ys, color, 1, style);
}

// Windows' MulDiv for non-negative operands: a x b / c rounded half up.
int mulDiv(int a, int b, int c)
{
    // Widened before multiplying so that a x b cannot overflow an int. Adding c / 2 makes the
    // truncating division round: 110 x 96 = 10560, plus 360 is 10920, and 10920 / 720 gives 15
    // rather than 14.
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    return static_cast<int>((product + c / 2) / c);
}

} // namespace

// Paint relies on the margins and area that Layout stores, so the order is fixed. A null argument
// returns before Layout, which leaves the results of the previous call in place.
int CGraphTemplate::Draw(DrawingContext *dc, const BXRGRAPHINFO *info)
{
    if (!dc || !info)
        return 0;
    Layout(*dc, *info);
    Paint(*dc, *info);
    return 1;
}

// The order of the steps matters: the side margins fix the plot width, the width fixes the x step,
// the x step decides whether the x labels need two rows, and that fixes the bottom margin and with
// it the height.
void CGraphTemplate::Layout(DrawingContext &dc, const BXRGRAPHINFO &info)
{
    m_canvas = dc.bitmapSize();
    // Selected before any text is measured, since extents depend on the current font.
    dc.selectFont(info.font);
    const int ySteps = stepCount(info.ySteps);
    const int xSteps = stepCount(info.xSteps);
    const double dy = info.yMaximum / ySteps;
    const double dx = info.xMaximum / xSteps;

    // With a widest label of 40 pixels m_left is 76; PaintYLabels ends its texts 10 pixels left of
    // the plot, so that label starts at 26.
    if (info.yLabelFormat.empty() || info.yLabelMode == 0)
        m_left = info.labels.empty() ? BareMargin : widestOf(dc, info.labels) + TextMargin;
    else
        m_left = widestOf(dc, measuredLabels(info.yLabelFormat, info.yMinimum, dy, ySteps))
                 + TextMargin;

    if (info.notes.empty() && info.xTitle.empty()) {
        m_right = BareMargin;
    } else {
        // The 50 added to a note is what PaintLegend needs beside its text: 40 before it for the
        // sample, 10 after. A widest note of 80 gives m_right 166: a gap of 10, a box of 130 and
        // 26 to the edge. The x title shares this side, so the wider of the two counts.
        int widest = 0;
        for (const BXRGRAPHNOTE &note : info.notes)
            widest = std::max(widest, dc.getTextExtent(note.text).cx + 50);
        if (!info.xTitle.empty())
            widest = std::max(widest, dc.getTextExtent(info.xTitle).cx);
        m_right = widest + TextMargin;
    }

    m_area.m_width = m_canvas.cx - m_left - m_right;
    m_area.m_xStep = m_area.m_width / stepDivisor(xSteps, info.xHalfStep);

    // Paint puts the title at y = BareMargin, so one 14 pixels high ends at 40, 10 above the plot
    // top at 50.
    m_top = info.yTitle.empty() ? BareMargin : dc.getTextExtent(info.yTitle).cy + TextMargin;

    // Reset because the same object can be drawn again with other settings.
    m_staggered = false;
    if (info.xLabelFormat.empty() || info.xLabelMode == 0) {
        m_bottom = BareMargin;
    } else {
        int widest = 0;
        int tallest = 0;
        for (const std::string &text :
             measuredLabels(info.xLabelFormat, info.xMinimum, dx, xSteps)) {
            const Size extent = dc.getTextExtent(text);
            widest = std::max(widest, extent.cx);
            tallest = std::max(tallest, extent.cy);
        }
        // Labels wider than a step could run into each other, so the margin then holds two rows:
        // for a tallest text of 12 pixels, 60 instead of 48.
        if (widest > m_area.m_xStep) {
            m_bottom = 2 * tallest + TextMargin;
            m_staggered = true;
        } else {
            m_bottom = tallest + TextMargin;
        }
    }

    m_area.m_height = m_canvas.cy - m_top - m_bottom;
    m_area.m_yStep = m_area.m_height / stepDivisor(ySteps, info.yHalfStep);
    m_area.m_origin = {m_left, m_canvas.cy - m_bottom};
}

void CGraphTemplate::Paint(DrawingContext &dc, const BXRGRAPHINFO &info) const
{
    FillSolidRect(dc, 0, 0, m_canvas.cx, m_canvas.cy, info.backgroundColor);
    dc.setBkColor(info.backgroundColor);
    // Every text is placed by its top-left corner.
    dc.setTextAlign(TA_LEFT | TA_TOP);
    // Comes after the fill, which would cover it, and before the texts, which therefore lie on
    // top.
    PaintGrid(dc, info);

    if (!info.yTitle.empty())
        dc.textOut(m_left, BareMargin, info.yTitle);
    PaintXLabels(dc, info);
    if (!info.xTitle.empty()) {
        // The title stands right of the plot with its bottom edge on the x axis.
        const Size extent = dc.getTextExtent(info.xTitle);
        dc.textOut(m_area.m_origin.x + m_area.m_width + LabelGap, m_area.m_origin.y - extent.cy,
                   info.xTitle);
    }
    PaintLegend(dc, info);
    PaintYLabels(dc, info);
}

void CGraphTemplate::PaintGrid(DrawingContext &dc, const BXRGRAPHINFO &info) const
{
    const int left = m_area.m_origin.x;
    const int right = left + m_area.m_width;
    const int bottom = m_area.m_origin.y;
    const int top = bottom - m_area.m_height;
    const int ySteps = stepCount(info.ySteps);
    const int xSteps = stepCount(info.xSteps);

    std::vector<int> ys;
    for (int i = 1; i <= ySteps; ++i) {
        int offset = 0;
        if (stepOffset(i, m_area.m_yStep, offset))
            ys.push_back(bottom - offset);
    }
    std::vector<int> xs;
    for (int i = 1; i <= xSteps; ++i) {
        int offset = 0;
        if (stepOffset(i, m_area.m_xStep, offset))
            xs.push_back(left + offset);
    }

    if (info.gridFlags & GraphHorizontalGrid) {
        for (int y : ys)
            DrawLine(dc, left, y, right, y, info.horizontalGridColor, 1, PS_SOLID);
    }
    if (info.gridFlags & GraphVerticalGrid) {
        for (int x : xs)
            DrawLine(dc, x, bottom, x, top, info.verticalGridColor, 1, PS_SOLID);
    }
    if (info.gridFlags & GraphYTicks) {
        for (int y : ys)
            DrawLine(dc, left, y, left + TickLength, y, info.yTickColor, 1, PS_SOLID);
    }
    if (info.gridFlags & GraphXTicks) {
        for (int x : xs)
            DrawLine(dc, x, bottom, x, bottom - TickLength, info.xTickColor, 1, PS_SOLID);
    }
    // Drawn last so that the axes lie over the ends of grid lines and ticks.
    axisLine(dc, {{right, bottom}, {left, bottom}, {left, top}}, info.frameColor, PS_SOLID);
    axisLine(dc, {{left, top}, {right, top}, {right, bottom}}, info.frameColor, PS_DOT);
}

void CGraphTemplate::PaintXLabels(DrawingContext &dc, const BXRGRAPHINFO &info) const
{
    if (!(info.xLabelMode & (GraphLabelsAtLines | GraphLabelsInBands)))
        return;
    const bool atLines = (info.xLabelMode & GraphLabelsAtLines) != 0;
    const int xSteps = stepCount(info.xSteps);
    const double dx = info.xMaximum / xSteps;
    // Stays 0 for labels at the lines, so one centre formula serves both modes.
    int halfStep = 0;
    if (!atLines && !toCoordinate(m_area.m_xStep / 2, halfStep))
        return;
    // With xMinimum 0, xMaximum 100 and 5 steps, labels at lines read 0, 20 .. 100, six in all; in
    // bands they read 20 .. 100, so a band carries the value of its right-hand line.
    const int count = atLines ? xSteps + 1 : xSteps;
    for (int i = 0; i < count; ++i) {
        const auto text
            = formatLabel(info.xLabelFormat, info.xMinimum + (atLines ? i : i + 1) * dx);
        int offset = 0;
        if (!text || !stepOffset(i, m_area.m_xStep, offset))
            continue;
        const Size extent = dc.getTextExtent(*text);
        const int centre = m_area.m_origin.x + offset + halfStep;
        int top = m_area.m_origin.y + LabelGap;
        if (m_staggered && i % 2 == 1)
            top += extent.cy;
        dc.textOut(centre - extent.cx / 2, top, *text);
    }
}

void CGraphTemplate::PaintLegend(DrawingContext &dc, const BXRGRAPHINFO &info) const
{
    if (info.notes.empty())
        return;
    int maxW = 0;
    int maxH = 0;
    for (const BXRGRAPHNOTE &note : info.notes) {
        const Size extent = dc.getTextExtent(note.text);
        maxW = std::max(maxW, extent.cx);
        maxH = std::max(maxH, extent.cy);
    }
    const int n = static_cast<int>(info.notes.size());
    const int x0 = m_area.m_origin.x + m_area.m_width + LabelGap;
    // Centres the box on the middle of the plot height. Three notes of height 12 need 3 x 16 + 16
    // = 64 pixels, so it starts 32 above the middle; the last text ends at 54, leaving 10 below as
    // above. The closing DrawRectangle repeats this height and must change with it.
    const int firstY = m_area.m_origin.y - m_area.m_height / 2 - (n * (maxH + 4) + 16) / 2;
    int y0 = firstY;
    for (const BXRGRAPHNOTE &note : info.notes) {
        if (note.pen) {
            const int y = y0 + maxH / 2 - note.pen->width / 2 + 10;
            DrawLineWithPen(dc, x0 + 10, y, x0 + 30, y, *note.pen);
        } else {
            FillSolidRect(dc, x0 + 10, y0 + 10, x0 + 30, y0 + maxH + 10, note.color);
            DrawRectangle(dc, x0 + 10, y0 + 10, x0 + 30, y0 + maxH + 10, RGB(0, 0, 0), 1, PS_SOLID);
        }
        // Set again for each entry, so that the text gets the graph's background whatever drawing
        // the sample left in the context.
        dc.setBkColor(info.backgroundColor);
        dc.textOut(x0 + 40, y0 + 10, note.text);
        y0 += maxH + 4;
    }
    DrawRectangle(dc, x0, firstY, x0 + maxW + 50, firstY + n * maxH + 4 * n + 16, RGB(0, 0, 0), 1,
                  PS_SOLID);
}

void CGraphTemplate::PaintYLabels(DrawingContext &dc, const BXRGRAPHINFO &info) const
{
    if (!(info.yLabelMode & (GraphLabelsAtLines | GraphLabelsInBands)))
        return;
    const bool atLines = (info.yLabelMode & GraphLabelsAtLines) != 0;
    const int ySteps = stepCount(info.ySteps);
    const double dy = info.yMaximum / ySteps;
    int halfStep = 0;
    if (!atLines && !toCoordinate(m_area.m_yStep / 2, halfStep))
        return;
    const int count = atLines ? ySteps + 1 : ySteps;
    // Running value: label i shows yMinimum + i x dy at lines and yMinimum + (i + 1) x dy in
    // bands. It advances before the skip below, so a label that is not drawn does not shift the
    // later ones.
    double value = info.yMinimum;
    for (int i = 0; i < count; ++i) {
        std::optional<std::string> text;
        // Category labels apply only without a format. Past the end of the list the empty format
        // yields no text, so those steps stay unlabelled.
        if (static_cast<std::size_t>(i) < info.labels.size() && info.yLabelFormat.empty()) {
            text = info.labels[static_cast<std::size_t>(i)];
        } else if (atLines) {
            text = formatLabel(info.yLabelFormat, value);
            value += dy;
        } else {
            value += dy;
            text = formatLabel(info.yLabelFormat, value);
        }
        int offset = 0;
        if (!text || !stepOffset(i, m_area.m_yStep, offset))
            continue;
        const Size extent = dc.getTextExtent(*text);
        // Subtracted because y grows downwards: with steps of 40 pixels, band 2 is centred 80 + 20
        // = 100 above the axis.
        const int centre = m_area.m_origin.y - offset - halfStep;
        dc.textOut(m_left - LabelGap - extent.cx, centre - extent.cy / 2, *text);
    }
}

Font GraphFont(const DrawingContext &dc)
{
    Font font;
    // A negative height asks Windows for character height rather than cell height. The abs keeps
    // mulDiv's operand non-negative.
    font.height = -mulDiv(110, std::abs(dc.logPixelsY()), 720);
    font.faceName = "ＭＳ Ｐゴシック";
    return font;
}
