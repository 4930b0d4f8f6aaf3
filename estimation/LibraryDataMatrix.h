#pragma once

#include <vector>

// The arrays that the fitting libraries read records from.
//
// Data matrix: 28 columns of 20001 doubles (560028 cells). Cell 0 holds the row count n; the
// cell of column c (1 to 27) and row r (1 to 20000) lies at c * 20001 + r; column 0 holds
// nothing but cell 0; column 1 the running row number 1..n.
// Sample array of the two-sample test: the same layout restricted to column 1 (40002 cells).
class LibraryDataMatrix
{
public:
    static constexpr int Columns = 28;
    static constexpr int MaxRows = 20000;
    static constexpr int Stride = MaxRows + 1;
    static constexpr int Cells = Columns * Stride; // 560028
    static constexpr int SampleCells = 2 * Stride; // 40002

    // All cells 0.
    LibraryDataMatrix()
        : m_cells(Cells, 0.0)
    {}

    static constexpr int index(int column, int row) { return column * Stride + row; }

    // column 1..27, row 1..20000; not checked.
    double &at(int column, int row) { return m_cells[index(column, row)]; }
    double at(int column, int row) const { return m_cells[index(column, row)]; }
    double rowCount() const { return m_cells[0]; }

    double *data() { return m_cells.data(); }
    const double *data() const { return m_cells.data(); }

private:
    std::vector<double> m_cells;
};

// Fills the matrix of a regression (least squares, tobit): cell 0 = n, column 1 = 1..n, column 2
// the explained values, column 2 + j the values of explanatory variable j (j = 1..K), and with
// `constant` column 3 + K = 1.0 in every row. Every value array has n elements. False, with the
// matrix unchanged, when n exceeds MaxRows, an array's length differs from n, or the columns
// (K, plus one with the constant) do not fit columns 3 to 27.
[[nodiscard]] bool FillRegressionMatrix(LibraryDataMatrix &matrix,
                                        const std::vector<double> &explained,
                                        const std::vector<std::vector<double>> &explanatory,
                                        bool constant);

// A sample array of the two-sample test: SampleCells doubles, cell 0 the count, the values in
// cells 20002 to 20001 + count. Empty when there are more than MaxRows values.
std::vector<double> MakeTwoSampleArray(const std::vector<double> &values);
