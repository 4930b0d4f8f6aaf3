#pragma once

#include "reports/Division.h"

#include <vector>

// The division of a cross table: its own classes are copies of the row division's, and each
// row class has its own copy of the column division. After CountCrossRecords a row class's count
// is the number of records counted in both directions in that row, and the class counts of the
// row's column division are the table's cells.
class CDivisionCross : public CDivision
{
public:
    // Copies the row division, then gives every row class a copy of the column division (with
    // its attribute and its counts as they are).
    CDivisionCross(const CDivision &rowDivision, const CDivision &columnDivision);

    // The column division of a row class; null for an index outside the rows.
    CDivision *GetColumnDivision(int row);
    const CDivision *GetColumnDivision(int row) const;

    // Clears the row counts (the column divisions keep the counts they were built with) and
    // counts every record with a usable row value into its row class and that row's column
    // division; a record whose column value is unusable or in no column class is taken back out
    // of the row. Returns the number of records counted in both directions.
    int CountCrossRecords();

private:
    std::vector<CDivision> m_columnDivisions;
};
