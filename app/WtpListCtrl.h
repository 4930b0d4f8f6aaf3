#pragma once

#include "app/core/BidGridCells.h"
#include "app/core/WtpListCore.h"
#include "widgets/GridListEdit.h"

#include <string>
#include <vector>

// The one-column bid list of the payment-card and single-bounded screens (control 1103): column
// 0 "番号" with the row number, column 1 "提示額" with the amounts. WtpListCore holds the rules;
// this grid shows them on its list items and forwards the grid's virtual operations. A fixed
// number of rows, without an entry row. The stash of removed rows is emptied whenever the focus
// enters the grid from outside. Texts are code page 932; amounts are reals, -1 when missing.
class CWtpListCtrl : public CGridListEdit, private BidGridCells
{
    Q_OBJECT

public:
    explicit CWtpListCtrl(QWidget *parent = nullptr);

    // The columns with the widths of the profile section's "Item0", "Item1" (defaults 40, 80;
    // the defaults alone while Ctrl is held), and the start cell (0, 1).
    void Init(const char *section);
    // The column widths into the profile section.
    void SaveColumnWidths(const char *section) const;
    void SetRowCount(int n);
    void LoadAmounts(const std::vector<double> &amounts);
    void ReadAmounts(std::vector<double> &amounts) const { amounts = m_core.ReadAmounts(); }

    WtpListCore &core() { return m_core; }
    const WtpListCore &core() const { return m_core; }

    bool GetCellCondition() override;
    bool AcceptCellText(QWidget *gainer, std::string &message) override;
    void OnCellEditEnd() override;
    void OnEditLeave(QWidget *gainer) override;
    void FirstRow(int &row, int &column) override { m_core.FirstRow(row, column); }
    void LastRow(int &row, int &column) override { m_core.LastRow(row, column); }
    void PreviousRow(int &row, int &column) override { m_core.PreviousRow(row, column); }
    void NextRow(int &row, int &column) override { m_core.NextRow(row, column); }
    void FirstColumn(int &row, int &column) override { m_core.FirstColumn(row, column); }
    void LastColumn(int &row, int &column) override { m_core.LastColumn(row, column); }
    bool PreviousCell(int &row, int &column) override { return m_core.PreviousCell(row, column); }
    bool NextCell(int &row, int &column) override { return m_core.NextCell(row, column); }
    void NextCellOrFirst(int &row, int &column) override { m_core.NextCellOrFirst(row, column); }

private:
    int GetRowCount() const override { return GetItemCount(); }
    std::string GetCellText(int row, int column) const override { return GetItemText(row, column); }
    void SetCellText(int row, int column, const std::string &text) override
    {
        SetItemText(row, column, text);
    }
    void AppendRow(const std::string &number) override { InsertItem(GetItemCount(), number); }
    void RemoveLastRow() override { DeleteItem(GetItemCount() - 1); }

    WtpListCore m_core;
};
