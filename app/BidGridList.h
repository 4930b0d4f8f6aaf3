#pragma once

#include "app/core/BidGrid.h"
#include "widgets/GridListEdit.h"

#include <string>

// What the two bid grids share on the editable grid: the cells are the list's items (column 0
// the row number), the grid's virtual operations go to the grid's rules (BidGridRules), the
// stash is emptied whenever the keyboard focus enters the grid or its editor from outside, and
// when the focus leaves the grid the rules sort (a message they give goes to the status bar
// without a beep). A fixed number of rows, without an entry row. Column widths live in a
// profile section under "Item0", "Item1", ... Texts are code page 932.
class CBidGridList : public CGridListEdit, protected BidGridCells
{
    Q_OBJECT

public:
    explicit CBidGridList(QWidget *parent = nullptr);
    ~CBidGridList() override;

    // The columns with the widths of the profile section (the defaults alone while Ctrl is held),
    // and the start cell (0, 1).
    void Init(const char *section);
    void SaveColumnWidths(const char *section) const;
    // n rows; an open edit on a row that goes is ended first.
    void SetRowCount(int n);

    bool GetCellCondition() override;
    bool AcceptCellText(QWidget *gainer, std::string &message) override;
    void OnCellEditEnd() override;
    void OnEditLeave(QWidget *gainer) override;
    void FirstRow(int &row, int &column) override { m_rules->FirstRow(row, column); }
    void LastRow(int &row, int &column) override { m_rules->LastRow(row, column); }
    void PreviousRow(int &row, int &column) override { m_rules->PreviousRow(row, column); }
    void NextRow(int &row, int &column) override { m_rules->NextRow(row, column); }
    void FirstColumn(int &row, int &column) override { m_rules->FirstColumn(row, column); }
    void LastColumn(int &row, int &column) override { m_rules->LastColumn(row, column); }
    bool PreviousCell(int &row, int &column) override { return m_rules->PreviousCell(row, column); }
    bool NextCell(int &row, int &column) override { return m_rules->NextCell(row, column); }
    void NextCellOrFirst(int &row, int &column) override { m_rules->NextCellOrFirst(row, column); }

protected:
    struct Column
    {
        const char *title;
        int format;
        int defaultWidth;
    };
    // The subclass's rules (not owned, they live as long as the grid) and columns.
    void SetRules(BidGridRules &rules, const Column *columns, int count);

    int GetRowCount() const override { return GetItemCount(); }
    std::string GetCellText(int row, int column) const override { return GetItemText(row, column); }
    void SetCellText(int row, int column, const std::string &text) override
    {
        SetItemText(row, column, text);
    }
    void AppendRow(const std::string &number) override { InsertItem(GetItemCount(), number); }
    void RemoveLastRow() override { DeleteItem(GetItemCount() - 1); }

private:
    BidGridRules *m_rules = nullptr;
    const Column *m_columns = nullptr;
    int m_columnCount = 0;
};
