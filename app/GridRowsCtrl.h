#pragma once

#include "app/core/GridRows.h"
#include "widgets/GridListEdit.h"

#include <string>

// An editable grid of the data-entry screens whose cell texts and rules live in a GridRows model:
// the grid shows the model's rows, asks it which cells are edited and how, hands it each
// committed text, and moves where it says. The screen keeps the selected row with the grid's
// selection notifications. Texts are code page 932.
class CGridRowsCtrl : public CGridListEdit
{
    Q_OBJECT

public:
    explicit CGridRowsCtrl(QWidget *parent = nullptr);

    // The row selected in the grid, -1 for none.
    int GetSelectedRow() const { return m_selectedRow; }
    void SetSelectedRow(int row) { m_selectedRow = row; }
    // Row k visible and selected.
    void SelectRow(int k);

    bool GetCellCondition() override;
    bool AcceptCellText(QWidget *gainer, std::string &message) override;
    void FirstRow(int &row, int &column) override { rows().FirstCell(row, column); }
    void LastRow(int &row, int &column) override { rows().LastCell(row, column); }
    void PreviousRow(int &row, int &column) override { rows().PreviousRow(row, column); }
    void NextRow(int &row, int &column) override { rows().NextRow(row, column); }
    void FirstColumn(int &row, int &column) override { rows().FirstColumn(row, column); }
    void LastColumn(int &row, int &column) override { rows().LastColumn(row, column); }
    bool PreviousCell(int &row, int &column) override { return rows().PreviousCell(row, column); }
    bool NextCell(int &row, int &column) override { return rows().NextCell(row, column); }
    void NextCellOrFirst(int &row, int &column) override { rows().NextCellOrFirst(row, column); }

protected:
    virtual GridRows &rows() = 0;
    // The grid's items from the model's rows.
    void syncRows();
    // Every row gone and no edited cell (a running edit is ended first); no row selected.
    void deleteAllRows();

private:
    int m_selectedRow = -1;
};
