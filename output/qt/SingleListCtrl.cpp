/*
 * A one-column list that reports selection changes as a row number with an on or off flag.
 * Selections by the user and by SelectItem take the same path through onSelectionChanged, while
 * Clear and DeleteItemAt change the rows without emitting itemSelectionChanged. The column width
 * is kept in the profile under a key the caller chooses.
 */
#include "output/qt/SingleListCtrl.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>

#include "common/AppServices.h"
#include "platform/qt/QtText.h"

namespace {
constexpr int DefaultColumnWidth = 110;
} // namespace

CSingleListCtrl::CSingleListCtrl(QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // A stretched last section would make the only column fill the view, and it could not keep a
    // width of its own.
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CSingleListCtrl::onSelectionChanged);
}

void CSingleListCtrl::Init(const char *title, const char *key)
{
    setHeaderLabels({toQString(title)});
    headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    // Holding Ctrl ignores the stored width and starts from the default.
    const int width = IsCtrlDown() ? DefaultColumnWidth
                                   : GetAppProfileInt("SingleListCtrl", key, DefaultColumnWidth);
    setColumnWidth(0, width);
}

void CSingleListCtrl::SaveColumnWidth(const char *key) const
{
    WriteAppProfileInt("SingleListCtrl", key, columnWidth(0));
}

void CSingleListCtrl::SelectItem(int index)
{
    // An index outside the list, such as -1 for no item, leaves the selection as it is.
    if (index < 0 || index >= topLevelItemCount())
        return;
    topLevelItem(index)->setSelected(true);
}

void CSingleListCtrl::Clear()
{
    m_currentItem = -1;
    // The selection model is a separate object, so onSelectionChanged can still run during the
    // clearing; what is blocked is the itemSelectionChanged it would emit from this list.
    const QSignalBlocker blocker(this);
    clear();
}

void CSingleListCtrl::DeleteItemAt(int index)
{
    m_currentItem = -1;
    const QSignalBlocker blocker(this);
    // takeTopLevelItem hands over ownership, so the item must be deleted here. It returns null for
    // an index out of range, and deleting null does nothing.
    delete takeTopLevelItem(index);
}

void CSingleListCtrl::AddItem(const std::string &text, int data)
{
    // Constructing the item with the list as parent appends it as the last row, and the list then
    // owns it.
    auto *item = new QTreeWidgetItem(this);
    item->setText(0, toQString(text));
    item->setData(0, Qt::UserRole, data);
}

void CSingleListCtrl::onSelectionChanged(const QItemSelection &selected,
                                         const QItemSelection &deselected)
{
    // Deselected rows are reported first. Going from row 2 to row 5 emits (2, false) and then (5,
    // true), while m_currentItem goes from 2 to -1 to 5; in the reverse order a listener would end
    // on the deselection.
    for (const QModelIndex &index : deselected.indexes()) {
        if (index.column() != 0)
            continue;
        if (m_currentItem == index.row())
            m_currentItem = -1;
        emit itemSelectionChanged(index.row(), false);
    }
    for (const QModelIndex &index : selected.indexes()) {
        if (index.column() != 0)
            continue;
        m_currentItem = index.row();
        emit itemSelectionChanged(index.row(), true);
    }
}

int GetListItemCount(const CSingleListCtrl &list)
{
    return list.topLevelItemCount();
}

void CGraphListCtrl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_G && (event->modifiers() & Qt::ControlModifier) && m_owner) {
        // Posted, as the close command is: the owner closes after the key is handled.
        QPointer<QWidget> owner = m_owner;
        // The owner may be destroyed before the queued call runs; the QPointer copy then reads
        // null. close() sends the owner a close event, which hide() would not.
        QMetaObject::invokeMethod(
            m_owner,
            [owner] {
                if (owner)
                    owner->close();
            },
            Qt::QueuedConnection);
    }
    CSingleListCtrl::keyPressEvent(event);
}
