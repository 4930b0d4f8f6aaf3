/*
 * Holds the editing rules for one attribute's items. Load copies the items into cell texts and the
 * parallel m_items, edits change only those copies, and Store writes the labelled rows back.
 * Inserting and deleting therefore run Store, change the attribute and Load again. Rows and stored
 * items can be numbered differently, because a row whose label was emptied stays on screen until
 * the next load but is not stored.
 */
#include "app/core/AttributeItemGrid.h"

#include "common/AppServices.h"
#include "common/NumberText.h"
#include "dataset/PersonalAttribute.h"
#include "platform/core/MessageService.h"

#include <vector>

namespace {

const char *const PlaceholderCodeText = "数値を入力";

} // namespace

int AttributeItemGrid::kind() const
{
    return m_attribute ? m_attribute->GetKind() : 0;
}

bool AttributeItemGrid::WithValue() const
{
    return kind() == CPersonalAttribute::QuantityChoices;
}

bool AttributeItemGrid::isLocked(int row) const
{
    // Locked items are the leading ones: a count of 3 locks rows 0 to 2.
    return m_attribute && row < m_attribute->GetLockedItemCount();
}

bool AttributeItemGrid::lockedEditable() const
{
    return m_attribute && m_attribute->GetLockedItemsEditable() != 0;
}

void AttributeItemGrid::Clear()
{
    clearRows();
    m_items.clear();
    m_shown = false;
    // The attribute may be destroyed next (a deleted attribute is cleared from the screen).
    m_attribute = nullptr;
}

void AttributeItemGrid::Load(CPersonalAttribute *attribute)
{
    // The parameter is a copy of the pointer, so Load(m_attribute) still works although Clear sets
    // the member to null.
    Clear();
    m_attribute = attribute;
    if (!m_attribute)
        return;
    for (int i = 0; i < m_attribute->GetItemCount(); ++i) {
        const CAttributeItem &item = m_attribute->GetItems()[static_cast<std::size_t>(i)];
        appendRow();
        // Added together with the row, since every row index is also used as an index into
        // m_items.
        m_items.push_back(item);
        SetCell(i, 1, item.GetLabel());
        if (isQuantityPlaceholder(i)) {
            SetCell(i, 2, PlaceholderCodeText);
        } else if (!item.GetLabel().empty()) {
            SetCell(i, 2, NumberCellText(item.GetCode()));
            if (WithValue())
                SetCell(i, 3, NumberCellText(item.GetValue()));
        }
    }
    m_shown = true;
    AddEntryRow();
}

void AttributeItemGrid::GetStartCell(int &row, int &column) const
{
    row = 0;
    // With locked items the start is the code cell of row 0, or its number cell when even the
    // codes are fixed.
    if (!m_attribute || m_attribute->GetLockedItemCount() == 0)
        column = 1;
    else
        column = lockedEditable() ? 2 : 0;
}

bool AttributeItemGrid::AddEntryRow()
{
    // The test of the last label keeps a second empty row from piling up below an unused one.
    if (!m_attribute || !m_attribute->IsEditable() || m_attribute->GetReservedAnswerFlag() != 0
        || GetRowCount() >= MaxRows || (GetRowCount() > 0 && IsNameEmpty(GetLastRow())))
        return false;
    appendRow();
    m_items.emplace_back();
    return true;
}

void AttributeItemGrid::Store()
{
    // After Clear, or before a load, there are no rows to speak for the attribute, and storing
    // would empty its items.
    if (!m_attribute || !m_shown || !m_attribute->IsEditable())
        return;
    std::vector<CAttributeItem> items;
    for (int r = 0; r < GetRowCount(); ++r) {
        if (IsNameEmpty(r))
            continue;
        // Starts from the row's own item so that what the cells do not show, such as the exclude
        // flag, is carried over.
        CAttributeItem item = m_items[static_cast<std::size_t>(r)];
        item.SetLabel(GetCell(r, 1));
        // The code cell of this row holds a prompt instead of a number; converting it would
        // overwrite the code with 0.
        if (!isQuantityPlaceholder(r))
            item.GetCode().Set(TextToNumber(GetCell(r, 2)));
        // For the other kinds column 3 is blank, and reading it would wipe the value the item
        // keeps.
        if (WithValue())
            item.GetValue().Set(TextToNumber(GetCell(r, 3)));
        items.push_back(item);
    }
    m_attribute->GetItems() = std::move(items);
}

bool AttributeItemGrid::GetCellCondition(int &row, int &column, ConditionRecord &condition) const
{
    if (!m_attribute || !m_attribute->IsEditable() || !IsRow(row))
        return false;
    // The number cell leads to the label, and on a locked row with editable codes the label leads
    // to the code, so column 0 becomes 1 and then 2 there.
    if (column == 0)
        column = 1;
    if (isLocked(row)) {
        if (!lockedEditable())
            return false;
        if (column == 1)
            column = 2;
    }
    if (column == 2 && isQuantityPlaceholder(row))
        return false;
    // A code or value needs a label first, because unlabelled rows are not stored.
    if ((column == 2 || column == 3) && IsNameEmpty(row))
        return false;
    if (column == 3 && !WithValue())
        return false;
    if (column < 1 || column > 3)
        return false;
    condition.Reset();
    condition.text = GetCell(row, column);
    if (column == 1) {
        condition.mode = ConditionModeText;
        condition.minLength = 0;
        condition.maxLength = LabelBytes;
        return true;
    }
    condition.mode = ConditionModeReal;
    // Tells an empty cell apart from one that holds 0.
    condition.hasDouble = condition.text.empty() ? 0 : 1;
    condition.doubleValue = TextToNumber(condition.text);
    condition.decimals = 10;
    condition.allowEmpty = 1;
    return true;
}

bool AttributeItemGrid::AcceptCellText(int row, int column, std::string &message)
{
    if (column != 1)
        return true;
    if (HasOtherRowNamed(row, GetCell(row, 1))) {
        message = "同一の項目名が有ります。";
        return false;
    }
    if (IsNameEmpty(row)) {
        SetCell(row, 2, std::string());
        SetCell(row, 3, std::string());
    }
    // AddEntryRow declines by itself when the label is still empty or the grid is full.
    if (row == GetLastRow())
        AddEntryRow();
    return true;
}

int AttributeItemGrid::firstEditableColumn(int row) const
{
    if (!isLocked(row))
        return 1;
    return lockedEditable() ? 2 : 0;
}

// The order of the tests matters: a lock outranks an empty label, which outranks the kind. A
// labelled, unlocked row ends at column 3 for kind 1, at column 1 for row 0 of kind 2, and
// otherwise at column 2.
int AttributeItemGrid::lastEditableColumn(int row) const
{
    if (isLocked(row))
        return lockedEditable() ? 2 : 0;
    if (IsNameEmpty(row))
        return 1;
    if (WithValue())
        return 3;
    if (isQuantityPlaceholder(row))
        return 1;
    return 2;
}

int AttributeItemGrid::columnInRow(int row, int column) const
{
    if (isLocked(row))
        return lockedEditable() ? 2 : 0;
    if (IsNameEmpty(row))
        return 1;
    return column;
}

void AttributeItemGrid::FirstCell(int &row, int &column) const
{
    row = 0;
    column = firstEditableColumn(row);
}

void AttributeItemGrid::LastCell(int &row, int &column) const
{
    row = GetLastRow();
    column = lastEditableColumn(row);
}

void AttributeItemGrid::PreviousRow(int &row, int &column) const
{
    // Moves by row wrap around, from row 0 to the last row; PreviousCell and NextCell stop at the
    // ends instead.
    row = row <= 0 ? GetLastRow() : row - 1;
    column = columnInRow(row, column);
}

void AttributeItemGrid::NextRow(int &row, int &column) const
{
    row = row >= GetLastRow() ? 0 : row + 1;
    column = columnInRow(row, column);
}

void AttributeItemGrid::FirstColumn(int &row, int &column) const
{
    column = firstEditableColumn(row);
}

void AttributeItemGrid::LastColumn(int &row, int &column) const
{
    column = lastEditableColumn(row);
}

bool AttributeItemGrid::PreviousCell(int &row, int &column) const
{
    if (column == 2 || column == 3) {
        if (column == 2 && isLocked(row))
            return false;
        --column;
        return true;
    }
    if (row <= 0)
        return false;
    --row;
    column = lastEditableColumn(row);
    return true;
}

bool AttributeItemGrid::NextCell(int &row, int &column) const
{
    // For kind 1 a labelled row steps through columns 1, 2 and 3 before going down. Locked and
    // unlabelled rows go straight to the next row.
    if (!isLocked(row) && !IsNameEmpty(row) && column < lastEditableColumn(row)) {
        ++column;
        return true;
    }
    if (row >= GetLastRow())
        return false;
    ++row;
    column = firstEditableColumn(row);
    return true;
}

bool AttributeItemGrid::CanInsertItemRow(int row) const
{
    // The entry row counts towards the limit: 69 items and the entry row make 70 rows, and
    // insertion is refused.
    return m_attribute && m_attribute->IsEditable() && m_attribute->GetReservedAnswerFlag() == 0
           && IsRow(row) && GetRowCount() < MaxRows && !IsNameEmpty(row) && !isLocked(row)
           && !isQuantityPlaceholder(row);
}

int AttributeItemGrid::InsertItemRow(int row)
{
    if (!CanInsertItemRow(row))
        return -1;
    const int item = NamedRowsBefore(row);
    Store();
    // The new item has no label, so a later Store drops it unless the user has named it.
    m_attribute->InsertItem(item);
    Load(m_attribute);
    return row;
}

bool AttributeItemGrid::CanDeleteItemRow(int row) const
{
    return m_attribute && m_attribute->IsEditable() && row >= 0 && row < GetRowCount() - 1
           && !isLocked(row) && !isQuantityPlaceholder(row);
}

bool AttributeItemGrid::DeleteItemRow(int row)
{
    if (!CanDeleteItemRow(row) || AskYesNoDefaultNo(DeleteQuestion(row)) != IDYES)
        return false;
    const bool labelled = !IsNameEmpty(row);
    // Store leaves out unlabelled rows, so the item index is the number of labelled rows above.
    // With rows "A", "" and "B", deleting row 2 removes item 1.
    const int item = NamedRowsBefore(row);
    Store();
    // An unlabelled row has already gone with Store; removing an item here would take a neighbour.
    if (labelled)
        m_attribute->RemoveItemAt(item);
    Load(m_attribute);
    return true;
}

void AttributeItemGrid::ShowExcludeFlag(int row, bool &enabled, bool &checked) const
{
    enabled = false;
    checked = false;
    if (!m_attribute || !IsRow(row) || isQuantityPlaceholder(row))
        return;
    enabled = m_attribute->GetReservedAnswerFlag() == 0;
    if (!IsNameEmpty(row))
        checked = m_items[static_cast<std::size_t>(row)].GetExclude() != 0;
}

void AttributeItemGrid::StoreExcludeFlag(int row, bool checked)
{
    if (!m_attribute || !IsRow(row) || IsNameEmpty(row))
        return;
    // Changes the row's copy only; the attribute receives the flag at the next Store.
    m_items[static_cast<std::size_t>(row)].SetExclude(checked ? 1 : 0);
}
