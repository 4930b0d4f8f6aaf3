#pragma once

#include <functional>
#include <string>
#include <vector>

#include "output/Workbook.h"

// The geometry of a sheet as the workbook widget shows it and the sheet print prints it, in the
// pixels of the device at hand. A column of width w (1/256 of a character width) is
// w x charWidth / 256 pixels, charWidth being the width of the digit "0" in the default font
// (11 points); a row is as high as the line of its largest font plus a padding of 4 pixels at
// 96 dpi. Rows and columns count from 1.

constexpr int DefaultFontPoints = 11;
// The default font's face (code page 932).
extern const char *const DefaultFontFace;

// Pixels of a column of `width` units with a character width of charWidth pixels, at least 0.
int columnPixels(int width, int charWidth);
// The largest font size of the row's written cells (formats included), DefaultFontPoints when
// the row holds none.
int rowFontPoints(const Workbook &book, const Sheet &sheet, int row);
// The row height for a line height (ascent + descent) of lineHeight pixels on a device of dpi
// dots per inch.
int rowPixels(int lineHeight, int dpi);

// The horizontal alignment a cell is shown with: the general alignment becomes right for a number
// and left for anything else; the other codes stay (AlignFill and AlignJustify show as left,
// AlignCentreAcross as centre).
int shownAlignment(const Cell *cell, const CellFormat &format);

// A text wider than its cell runs on into the empty cells beside it: a left-aligned text to the
// right, a right-aligned one to the left, a centred one to both sides, until it fits or a cell
// holding a value (or the sheet's edge) stops it. Numbers never run on. The span is the first and
// last column the text covers, its own column when it fits or cannot run on.
struct CellSpan
{
    int first = 0;
    int last = 0;
    bool operator==(const CellSpan &o) const { return first == o.first && last == o.last; }
};
CellSpan textSpan(const Workbook &book, const Sheet &sheet, int row, int col, int textWidth,
                  const std::function<int(int column)> &columnWidth);

// A page of a sheet print: the cells from (firstRow, firstCol) to (lastRow, lastCol).
struct SheetPage
{
    int firstRow = 0;
    int lastRow = 0;
    int firstCol = 0;
    int lastCol = 0;
    bool operator==(const SheetPage &o) const
    {
        return firstRow == o.firstRow && lastRow == o.lastRow && firstCol == o.firstCol
               && lastCol == o.lastCol;
    }
};

// Splits rows 1..rowHeights.size() and columns 1..colWidths.size() (pixel sizes, index 0 = row
// or column 1) into pages of at most pageWidth x pageHeight pixels, breaking only between columns
// and between rows; a column or row larger than the page gets a page of its own (cut at the page's
// edge). Pages run across, then down. Empty when there is nothing to print or the page has no
// room (a width or height below 1).
std::vector<SheetPage> paginateSheet(const std::vector<int> &colWidths,
                                     const std::vector<int> &rowHeights, int pageWidth,
                                     int pageHeight);
