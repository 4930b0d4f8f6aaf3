/*
 * Holds an editable text copy of one statistic's classes. Load fills the rows, the cell functions
 * edit and navigate them, and Store writes the named rows back as the new class list. Unnamed rows
 * are dropped on the way, so a row number and a class index can differ. Insertion and deletion
 * therefore store first, change the class list and load again.
 */
#include "app/core/PopulationClassGrid.h"

#include "common/AppServices.h"
#include "common/NumberText.h"
#include "dataset/Population.h"
#include "platform/core/MessageService.h"

#include <vector>

void PopulationClassGrid::Clear()
{
    clearRows();
    m_shown = false;
    // The statistic may be destroyed next (a deleted statistic is cleared from the screen).
    m_statistic = nullptr;
}

void PopulationClassGrid::Load(CPopulation *statistic)
{
    Clear();
    m_statistic = statistic;
    if (!m_statistic)
        return;
    // Row i shows class i here because Clear has just emptied the grid. A class without a name
    // gets a blank frequency cell.
    for (int i = 0; i < m_statistic->GetClassCount(); ++i) {
        appendRow();
        SetCell(i, 1, m_statistic->GetClassName(i));
        if (!m_statistic->GetClassName(i).empty())
            SetCell(i, 2,
                    NumberCellText(
                        m_statistic->GetClasses()[static_cast<std::size_t>(i)].GetFrequency()));
    }
    // Set after the rows are filled, as Store replaces the whole class list by what the grid
    // shows.
    m_shown = true;
    AddEntryRow();
}

bool PopulationClassGrid::AddEntryRow()
{
    // One unnamed last row is enough, so a loaded class without a name at the end serves as the
    // entry row.
    if (!m_statistic || GetRowCount() >= MaxRows
        || (GetRowCount() > 0 && IsNameEmpty(GetLastRow())))
        return false;
    appendRow();
    return true;
}

void PopulationClassGrid::Store()
{
    if (!m_statistic || !m_shown)
        return;
    // Rows "A"/"12", an unnamed row and "B"/"5" become two classes: A at index 0 and B at index 1.
    std::vector<CClassData> classes;
    for (int r = 0; r < GetRowCount(); ++r) {
        if (IsNameEmpty(r))
            continue;
        CClassData c;
        c.SetName(GetCell(r, 1));
        c.GetFrequency().Set(TextToNumber(GetCell(r, 2)));
        classes.push_back(c);
    }
    m_statistic->GetClasses() = std::move(classes);
}

bool PopulationClassGrid::GetCellCondition(int &row, int &column, ConditionRecord &condition) const
{
    if (!m_statistic || !IsRow(row))
        return false;
    // The number column can't be edited. The caller's column is moved to the name, so it must use
    // the returned position.
    if (column == 0)
        column = 1;
    // A frequency needs a named class, because Store would drop the row and the number with it.
    if (column == 2 && IsNameEmpty(row))
        return false;
    if (column != 1 && column != 2)
        return false;
    condition.Reset();
    condition.text = GetCell(row, column);
    if (column == 1) {
        condition.mode = ConditionModeText;
        condition.maxLength = NameBytes;
        return true;
    }
    condition.mode = ConditionModeReal;
    // An empty cell is passed as having no value, which keeps it distinct from a typed 0.
    condition.hasDouble = condition.text.empty() ? 0 : 1;
    condition.doubleValue = TextToNumber(condition.text);
    condition.hasDoubleMin = 1;
    condition.doubleMin = 0.0;
    condition.decimals = 10;
    condition.allowEmpty = 1;
    return true;
}

bool PopulationClassGrid::AcceptCellText(int row, int column, std::string &message)
{
    if (column != 1)
        return true;
    // The new text is read from the cell, so the caller has to put it there before calling.
    if (HasOtherRowNamed(row, GetCell(row, 1))) {
        message = "同一の階級名が有ります。";
        return false;
    }
    if (IsNameEmpty(row))
        SetCell(row, 2, std::string());
    if (row == GetLastRow())
        AddEntryRow();
    return true;
}

void PopulationClassGrid::FirstCell(int &row, int &column) const
{
    row = 0;
    column = 1;
}

void PopulationClassGrid::LastCell(int &row, int &column) const
{
    row = GetLastRow();
    column = lastColumn(row);
}

// Wraps from row 0 to the last row. An unnamed row has no usable frequency cell, so the column
// falls back to the name.
void PopulationClassGrid::PreviousRow(int &row, int &column) const
{
    row = row <= 0 ? GetLastRow() : row - 1;
    if (IsNameEmpty(row))
        column = 1;
}

void PopulationClassGrid::NextRow(int &row, int &column) const
{
    row = row >= GetLastRow() ? 0 : row + 1;
    if (IsNameEmpty(row))
        column = 1;
}

void PopulationClassGrid::FirstColumn(int &, int &column) const
{
    column = 1;
}

void PopulationClassGrid::LastColumn(int &row, int &column) const
{
    column = lastColumn(row);
}

// Unlike PreviousRow this doesn't wrap: at the first name cell it returns false and leaves the
// position alone.
bool PopulationClassGrid::PreviousCell(int &row, int &column) const
{
    if (column == 2) {
        column = 1;
        return true;
    }
    if (row <= 0)
        return false;
    --row;
    column = lastColumn(row);
    return true;
}

bool PopulationClassGrid::NextCell(int &row, int &column) const
{
    // In an unnamed row the frequency is skipped: from row 1, column 1 the next cell is row 2,
    // column 1.
    if (column <= 1 && !IsNameEmpty(row)) {
        column = 2;
        return true;
    }
    if (row >= GetLastRow())
        return false;
    ++row;
    column = 1;
    return true;
}

bool PopulationClassGrid::CanInsertClassRow(int row) const
{
    return m_statistic && IsRow(row) && GetRowCount() < MaxRows && !IsNameEmpty(row);
}

int PopulationClassGrid::InsertClassRow(int row)
{
    if (!CanInsertClassRow(row))
        return -1;
    const int at = NamedRowsBefore(row);
    Store();
    m_statistic->GetClasses().insert(m_statistic->GetClasses().begin() + at, CClassData());
    Load(m_statistic);
    return row;
}

bool PopulationClassGrid::CanDeleteClassRow(int row) const
{
    // The last row, normally the entry row, can't be deleted.
    return m_statistic && row >= 0 && row < GetRowCount() - 1;
}

bool PopulationClassGrid::DeleteClassRow(int row)
{
    if (!CanDeleteClassRow(row) || AskYesNoDefaultNo(DeleteQuestion(row)) != IDYES)
        return false;
    const bool named = !IsNameEmpty(row);
    // Both values come from the rows before Load rebuilds them. With rows "A", unnamed, "B",
    // deleting row 2 gives index 1, which is B once Store has dropped the unnamed row. If the
    // unnamed row itself is deleted, Store alone removes it.
    const int at = NamedRowsBefore(row);
    Store();
    if (named)
        m_statistic->RemoveClassAt(at);
    Load(m_statistic);
    return true;
}
