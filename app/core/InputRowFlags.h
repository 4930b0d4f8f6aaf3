#pragma once

#include <cstdint>
#include <vector>

// The row flags of the respondent input sheet: one byte per sheet row 1 to RowCount (index 0
// carries nothing), bit 0 a data row (some cell of the row holds a number), bit 1 an abnormal
// row (the data check marked a cell of it). The first and last data rows always equal the
// smallest and largest row with bit 0; the abnormal row count is what the last recount found.
// Rows outside 1..RowCount read as neither and are never set.
class InputRowFlags
{
public:
    static constexpr int RowCount = 16384;

    InputRowFlags();

    // Every flag 0, no data row (first RowCount + 1, last 0), abnormal count 0.
    void clear();

    bool isDataRow(int row) const { return inRange(row) && (m_flags[row] & DataBit) != 0; }
    void setDataRow(int row, bool on);
    // RowCount + 1 and 0 when there is no data row.
    int firstDataRow() const { return m_first; }
    int lastDataRow() const { return m_last; }
    // The nearest data row above (below) `row`; 0 when there is none.
    int previousDataRow(int row) const;
    int nextDataRow(int row) const;

    bool isAbnormal(int row) const { return inRange(row) && (m_flags[row] & AbnormalBit) != 0; }
    void setAbnormal(int row, bool on);
    // Bit 1 of every row cleared, count 0.
    void clearAbnormal();
    // Counts the rows with bit 1 into the abnormal row count and returns it.
    int recountAbnormal();
    int abnormalRowCount() const { return m_abnormalCount; }

    // An empty entry at `row`, the rows from there on moving down by one; the last row's
    // flags are lost.
    void insertRow(int row);
    // The entries of rows r1..r2 (clamped to the sheet) go, the rows below moving up, and as
    // many empty entries come at the end.
    void removeRows(int r1, int r2);

private:
    static constexpr std::uint8_t DataBit = 1;
    static constexpr std::uint8_t AbnormalBit = 2;
    static bool inRange(int row) { return row >= 1 && row <= RowCount; }
    void recomputeDataRows();

    std::vector<std::uint8_t> m_flags;
    int m_first = RowCount + 1;
    int m_last = 0;
    int m_abnormalCount = 0;
};
