/*
 * Stores the cell texts of an editable grid and answers questions about the names in column 1.
 * Reads and writes are checked against the grid's bounds, so the other methods can pass on a row
 * without testing it first.
 */
#include "app/core/GridRows.h"

#include "common/NumberText.h"
#include "common/PathText.h"
#include "dataset/OptionalNumber.h"

const std::string &GridRows::GetCell(int row, int column) const
{
    // The function returns a reference, so the empty text must outlive the call.
    static const std::string empty;
    if (!IsRow(row) || column < 0 || column >= m_columns)
        return empty;
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void GridRows::SetCell(int row, int column, const std::string &text)
{
    if (IsRow(row) && column >= 0 && column < m_columns)
        m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
}

bool GridRows::HasOtherRowNamed(int row, const std::string &name) const
{
    // Unnamed rows never count as duplicates of each other.
    if (name.empty())
        return false;
    for (int r = 0; r < GetRowCount(); ++r) {
        if (r != row && GetCell(r, 1) == name)
            return true;
    }
    return false;
}

int GridRows::NamedRowsBefore(int row) const
{
    int named = 0;
    // With the names "A", "" and "B", row 2 gives 1. A row past the end counts all named rows.
    for (int r = 0; r < row && r < GetRowCount(); ++r) {
        if (!IsNameEmpty(r))
            ++named;
    }
    return named;
}

std::string GridRows::RowNumberText(int row)
{
    return IntToStringWidth(row + 1, 6);
}

std::string GridRows::DeleteQuestion(int row) const
{
    std::string question = GetCell(row, 0);
    if (!IsNameEmpty(row))
        question += " : " + GetCell(row, 1);
    return question + " を削除しますか？";
}

void GridRows::appendRow()
{
    // The row number goes into cell 0, so the grid needs at least one column.
    std::vector<std::string> cells(static_cast<std::size_t>(m_columns));
    // The count is taken before the row is added and so equals the new row's index.
    cells[0] = RowNumberText(GetRowCount());
    m_rows.push_back(std::move(cells));
}

std::string NumberCellText(const OptionalNumber &number)
{
    return number.IsSet() ? FormatNumber(number.GetValue(), -1) : std::string();
}
