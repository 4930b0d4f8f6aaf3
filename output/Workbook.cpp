#include "output/Workbook.h"

#include <algorithm>
#include <tuple>

namespace {

auto formatKey(const CellFormat &f)
{
    return std::tie(f.numberFormat, f.fontSize, f.horizontal, f.vertical, f.wordWrap, f.orientation,
                    f.left, f.right, f.top, f.bottom, f.fill.pattern, f.fill.foreground,
                    f.fill.background);
}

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

const Cell *Sheet::cell(int row, int column) const
{
    if (row < 1 || row > rowCount())
        return nullptr;
    const std::vector<Cell> &cells = m_rows[row - 1];
    auto it = std::lower_bound(cells.begin(), cells.end(), column,
                               [](const Cell &c, int col) { return c.column < col; });
    return it != cells.end() && it->column == column ? &*it : nullptr;
}

Cell *Sheet::touch(int row, int column)
{
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
        return nullptr;
    if (row > rowCount())
        m_rows.resize(row);
    std::vector<Cell> &cells = m_rows[row - 1];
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
    if (row < 1 || row > rowCount())
        return;
    std::vector<Cell> &cells = m_rows[row - 1];
    cells.erase(std::remove_if(cells.begin(), cells.end(),
                               [column](const Cell &c) { return c.column == column; }),
                cells.end());
}

const std::vector<Cell> &Sheet::row(int row) const
{
    return row >= 1 && row <= rowCount() ? m_rows[row - 1] : NoCells;
}

void Sheet::insertRows(int row, int count)
{
    if (row < 1 || count <= 0 || row > rowCount())
        return;
    m_rows.insert(m_rows.begin() + (row - 1), static_cast<std::size_t>(count), {});
    if (rowCount() > MaxRows)
        m_rows.resize(MaxRows);
}

void Sheet::removeRows(int row, int count)
{
    if (row < 1 || count <= 0 || row > rowCount())
        return;
    int last = std::min(rowCount(), row + count - 1);
    m_rows.erase(m_rows.begin() + (row - 1), m_rows.begin() + last);
}

int Sheet::lastUsedRow() const
{
    for (int r = rowCount(); r >= 1; --r) {
        for (const Cell &c : m_rows[r - 1]) {
            if (c.kind != CellKind::Empty || c.format != 0)
                return r;
        }
    }
    return 0;
}

int Sheet::lastUsedColumn() const
{
    int last = 0;
    for (const std::vector<Cell> &cells : m_rows) {
        for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
            if (it->kind != CellKind::Empty || it->format != 0) {
                last = std::max(last, it->column);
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
