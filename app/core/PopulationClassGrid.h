#pragma once

#include "app/core/GridRows.h"
#include "common/ConditionRecord.h"

#include <string>

class CPopulation;

// The rules of the population screen's class grid: the cell texts of one statistic's classes
// (row i class i, a trailing entry row for a new class), the cell editor settings, what an edited
// cell does, where the keys lead, and the class rows' insertion and deletion. Columns: 0 number,
// 1 class name, 2 frequency. Texts are code page 932.
class PopulationClassGrid : public GridRows
{
public:
    static constexpr int MaxRows = 20;
    static constexpr int NameBytes = 100;

    PopulationClassGrid()
        : GridRows(3)
    {}

    // Shows the statistic (not owned; it must outlive the grid or be replaced by another load):
    // one row per class, then the entry row. Null shows nothing.
    void Load(CPopulation *statistic);
    // No rows and no statistic: nothing is stored and nothing refers to the statistic until the
    // next load.
    void Clear();
    CPopulation *GetStatistic() const { return m_statistic; }

    // Appends the entry row unless the grid has 20 rows or the last row's name is empty.
    bool AddEntryRow();
    // The named rows become the classes, in row order, each with the frequency of column 2
    // (empty or not a number: 0, set).
    void Store();

    bool GetCellCondition(int &row, int &column, ConditionRecord &condition) const override;
    // A class name another row carries is refused with "同一の階級名が有ります。"; an accepted
    // empty name empties the frequency cell; an edited last row gets an entry row after it.
    bool AcceptCellText(int row, int column, std::string &message) override;

    void FirstCell(int &row, int &column) const override;
    void LastCell(int &row, int &column) const override;
    void PreviousRow(int &row, int &column) const override;
    void NextRow(int &row, int &column) const override;
    void FirstColumn(int &row, int &column) const override;
    void LastColumn(int &row, int &column) const override;
    bool PreviousCell(int &row, int &column) const override;
    bool NextCell(int &row, int &column) const override;

    bool CanInsertClassRow(int row) const;
    // Stores, inserts an empty class before the class the row showed, loads again; returns the
    // row or -1.
    int InsertClassRow(int row);
    bool CanDeleteClassRow(int row) const;
    // Asks DeleteQuestion (No the default); on Yes stores, removes the class the row showed
    // (when named) and loads again. True on Yes.
    bool DeleteClassRow(int row);

private:
    int lastColumn(int row) const { return IsNameEmpty(row) ? 1 : 2; }

    CPopulation *m_statistic = nullptr;
    bool m_shown = false;
};
