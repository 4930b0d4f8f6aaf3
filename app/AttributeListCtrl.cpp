/*
 * Shows one attribute's items in a grid whose texts and rules sit in m_model. Loading empties the
 * grid, fills the model, picks the column layout the model asks for and then draws the rows;
 * storing runs the other way, from the open editor and the exclude box into the model and on to
 * the attribute. Init comes first, since it supplies the profile section and the exclude box the
 * other methods use.
 */
#include "app/AttributeListCtrl.h"

#include "common/AppServices.h"
#include "dataset/PersonalAttribute.h"

#include <QAbstractButton>

#include <iterator>
#include <vector>

namespace {

struct Column
{
    const char *title;
    int format;
    const char *key;
    int width;
};

const Column WithValue[] = {{"番号", LVCFMT_LEFT, "Item0", 40},
                            {"項目名", LVCFMT_LEFT, "Item1", 60},
                            {"コード", LVCFMT_RIGHT, "Item2", 60},
                            {"代表値", LVCFMT_RIGHT, "Item3", 60}};
const Column WithoutValue[] = {{"番号", LVCFMT_LEFT, "Item5", 40},
                               {"項目名", LVCFMT_LEFT, "Item6", 80},
                               {"コード", LVCFMT_RIGHT, "Item7", 80}};

// Inserting and saving both take their columns from here, so a width is written back under the key
// it was read from.
std::vector<Column> layoutOf(bool withValue)
{
    if (withValue)
        return std::vector<Column>(std::begin(WithValue), std::end(WithValue));
    return std::vector<Column>(std::begin(WithoutValue), std::end(WithoutValue));
}

} // namespace

CAttributeListCtrl::CAttributeListCtrl(QWidget *parent)
    : CGridRowsCtrl(parent)
{}

void CAttributeListCtrl::Init(const char *section, QAbstractButton *excludeBox)
{
    m_section = section;
    m_exclude = excludeBox;
    insertLayout(true);
    SetStartCell(0, 1);
}

void CAttributeListCtrl::insertLayout(bool withValue)
{
    // Column 0 is deleted until none is left, as the remaining columns move down after each
    // deletion.
    while (GetColumnCount() > 0)
        DeleteColumn(0);
    // With Ctrl held the built-in widths are used and the saved ones are not read.
    const bool defaults = IsCtrlDown() != 0;
    int column = 0;
    for (const Column &c : layoutOf(withValue)) {
        int width = defaults ? c.width : GetAppProfileInt(m_section.c_str(), c.key, c.width);
        // A value column dragged shut would be lost from sight.
        if (c.key[4] == '3' && width <= 3)
            width = 4;
        InsertColumn(column++, c.title, c.format, width);
    }
    m_withValue = withValue;
    m_hasLayout = true;
}

void CAttributeListCtrl::SetColumnLayout(bool withValue)
{
    if (m_hasLayout && withValue == m_withValue)
        return;
    // Must run before insertLayout, which replaces the columns and m_withValue; later the widths
    // would go under the other layout's keys.
    SaveColumnWidths();
    insertLayout(withValue);
}

void CAttributeListCtrl::SaveColumnWidths() const
{
    // Before the first insertLayout there are no columns, and saving would have no widths to
    // write.
    if (!m_hasLayout)
        return;
    int column = 0;
    for (const Column &c : layoutOf(m_withValue)) {
        if (column >= GetColumnCount())
            break;
        WriteAppProfileInt(m_section.c_str(), c.key, GetColumnWidth(column++));
    }
}

void CAttributeListCtrl::LoadAttribute(CPersonalAttribute *attribute)
{
    // The rows go first, so the columns are exchanged on an empty grid. The model is loaded before
    // the layout is chosen because WithValue() answers for the loaded attribute.
    deleteAllRows();
    m_model.Load(attribute);
    SetColumnLayout(m_model.WithValue());
    syncRows();
    int row, column;
    m_model.GetStartCell(row, column);
    SetStartCell(row, column);
}

void CAttributeListCtrl::StoreAttribute()
{
    // An open editor may hold text the model has not received yet, so the edit ends before the
    // model is stored.
    if (IsEditing())
        EndEdit();
    StoreExcludeFlag();
    m_model.Store();
}

void CAttributeListCtrl::Clear()
{
    deleteAllRows();
    m_model.Clear();
    if (m_exclude) {
        m_exclude->setEnabled(false);
        m_exclude->setChecked(false);
    }
}

int CAttributeListCtrl::InsertItemRow()
{
    const int row = m_model.InsertItemRow(GetSelectedRow());
    if (row < 0)
        return -1;
    const int kept = row;
    // The whole attribute is loaded again so that the grid's rows match the model after the
    // insertion.
    LoadAttribute(m_model.GetAttribute());
    return kept;
}

void CAttributeListCtrl::DeleteItemRow()
{
    if (!CanDeleteItemRow())
        return;
    // The question comes first; a No leaves the grid as it is.
    if (m_model.DeleteItemRow(GetSelectedRow()))
        LoadAttribute(m_model.GetAttribute());
}

void CAttributeListCtrl::ShowExcludeFlag()
{
    if (!m_exclude || !m_model.IsRow(GetSelectedRow()))
        return;
    bool enabled = false, checked = false;
    m_model.ShowExcludeFlag(GetSelectedRow(), enabled, checked);
    m_exclude->setEnabled(enabled);
    m_exclude->setChecked(checked);
}

// Writes the box to the selected row, then disables and unchecks it so that it shows no row's
// flag. The selected row must still be the one the box was shown for.
void CAttributeListCtrl::StoreExcludeFlag()
{
    if (!m_exclude)
        return;
    if (m_model.IsRow(GetSelectedRow()))
        m_model.StoreExcludeFlag(GetSelectedRow(), m_exclude->isChecked());
    m_exclude->setEnabled(false);
    m_exclude->setChecked(false);
}

void CAttributeListCtrl::StartAtRow(int k)
{
    int row = k, column = 0;
    // The model may change both values, so the start cell is taken from what it returns and not
    // from k and 0.
    m_model.FirstColumn(row, column);
    SetStartCell(row, column);
}
