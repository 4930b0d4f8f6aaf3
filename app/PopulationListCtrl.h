#pragma once

#include "app/core/PopulationClassGrid.h"
#include "app/GridRowsCtrl.h"

#include <string>

// The population screen's class grid (1130): the classes of the current statistic, edited in
// place under the rules of PopulationClassGrid (which holds the cell texts; the grid shows
// them). Columns "階級番号", "階級名", "度数", widths in the profile section's "Item0" to "Item2".
// Texts are code page 932.
class CPopulationListCtrl : public CGridRowsCtrl
{
    Q_OBJECT

public:
    explicit CPopulationListCtrl(QWidget *parent = nullptr);

    // The profile section of the widths; the columns, start cell (0, 1).
    void Init(const char *section);
    void SaveColumnWidths() const;

    void LoadPopulation(CPopulation *statistic);
    // Ends a running edit, then the named rows become the classes.
    void StorePopulation();
    void Clear();
    const PopulationClassGrid &Model() const { return m_model; }

    bool CanInsertClassRow() const { return m_model.CanInsertClassRow(GetSelectedRow()); }
    bool CanDeleteClassRow() const { return m_model.CanDeleteClassRow(GetSelectedRow()); }
    // The selected row (now the new empty one), or -1.
    int InsertClassRow();
    void DeleteClassRow();
    // The editor opens on row k at column 1 when the grid next takes the focus.
    void StartAtRow(int k) { SetStartCell(k, 1); }

protected:
    GridRows &rows() override { return m_model; }

private:
    PopulationClassGrid m_model;
    std::string m_section;
};
