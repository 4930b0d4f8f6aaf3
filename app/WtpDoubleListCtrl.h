#pragma once

#include "app/core/BidGridCells.h"
#include "app/core/WtpDoubleListCore.h"
#include "widgets/GridListEdit.h"

#include <string>
#include <vector>

// The bid table of the double-bounded screen (control 1326): column 0 "番号", then "提示額" (the
// first bid), "初回受諾" (the second bid after acceptance) and "初回拒否" (after refusal).
// WtpDoubleListCore holds the rules; this grid shows them on its list items and forwards the
// grid's virtual operations. A fixed number of rows, without an entry row; the stash of removed
// rows is emptied whenever the focus enters the grid from outside. When the focus leaves, the rows
// are sorted and second bids on the wrong side of their first bid adjusted, with a message
// without a beep. Texts are code page 932; amounts are reals, -1 when missing.
class CWtpDoubleListCtrl : public CGridListEdit, private BidGridCells
{
    Q_OBJECT

public:
    explicit CWtpDoubleListCtrl(QWidget *parent = nullptr);

    // The columns with the widths of the profile section's "Item0" to "Item3" (defaults 40, 60,
    // 60, 60; the defaults alone while Ctrl is held), and the start cell (0, 1).
    void Init(const char *section);
    void SaveColumnWidths(const char *section) const;
    void SetRowCount(int n);
    void LoadBids(const std::vector<double> &first, const std::vector<double> &ifAccepted,
                  const std::vector<double> &ifRefused)
    {
        m_core.LoadBids(first, ifAccepted, ifRefused);
    }
    void ReadBids(std::vector<double> &first, std::vector<double> &ifAccepted,
                  std::vector<double> &ifRefused) const
    {
        m_core.ReadBids(first, ifAccepted, ifRefused);
    }

    WtpDoubleListCore &core() { return m_core; }
    const WtpDoubleListCore &core() const { return m_core; }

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

    WtpDoubleListCore m_core;
};
