#include "estimation/AcceptanceCurveGraph.h"

#include "common/DrawingHelpers.h"
#include "estimation/AcceptanceRateGraph.h"
#include "estimation/LogisticEstimationParams.h"
#include "estimation/WeibullEstimationParams.h"
#include "output/BXROutput.h"

#include <cmath>

namespace {

constexpr Pen CurvePen{PS_SOLID, 2, RGB(0, 0, 255)};

// Stands in for a bid of 0 where its logarithm is taken.
constexpr double NearZeroBid = 1e-20;

// A point of the curve in pixels: column origin x + trunc(x / X x (x step x steps)), row
// origin y - trunc(p / y maximum x plot height).
bool curvePoint(const BXRGRAPHINFO &info, const GraphArea &area, double xMaximum, double x,
                double p, Point &out)
{
    const int steps = info.xSteps < 1 ? 1 : info.xSteps;
    int column = 0;
    int row = 0;
    if (!toCoordinate(x / xMaximum * (area.GetXStepWidth() * steps), column)
        || !toCoordinate(p / info.yMaximum * area.GetHeight(), row))
        return false;
    out = {area.GetOrigin().x + column, area.GetOrigin().y - row};
    return true;
}

template <typename Probability>
void drawCurve(DrawingContext &dc, const BXRGRAPHINFO &info, const GraphArea &area, double xMaximum,
               double step, bool logOfBid, Probability probability)
{
    if (!std::isfinite(xMaximum) || !(xMaximum > 0.0))
        return;
    double x = 0.0;
    for (;;) {
        const double next = x + step;
        // A step that does not move x (0, negative, not a number, or lost against x) would
        // never end the sampling.
        if (!(next > x) || next > xMaximum)
            return;
        const double start = x == 0.0 && logOfBid ? NearZeroBid : x;
        Point from;
        Point to;
        if (curvePoint(info, area, xMaximum, x, probability(start), from)
            && curvePoint(info, area, xMaximum, next, probability(next), to))
            DrawLineWithPen(dc, from.x, from.y, to.x, to.y, CurvePen);
        x = next;
    }
}

// Draws the frame of an acceptance-curve graph into a new bitmap of output and hands the laid-out
// graph to drawCurve; nothing when the output makes no bitmap.
template <typename DrawCurve>
void drawGraph(CBXROutput &output, const char *title, double xMaximum, DrawCurve drawCurve)
{
    DrawingContext *dc = output.AddBitmap(AcceptanceGraphWidth, AcceptanceGraphHeight, title);
    if (!dc)
        return;
    const BXRGRAPHINFO info = AcceptanceRateGraphInfo(xMaximum, GraphFont(*dc));
    CGraphTemplate graph;
    graph.Draw(dc, &info);
    drawCurve(*dc, info, graph.GetArea());
}

} // namespace

void DrawAcceptanceCurveGraph(CBXROutput &output, const LogisticEstimationParams &settings,
                              double bidCoefficient, double constant, double xMaximum, double step)
{
    drawGraph(output, "支払意思額の受諾率曲線(ロジスティック回帰)", xMaximum,
              [&](DrawingContext &dc, const BXRGRAPHINFO &info, const GraphArea &area) {
                  DrawAcceptanceCurve(dc, settings, info, area, bidCoefficient, constant, xMaximum,
                                      step);
              });
}

void DrawAcceptanceCurveGraph(CBXROutput &output, const WeibullEstimationParams &settings,
                              double sigma, double constant, double xMaximum, double step)
{
    drawGraph(output, "支払意思額の受諾率曲線(ワイブル回帰)", xMaximum,
              [&](DrawingContext &dc, const BXRGRAPHINFO &info, const GraphArea &area) {
                  DrawAcceptanceCurve(dc, settings, info, area, sigma, constant, xMaximum, step);
              });
}

void DrawAcceptanceCurve(DrawingContext &dc, const LogisticEstimationParams &settings,
                         const BXRGRAPHINFO &info, const GraphArea &area, double bidCoefficient,
                         double constant, double xMaximum, double step)
{
    if (!std::isfinite(bidCoefficient) || !std::isfinite(constant))
        return;
    const bool logOfBid = settings.logFlag != 0;
    drawCurve(dc, info, area, xMaximum, step, logOfBid, [&](double x) {
        const double bid = logOfBid ? std::log(x) : x;
        return 1.0 / (1.0 + std::exp(-(constant + bidCoefficient * bid)));
    });
}

void DrawAcceptanceCurve(DrawingContext &dc, const WeibullEstimationParams &settings,
                         const BXRGRAPHINFO &info, const GraphArea &area, double sigma,
                         double constant, double xMaximum, double step)
{
    if (!std::isfinite(sigma) || !std::isfinite(constant))
        return;
    const double s = settings.sigmaSquaredFlag != 0 ? sigma * sigma : sigma;
    drawCurve(dc, info, area, xMaximum, step, true,
              [&](double x) { return std::exp(-std::exp((std::log(x) - constant) / s)); });
}
