/*
 * Gives a QTreeWidget the calls and notifications of a Win32 report list, with each row a
 * top-level item. Calls taking a row look the item up through itemAt, whose null result turns a
 * bad index into a harmless return value. Texts are converted between code page 932 and QString on
 * the way in and out, and the item data lives in column 0 of the item. Changes of selection,
 * current row and item content all end in listItemChanged, which the constructor wires up, so
 * program calls raise it as well as the user.
 */
#include "widgets/ListCtrl.h"

#include "platform/qt/QtText.h"
#include "widgets/WindowText.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>

#include <set>

namespace {

Qt::Alignment alignmentOf(int format)
{
    switch (format) {
    case LVCFMT_RIGHT:
        return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

CListCtrl::CListCtrl(QWidget *parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setColumnCount(0);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected, const QItemSelection &deselected) {
                // The selection lists one index per column; the set reduces them to one signal per
                // row. Moving the selection from row 2 to row 5 reports 2 and 5 once each here.
                std::set<int> rows;
                for (const QModelIndex &i : selected.indexes())
                    rows.insert(i.row());
                for (const QModelIndex &i : deselected.indexes())
                    rows.insert(i.row());
                for (int row : rows)
                    emit listItemChanged(row);
            });
    // Focus can move without the selection, so it is reported separately. When both move together,
    // a row is reported by both connections, and receivers must cope with repeated signals.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &now, const QModelIndex &before) {
                if (before.isValid())
                    emit listItemChanged(before.row());
                if (now.isValid())
                    emit listItemChanged(now.row());
            });
    // Item data and alignment are stored in the item like its texts, so changing them on a row
    // already in the list is reported too.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int) {
        emit listItemChanged(indexOfTopLevelItem(item));
    });
}

// Hides QTreeWidget's itemAt, which takes a point; use SubItemHitTest to go from a point to a row.
QTreeWidgetItem *CListCtrl::itemAt(int row) const
{
    return row >= 0 && row < topLevelItemCount() ? topLevelItem(row) : nullptr;
}

// A column outside 0 .. count appends. Returns the position really used, which may differ from the
// one asked for.
int CListCtrl::InsertColumn(int column, const std::string &title, int format, int width)
{
    const int count = columnCount();
    if (column < 0 || column > count)
        column = count;
    QTreeWidgetItem *head = headerItem();
    // The extra column must exist before the loop writes to it. The loop runs from the right so
    // that each text is read before it is overwritten: inserting at 1 into A, B, C moves C to 3,
    // then B to 2. The item data is not moved and stays in column 0, where GetItemData reads it.
    setColumnCount(count + 1);
    // Shift the later titles and texts one column on.
    for (int c = count; c > column; --c) {
        head->setText(c, head->text(c - 1));
        head->setTextAlignment(c, Qt::Alignment(head->textAlignment(c - 1)));
        for (int r = 0; r < topLevelItemCount(); ++r) {
            topLevelItem(r)->setText(c, topLevelItem(r)->text(c - 1));
            topLevelItem(r)->setTextAlignment(c,
                                              Qt::Alignment(topLevelItem(r)->textAlignment(c - 1)));
        }
    }
    head->setText(column, toQString(title));
    head->setTextAlignment(column, alignmentOf(format));
    for (int r = 0; r < topLevelItemCount(); ++r) {
        topLevelItem(r)->setText(column, QString());
        topLevelItem(r)->setTextAlignment(column, alignmentOf(format));
    }
    setColumnWidth(column, width);
    return column;
}

bool CListCtrl::DeleteColumn(int column)
{
    const int count = columnCount();
    if (column < 0 || column >= count)
        return false;
    QTreeWidgetItem *head = headerItem();
    // Runs from the left, the reverse of InsertColumn, so that each text is copied before its
    // place is overwritten; the last column is then a duplicate and is dropped.
    for (int c = column; c + 1 < count; ++c) {
        head->setText(c, head->text(c + 1));
        head->setTextAlignment(c, Qt::Alignment(head->textAlignment(c + 1)));
        for (int r = 0; r < topLevelItemCount(); ++r)
            topLevelItem(r)->setText(c, topLevelItem(r)->text(c + 1));
    }
    setColumnCount(count - 1);
    return true;
}

int CListCtrl::InsertItem(int row, const std::string &text)
{
    if (row < 0 || row > topLevelItemCount())
        return -1;
    auto *item = new QTreeWidgetItem();
    // Alignment belongs to each item, so a new row copies it from the header. Filling the item
    // before it enters the tree keeps these settings from raising listItemChanged.
    for (int c = 0; c < columnCount(); ++c)
        item->setTextAlignment(c, Qt::Alignment(headerItem()->textAlignment(c)));
    item->setText(0, toQString(text));
    insertTopLevelItem(row, item);
    return row;
}

bool CListCtrl::DeleteItem(int row)
{
    QTreeWidgetItem *item = itemAt(row);
    if (item == nullptr)
        return false;
    // takeTopLevelItem hands ownership to the caller, so the item must be deleted here.
    delete takeTopLevelItem(row);
    return true;
}

// Columns and their titles stay.
void CListCtrl::DeleteAllItems()
{
    clear();
}

bool CListCtrl::SetItemText(int row, int column, const std::string &text)
{
    QTreeWidgetItem *item = itemAt(row);
    if (item == nullptr || column < 0 || column >= columnCount())
        return false;
    item->setText(column, toQString(text));
    return true;
}

// An empty result means either an empty cell or an index outside the list.
std::string CListCtrl::GetItemText(int row, int column) const
{
    const QTreeWidgetItem *item = itemAt(row);
    if (item == nullptr || column < 0 || column >= columnCount())
        return std::string();
    return Cp932Of(item->text(column));
}

bool CListCtrl::SetItemData(int row, std::int64_t data)
{
    QTreeWidgetItem *item = itemAt(row);
    if (item == nullptr)
        return false;
    item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(data));
    return true;
}

// 0 stands for a missing row as well as for data never set or set to 0.
std::int64_t CListCtrl::GetItemData(int row) const
{
    const QTreeWidgetItem *item = itemAt(row);
    return item == nullptr ? 0 : item->data(0, Qt::UserRole).toLongLong();
}

// The mask picks the states to touch and `state` gives their new values. With both bits in the
// mask and only LVIS_SELECTED in `state`, the row is selected and loses the focus if it had it.
bool CListCtrl::SetItemState(int row, unsigned state, unsigned mask)
{
    QTreeWidgetItem *item = itemAt(row);
    if (item == nullptr)
        return false;
    const QModelIndex index = indexFromItem(item);
    if (mask & LVIS_FOCUSED) {
        // NoUpdate moves the focus without changing the selection. Taking the focus away applies
        // only if this row has it, so another row's focus is left alone.
        if (state & LVIS_FOCUSED)
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        else if (currentItem() == item)
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    if (mask & LVIS_SELECTED) {
        const auto command
            = (state & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect;
        // The selection model does not enforce the view's single-selection mode, so the previous
        // row has to be cleared explicitly.
        if ((state & LVIS_SELECTED) && selectionMode() == QAbstractItemView::SingleSelection)
            selectionModel()->select(index, QItemSelectionModel::ClearAndSelect
                                                | QItemSelectionModel::Rows);
        else
            selectionModel()->select(index, command | QItemSelectionModel::Rows);
    }
    return true;
}

unsigned CListCtrl::GetItemState(int row, unsigned mask) const
{
    const QTreeWidgetItem *item = itemAt(row);
    if (item == nullptr)
        return 0;
    unsigned state = 0;
    if (item->isSelected())
        state |= LVIS_SELECTED;
    if (currentItem() == item)
        state |= LVIS_FOCUSED;
    return state & mask;
}

// Passing each result back as `start` walks through the selected rows in ascending order until -1.
int CListCtrl::GetNextSelectedItem(int start) const
{
    for (int r = start + 1; r < topLevelItemCount(); ++r) {
        if (topLevelItem(r)->isSelected())
            return r;
    }
    return -1;
}

int CListCtrl::GetSelectedCount() const
{
    int n = 0;
    for (int r = 0; r < topLevelItemCount(); ++r)
        n += topLevelItem(r)->isSelected() ? 1 : 0;
    return n;
}

void CListCtrl::EnsureVisible(int row, bool partialOk)
{
    QTreeWidgetItem *item = itemAt(row);
    if (item == nullptr)
        return;
    // One visible pixel of the row is enough to leave the scroll position as it is.
    if (partialOk && viewport()->rect().intersects(visualItemRect(item)))
        return;
    scrollToItem(item, QAbstractItemView::EnsureVisible);
}

bool CListCtrl::GetSubItemRect(int row, int column, QRect &rect) const
{
    QTreeWidgetItem *item = itemAt(row);
    if (item == nullptr || column < 0 || column >= columnCount())
        return false;
    rect = visualRect(indexFromItem(item, column));
    // Also false for a cell with no valid rectangle, such as one in a hidden column; `rect` has
    // been overwritten by then.
    return rect.isValid();
}

int CListCtrl::SubItemHitTest(const QPoint &point, int &column) const
{
    const QModelIndex index = indexAt(point);
    column = index.isValid() ? index.column() : -1;
    return index.isValid() ? index.row() : -1;
}

void CListCtrl::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class goes first, so receivers of clicked see its handling of the release finished.
    // The cell reported is the one under the release point, even if the button went down
    // elsewhere.
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        int column = -1;
        const int row = SubItemHitTest(event->position().toPoint(), column);
        emit clicked(row, column);
    }
}

// The release that ends a double click still reaches mouseReleaseEvent, so clicked is emitted
// again after doubleClicked.
void CListCtrl::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        int column = -1;
        const int row = SubItemHitTest(event->position().toPoint(), column);
        emit doubleClicked(row, column);
    }
}
