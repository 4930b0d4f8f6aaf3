/*
 * Turns column widths, font sizes and cell contents into pixel sizes, text spans and page ranges
 * without drawing anything. The functions keep no state: the caller measures texts and fonts on
 * its own device and passes the results in. textSpan takes the direction of spreading from
 * shownAlignment, while paginateSheet cuts columns and rows into bands independently and then
 * combines them.
 */
#include "output/SheetLayout.h"

#include <algorithm>

const char *const DefaultFontFace = "ＭＳ Ｐゴシック";

int columnPixels(int width, int charWidth)
{
    if (width <= 0 || charWidth <= 0)
        return 0;
    // The product is formed in 64 bits so that a large width cannot overflow int, and the fraction
    // is dropped. Width 2304 with 8-pixel characters gives 18432 / 256 = 72.
    return static_cast<int>(static_cast<long long>(width) * charWidth / 256);
}

int rowFontPoints(const Workbook &book, const Sheet &sheet, int row)
{
    int largest = 0;
    for (const Cell &c : sheet.row(row))
        largest = std::max(largest, book.format(c.format).fontSize);
    return largest > 0 ? largest : DefaultFontPoints;
}

int rowPixels(int lineHeight, int dpi)
{
    // The padding scales with the device: 4 pixels at 96 dpi, 2400 / 96 = 25 at 600 dpi.
    return std::max(0, lineHeight) + 4 * std::max(1, dpi) / 96;
}

int shownAlignment(const Cell *cell, const CellFormat &format)
{
    switch (format.horizontal) {
    case AlignLeft:
    case AlignFill:
    case AlignJustify:
        return AlignLeft;
    case AlignCentre:
    case AlignCentreAcross:
        return AlignCentre;
    case AlignRight:
        return AlignRight;
    default:
        return cell && cell->kind == CellKind::Number ? AlignRight : AlignLeft;
    }
}

namespace {

bool holdsValue(const Sheet &sheet, int row, int col)
{
    const Cell *c = sheet.cell(row, col);
    return c && c->kind != CellKind::Empty;
}

// Takes in empty neighbours one by one in direction step until `needed` pixels are covered;
// returns the last column taken.
int runOn(const Sheet &sheet, int row, int col, int step, int needed,
          const std::function<int(int)> &columnWidth)
{
    int reached = col;
    int covered = 0;
    while (covered < needed) {
        const int next = reached + step;
        // The edge is tested first, so holdsValue is asked only about columns inside the sheet. A
        // cell that has a format but no value does not stop the text.
        if (next < 1 || next > sheet.maxColumn || holdsValue(sheet, row, next))
            break;
        covered += columnWidth(next);
        reached = next;
    }
    return reached;
}

} // namespace

CellSpan textSpan(const Workbook &book, const Sheet &sheet, int row, int col, int textWidth,
                  const std::function<int(int column)> &columnWidth)
{
    CellSpan span{col, col};
    const Cell *cell = sheet.cell(row, col);
    if (!cell || cell->kind != CellKind::Text)
        return span;
    const int own = columnWidth(col);
    if (textWidth <= own)
        return span;
    const int excess = textWidth - own;
    switch (shownAlignment(cell, book.format(cell->format))) {
    case AlignRight:
        span.first = runOn(sheet, row, col, -1, excess, columnWidth);
        break;
    case AlignCentre:
        // Each side has to cover half of the excess, rounded up: 51 pixels too many ask for 26 on
        // either side. A blocked side does not pass its share to the other.
        span.first = runOn(sheet, row, col, -1, (excess + 1) / 2, columnWidth);
        span.last = runOn(sheet, row, col, 1, (excess + 1) / 2, columnWidth);
        break;
    default:
        span.last = runOn(sheet, row, col, 1, excess, columnWidth);
        break;
    }
    return span;
}

namespace {

// Bands of consecutive sizes that fit into `room`; a size beyond the room makes a band alone.
std::vector<std::pair<int, int>> bands(const std::vector<int> &sizes, int room)
{
    std::vector<std::pair<int, int>> out;
    const int n = static_cast<int>(sizes.size());
    int first = 1;
    while (first <= n) {
        // Bands count from 1, so sizes[last] is the entry after the band. With sizes 40, 50, 30
        // and room 100, the first band stops at 90 because 30 more would make 120, giving (1, 2)
        // and (3, 3).
        int last = first;
        long long used = std::max(0, sizes[static_cast<std::size_t>(first - 1)]);
        while (last < n && used + std::max(0, sizes[static_cast<std::size_t>(last)]) <= room) {
            used += std::max(0, sizes[static_cast<std::size_t>(last)]);
            ++last;
        }
        out.emplace_back(first, last);
        first = last + 1;
    }
    return out;
}

} // namespace

std::vector<SheetPage> paginateSheet(const std::vector<int> &colWidths,
                                     const std::vector<int> &rowHeights, int pageWidth,
                                     int pageHeight)
{
    std::vector<SheetPage> pages;
    if (colWidths.empty() || rowHeights.empty() || pageWidth < 1 || pageHeight < 1)
        return pages;
    const auto across = bands(colWidths, pageWidth);
    const auto down = bands(rowHeights, pageHeight);
    for (const auto &[firstRow, lastRow] : down)
        for (const auto &[firstCol, lastCol] : across)
            pages.push_back(SheetPage{firstRow, lastRow, firstCol, lastCol});
    return pages;
}
