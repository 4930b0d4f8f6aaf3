#pragma once

#include "app/core/BidGrid.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// Bid-grid cells on a table of strings, counting the writes of each cell so that a test can see
// which cells were rewritten.
class TableCells : public BidGridCells
{
public:
    explicit TableCells(int columns)
        : m_columns(columns)
    {}

    int GetRowCount() const override { return static_cast<int>(m_rows.size()); }
    std::string GetCellText(int row, int column) const override { return m_rows[row][column]; }
    void SetCellText(int row, int column, const std::string &text) override
    {
        m_rows[row][column] = text;
        ++writes[{row, column}];
    }
    void AppendRow(const std::string &number) override
    {
        m_rows.emplace_back(m_columns);
        m_rows.back()[0] = number;
    }
    void RemoveLastRow() override { m_rows.pop_back(); }

    // One column of every row.
    std::vector<std::string> Column(int column) const
    {
        std::vector<std::string> texts;
        for (const auto &row : m_rows)
            texts.push_back(row[column]);
        return texts;
    }

    std::map<std::pair<int, int>, int> writes;

private:
    int m_columns;
    std::vector<std::vector<std::string>> m_rows;
};
