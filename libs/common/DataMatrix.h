#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Read access to the data matrix that the program hands to a fitting library: 28 columns of
// 20001 doubles, cell 0 the number of rows n, the cell of column c (1 to 27) and row r (1 to
// 20000) at index c * 20001 + r. Column 0 holds nothing but cell 0.
inline constexpr int DataMatrixColumns = 28;
inline constexpr int DataMatrixMaxRows = 20000;
inline constexpr int DataMatrixStride = DataMatrixMaxRows + 1;
inline constexpr int DataMatrixCells = DataMatrixColumns * DataMatrixStride; // 560028

class DataMatrix
{
public:
    // Does not own `cells`, which must hold DataMatrixCells doubles.
    explicit DataMatrix(const double *cells)
        : m_cells(cells)
    {}

    // The row count as cell 0 gives it; -1 when the cell is not a whole number from 0 to
    // DataMatrixMaxRows.
    int rowCount() const
    {
        const double n = m_cells[0];
        if (!(n >= 0.0 && n <= DataMatrixMaxRows))
            return -1;
        const int rows = static_cast<int>(n);
        return rows == n ? rows : -1;
    }

    // Column 1 to 27, row 1 to 20000; not checked.
    double at(int column, int row) const { return m_cells[column * DataMatrixStride + row]; }

    // Column 1 to 27 from row 1 on: element r - 1 is row r. Not checked.
    const double *column(int column) const { return m_cells + column * DataMatrixStride + 1; }

    // out[i] := the cell of `column` in row rows[i] + 1, for every i; `rows` ascending. Not
    // checked.
    void gather(int column, const std::vector<int> &rows, double *out) const
    {
        const double *cells = this->column(column);
        const std::size_t n = rows.size();
        // Rows without a gap, as when every row is used, are one block of the column.
        if (n > 0 && static_cast<std::size_t>(rows.back() - rows.front()) == n - 1) {
            std::copy(cells + rows.front(), cells + rows.front() + n, out);
            return;
        }
        for (std::size_t i = 0; i < n; ++i)
            out[i] = cells[rows[i]];
    }

private:
    const double *m_cells;
};
