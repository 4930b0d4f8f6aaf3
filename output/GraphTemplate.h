#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/DrawingContext.h"

// The non-data part of every result graph: a graph writer fills a BXRGRAPHINFO, lets
// CGraphTemplate::Draw lay out and paint background, grid, ticks, axes, titles, tick labels and
// legend, and then draws its data into the plot area the template computed (GraphArea).
// Coordinates are device pixels, x to the right, y downwards. Texts are code page 932.

// Bits of BXRGRAPHINFO::gridFlags.
constexpr int GraphHorizontalGrid = 1; // lines across the plot at the y steps
constexpr int GraphVerticalGrid = 2;   // lines up the plot at the x steps
constexpr int GraphYTicks = 4;         // 4-pixel marks on the y axis at the y steps
constexpr int GraphXTicks = 8;         // 4-pixel marks on the x axis at the x steps

// Bits of BXRGRAPHINFO::yLabelMode and xLabelMode; 0 draws no labels.
constexpr int GraphLabelsAtLines = 1; // a label at every step line (steps + 1 labels)
constexpr int GraphLabelsInBands = 2; // a label in the middle of every band (used without bit 0)

// One legend entry. With a pen the entry shows a short line drawn with it, otherwise a box
// filled with `color` and outlined in black.
struct BXRGRAPHNOTE
{
    std::string text; // code page 932
    std::optional<Pen> pen;
    COLORREF color = 0;
};

// What a graph writer tells the template. Label formats are printf formats of one double
// (printfFormat: "%.0f", "%.1f", "%.0f%%", "区分%.0f"); a label whose format printfFormat refuses,
// the empty format included, is not drawn. The label increments are yMaximum / ySteps and
// xMaximum / xSteps; a step count below 1 counts as 1.
struct BXRGRAPHINFO
{
    double yMaximum = 0.0; // scale value of the top step line
    double yMinimum = 0.0; // value of the first y label
    double xMaximum = 0.0; // scale value of the right-most step line
    double xMinimum = 0.0; // value of the first x label
    int ySteps = 1;
    int xSteps = 1;
    std::string yTitle;                  // above the plot at its left edge; empty: none
    std::string xTitle;                  // at the right end of the x axis; empty: none
    std::string yLabelFormat;            // empty: the category labels below where present
    std::string xLabelFormat;            // empty: no x labels
    COLORREF backgroundColor = 0xFFFFFF; // the whole bitmap, and the text background
    int gridFlags = 0;                   // GraphHorizontalGrid | GraphVerticalGrid | ...
    COLORREF frameColor = 0;             // axes and the dotted top and right border
    COLORREF yTickColor = 0;
    COLORREF xTickColor = 0;
    COLORREF horizontalGridColor = 0;
    COLORREF verticalGridColor = 0;
    int yLabelMode = 0;              // GraphLabelsAtLines (bottom to top) or GraphLabelsInBands
    int xLabelMode = 0;              // the same, left to right
    Font font;                       // every text of the graph
    bool yHalfStep = false;          // half a step of room above the top step line
    bool xHalfStep = false;          // half a step of room right of the last step line
    std::vector<BXRGRAPHNOTE> notes; // legend, top to bottom
    std::vector<std::string> labels; // category labels of the y axis, bottom to top
};
using GraphSettings = BXRGRAPHINFO;

// The plot area as laid out by the last CGraphTemplate::Draw; all zero before.
class GraphArea
{
public:
    // Bottom-left corner of the plot area.
    Point GetOrigin() const { return m_origin; }
    // Plot size in pixels, upwards and rightwards from the origin.
    int GetHeight() const { return m_height; }
    int GetWidth() const { return m_width; }
    // Pixels per y step: the thickness of one band of a horizontal bar chart.
    double GetBandWidth() const { return m_yStep; }
    // Pixels per x step.
    double GetXStepWidth() const { return m_xStep; }

private:
    friend class CGraphTemplate;
    Point m_origin;
    int m_width = 0;
    int m_height = 0;
    double m_yStep = 0.0;
    double m_xStep = 0.0;
};

class CGraphTemplate
{
public:
    CGraphTemplate() = default;
    CGraphTemplate(const CGraphTemplate &) = delete;
    CGraphTemplate &operator=(const CGraphTemplate &) = delete;
    virtual ~CGraphTemplate() = default;

    // Lays out and paints the graph on the bitmap selected into dc (its whole size). Returns 0
    // when either pointer is null (nothing drawn), else 1. Leaves the info's font selected; the
    // pen of the last legend note with a pen may stay selected. Neither pointer is kept.
    int Draw(DrawingContext *dc, const BXRGRAPHINFO *info);

    const GraphArea &GetArea() const { return m_area; }
    int GetCanvasWidth() const { return m_canvas.cx; }
    int GetCanvasHeight() const { return m_canvas.cy; }
    int GetTopMargin() const { return m_top; }
    int GetBottomMargin() const { return m_bottom; }
    int GetLeftMargin() const { return m_left; }
    int GetRightMargin() const { return m_right; }
    // The x labels alternate between two rows because one is wider than an x step.
    bool IsStaggered() const { return m_staggered; }

private:
    void Layout(DrawingContext &dc, const BXRGRAPHINFO &info);
    void Paint(DrawingContext &dc, const BXRGRAPHINFO &info) const;
    void PaintGrid(DrawingContext &dc, const BXRGRAPHINFO &info) const;
    void PaintXLabels(DrawingContext &dc, const BXRGRAPHINFO &info) const;
    void PaintLegend(DrawingContext &dc, const BXRGRAPHINFO &info) const;
    void PaintYLabels(DrawingContext &dc, const BXRGRAPHINFO &info) const;

    GraphArea m_area;
    Size m_canvas;
    int m_top = 0;
    int m_bottom = 0;
    int m_left = 0;
    int m_right = 0;
    bool m_staggered = false;
};

// The graphs' 11-point "ＭＳ Ｐゴシック" (110 tenths of a point) for dc's pixels per inch, sized as
// a point font is: height -(110 x dpi / 720, rounded), -15 at 96 dpi.
Font GraphFont(const DrawingContext &dc);
