/*
 * Counts records into a two-way table by classifying each one twice, first by row and then in the
 * column division belonging to that row. A record stays in the row count only if both steps
 * succeed, so each row's count equals the number of its records that reached a cell.
 */
#include "reports/DivisionCross.h"

#include "dataset/PersonalAttribute.h"

CDivisionCross::CDivisionCross(const CDivision &rowDivision, const CDivision &columnDivision)
    : CDivision(rowDivision)
{
    // One copy per row class, empty slots included, so a row index also selects its column
    // division.
    m_columnDivisions.assign(static_cast<size_t>(GetClassCount()), columnDivision);
}

CDivision *CDivisionCross::GetColumnDivision(int row)
{
    if (row < 0 || row >= static_cast<int>(m_columnDivisions.size()))
        return nullptr;
    return &m_columnDivisions[static_cast<size_t>(row)];
}

const CDivision *CDivisionCross::GetColumnDivision(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_columnDivisions.size()))
        return nullptr;
    return &m_columnDivisions[static_cast<size_t>(row)];
}

int CDivisionCross::CountCrossRecords()
{
    ClearCounts();
    if (m_attribute == nullptr)
        return 0;
    int counted = 0;
    for (int record = 0; record < m_attribute->GetRecordCount(); ++record) {
        const int row = ClassifyRecord(record);
        if (row < 0)
            continue;
        CDivision *columns = GetColumnDivision(row);
        // ClassifyRecord has already raised the row's count, so a record without a column is taken
        // out again; the row found is never an empty slot, hence GetAt is not null here.
        if (columns == nullptr || columns->ClassifyRecord(record) < 0)
            GetAt(row)->DecrementCount();
        else
            ++counted;
    }
    return counted;
}
