/*
 * Fills the graph record and turns an acceptance rate into a pixel row, which needs a plot area
 * that is already laid out.
 */
#include "estimation/AcceptanceRateGraph.h"

BXRGRAPHINFO AcceptanceRateGraphInfo(double xMaximum, const Font &font)
{
    BXRGRAPHINFO info;
    info.yMaximum = 1.0;
    info.yMinimum = 0.0;
    info.ySteps = 10;
    info.yLabelFormat = "%.1f";
    info.yLabelMode = GraphLabelsAtLines;
    info.yTitle = "(受諾率)";
    info.xMaximum = xMaximum;
    info.xMinimum = 0.0;
    info.xSteps = AcceptanceGraphXSteps;
    info.xLabelFormat = "%.0f";
    info.xLabelMode = GraphLabelsAtLines;
    info.xHalfStep = true;
    info.yHalfStep = false;
    info.backgroundColor = RGB(255, 255, 255);
    info.gridFlags = GraphHorizontalGrid | GraphXTicks;
    info.horizontalGridColor = RGB(160, 160, 160);
    info.frameColor = RGB(0, 0, 0);
    info.xTickColor = RGB(0, 0, 0);
    info.font = font;
    return info;
}

bool acceptanceRateRow(const GraphArea &area, double p, int &row)
{
    int offset = 0;
    if (!toCoordinate(p * area.GetHeight(), offset))
        return false;
    // Pixel rows grow downwards, so the offset is subtracted: with a plot 400 high and its origin
    // at y 440, a rate of 0.25 gives offset 100 and row 340.
    row = area.GetOrigin().y - offset;
    return true;
}
