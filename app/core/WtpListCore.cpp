#include "app/core/WtpListCore.h"

#include "common/ConditionRecord.h"
#include "common/NumberText.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int AmountColumn = 1;

} // namespace

void FillAmountCondition(ConditionRecord &condition, const std::string &cellText, double minimum,
                         double maximum)
{
    condition.mode = ConditionModeReal;
    condition.allowEmpty = 1;
    condition.decimals = BidDecimalsLimit;
    condition.decimalsSet = 0;
    condition.hasDoubleMin = 1;
    condition.doubleMin = minimum;
    condition.hasDoubleMax = 1;
    condition.doubleMax = maximum;
    condition.text = cellText;
    condition.hasDouble = cellText.empty() ? 0 : 1;
    condition.doubleValue = cellText.empty() ? 0.0 : TextToNumber(cellText);
}

void WtpListCore::SetRowCount(int n)
{
    n = std::max(n, 0);
    while (m_cells.GetRowCount() < n) {
        const int row = m_cells.GetRowCount();
        m_cells.AppendRow(BidRowNumberText(row));
        if (!m_stash.empty()) {
            m_cells.SetCellText(row, AmountColumn, m_stash.front());
            m_stash.erase(m_stash.begin());
        }
    }
    while (m_cells.GetRowCount() > n) {
        m_stash.insert(m_stash.begin(), m_cells.GetCellText(lastRow(), AmountColumn));
        m_cells.RemoveLastRow();
    }
}

void WtpListCore::LoadAmounts(const std::vector<double> &amounts)
{
    if (m_cells.GetRowCount() < static_cast<int>(amounts.size()))
        SetRowCount(static_cast<int>(amounts.size()));
    m_decimals = 0;
    for (double amount : amounts) {
        if (amount >= 0.0)
            m_decimals = std::max(m_decimals, CountDecimals(amount, BidDecimalsLimit));
    }
    writeAmounts(amounts);
}

void WtpListCore::writeAmounts(const std::vector<double> &amounts)
{
    for (int row = 0; row < m_cells.GetRowCount(); ++row) {
        const double amount = row < static_cast<int>(amounts.size()) ? amounts[row] : -1.0;
        SetChangedCellText(m_cells, row, AmountColumn, FormatNumberOrEmpty(amount, m_decimals));
    }
}

std::vector<double> WtpListCore::ReadAmounts() const
{
    std::vector<double> amounts;
    for (int row = 0; row < m_cells.GetRowCount(); ++row) {
        const std::string text = m_cells.GetCellText(row, AmountColumn);
        if (text.empty())
            break;
        amounts.push_back(TextToNumberOrMissing(text));
    }
    return amounts;
}

std::vector<double> WtpListCore::StoredAmounts() const
{
    std::vector<double> amounts;
    for (int row = 0; row < m_cells.GetRowCount(); ++row) {
        const double amount = CellAmount(m_cells, row, AmountColumn);
        if (amount >= 0.0)
            amounts.push_back(amount);
    }
    return amounts;
}

bool WtpListCore::CellCondition(int row, int &column, ConditionRecord &condition) const
{
    column = AmountColumn;
    FillAmountCondition(condition, m_cells.GetCellText(row, AmountColumn), 0.0,
                        std::numeric_limits<double>::max());
    return true;
}

bool WtpListCore::equalsOtherAmount(int row, double amount) const
{
    for (int other = 0; other < m_cells.GetRowCount(); ++other) {
        if (other == row)
            continue;
        const double value = CellAmount(m_cells, other, AmountColumn);
        if (value >= 0.0 && value == amount)
            return true;
    }
    return false;
}

bool WtpListCore::AcceptCellText(int row, int column, std::string &editorText, std::string &message)
{
    if (column != AmountColumn)
        return true;
    const double amount = CellAmount(m_cells, row, AmountColumn);
    if (equalsOtherAmount(row, amount)) {
        message = DuplicateBidMessage;
        return false;
    }
    m_decimals = ColumnDecimals(m_cells, AmountColumn);
    for (int r = 0; r < m_cells.GetRowCount(); ++r) {
        SetChangedCellText(m_cells, r, AmountColumn,
                           FormatNumberOrEmpty(CellAmount(m_cells, r, AmountColumn), m_decimals));
    }
    editorText = FormatNumberOrEmpty(TextToNumberOrMissing(editorText), m_decimals);
    return true;
}

void WtpListCore::OnCellEditEnd(int row, int column, std::string &text) const
{
    if (column != AmountColumn || text.empty())
        return;
    const double amount = TextToNumberOrMissing(text);
    text = equalsOtherAmount(row, amount) ? std::string() : FormatNumberOrEmpty(amount, m_decimals);
}

void WtpListCore::Sort()
{
    std::vector<double> sorted;
    for (int row = 0; row < m_cells.GetRowCount(); ++row) {
        const double amount = CellAmount(m_cells, row, AmountColumn);
        if (amount < 0.0) {
            sorted.push_back(amount);
            continue;
        }
        const auto at = std::find_if(sorted.begin(), sorted.end(),
                                     [amount](double v) { return v < 0.0 || v > amount; });
        sorted.insert(at, amount);
    }
    writeAmounts(sorted);
}

void WtpListCore::FirstRow(int &row, int &column) const
{
    row = 0;
    column = AmountColumn;
}

void WtpListCore::LastRow(int &row, int &column) const
{
    row = lastRow();
    column = AmountColumn;
}

void WtpListCore::PreviousRow(int &row, int &column) const
{
    row = row <= 0 ? lastRow() : row - 1;
    column = AmountColumn;
}

void WtpListCore::NextRow(int &row, int &column) const
{
    row = row >= lastRow() ? 0 : row + 1;
    column = AmountColumn;
}

void WtpListCore::FirstColumn(int &, int &column) const
{
    column = AmountColumn;
}

void WtpListCore::LastColumn(int &, int &column) const
{
    column = AmountColumn;
}

bool WtpListCore::PreviousCell(int &row, int &column) const
{
    if (row <= 0)
        return false;
    --row;
    column = AmountColumn;
    return true;
}

bool WtpListCore::NextCell(int &row, int &column) const
{
    if (row >= lastRow())
        return false;
    ++row;
    column = AmountColumn;
    return true;
}

void WtpListCore::NextCellOrFirst(int &row, int &column) const
{
    if (!NextCell(row, column)) {
        row = 0;
        column = AmountColumn;
    }
}
