#include "output/BXROutputObj.h"

#include <cstdint>

#include "common/NumberText.h"
#include "common/PathText.h"
#include "output/SpreadsheetControl.h"

void CBXROutputObj::PutCellFormat(SpreadsheetControl &book, int rowOffset) const
{
    int r = rowOffset + m_row;
    book.SelectCells(r, m_col, r, m_col);
    // The control's horizontal codes: 3 centre, 2 left, 4 right.
    static const int horizontal[] = {0, 3, 2, 4};
    if (m_alignment >= 1 && m_alignment <= 3)
        book.AlignSelection(horizontal[m_alignment], false, 3, 0);
    // The control takes the size as a 2-byte value.
    book.SetSelectionFontSize(static_cast<std::int16_t>(m_fontSize & 0xFFFF));
    book.SelectCells(rowOffset + 1, 1, rowOffset + 1, 1);
}

void CBXROutputObj::RaiseMaxRow(int &maxRow) const
{
    if (m_row > maxRow)
        maxRow = m_row;
}

CBXROutputText::CBXROutputText(int col, int row, const std::string &text, int alignment,
                               int fontSize, bool asText)
    : CBXROutputObj(col, row, alignment, fontSize)
    , m_text(text)
    , m_asText(asText)
{}

void CBXROutputText::Put(SpreadsheetControl &book, int rowOffset, int &maxRow)
{
    int r = rowOffset + m_row;
    PutCellFormat(book, rowOffset);
    double value = 0.0;
    if (m_asText) {
        book.SetCellText(r, m_col, m_text);
    } else if (ParseDecimal(m_text, value)) {
        book.ActivateCell(r, m_col);
        book.SetSelectionNumberFormat(MakeNumberFormat(value));
        book.SetCellNumber(r, m_col, value);
        book.ActivateCell(rowOffset + 1, 1);
    } else {
        book.SetCellEntry(r, m_col, m_text);
    }
    RaiseMaxRow(maxRow);
}

CBXROutputInt::CBXROutputInt(int col, int row, int value, int alignment, int fontSize)
    : CBXROutputObj(col, row, alignment, fontSize)
    , m_value(value)
{}

void CBXROutputInt::Put(SpreadsheetControl &book, int rowOffset, int &maxRow)
{
    PutCellFormat(book, rowOffset);
    book.SetCellNumber(rowOffset + m_row, m_col, static_cast<double>(m_value));
    RaiseMaxRow(maxRow);
}

CBXROutputDouble::CBXROutputDouble(int col, int row, double value, const std::string &numberFormat,
                                   int alignment, int fontSize)
    : CBXROutputObj(col, row, alignment, fontSize)
    , m_numberFormat(numberFormat)
    , m_value(value)
{}

void CBXROutputDouble::Put(SpreadsheetControl &book, int rowOffset, int &maxRow)
{
    int r = rowOffset + m_row;
    book.ActivateCell(r, m_col);
    book.SetSelectionNumberFormat(m_numberFormat);
    PutCellFormat(book, rowOffset);
    book.SetCellNumber(r, m_col, m_value);
    RaiseMaxRow(maxRow);
}

CBXROutputTable::CBXROutputTable(int col, int row, int columns, int rows)
    : CBXROutputObj(col, row, 0, 11)
    , m_columns(columns > 0 ? columns : 0)
    , m_rows(rows > 0 ? rows : 0)
{
    m_grid.resize(static_cast<std::size_t>(m_rows));
    for (auto &line : m_grid)
        line.resize(static_cast<std::size_t>(m_columns));
}

void CBXROutputTable::Put(SpreadsheetControl &book, int rowOffset, int &maxRow)
{
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_columns; ++j) {
            CBXROutputObj *cell = m_grid[i][j].get();
            if (!cell)
                continue;
            cell->SetPosition(m_col + j, m_row + i);
            cell->Put(book, rowOffset, maxRow);
        }
    }
}

void CBXROutputTable::SetCell(int colIndex, int rowIndex, CBXROutputObj *cell)
{
    std::unique_ptr<CBXROutputObj> owned(cell);
    if (colIndex < 0 || colIndex >= m_columns || rowIndex < 0 || rowIndex >= m_rows)
        return;
    m_grid[rowIndex][colIndex] = std::move(owned);
}

void CBXROutputTable::SetText(int colIndex, int rowIndex, const std::string &text, int alignment,
                              int fontSize, bool asText)
{
    SetCell(colIndex, rowIndex, new CBXROutputText(0, 0, text, alignment, fontSize, asText));
}

void CBXROutputTable::SetInt(int colIndex, int rowIndex, int value, int alignment, int fontSize)
{
    SetCell(colIndex, rowIndex, new CBXROutputInt(0, 0, value, alignment, fontSize));
}

void CBXROutputTable::SetDouble(int colIndex, int rowIndex, double value,
                                const std::string &numberFormat, int alignment, int fontSize)
{
    SetCell(colIndex, rowIndex,
            new CBXROutputDouble(0, 0, value, numberFormat, alignment, fontSize));
}

CBXROutputObj *CBXROutputTable::GetCell(int colIndex, int rowIndex) const
{
    if (colIndex < 0 || colIndex >= m_columns || rowIndex < 0 || rowIndex >= m_rows)
        return nullptr;
    return m_grid[rowIndex][colIndex].get();
}

CBXROutputBorder::CBXROutputBorder(int firstCol, int row, int columns, int style)
    : m_firstCol(firstCol)
    , m_borderRow(row)
    , m_columns(columns)
    , m_style(style)
{}

void CBXROutputBorder::Put(SpreadsheetControl &book, int rowOffset, int &maxRow)
{
    int r = rowOffset + m_borderRow;
    book.SelectCells(r, m_firstCol, r, m_firstCol + m_columns - 1);
    book.BorderSelection(-1, -1, -1, m_style == 1 ? 2 : 1, -1, 0, 0xFFFFFF, -1, -1, 0, -1);
    book.SelectCells(rowOffset + 1, 1, rowOffset + 1, 1);
    RaiseMaxRow(maxRow);
}

CBXROutputColsWidth::CBXROutputColsWidth(int firstCol, int lastCol, int width, int flag)
    : m_firstCol(firstCol)
    , m_lastCol(lastCol)
    , m_width(width)
    , m_flag(flag)
{}

void CBXROutputColsWidth::Put(SpreadsheetControl &book, int rowOffset, int &maxRow)
{
    (void)rowOffset;
    (void)maxRow;
    if (m_width > 0)
        book.SetColumnWidths(m_firstCol, m_lastCol, m_width, m_flag);
}
