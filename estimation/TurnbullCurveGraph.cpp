#include "estimation/TurnbullCurveGraph.h"

#include "common/DrawingHelpers.h"
#include "estimation/AcceptanceRateGraph.h"
#include "output/BXROutput.h"

#include <algorithm>
#include <cmath>

namespace {

// Bid and acceptance rate to pixels: column origin x + trunc(x / xMaximum x width), row from
// the rate. False when either leaves the device's range.
bool screenPoint(const GraphArea &area, double xMaximum, int width, double x, double y, Point &out)
{
    int column = 0;
    int row = 0;
    if (!toCoordinate(x / xMaximum * width, column) || !acceptanceRateRow(area, y, row))
        return false;
    out = {area.GetOrigin().x + column, row};
    return true;
}

} // namespace

void DrawTurnbullCurveGraph(CBXROutput &output, const std::vector<double> &bids,
                            const std::vector<double> &values, const std::string &bidUnit,
                            int lower, int middle, int upper)
{
    DrawingContext *dc = output.AddBitmap(AcceptanceGraphWidth, AcceptanceGraphHeight,
                                          "支払意思額の受諾率曲線（ターンブル法）");
    if (!dc)
        return;
    double xMaximum = 0.0;
    for (double bid : bids)
        xMaximum = std::max(xMaximum, bid);

    BXRGRAPHINFO info = AcceptanceRateGraphInfo(xMaximum, GraphFont(*dc));
    info.xTitle = "(" + bidUnit + ")";
    if (upper)
        info.notes.push_back({"上限推定値", TurnbullUpperPen, 0});
    if (middle)
        info.notes.push_back({"中位推定値", TurnbullMiddlePen, 0});
    if (lower)
        info.notes.push_back({"下限推定値", TurnbullLowerPen, 0});

    CGraphTemplate graph;
    graph.Draw(dc, &info);
    DrawTurnbullCurves(*dc, info, graph.GetArea(), bids, values, lower, middle, upper,
                       TurnbullLowerPen, TurnbullMiddlePen, TurnbullUpperPen);
}

void DrawTurnbullCurves(DrawingContext &dc, const BXRGRAPHINFO &info, const GraphArea &area,
                        const std::vector<double> &bids, const std::vector<double> &values,
                        int lower, int middle, int upper, const Pen &lowerPen, const Pen &middlePen,
                        const Pen &upperPen)
{
    const auto n = static_cast<long>(std::min(bids.size(), values.size()));
    // A largest bid of 0 leaves the bid scale without extent: no curve.
    if (n == 0 || !std::isfinite(info.xMaximum) || !(info.xMaximum > 0.0))
        return;
    int width = 0;
    if (!toCoordinate(area.GetXStepWidth() * AcceptanceGraphXSteps, width))
        return;

    for (long i = -1; i < n; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const double px = i < 0 ? 0.0 : bids[at];
        const double py = i < 0 ? 1.0 : values[at];
        const bool last = i + 1 == n;
        const double qx = last ? bids[static_cast<std::size_t>(n - 1)] : bids[at + 1];
        const double qy = last ? 0.0 : values[at + 1];
        Point p;
        Point q;
        if (!screenPoint(area, info.xMaximum, width, px, py, p)
            || !screenPoint(area, info.xMaximum, width, qx, qy, q))
            continue;
        if (lower) {
            DrawLineWithPen(dc, p.x, p.y, p.x, q.y, lowerPen);
            DrawLineWithPen(dc, p.x, q.y, q.x, q.y, lowerPen);
        }
        if (middle)
            DrawLineWithPen(dc, p.x, p.y, q.x, q.y, middlePen);
        if (upper) {
            DrawLineWithPen(dc, p.x, p.y, q.x, p.y, upperPen);
            DrawLineWithPen(dc, q.x, p.y, q.x, q.y, upperPen);
        }
    }
}
