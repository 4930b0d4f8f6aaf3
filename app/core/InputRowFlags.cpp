/*
 * Keeps a data bit and an abnormal bit for each sheet row, along with the first and last data
 * rows, which bound the searches for neighbouring ones. A change to a single row adjusts those two
 * bounds directly, while inserting or removing rows shifts the bytes and works the bounds out
 * anew. The abnormal count is not kept up by changes to single bits and needs a recount after
 * them.
 */
#include "app/core/InputRowFlags.h"

#include <algorithm>

InputRowFlags::InputRowFlags()
    : m_flags(RowCount + 1, 0)
{}

void InputRowFlags::clear()
{
    std::fill(m_flags.begin(), m_flags.end(), std::uint8_t{0});
    m_first = RowCount + 1;
    m_last = 0;
    m_abnormalCount = 0;
}

void InputRowFlags::setDataRow(int row, bool on)
{
    if (!inRange(row) || isDataRow(row) == on)
        return;
    if (on) {
        m_flags[row] |= DataBit;
        m_first = std::min(m_first, row);
        m_last = std::max(m_last, row);
        return;
    }
    m_flags[row] &= static_cast<std::uint8_t>(~DataBit);
    // A first or last row that is no longer one hands over to the next data row inward.
    if (row == m_first) {
        // The search runs from the old bounds. If the only data row is cleared, both searches find
        // nothing and the bounds become RowCount + 1 and 0, the empty state.
        const int next = nextDataRow(row);
        m_first = next == 0 ? RowCount + 1 : next;
    }
    if (row == m_last)
        m_last = previousDataRow(row);
}

int InputRowFlags::previousDataRow(int row) const
{
    // Starting no lower than the last data row lets row be any number, even past the sheet.
    // Without data rows the bounds are crossed and the loop does not run.
    for (int r = std::min(row - 1, m_last); r >= m_first; --r)
        if (m_flags[r] & DataBit)
            return r;
    return 0;
}

int InputRowFlags::nextDataRow(int row) const
{
    for (int r = std::max(row + 1, m_first); r <= m_last; ++r)
        if (m_flags[r] & DataBit)
            return r;
    return 0;
}

void InputRowFlags::setAbnormal(int row, bool on)
{
    if (!inRange(row))
        return;
    if (on)
        m_flags[row] |= AbnormalBit;
    else
        m_flags[row] &= static_cast<std::uint8_t>(~AbnormalBit);
}

void InputRowFlags::clearAbnormal()
{
    for (std::uint8_t &f : m_flags)
        f &= static_cast<std::uint8_t>(~AbnormalBit);
    m_abnormalCount = 0;
}

int InputRowFlags::recountAbnormal()
{
    m_abnormalCount = static_cast<int>(std::count_if(
        m_flags.begin() + 1, m_flags.end(), [](std::uint8_t f) { return (f & AbnormalBit) != 0; }));
    return m_abnormalCount;
}

void InputRowFlags::insertRow(int row)
{
    if (!inRange(row))
        return;
    // One byte in and one out keeps the size at RowCount + 1, which the unchecked indexing relies
    // on.
    m_flags.insert(m_flags.begin() + row, std::uint8_t{0});
    m_flags.pop_back();
    recomputeDataRows();
}

void InputRowFlags::removeRows(int r1, int r2)
{
    const int first = std::max(1, std::min(r1, r2));
    const int last = std::min(RowCount, std::max(r1, r2));
    if (first > last)
        return;
    // Removing rows 3 to 5 brings row 6's byte to row 3; three zero bytes then restore the size.
    m_flags.erase(m_flags.begin() + first, m_flags.begin() + last + 1);
    m_flags.insert(m_flags.end(), static_cast<std::size_t>(last - first + 1), std::uint8_t{0});
    recomputeDataRows();
}

void InputRowFlags::recomputeDataRows()
{
    m_first = RowCount + 1;
    m_last = 0;
    for (int r = 1; r <= RowCount; ++r) {
        if (m_flags[r] & DataBit) {
            m_first = std::min(m_first, r);
            m_last = r;
        }
    }
}
