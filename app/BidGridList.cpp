/*
 * Connects an editable grid to a rules object that decides which cells can be edited, what text is
 * accepted and what happens on leaving. The subclass calls SetRules before Init, which builds the
 * columns from what it was given, and before any editing. During an edit the grid asks for the
 * cell's condition, offers the text for acceptance, reports the end and lastly reports the loss of
 * focus.
 */
#include "app/BidGridList.h"

#include "common/AppServices.h"
#include "common/BXRApp.h"
#include "widgets/ConditionEdit.h"

#include <QApplication>

namespace {

std::string itemKey(int column)
{
    return "Item" + std::to_string(column);
}

bool isClosing()
{
    const CBXRApp *app = CBXRApp::current();
    return app != nullptr && app->isClosing();
}

} // namespace

CBidGridList::CBidGridList(QWidget *parent)
    : CGridListEdit(parent)
{
    const auto inside
        = [this](const QWidget *w) { return w != nullptr && (w == this || isAncestorOf(w)); };
    connect(qApp, &QApplication::focusChanged, this, [this, inside](QWidget *old, QWidget *now) {
        // Moving between the grid and its editor stays inside and keeps the stash. A null widget,
        // as when another application had the focus, counts as outside.
        if (m_rules != nullptr && inside(now) && !inside(old))
            m_rules->ClearStash();
    });
}

CBidGridList::~CBidGridList()
{
    // The rules live in the subclass, which is gone by now.
    disconnect(qApp, nullptr, this, nullptr);
    m_rules = nullptr;
}

void CBidGridList::SetRules(BidGridRules &rules, const Column *columns, int count)
{
    m_rules = &rules;
    m_columns = columns;
    m_columnCount = count;
}

void CBidGridList::Init(const char *section)
{
    const bool defaults = IsCtrlDown() != 0;
    for (int c = 0; c < m_columnCount; ++c) {
        const Column &column = m_columns[c];
        const int width = defaults
                              ? column.defaultWidth
                              : GetAppProfileInt(section, itemKey(c).c_str(), column.defaultWidth);
        InsertColumn(c, column.title, column.format, width);
    }
    SetStartCell(0, 1);
}

void CBidGridList::SaveColumnWidths(const char *section) const
{
    for (int c = 0; c < GetColumnCount(); ++c)
        WriteAppProfileInt(section, itemKey(c).c_str(), GetColumnWidth(c));
}

void CBidGridList::SetRowCount(int n)
{
    // With n = 5 an edit on row 5 or below it ends, while one on row 4 goes on.
    if (IsEditing() && GetCurrentRow() >= n)
        EndEdit();
    m_rules->SetRowCount(n);
}

bool CBidGridList::GetCellCondition()
{
    const int row = GetCurrentRow();
    int column = GetCurrentColumn();
    const bool editable = m_rules->CellCondition(row, column, CellCondition());
    // The rules may have moved the position, so it is written back to the grid.
    SetCurrentCell(row, column);
    return editable;
}

bool CBidGridList::AcceptCellText(QWidget *, std::string &message)
{
    std::string editorText = CellCondition().text;
    if (!m_rules->AcceptCellText(GetCurrentRow(), GetCurrentColumn(), editorText, message))
        return false;
    // The editor writes its own text into the cell when it closes: it shows the re-formatted one.
    GetEditor()->SetWindowText(editorText);
    return true;
}

void CBidGridList::OnCellEditEnd()
{
    m_rules->OnCellEditEnd(GetCurrentRow(), GetCurrentColumn(), CellCondition().text);
}

void CBidGridList::OnEditLeave(QWidget *gainer)
{
    // Focus going from the editor to the grid itself is not leaving.
    if (gainer == this)
        return;
    // OnLeave runs even while the application closes; just its message is held back then.
    const std::string message = m_rules->OnLeave();
    if (!message.empty() && !isClosing())
        ConditionEditDefaultError(*GetEditor(), message);
}
