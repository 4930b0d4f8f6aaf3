#pragma once

#include "app/TwoColumnGrid.h"

class CBXRCalc;
class InputViewCore;

// The record card of the input screen's card form (list 1400): one row per attribute, column 0
// the attribute's name, column 1 the value of the shown record. Only the value column is edited,
// in place, as a real number of up to 10 decimals or nothing; every committed value goes
// straight into the screen's sheet, which stays the only store of the records. The last
// attribute row stands in for the base grid's entry row: Tab stops on it, Enter wraps to the
// first attribute. Rows count from 0 (attribute index), sheet rows and columns from 1.
class CCardInput : public CTwoColumnGrid
{
    Q_OBJECT

public:
    explicit CCardInput(QWidget *parent = nullptr);

    // The screen whose sheet the card shows and writes (not owned); makes the two columns
    // "属性名" and "コード", each half the client width.
    void SetOwner(InputViewCore *owner);
    // One row per attribute of the data set (not owned; null: none), in attribute order.
    void LoadAttributes(const CBXRCalc *dataSet);
    // Shows sheet row `row` with attribute column-1 selected; a row or column not above 0 shows
    // no record (every value empty).
    void ShowRecord(int row, int column);
    // Reads cell (row, column) of the sheet again into its row.
    void RefreshCell(int row, int column);
    // The list's item-changed notification: an item losing the selection leaves none selected.
    void SetSelectedRow(int row) { m_selectedRow = row; }
    int GetSelectedRow() const { return m_selectedRow; }
    int GetShownRow() const { return m_shownRow; }
    int GetEditedColumn() const { return m_editedColumn; }

    bool GetCellCondition() override;
    bool AcceptCellText(QWidget *gainer, std::string &message) override;
    void OnCellEditEnd() override;
    void FirstColumn(int &row, int &column) override;
    void LastColumn(int &row, int &column) override;

private:
    std::string cellText(int row, int column) const;

    const CBXRCalc *m_dataSet = nullptr;
    InputViewCore *m_owner = nullptr;
    int m_shownRow = 0;
    int m_editedColumn = 0;
    int m_selectedRow = -1;
};
