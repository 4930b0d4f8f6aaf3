/*
 * Edits the cells of a list in place, with one editor box that is moved over the current cell.
 * BeginEdit closes the open cell, asks the subclass for the new cell's condition and shows the
 * box; EndEdit writes the text back and closes it. Keys from the box and from the list both end in
 * HandleKey, which closes the cell, works out the next one and opens it. When the focus leaves the
 * box, its check runs onEditorValidate, which commits the text, lets the subclass judge it and
 * hides the box. These paths set off focus events that lead back into each other, and m_busy stops
 * that.
 */
#include "widgets/GridListEdit.h"

#include "res/ControlIds.h"
#include "widgets/ConditionEdit.h"
#include "widgets/VirtualKeys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

// The editor is a child of the viewport, so it shares the coordinates of the cell rectangles and
// is deleted with the list.
CGridListEdit::CGridListEdit(QWidget *parent)
    : CListCtrl(parent)
    , m_editor(new CConditionEdit(viewport()))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    m_editor->setProperty("ctrlId", IdcCommon::GridEditor);
    m_editor->setObjectName(QStringLiteral("id1001"));
    m_editor->SetUpperCase(true);
    m_editor->hide();
    m_editor->SetKeyHandler([this](CConditionEdit &, int key, Qt::KeyboardModifiers modifiers) {
        return HandleKey(key, modifiers);
    });
    m_editor->SetValidateHandler([this](CConditionEdit &, QWidget *gainer, std::string &message) {
        return onEditorValidate(gainer, message);
    });
    // The list's focus-in after the editor let the focus go is not a new entry into the grid.
    connect(m_editor, &CConditionEdit::focusLeft, this, [this] { m_fromEditor = true; });
    // Qt sends this signal after the focus events of a move, so the mark set above lasts for that
    // one move and cannot spoil a later entry.
    connect(qApp, &QApplication::focusChanged, this, [this] { m_fromEditor = false; });
    // Scrolling moves the cells away from under the editor, so the cell is closed first. The
    // signal comes from the user's scroll actions, not from a value set by the program.
    for (QScrollBar *bar : {verticalScrollBar(), horizontalScrollBar()})
        connect(bar, &QScrollBar::actionTriggered, this, [this] { EndEdit(); });
    updateRowHeight();
}

CGridListEdit::~CGridListEdit()
{
    // Destroying the editor must not run the grid's handlers; a focused editor's clearFocus
    // would otherwise reach the focus-change handler of a grid already half destroyed.
    disconnect(qApp, nullptr, this, nullptr);
    m_busy = true;
    m_editor->SetValidateHandler({});
    m_editor->SetKeyHandler({});
}

void CGridListEdit::updateRowHeight()
{
    // The font's height plus 4 pixels: a 12-pixel font gives an editor 16 pixels high.
    m_rowHeight = QFontInfo(font()).pixelSize() + 4;
}

void CGridListEdit::commit()
{
    // Writes to m_row and m_column, so it has to run while they still name the edited cell.
    m_cellCond.text = m_editor->GetText();
    SetItemText(m_row, m_column, m_cellCond.text);
}

void CGridListEdit::BeginEdit(int row, int column)
{
    if (m_editing && row == m_row && column == m_column)
        return;
    // A refused text keeps its cell open, and the new one is not started. The range check comes
    // after this, so a target outside the list still closes the old cell.
    if (!EndEdit())
        return;
    if (row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return;
    m_cellCond.Reset();
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(row, false);
    m_row = row;
    m_column = column;
    // Row, column and text are set before GetCellCondition so that the subclass can choose the
    // condition by them. If it returns false the row stays selected, but no editor opens.
    m_cellCond.text = GetItemText(row, column);
    if (!GetCellCondition())
        return;
    const bool numeric = IsNumericConditionMode(m_cellCond.mode);
    m_editor->setAlignment((numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // Clears the verdict of the previous cell, as EndEdit and mousePressEvent read the last one.
    m_editor->ResetLastValidation();
    QRect rect;
    if (!GetSubItemRect(m_row, m_column, rect))
        return;
    rect.adjust(3, 0, -3, 0);
    rect.setHeight(m_rowHeight);
    m_editor->setGeometry(rect);
    m_editor->SetCondition(m_cellCond);
    // Read back because the editor may hold the text in another form than the list did.
    m_cellCond.text = m_editor->GetText();
    // Shown before setFocus, because a hidden widget cannot take the focus.
    m_editor->show();
    m_editing = true;
    m_editor->setFocus(Qt::OtherFocusReason);
    m_editor->selectAll();
}

// Returns false only when the editor's last check refused the text; row and column then stay set
// and callers must not go on to another cell.
bool CGridListEdit::EndEdit()
{
    if (!m_editing)
        return true;
    // The move of the focus runs the editor's check, which commits and closes through
    // onEditorValidate.
    if (m_editor->hasFocus())
        setFocus(Qt::OtherFocusReason);
    else
        m_editor->CheckLeave(this);
    // hideEditor may have closed the editor by now, but it leaves m_row and m_column alone, so the
    // cell can still be written.
    commit();
    OnCellEditEnd();
    // Written a second time because OnCellEditEnd may have changed the text in m_cellCond.
    SetItemText(m_row, m_column, m_cellCond.text);
    SetItemState(m_row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (!m_editor->GetLastValidation())
        return false;
    m_editor->hide();
    m_editing = false;
    m_row = -1;
    m_column = -1;
    return true;
}

void CGridListEdit::LeaveGrid()
{
    EndEdit();
    // Runs even when no cell was open; null stands for no known gainer of the focus.
    OnEditLeave(nullptr);
}

// The start cell is used when the focus enters the grid while m_row is negative. It is not checked
// here; BeginEdit ignores one outside the list.
void CGridListEdit::SetStartCell(int row, int column)
{
    m_startRow = row;
    m_startColumn = column;
}

bool CGridListEdit::onEditorValidate(QWidget *gainer, std::string &message)
{
    if (m_busy)
        return true;
    // Committed first, so AcceptCellText finds the typed text in m_cellCond and in the list.
    commit();
    if (!AcceptCellText(gainer, message))
        return false;
    hideEditor(gainer);
    return true;
}

void CGridListEdit::hideEditor(QWidget *gainer)
{
    if (m_busy)
        return;
    // The setFocus below runs the editor's check again; with m_busy set, onEditorValidate lets it
    // pass at once.
    m_busy = true;
    if (m_editing) {
        commit();
        // A check run without a move (OK, CanTakeFocus) leaves the focus in the editor; the list
        // takes it so that hiding the editor moves it nowhere else.
        if (m_editor->hasFocus())
            setFocus(Qt::OtherFocusReason);
        m_editor->hide();
        m_editing = false;
    }
    OnEditLeave(gainer);
    m_busy = false;
}

// Returns true when the key is used up, false when the caller should handle it.
bool CGridListEdit::HandleKey(int virtualKey, Qt::KeyboardModifiers modifiers)
{
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    // Sorts out other keys before EndEdit, since ordinary typing must not close the cell.
    switch (virtualKey) {
    case VK_TAB:
    case VK_RETURN:
    case VK_HOME:
    case VK_END:
    case VK_UP:
    case VK_DOWN:
        break;
    default:
        return false;
    }
    // Copied because EndEdit resets both members to -1.
    int row = m_row;
    int column = m_column;
    if (!EndEdit())
        return true;
    switch (virtualKey) {
    case VK_TAB:
        // Past the last or before the first cell the key is handed back with the cell already
        // closed, so Tab can leave the grid.
        if (!(shift ? PreviousCell(row, column) : NextCell(row, column)))
            return false;
        break;
    case VK_RETURN:
        NextCellOrFirst(row, column);
        break;
    case VK_HOME:
        ctrl ? FirstRow(row, column) : FirstColumn(row, column);
        break;
    case VK_END:
        ctrl ? LastRow(row, column) : LastColumn(row, column);
        break;
    case VK_UP:
        PreviousRow(row, column);
        break;
    case VK_DOWN:
        NextRow(row, column);
        break;
    default:
        break;
    }
    BeginEdit(row, column);
    return true;
}

// The base opens no cell at all; a subclass must fill m_cellCond and return true for those that
// can be edited.
bool CGridListEdit::GetCellCondition()
{
    return false;
}

bool CGridListEdit::AcceptCellText(QWidget *, std::string &)
{
    return true;
}

void CGridListEdit::OnCellEditEnd() {}

void CGridListEdit::OnEditLeave(QWidget *) {}

void CGridListEdit::FirstRow(int &row, int &)
{
    row = 0;
}

// The row numbered GetDataRowCount() counts as reachable: with 5 data rows, the last row is 5.
void CGridListEdit::LastRow(int &row, int &)
{
    if (row < GetDataRowCount())
        row = GetDataRowCount();
}

void CGridListEdit::PreviousRow(int &row, int &)
{
    // Wraps around: with 5 data rows, Up from row 0 goes to 5, and Down from 5 returns to 0.
    row = row <= 0 ? GetDataRowCount() : row - 1;
}

void CGridListEdit::NextRow(int &row, int &)
{
    row = row < GetDataRowCount() ? row + 1 : 0;
}

void CGridListEdit::FirstColumn(int &, int &column)
{
    column = 0;
}

void CGridListEdit::LastColumn(int &, int &column)
{
    if (GetColumnCount() > 0)
        column = GetColumnCount() - 1;
}

// With 4 columns, (2, 0) goes to (1, 3). At (0, 0) it returns false and changes nothing.
bool CGridListEdit::PreviousCell(int &row, int &column)
{
    if (column > 0) {
        --column;
        return true;
    }
    if (row <= 0 || GetColumnCount() == 0)
        return false;
    --row;
    column = GetColumnCount() - 1;
    return true;
}

// With 4 columns and 5 data rows, (1, 3) goes to (2, 0), while (5, 3) returns false unchanged.
bool CGridListEdit::NextCell(int &row, int &column)
{
    if (column < GetColumnCount() - 1) {
        ++column;
        return true;
    }
    if (row >= GetDataRowCount())
        return false;
    ++row;
    column = 0;
    return true;
}

void CGridListEdit::NextCellOrFirst(int &row, int &column)
{
    if (!NextCell(row, column)) {
        row = 0;
        column = 0;
    }
}

bool CGridListEdit::event(QEvent *e)
{
    // Tab would otherwise move the focus before the list's key handling sees it.
    if (e->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(e);
        // Qt delivers Shift+Tab as Key_Backtab, so Shift is added to make HandleKey go backwards.
        // If it returns false, the base class moves the focus as usual.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            && HandleKey(VK_TAB, key->modifiers()
                                     | (key->key() == Qt::Key_Backtab ? Qt::ShiftModifier
                                                                      : Qt::NoModifier))) {
            key->accept();
            return true;
        }
    }
    return CListCtrl::event(e);
}

void CGridListEdit::keyPressEvent(QKeyEvent *event)
{
    if (HandleKey(VirtualKeyOf(event), event->modifiers())) {
        event->accept();
        return;
    }
    CListCtrl::keyPressEvent(event);
}

void CGridListEdit::mousePressEvent(QMouseEvent *event)
{
    // Tells focusInEvent that a press is under way, so it does not open the start cell before the
    // clicked one.
    m_mouseDown = true;
    CListCtrl::mousePressEvent(event);
    m_mouseDown = false;
    // After a refused text the click must not open another cell.
    if (event->button() != Qt::LeftButton || !m_editor->GetLastValidation() || m_busy)
        return;
    m_busy = true;
    int column = -1;
    const int row = SubItemHitTest(event->position().toPoint(), column);
    if (row < 0)
        EndEdit();
    else
        BeginEdit(row, column);
    m_busy = false;
}

void CGridListEdit::focusInEvent(QFocusEvent *event)
{
    CListCtrl::focusInEvent(event);
    const bool fromEditor = m_fromEditor;
    m_fromEditor = false;
    // A click gives the focus before the press arrives; the press itself opens its cell.
    if (fromEditor || m_busy || m_mouseDown || event->reason() == Qt::MouseFocusReason)
        return;
    m_busy = true;
    // The first entry opens the start cell. A later one reopens the cell that was left, limited to
    // the rows that remain: row 7 in a list cut to 5 rows becomes row 4.
    if (m_row < 0 && m_startRow >= 0)
        BeginEdit(m_startRow, m_startColumn);
    else if (!m_editing && m_row >= 0)
        BeginEdit(std::min(m_row, GetItemCount() - 1), m_column);
    m_busy = false;
}

void CGridListEdit::focusOutEvent(QFocusEvent *event)
{
    CListCtrl::focusOutEvent(event);
    // Qt has already set the new focus widget at this point. A move into the grid's own editor
    // does not count as leaving.
    QWidget *gainer = QApplication::focusWidget();
    if (gainer != m_editor)
        hideEditor(gainer);
}

void CGridListEdit::wheelEvent(QWheelEvent *event)
{
    // The result is not used: the list scrolls even when the text was refused.
    EndEdit();
    CListCtrl::wheelEvent(event);
}

void CGridListEdit::changeEvent(QEvent *event)
{
    CListCtrl::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateRowHeight();
}
