/*
 * Prints a sheet, or a rectangle of it, by measuring everything on the target surface first and
 * then painting page by page. printPages builds a PagePainter, whose constructor fixes the column
 * widths and row heights, has paginateSheet split them into pages, and drives the surface through
 * document and page calls around paint. An area is first copied into a temporary one-sheet
 * workbook, so both entry points share the same printing path. The sizes must not change after
 * construction, since page ranges and cell positions are both derived from them.
 */
#include "output/SheetPrint.h"

#include <algorithm>
#include <map>
#include <vector>

#include "common/MbString.h"
#include "output/CellText.h"
#include "output/SheetLayout.h"
#include "output/WorkbookControl.h"
#include "platform/core/PrintSurface.h"

namespace {

// A negative colour means automatic and prints black; the mask keeps the three colour bytes.
COLORREF lineColour(std::int32_t c)
{
    return c < 0 ? 0 : static_cast<COLORREF>(c) & 0xFFFFFF;
}

// A blend of the fill's two colours for the grey-level patterns, share in 1/16 of foreground.
COLORREF blend(std::int32_t fg, std::int32_t bg, int share)
{
    // Automatic colours become black for the foreground and white for the background. With both
    // automatic, a share of 4 gives (0 * 4 + 255 * 12) / 16 = 191 in each channel, a light grey.
    const COLORREF f = fg < 0 ? 0 : static_cast<COLORREF>(fg);
    const COLORREF b = bg < 0 ? 0xFFFFFF : static_cast<COLORREF>(bg);
    auto mix = [&](int x, int y) { return (x * share + y * (16 - share)) / 16; };
    return RGB(mix(GetRValue(f), GetRValue(b)), mix(GetGValue(f), GetGValue(b)),
               mix(GetBValue(f), GetBValue(b)));
}

// Holds the measured sizes of one sheet on one surface and paints any page range cut from them. It
// keeps references only, so the workbook, the sheet and the surface must outlive it.
class PagePainter
{
public:
    PagePainter(const Workbook &book, const Sheet &sheet, PrintSurface &surface)
        : m_book(book)
        , m_sheet(sheet)
        , m_surface(surface)
        , m_dpi(std::max(1, surface.logPixelsY()))
    {
        DrawingContext &dc = surface.dc();
        const Font kept = dc.selectFont(font(DefaultFontPoints));
        // Column widths are counted in digits of the default font, so this must be measured while
        // that font is selected, before the loops below select others.
        const int charWidth = dc.getTextExtent("0").cx;
        m_lastRow = m_sheet.lastUsedRow();
        m_lastCol = m_sheet.lastUsedColumn();
        auto width = [&](int c) { return columnPixels(m_sheet.columnWidth(c), charWidth); };
        // Texts running on past the used range are printed whole, as the screen shows them.
        const int pad = 2 * m_dpi / 96;
        // m_lastCol grows inside the loop, so the original limit is kept for deciding which cells
        // to look at.
        const int usedCols = m_lastCol;
        for (const Sheet::Row &row : m_sheet.rows()) {
            // Stopping here relies on rows() being in ascending order of index.
            if (row.index > m_lastRow)
                break;
            for (const Cell &cell : row.cells) {
                if (cell.kind != CellKind::Text || cell.column > usedCols)
                    continue;
                dc.selectFont(font(m_book.format(cell.format).fontSize));
                // The same width formula as in paintText, padding on both sides included, so the
                // columns reserved here match the span the text is later painted over.
                const int textWidth = dc.getTextExtent(cell.text.str()).cx + 2 * pad;
                m_lastCol = std::max(
                    m_lastCol,
                    textSpan(m_book, m_sheet, row.index, cell.column, textWidth, width).last);
            }
        }
        for (int c = 1; c <= m_lastCol; ++c)
            m_colWidths.push_back(width(c));
        // Row heights follow the largest font of each row, measured on the device, and are not
        // read from the sheet.
        for (int r = 1; r <= m_lastRow; ++r) {
            dc.selectFont(font(rowFontPoints(m_book, m_sheet, r)));
            m_rowHeights.push_back(rowPixels(dc.getTextMetrics().height, m_dpi));
        }
        dc.selectFont(kept);
    }

    const std::vector<int> &colWidths() const { return m_colWidths; }
    const std::vector<int> &rowHeights() const { return m_rowHeights; }

    void paint(const SheetPage &page)
    {
        DrawingContext &dc = m_surface.dc();
        dc.setBkMode(TRANSPARENT);
        dc.setTextColor(0);
        setOrigin(page);
        // Fills, texts and borders go in separate passes over the page. If each cell were finished
        // in turn, the fill of a neighbour would cover a text running on into it, and later fills
        // would cover border lines already drawn.
        for (int r = page.firstRow; r <= page.lastRow; ++r)
            for (int c = page.firstCol; c <= page.lastCol; ++c)
                paintFill(r, c);
        for (int r = page.firstRow; r <= page.lastRow; ++r)
            for (const Cell &cell : m_sheet.row(r))
                if (cell.column >= page.firstCol && cell.column <= page.lastCol)
                    paintText(page, r, cell);
        for (int r = page.firstRow; r <= page.lastRow; ++r)
            for (int c = page.firstCol; c <= page.lastCol; ++c)
                paintBorders(r, c);
    }

private:
    Font font(int points) const
    {
        Font f;
        // A negative height asks GDI for the character height without internal leading. 11 points
        // at 600 dpi give 6600 / 72 = 91, so -91.
        f.height = -(points * m_dpi / 72);
        f.faceName = DefaultFontFace;
        return f;
    }

    // Must run before any cell of the page is painted, as cellRect and paintText read both maps.
    // Each map gets one entry beyond the last column or row, which serves as the right or bottom
    // edge of the last cell. Widths of 50 and 70 give left edges 0, 50 and 120.
    void setOrigin(const SheetPage &page)
    {
        m_colLeft.clear();
        m_rowTop.clear();
        int x = 0;
        for (int c = page.firstCol; c <= page.lastCol + 1; ++c) {
            m_colLeft[c] = x;
            if (c <= page.lastCol)
                x += m_colWidths[static_cast<std::size_t>(c - 1)];
        }
        int y = 0;
        for (int r = page.firstRow; r <= page.lastRow + 1; ++r) {
            m_rowTop[r] = y;
            if (r <= page.lastRow)
                y += m_rowHeights[static_cast<std::size_t>(r - 1)];
        }
    }

    // Valid only for cells of the page given to setOrigin: the map lookup would silently add a
    // position of 0 for any other column or row.
    Rect cellRect(int r, int c)
    {
        return Rect{m_colLeft[c], m_rowTop[r], m_colLeft[c + 1], m_rowTop[r + 1]};
    }

    void paintFill(int r, int c)
    {
        const Cell *cell = m_sheet.cell(r, c);
        if (!cell)
            return;
        const CellFill &f = m_book.format(cell->format).fill;
        if (f.pattern == 0)
            return;
        Brush brush;
        // Solid and the grey levels print as the colour they look like; the stripe patterns as
        // hatches of the foreground over the background.
        static const int greyShare[] = {0, 16, 8, 12, 4};
        // Pattern 0 has already returned, so the first entry of greyShare is only a filler that
        // keeps the index equal to the pattern number.
        if (f.pattern <= 4) {
            brush = Brush{Brush::Solid, 0, blend(f.foreground, f.background, greyShare[f.pattern])};
        } else if (f.pattern >= 17) {
            brush = Brush{Brush::Solid, 0,
                          blend(f.foreground, f.background, f.pattern == 17 ? 2 : 1)};
        } else {
            // Twelve entries for patterns 5 to 16, indexed by the pattern minus 5.
            static const int hatch[] = {HS_HORIZONTAL, HS_VERTICAL,  HS_BDIAGONAL,  HS_FDIAGONAL,
                                        HS_DIAGCROSS,  HS_DIAGCROSS, HS_HORIZONTAL, HS_VERTICAL,
                                        HS_BDIAGONAL,  HS_FDIAGONAL, HS_CROSS,      HS_DIAGCROSS};
            // The background goes down first as a solid fill, because a share of 0 makes blend
            // return the pure background colour; the hatch is then laid over it.
            m_surface.dc().fillRect(cellRect(r, c),
                                    Brush{Brush::Solid, 0, blend(f.foreground, f.background, 0)});
            brush = Brush{Brush::Hatched, hatch[f.pattern - 5], lineColour(f.foreground)};
        }
        m_surface.dc().fillRect(cellRect(r, c), brush);
    }

    void paintText(const SheetPage &page, int r, const Cell &cell)
    {
        if (cell.kind == CellKind::Empty)
            return;
        DrawingContext &dc = m_surface.dc();
        const CellFormat &format = m_book.format(cell.format);
        std::string text = cell.kind == CellKind::Text
                               ? cell.text.str()
                               : formatCellNumber(cell.number, format.numberFormat);
        if (text.empty())
            return;
        // Selected before any measuring, since the text extent and the line height below depend on
        // the current font.
        const Font kept = dc.selectFont(font(format.fontSize));
        const int pad = 2 * m_dpi / 96;
        const int width = dc.getTextExtent(text).cx + 2 * pad;
        // Columns past the measured ones count as zero wide, which keeps the vector index in
        // range.
        auto colWidth = [&](int c) {
            return c >= 1 && c <= m_lastCol ? m_colWidths[static_cast<std::size_t>(c - 1)] : 0;
        };
        CellSpan span = textSpan(m_book, m_sheet, r, cell.column, width, colWidth);
        // m_colLeft knows only the columns of this page, so the span is cut to the page before its
        // positions are looked up.
        span.first = std::max(span.first, page.firstCol);
        span.last = std::min(span.last, page.lastCol);
        const int left = m_colLeft[span.first] + pad;
        const int right = m_colLeft[span.last + 1] - pad;
        // What does not fit is cut at a character boundary, as the cell's edge clips it on screen.
        while (!text.empty() && dc.getTextExtent(text).cx > right - left)
            RemoveLastMbChar(text);
        // Measured again because the loop above may have shortened the text.
        const int shownWidth = dc.getTextExtent(text).cx;
        const Rect own = cellRect(r, cell.column);
        int x = left;
        switch (shownAlignment(&cell, format)) {
        case AlignRight:
            // Aligned to the cell's own right edge, not the span's, so a long text grows to the
            // left. The limit keeps its start inside the span.
            x = std::max(left, own.right - pad - shownWidth);
            break;
        case AlignCentre:
            // std::clamp needs its upper bound not below its lower one. In a column narrower than
            // the two paddings, right can lie left of left, hence the inner std::max.
            x = std::clamp((own.left + own.right - shownWidth) / 2, left,
                           std::max(left, right - shownWidth));
            break;
        default:
            break;
        }
        const int height = dc.getTextMetrics().height;
        // Bottom alignment is the default; only top and middle replace it.
        int y = own.bottom - pad - height;
        if (format.vertical == AlignTop)
            y = own.top + pad;
        else if (format.vertical == AlignMiddle)
            y = (own.top + own.bottom - height) / 2;
        dc.textOut(x, y, text);
        dc.selectFont(kept);
    }

    void line(const BorderLine &l, Point from, Point to)
    {
        if (l.style <= 0)
            return;
        DrawingContext &dc = m_surface.dc();
        const int unit = std::max(1, m_dpi / 96);
        Pen pen{PS_SOLID, unit, lineColour(l.colour)};
        switch (l.style) {
        case 2:
            pen.width = 2 * unit;
            break;
        case 3:
            // Dashed and dotted pens stay one pixel wide at any resolution, because GDI draws such
            // a pen as a solid line when it is wider.
            pen = Pen{PS_DASH, 1, pen.color};
            break;
        case 4:
        case 7:
            pen = Pen{PS_DOT, 1, pen.color};
            break;
        case 5:
            pen.width = 3 * unit;
            break;
        default:
            break;
        }
        const Pen kept = dc.selectPen(pen);
        const bool horizontal = from.y == to.y;
        auto draw = [&](int offset) {
            const Point a{from.x + (horizontal ? 0 : offset), from.y + (horizontal ? offset : 0)};
            // LineTo leaves out its end point, so the line is drawn one pixel further to close the
            // corner with the adjoining edge.
            const Point b{to.x + (horizontal ? 1 : offset), to.y + (horizontal ? offset : 1)};
            dc.moveTo(a.x, a.y);
            dc.lineTo(b.x, b.y);
        };
        // Two lines, one unit to either side of the edge, leave a gap between them. At 192 dpi the
        // unit is 2, so they lie at -2 and +2.
        if (l.style == 6) {
            draw(-unit);
            draw(unit);
        } else {
            draw(0);
        }
        dc.selectPen(kept);
    }

    // Neighbouring cells share an edge position: the right edge of one column is the left edge of
    // the next. As paint goes left to right and top to bottom, the later cell's left or top line
    // lies over the earlier cell's right or bottom line.
    void paintBorders(int r, int c)
    {
        const Cell *cell = m_sheet.cell(r, c);
        if (!cell)
            return;
        const CellFormat &f = m_book.format(cell->format);
        const Rect rc = cellRect(r, c);
        line(f.top, {rc.left, rc.top}, {rc.right, rc.top});
        line(f.bottom, {rc.left, rc.bottom}, {rc.right, rc.bottom});
        line(f.left, {rc.left, rc.top}, {rc.left, rc.bottom});
        line(f.right, {rc.right, rc.top}, {rc.right, rc.bottom});
    }

    const Workbook &m_book;
    const Sheet &m_sheet;
    PrintSurface &m_surface;
    int m_dpi;
    int m_lastRow = 0;
    // Starts as the last used column and may be raised in the constructor by texts running on past
    // it.
    int m_lastCol = 0;
    // Index 0 is column 1, as paginateSheet expects; the same holds for the rows.
    std::vector<int> m_colWidths;
    std::vector<int> m_rowHeights;
    // Keyed by sheet column, with positions relative to the current page; setOrigin refills it for
    // each page.
    std::map<int, int> m_colLeft;
    std::map<int, int> m_rowTop;
};

// Prints every page of the sheet.
bool printPages(const Workbook &book, const Sheet &sheet, PrintSurface &surface,
                const std::string &documentName, int *pagesPrinted)
{
    if (pagesPrinted)
        *pagesPrinted = 0;
    // Measuring happens before startDoc, so an empty sheet or a page without room is found out
    // before any document exists.
    PagePainter painter(book, sheet, surface);
    const Size room = surface.printableSize();
    const std::vector<SheetPage> pages
        = paginateSheet(painter.colWidths(), painter.rowHeights(), room.cx, room.cy);
    // An empty used range also leaves pages empty, so it has to be told apart here: it is a
    // success, unlike the case below.
    if (painter.colWidths().empty() || painter.rowHeights().empty())
        return true;
    // A used range with a page too small for anything cannot be printed.
    if (pages.empty())
        return false;
    if (!surface.startDoc(documentName))
        return false;
    for (const SheetPage &page : pages) {
        if (!surface.startPage()) {
            surface.abortDoc();
            return false;
        }
        painter.paint(page);
        if (!surface.endPage()) {
            surface.abortDoc();
            return false;
        }
        // Counted only once endPage has succeeded, so a refusal on the third page leaves 2.
        if (pagesPrinted)
            ++*pagesPrinted;
    }
    return surface.endDoc();
}

} // namespace

bool printSheet(const WorkbookControl &control, PrintSurface &surface,
                const std::string &documentName, int *pagesPrinted)
{
    return printPages(control.book(), control.sheet(control.CurrentSheet()), surface, documentName,
                      pagesPrinted);
}

bool printSheetArea(const WorkbookControl &control, const SheetPrintArea &area,
                    PrintSurface &surface, const std::string &documentName, int *pagesPrinted)
{
    const CellRange &r = area.range;
    if (r.row1 == 0 && r.col1 == 0 && r.row2 == 0 && r.col2 == 0)
        return printSheet(control, surface, documentName, pagesPrinted);
    if (pagesPrinted)
        *pagesPrinted = 0;
    // An area of no rows still prints its headings.
    const int lastRow = area.headingRow ? r.row1 - 1 : r.row1;
    // With headings the last row may be one less than the first: row1 = 5 and row2 = 4 pass and
    // print the headings alone, while without headings the same range returns here.
    if (r.row1 < 1 || r.col1 < 1 || r.row2 < lastRow || r.col2 < r.col1)
        return true;
    // The area is copied to a sheet of its own whose row 1 holds the headings; the copy shares
    // the book's formats, with one more for the headings.
    const Sheet &source = control.sheet(control.CurrentSheet());
    Workbook book;
    std::vector<CellFormat> formats = control.book().formats();
    CellFormat heading;
    heading.horizontal = AlignCentre;
    heading.bottom = BorderLine{1, AutoColour};
    // The heading format is appended at the end, so the format indexes in the copied cells keep
    // their meaning.
    const auto headingFormat = static_cast<std::uint32_t>(formats.size());
    formats.push_back(heading);
    book.setFormats(std::move(formats));
    Sheet &sheet = book.sheets.front();
    const int offset = area.headingRow ? 1 : 0;
    for (int c = r.col1; c <= r.col2; ++c) {
        const int col = c - r.col1 + 1;
        sheet.setColumnWidth(col, source.columnWidth(c));
        if (!area.headingRow)
            continue;
        Cell *cell = sheet.touch(1, col);
        cell->format = headingFormat;
        const std::string text = source.columnHeading(c);
        if (!text.empty()) {
            cell->kind = CellKind::Text;
            cell->text = text;
        }
    }
    for (const Sheet::Row &row : source.rows()) {
        if (row.index < r.row1)
            continue;
        // Relies on the rows being in ascending order, like the used-range scan in PagePainter.
        if (row.index > r.row2)
            break;
        for (const Cell &cell : row.cells) {
            if (cell.column < r.col1 || cell.column > r.col2)
                continue;
            // The area's first cell moves to column 1 and to the first row below the headings. For
            // an area from row 5, column 3 with headings, the source cell (7, 4) lands at row 7 -
            // 5 + 1 + 1 = 4, column 2. The copy keeps its own column number and takes the rest
            // from the source.
            if (Cell *copy = sheet.touch(row.index - r.row1 + 1 + offset, cell.column - r.col1 + 1))
                *copy = Cell{copy->column, cell.kind, cell.format, cell.number, cell.text};
        }
    }
    return printPages(book, sheet, surface, documentName, pagesPrinted);
}
