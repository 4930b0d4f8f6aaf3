/*
 * Keeps the grid and its GridRows model in step: GetCellCondition asks the model about the current
 * cell, AcceptCellText hands it the typed text, and syncRows copies the model's answer back.
 */
#include "app/GridRowsCtrl.h"

CGridRowsCtrl::CGridRowsCtrl(QWidget *parent)
    : CGridListEdit(parent)
{
    SetFullRowSelect(true);
}

void CGridRowsCtrl::SelectRow(int k)
{
    if (k < 0 || k >= GetItemCount())
        return;
    EnsureVisible(k, false);
    SetItemState(k, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CGridRowsCtrl::syncRows()
{
    const GridRows &model = rows();
    // Removed from the end, so the remaining rows keep their numbers.
    while (GetItemCount() > model.GetRowCount())
        DeleteItem(GetItemCount() - 1);
    for (int r = 0; r < model.GetRowCount(); ++r) {
        if (r >= GetItemCount())
            InsertItem(r, model.GetCell(r, 0));
        for (int c = 0; c < GetColumnCount(); ++c) {
            if (GetItemText(r, c) != model.GetCell(r, c))
                SetItemText(r, c, model.GetCell(r, c));
        }
    }
}

void CGridRowsCtrl::deleteAllRows()
{
    if (IsEditing())
        EndEdit();
    DeleteAllItems();
    SetCurrentCell(-1, -1);
    m_selectedRow = -1;
}

bool CGridRowsCtrl::GetCellCondition()
{
    int row = GetCurrentRow();
    int column = GetCurrentColumn();
    if (!rows().GetCellCondition(row, column, CellCondition()))
        return false;
    // The model may have moved the row and column, so the grid takes its position from them.
    SetCurrentCell(row, column);
    return true;
}

bool CGridRowsCtrl::AcceptCellText(QWidget *, std::string &message)
{
    const int row = GetCurrentRow();
    const int column = GetCurrentColumn();
    // The model gets the text before judging it; a refused text therefore stays in the model, and
    // the other cells are not refreshed.
    rows().SetCell(row, column, GetItemText(row, column));
    const bool accepted = rows().AcceptCellText(row, column, message);
    if (accepted)
        syncRows();
    return accepted;
}
