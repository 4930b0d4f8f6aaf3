#include "app/core/WtpLayout.h"

#include <algorithm>

WtpLayoutOffsets ComputeWtpLayout(int columnWidthSum, int gridDesignWidth, int clientWidth,
                                  int clientHeight, int designWidth, int designHeight)
{
    WtpLayoutOffsets o;
    // The 24 pixels are the grid's frame and its vertical scroll bar.
    const int extra = std::max(columnWidthSum + 24 - gridDesignWidth, 0);
    o.dx = std::max(clientWidth - designWidth, 0);
    o.dy = std::max(clientHeight - designHeight, 0);
    o.grow = std::min(extra, o.dx);
    o.mid = o.grow + (o.dx - o.grow) / 2;
    return o;
}

BidHeadingPlacement PlaceBidHeadings(int gridLeft, int gridWidth, int column0Width,
                                     int column1Width)
{
    BidHeadingPlacement p;
    p.firstLeft = gridLeft + column0Width;
    p.firstWidth = std::max(std::min(column1Width, gridWidth - column0Width), 0);
    p.secondLeft = gridLeft + column0Width + column1Width;
    p.secondWidth = std::max(gridLeft + gridWidth - p.secondLeft, 0);
    return p;
}
