#pragma once

#include <vector>

class CDivisionCross;

// A contingency table filled from a counted cross division: row classes (attribute 1), column
// classes (attribute 2), the counts, their totals and the expected counts under independence.
struct CrossTable
{
    int rows = 0;
    int columns = 0;
    int total = 0;
    std::vector<unsigned> rowTotals;
    std::vector<unsigned> columnTotals;
    std::vector<unsigned> cells;  // cell (i, j) at j + i * columns
    std::vector<double> expected; // the same order; row total x column total / total
    int allAbove5 = 1;            // 1 while every expected count is above 5

    // Empty arrays, no rows or columns, total 0, flag 1.
    void Reset();
    // Fills the table from the cross division (the columns are those of row 0's column
    // division); 1 when every row and column total is non-zero, else 0. A null division leaves
    // the table reset.
    int Build(const CDivisionCross *cross);
    // 1 with the value, or 0 (nothing written) for an index outside the table. which is 1 for a
    // row total, 0 for a column total.
    int GetCell(int row, int column, unsigned &count) const;
    int GetTotal(int index, int which, unsigned &count) const;
    int GetExpected(int row, int column, double &value) const;
    // Pearson's statistic, the sum over the cells of (O - E)^2 / E, as R's chisq.test(table,
    // correct = FALSE). A cell with E = 0 lies in an empty row or column and adds nothing.
    double ChiSquare() const;
    int GetDegreesOfFreedom() const { return (rows - 1) * (columns - 1); }
};
