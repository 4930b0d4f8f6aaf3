#pragma once

#include <QTreeWidget>

#include <string>

class QKeyEvent;

// The one-column results list (and, through CGraphListCtrl, the graph list): a report-style list
// with a heading, single selection that stays visible, one item per result whose data
// (Qt::UserRole) is the sheet or graph number. itemSelectionChanged tells, item by item, which
// items lost and gained the selection (lost first), as the list's change notification does.
class CSingleListCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CSingleListCtrl(QWidget *parent = nullptr);

    // Inserts column 0 with the title (code page 932), left-aligned, 110 pixels wide while Ctrl
    // is held, else as stored in section "SingleListCtrl", entry key (default 110).
    void Init(const char *title, const char *key);
    // Stores the width of column 0 in section "SingleListCtrl", entry key.
    void SaveColumnWidth(const char *key) const;
    // Selects the item when 0 <= index < item count.
    void SelectItem(int index);
    // current item := -1, then deletes all items or the one item.
    void Clear();
    void DeleteItemAt(int index);
    // Appends an item with its text (code page 932) and data.
    void AddItem(const std::string &text, int data);

    int currentItem() const { return m_currentItem; }
    int columnWidth0() const { return columnWidth(0); }

signals:
    void itemSelectionChanged(int index, bool selected);

protected:
    int m_currentItem = -1;

private:
    void onSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
};

// The number of items of the list.
int GetListItemCount(const CSingleListCtrl &list);

// The graph window's list: Ctrl+G closes its owner window (when one is set), and every key then
// goes on to the list's own handling.
class CGraphListCtrl : public CSingleListCtrl
{
    Q_OBJECT

public:
    explicit CGraphListCtrl(QWidget *parent = nullptr)
        : CSingleListCtrl(parent)
    {}
    // Not owned; null at construction.
    void setOwnerWindow(QWidget *owner) { m_owner = owner; }
    QWidget *ownerWindow() const { return m_owner; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *m_owner = nullptr;
};
