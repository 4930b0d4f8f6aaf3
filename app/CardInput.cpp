/*
 * Shows one sheet record as a list of attribute names and values and writes edits back to the
 * sheet. Values are read with ReadInputCell and stored through the owner's SetCardValue. An edit
 * starts in GetCellCondition, which fixes its target column, and ends in OnCellEditEnd, which
 * stores the value at m_shownRow and m_editedColumn. Both count from 1 as in the sheet, and 0
 * means no record.
 */
#include "app/CardInput.h"

#include "app/core/InputSheet.h"
#include "app/core/InputViewCore.h"
#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "widgets/ConditionEdit.h"

#include <QHeaderView>

CCardInput::CCardInput(QWidget *parent)
    : CTwoColumnGrid(parent)
{}

void CCardInput::SetOwner(InputViewCore *owner)
{
    m_owner = owner;
    SetColumns("属性名", "コード");
}

void CCardInput::LoadAttributes(const CBXRCalc *dataSet)
{
    // Comes before the reset, while the rows and the target position are still in place for an
    // edit that ends here.
    LeaveGrid();
    m_dataSet = dataSet;
    DeleteAllItems();
    m_shownRow = m_editedColumn = 0;
    if (!dataSet)
        return;
    for (int i = 0; i < dataSet->GetAttributeCount(); ++i)
        InsertItem(i, dataSet->GetAttribute(i)->GetName());
}

std::string CCardInput::cellText(int row, int column) const
{
    if (!m_owner)
        return std::string();
    const OptionalNumber value = ReadInputCell(m_owner->sheet(), row, column);
    // An unset cell gives empty text, which keeps it distinct from a stored 0.
    return value.IsSet() ? FormatNumber(value.GetValue(), -1) : std::string();
}

void CCardInput::ShowRecord(int row, int column)
{
    if (!m_dataSet)
        return;
    // A value being edited belongs to the record shown before.
    if (IsEditing())
        EndEdit();
    if (row < 1 || column < 1) {
        m_shownRow = m_editedColumn = 0;
        for (int i = 0; i < GetItemCount(); ++i)
            SetItemText(i, 1, std::string());
        return;
    }
    m_shownRow = row;
    for (int i = 0; i < GetItemCount(); ++i)
        SetItemText(i, 1, cellText(row, i + 1));
    m_editedColumn = column;
    // List rows count from 0 and sheet columns from 1: column 3 selects row 2.
    const int selected = column - 1;
    // Every row is written, not just the new one, so that an earlier selection is cleared.
    for (int i = 0; i < GetItemCount(); ++i)
        SetItemState(i, i == selected ? LVIS_SELECTED | LVIS_FOCUSED : 0,
                     LVIS_SELECTED | LVIS_FOCUSED);
    if (selected < GetItemCount())
        EnsureVisible(selected, false);
    // The card grid, given the focus, starts editing the selected attribute.
    SetStartCell(selected, 1);
}

void CCardInput::RefreshCell(int row, int column)
{
    m_shownRow = row;
    m_editedColumn = column;
    if (column >= 1 && column <= GetItemCount())
        SetItemText(column - 1, 1, cellText(row, column));
}

// Prepares the editor for the current row; false, without a data set, an owner or a shown record,
// means there is nothing to edit.
bool CCardInput::GetCellCondition()
{
    if (!m_dataSet || !m_owner || m_shownRow < 1)
        return false;
    const int row = GetCurrentRow();
    SetCurrentCell(row, 1);
    // The target column is set before the owner is told and the cell is read: list row 2 edits
    // sheet column 3.
    m_editedColumn = row + 1;
    m_owner->MoveCurrentColumn(m_editedColumn);
    ConditionRecord &cond = CellCondition();
    cond.Reset();
    cond.mode = ConditionModeReal;
    cond.allowEmpty = 1;
    const OptionalNumber value = ReadInputCell(m_owner->sheet(), m_shownRow, m_editedColumn);
    // An unset cell has no starting number, so the editor is not given a 0 the user never typed.
    cond.hasDouble = value.IsSet() ? 1 : 0;
    cond.doubleValue = value.GetValue();
    cond.decimals = 10;
    cond.decimalsSet = 0;
    return true;
}

bool CCardInput::AcceptCellText(QWidget *, std::string &)
{
    return true;
}

// An empty editor stores an unset value, not 0, so clearing the text clears the cell. Without a
// shown record nothing is written.
void CCardInput::OnCellEditEnd()
{
    if (!m_owner || m_shownRow < 1 || m_editedColumn < 1)
        return;
    CConditionEdit *editor = GetEditor();
    const OptionalNumber value
        = editor->IsEmpty() ? OptionalNumber() : OptionalNumber(editor->GetDouble());
    m_owner->SetCardValue(m_shownRow, m_editedColumn, value);
}

// The first and last column are both 1, because column 0 holds the attribute's name.
void CCardInput::FirstColumn(int &, int &column)
{
    column = 1;
}

void CCardInput::LastColumn(int &, int &column)
{
    column = 1;
}
