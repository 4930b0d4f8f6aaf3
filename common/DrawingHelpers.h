#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/DrawingContext.h"

// One-call drawing helpers for graphs. Each function that takes a colour, width and style uses
// a pen of its own for the call and selects the caller's previous pen back afterwards; the
// current position is left at the last point drawn. Coordinates are logical units.

// False (nothing drawn) when the pen (style, width, colour) is not valid.
bool DrawLine(DrawingContext &dc, int x1, int y1, int x2, int y2, COLORREF color, int width,
              int style);
// Selects the caller's pen (it stays selected), then draws; always true.
bool DrawLineWithPen(DrawingContext &dc, int x1, int y1, int x2, int y2, const Pen &pen);
// Moves to the first point and draws through every further one; the number of points is the
// length of `xs`; with no point, or fewer y values than x values, nothing is drawn. False when the pen is not valid.
bool DrawPolyline(DrawingContext &dc, const std::vector<std::uint32_t> &xs,
                  const std::vector<std::uint32_t> &ys, COLORREF color, int width, int style);
// The outline as four lines (x1,y1) -> (x2,y1) -> (x2,y2) -> (x1,y2) -> (x1,y1); not filled.
bool DrawRectangle(DrawingContext &dc, int x1, int y1, int x2, int y2, COLORREF color, int width,
                   int style);
// Fills (left, top) to (right, bottom), the right and bottom edges excluded. As for any
// rectangular region, swapped corners (left > right or top > bottom) are put in order first.
void FillSolidRect(DrawingContext &dc, int left, int top, int right, int bottom, COLORREF color);
// The same with a hatch brush; an unknown hatch style fills nothing.
void FillHatchedRect(DrawingContext &dc, int left, int top, int right, int bottom, int hatchStyle,
                     COLORREF color);
