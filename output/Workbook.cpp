/*
 * Stores sheets sparsely and shares cell formats between cells. A sheet holds just the rows that
 * were written, sorted by index, with their cells sorted by column, so lookups are binary searches
 * and new entries must go in at their sorted place. Cells name a format by its index in the
 * workbook's table, and formatIndex() finds or appends a format through a map ordered by the
 * comparisons defined here. The table only grows until setFormats() replaces it, so the indexes
 * kept in cells stay valid.
 */
#include "output/Workbook.h"

#include <algorithm>
#include <tuple>

namespace {

// The tuple refers into f and must not outlive it. Equality and order both come from it, so a
// field left out would let two formats that differ only there share one index. The fill goes in by
// its parts because CellFill has no operator<.
auto formatKey(const CellFormat &f)
{
    return std::tie(f.numberFormat, f.fontSize, f.horizontal, f.vertical, f.wordWrap, f.orientation,
                    f.left, f.right, f.top, f.bottom, f.fill.pattern, f.fill.foreground,
                    f.fill.background);
}

// Lets row() return a reference even when the row is not stored.
const std::vector<Cell> NoCells;

} // namespace

bool CellFormat::operator==(const CellFormat &o) const
{
    return formatKey(*this) == formatKey(o);
}

bool CellFormat::operator<(const CellFormat &o) const
{
    return formatKey(*this) < formatKey(o);
}

std::vector<Sheet::Row>::iterator Sheet::lowerRow(int row)
{
    return std::lower_bound(m_rows.begin(), m_rows.end(), row,
                            [](const Row &r, int index) { return r.index < index; });
}

const Sheet::Row *Sheet::findRow(int row) const
{
    // The cast only reuses the search; lowerRow() changes nothing.
    auto it = const_cast<Sheet *>(this)->lowerRow(row);
    return it != m_rows.end() && it->index == row ? &*it : nullptr;
}

const Cell *Sheet::cell(int row, int column) const
{
    const Row *r = findRow(row);
    if (!r)
        return nullptr;
    auto it = std::lower_bound(r->cells.begin(), r->cells.end(), column,
                               [](const Cell &c, int col) { return c.column < col; });
    return it != r->cells.end() && it->column == column ? &*it : nullptr;
}

// The returned pointer may dangle once cells are added to or removed from the same row.
Cell *Sheet::touchAnywhere(int row, int column)
{
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
        return nullptr;
    // Rows and cells mostly arrive in order: appending is the common case.
    auto rowIt = m_rows.end();
    if (m_rows.empty() || m_rows.back().index < row) {
        // Rows written in order are mostly as long as the one before: room for as many cells
        // spares the new row its growing copies.
        const std::size_t previous = m_rows.empty() ? 0 : m_rows.back().cells.size();
        m_rows.push_back(Row{row, {}});
        rowIt = std::prev(m_rows.end());
        rowIt->cells.reserve(previous);
    } else if (m_rows.back().index == row) {
        rowIt = std::prev(m_rows.end());
    } else {
        // Here the last row lies beyond the wanted one, so the search cannot reach the end and its
        // result can be read without a test.
        rowIt = lowerRow(row);
        if (rowIt->index != row)
            rowIt = m_rows.insert(rowIt, Row{row, {}});
    }
    std::vector<Cell> &cells = rowIt->cells;
    if (cells.empty() || cells.back().column < column) {
        cells.emplace_back();
        cells.back().column = column;
        return &cells.back();
    }
    auto it = std::lower_bound(cells.begin(), cells.end(), column,
                               [](const Cell &c, int col) { return c.column < col; });
    if (it == cells.end() || it->column != column) {
        it = cells.insert(it, Cell());
        it->column = column;
    }
    return &*it;
}

void Sheet::removeCell(int row, int column)
{
    auto it = lowerRow(row);
    if (it == m_rows.end() || it->index != row)
        return;
    std::vector<Cell> &cells = it->cells;
    // The row stays stored even when its last cell goes, so rowCount() does not shrink.
    cells.erase(std::remove_if(cells.begin(), cells.end(),
                               [column](const Cell &c) { return c.column == column; }),
                cells.end());
}

const std::vector<Cell> &Sheet::row(int row) const
{
    const Row *r = findRow(row);
    return r ? r->cells : NoCells;
}

void Sheet::insertRows(int row, int count)
{
    if (row < 1 || count <= 0 || row > rowCount())
        return;
    for (Row &r : m_rows) {
        // Comparing with MaxRows - count avoids an overflow for a large count. With count 10, row
        // 65526 moves to 65536 and stays, while row 65527 is marked 65537 and dropped by the loop
        // below.
        if (r.index >= row)
            r.index = r.index > MaxRows - count ? MaxRows + 1 : r.index + count;
    }
    // The last rows are pushed off the sheet; the order of the others is kept.
    while (!m_rows.empty() && m_rows.back().index > MaxRows)
        m_rows.pop_back();
}

void Sheet::removeRows(int row, int count)
{
    if (row < 1 || count <= 0 || row > rowCount())
        return;
    // The sum is taken in long long because row + count may exceed an int.
    const int last = static_cast<int>(
        std::min<long long>(rowCount(), static_cast<long long>(row) + count - 1));
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(),
                                [&](const Row &r) { return r.index >= row && r.index <= last; }),
                 m_rows.end());
    for (Row &r : m_rows) {
        // Removing 2 rows from row 3 on gives last = 4, so row 5 becomes row 3.
        if (r.index > last)
            r.index -= last - row + 1;
    }
}

int Sheet::lastUsedRow() const
{
    // Rows emptied by removeCell() are still stored, so the walk goes on upwards past them.
    for (auto r = m_rows.rbegin(); r != m_rows.rend(); ++r) {
        for (const Cell &c : r->cells) {
            if (c.kind != CellKind::Empty || c.format != 0)
                return r->index;
        }
    }
    return 0;
}

int Sheet::lastUsedColumn() const
{
    int last = 0;
    for (const Row &r : m_rows) {
        const std::vector<Cell> &cells = r.cells;
        for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
            if (it->kind != CellKind::Empty || it->format != 0) {
                last = std::max(last, static_cast<int>(it->column));
                break;
            }
        }
    }
    return last;
}

int Sheet::columnWidth(int column) const
{
    auto it = m_widths.find(column);
    return it == m_widths.end() ? DefaultColumnWidth : it->second;
}

void Sheet::setColumnWidth(int column, int width)
{
    if (column < 1 || column > MaxColumns)
        return;
    if (width == DefaultColumnWidth)
        m_widths.erase(column);
    else
        m_widths[column] = width;
}

std::string Sheet::columnHeading(int column) const
{
    auto it = m_headings.find(column);
    return it == m_headings.end() ? std::string() : it->second;
}

void Sheet::setColumnHeading(int column, std::string text)
{
    if (column < 1 || column > MaxColumns)
        return;
    if (text.empty())
        m_headings.erase(column);
    else
        m_headings[column] = std::move(text);
}

Workbook::Workbook()
{
    clear();
}

const CellFormat &Workbook::format(std::uint32_t index) const
{
    // An index past the table falls back to format 0, which exists because setFormats() never
    // leaves the table empty.
    return index < m_formats.size() ? m_formats[index] : m_formats[0];
}

std::uint32_t Workbook::formatIndex(const CellFormat &format)
{
    auto it = m_index.find(format);
    if (it != m_index.end())
        return it->second;
    auto index = static_cast<std::uint32_t>(m_formats.size());
    m_formats.push_back(format);
    m_index.emplace(format, index);
    return index;
}

void Workbook::setFormats(std::vector<CellFormat> formats)
{
    if (formats.empty())
        formats.emplace_back();
    m_formats = std::move(formats);
    // emplace() keeps the first index of equal formats: for a table A, B, A a lookup of A gives 0,
    // while cells that hold 2 still read the same format.
    m_index.clear();
    for (std::uint32_t i = 0; i < m_formats.size(); ++i)
        m_index.emplace(m_formats[i], i);
}

void Workbook::clear()
{
    sheets.assign(1, Sheet());
    sheets[0].title = "Sheet1";
    setFormats({CellFormat()});
}
