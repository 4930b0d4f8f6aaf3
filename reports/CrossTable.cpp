/*
 * Turns a counted cross division into a contingency table and derives the chi-square statistic
 * from it. Build fills the arrays once, and the getters and ChiSquare only read them. Before
 * Build, or after Reset, the arrays are empty, so the getters return 0 and the statistic is 0.
 */
#include "reports/CrossTable.h"

#include "reports/DivisionCross.h"

void CrossTable::Reset()
{
    rows = 0;
    columns = 0;
    total = 0;
    rowTotals.clear();
    columnTotals.clear();
    cells.clear();
    expected.clear();
    allAbove5 = 1;
}

int CrossTable::Build(const CDivisionCross *cross)
{
    Reset();
    if (cross == nullptr)
        return 0;
    rows = cross->GetClassCount();
    // Row 0's column division sets the number of columns for the whole table; without it the table
    // has no columns.
    const CDivision *first = cross->GetColumnDivision(0);
    columns = first != nullptr ? first->GetClassCount() : 0;
    columnTotals.assign(static_cast<size_t>(columns), 0);
    for (int j = 0; j < columns; ++j) {
        unsigned sum = 0;
        for (int i = 0; i < rows; ++i)
            sum += static_cast<unsigned>(cross->GetColumnDivision(i)->GetClassRecordCount(j));
        columnTotals[static_cast<size_t>(j)] = sum;
        // The grand total is summed from the cells, while the row totals below are the row
        // classes' own counts. The two agree only if each record counted in a row was also counted
        // in one of that row's columns.
        total += static_cast<int>(sum);
    }
    for (int i = 0; i < rows; ++i) {
        rowTotals.push_back(static_cast<unsigned>(cross->GetClassRecordCount(i)));
        for (int j = 0; j < columns; ++j)
            cells.push_back(
                static_cast<unsigned>(cross->GetColumnDivision(i)->GetClassRecordCount(j)));
    }
    bool nonZero = true;
    for (const unsigned t : rowTotals)
        nonZero = nonZero && t != 0;
    for (const unsigned t : columnTotals)
        nonZero = nonZero && t != 0;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            // The conversion to double comes before the product, which could overflow as unsigned.
            // Row total 20 and column total 15 of 50 records give 6; with row total 10 the result
            // is 3, which clears the flag.
            const double e = static_cast<double>(rowTotals[static_cast<size_t>(i)])
                             * columnTotals[static_cast<size_t>(j)] / total;
            expected.push_back(e);
            // Written as a negation so that a NaN, from a total of 0, clears the flag too.
            if (!(e > 5.0))
                allAbove5 = 0;
        }
    }
    return nonZero ? 1 : 0;
}

int CrossTable::GetCell(int row, int column, unsigned &count) const
{
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return 0;
    count = cells[static_cast<size_t>(column + row * columns)];
    return 1;
}

int CrossTable::GetTotal(int index, int which, unsigned &count) const
{
    // Any value of which other than 1 selects the column totals.
    const std::vector<unsigned> &totals = which == 1 ? rowTotals : columnTotals;
    if (index < 0 || index >= static_cast<int>(totals.size()))
        return 0;
    count = totals[static_cast<size_t>(index)];
    return 1;
}

int CrossTable::GetExpected(int row, int column, double &value) const
{
    if (row < 0 || row >= rows || column < 0 || column >= columns)
        return 0;
    value = expected[static_cast<size_t>(column + row * columns)];
    return 1;
}

double CrossTable::ChiSquare() const
{
    double sum = 0.0;
    for (size_t k = 0; k < cells.size() && k < expected.size(); ++k) {
        // The test keeps the division below away from zero. A cell with 12 observed and 10
        // expected adds 4 / 10 = 0.4.
        if (expected[k] > 0.0) {
            const double d = cells[k] - expected[k];
            sum += d * d / expected[k];
        }
    }
    return sum;
}
