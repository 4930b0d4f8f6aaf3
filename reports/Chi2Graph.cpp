/*
 * Draws two stacked share bars, one for the population and one for the survey, on a percentage
 * grid. WriteGoodnessOfFitGraph checks the totals, obtains the bitmap and lets the graph template
 * draw axes, labels and legend. DrawGoodnessOfFitBars then places the segments in the plot area
 * that the template has laid out, so the template must be drawn first. Legend and segments take
 * their colours from the same function, which keeps them matched.
 */
#include "reports/Chi2Graph.h"

#include "common/DrawingHelpers.h"
#include "common/PrintfFormat.h"
#include "output/BXROutput.h"
#include "output/GraphTemplate.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr COLORREF Black = RGB(0, 0, 0);

// Indexed by class. The length 20 is repeated in the modulo of GoodnessOfFitClassColour, so the
// two must change together.
constexpr COLORREF ClassColours[20] = {
    RGB(156, 156, 255), RGB(206, 255, 206), RGB(255, 156, 206), RGB(206, 255, 255),
    RGB(255, 255, 156), RGB(107, 107, 255), RGB(156, 255, 156), RGB(255, 107, 156),
    RGB(156, 255, 255), RGB(255, 255, 107), RGB(58, 58, 255),   RGB(107, 255, 107),
    RGB(255, 58, 107),  RGB(107, 255, 255), RGB(255, 255, 58),  RGB(0, 0, 255),
    RGB(58, 255, 58),   RGB(255, 0, 58),    RGB(58, 255, 255),  RGB(255, 255, 0),
};

// Device coordinates of one bar segment; y grows downwards, so top is the smaller value.
struct Segment
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The segment of a class from the share before it to the share up to it, between the band's
// y coordinates; false when a coordinate leaves the device range.
bool segment(const GraphArea &area, double before, double upTo, double total, double top,
             double bottom, Segment &s)
{
    // Shares are scaled to the plot width. With a width of 500 and a total of 200, a class running
    // from 50 to 100 spans x0 + 125 to x0 + 250. On failure s may be partly filled and must not be
    // drawn.
    const double x0 = area.GetOrigin().x;
    const double w = area.GetWidth();
    return toCoordinate(x0 + w * before / total, s.left)
           && toCoordinate(x0 + w * upTo / total, s.right) && toCoordinate(top, s.top)
           && toCoordinate(bottom, s.bottom);
}

// The outline is drawn after the fill, which would otherwise cover it.
void drawSegment(DrawingContext &dc, const Segment &s, COLORREF colour)
{
    FillSolidRect(dc, s.left, s.top, s.right, s.bottom, colour);
    DrawRectangle(dc, s.left, s.top, s.right, s.bottom, Black, 1, PS_SOLID);
}

void drawCount(DrawingContext &dc, const Segment &s, double count, COLORREF colour)
{
    // Counts are shown without decimals, so a population figure of 12.4 appears as 12.
    const std::string text = printfFormat("%.0f", count).value_or(std::string());
    const Size extent = dc.getTextExtent(text);
    // The text background takes the segment's colour so that the number does not sit in a
    // differently coloured box; the earlier colour is put back for later text.
    const COLORREF previous = dc.setBkColor(colour);
    dc.textOut((s.left + s.right) / 2 - extent.cx / 2, (s.top + s.bottom) / 2 - extent.cy / 2,
               text);
    dc.setBkColor(previous);
}

} // namespace

COLORREF GoodnessOfFitClassColour(int classIndex)
{
    // Adding 20 keeps the index in range for negative input too: 23 gives 3 and -1 gives 19.
    return ClassColours[(classIndex % 20 + 20) % 20];
}

void WriteGoodnessOfFitGraph(CBXROutput &output, const std::string &attributeName,
                             const std::vector<int> &observed,
                             const std::vector<double> &population)
{
    // The 0.0 start value makes the sum run in double, so large integer counts cannot overflow it.
    const double n = std::accumulate(observed.begin(), observed.end(), 0.0);
    const double f = std::accumulate(population.begin(), population.end(), 0.0);
    // Without a total the segments would divide by zero: no graph.
    if (n == 0.0 || f == 0.0)
        return;
    DrawingContext *dc
        = output.AddBitmap(640, 480, "母集団に関する統計との比較グラフ(" + attributeName + ")");
    if (dc == nullptr)
        return;
    BXRGRAPHINFO info;
    // A range of 2 in two steps gives two bands of height 1, one per bar.
    info.yMaximum = 2.0;
    info.yMinimum = 0.0;
    info.xMaximum = 100.0;
    info.xMinimum = 0.0;
    info.ySteps = 2;
    info.xSteps = 5;
    info.xLabelFormat = "%.0f%%";
    info.backgroundColor = RGB(255, 255, 255);
    info.gridFlags = GraphVerticalGrid | GraphYTicks;
    info.horizontalGridColor = RGB(160, 160, 160);
    info.verticalGridColor = RGB(160, 160, 160);
    info.yLabelMode = GraphLabelsInBands;
    info.xLabelMode = GraphLabelsAtLines;
    info.font = GraphFont(*dc);
    for (std::size_t i = 0; i < observed.size(); ++i)
        info.notes.push_back({"区分" + std::to_string(i + 1), std::nullopt,
                              GoodnessOfFitClassColour(static_cast<int>(i))});
    // The lower band's label comes first, matching the survey bar drawn nearest the axis origin.
    info.labels = {"当調査", "母集団"};
    CGraphTemplate graph;
    if (graph.Draw(dc, &info) == 0)
        return;
    DrawGoodnessOfFitBars(*dc, graph.GetArea(), observed, population);
}

void DrawGoodnessOfFitBars(DrawingContext &dc, const GraphArea &area,
                           const std::vector<int> &observed, const std::vector<double> &population)
{
    const double n = std::accumulate(observed.begin(), observed.end(), 0.0);
    const double f = std::accumulate(population.begin(), population.end(), 0.0);
    const double band = area.GetBandWidth();
    const double y0 = area.GetOrigin().y;
    double observedBefore = 0.0;
    double populationBefore = 0.0;
    // Classes beyond the shorter vector are not drawn, though their counts still belong to the
    // totals n and f, which must not be 0 here.
    const std::size_t classes = std::min(observed.size(), population.size());
    for (std::size_t i = 0; i < classes; ++i) {
        const COLORREF colour = GoodnessOfFitClassColour(static_cast<int>(i));
        Segment upper;
        Segment lower;
        // Each bar fills the middle 60 % of its band. With y0 = 400 and a band of 100 the upper
        // bar runs from 220 to 280 and the lower from 320 to 380; the joining line crosses the gap
        // between them.
        const bool drawn = segment(area, populationBefore, populationBefore + population[i], f,
                                   y0 - 1.8 * band, y0 - 1.2 * band, upper)
                           && segment(area, observedBefore, observedBefore + observed[i], n,
                                      y0 - 0.8 * band, y0 - 0.2 * band, lower);
        // The running sums advance even when the class is not drawn, so later segments keep their
        // positions.
        populationBefore += population[i];
        observedBefore += observed[i];
        if (!drawn)
            continue;
        drawSegment(dc, upper, colour);
        drawSegment(dc, lower, colour);
        DrawLine(dc, upper.right, upper.bottom, lower.right, lower.top, Black, 1, PS_SOLID);
        drawCount(dc, upper, population[i], colour);
        drawCount(dc, lower, observed[i], colour);
    }
}
