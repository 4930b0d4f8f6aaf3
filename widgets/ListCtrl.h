#pragma once

#include <QTreeWidget>

#include <cstdint>
#include <string>

// Item states and column formats with the Win32 values.
constexpr unsigned LVIS_FOCUSED = 0x0001;
constexpr unsigned LVIS_SELECTED = 0x0002;
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;

// A report-view list control (Win32's list view in report mode) on Qt's tree widget: rows of
// items with one text per column, item data, selected and focused states, in-place editing off.
// Texts are code page 932; rows and columns count from 0; an index outside the list does nothing
// and reads as empty or -1.
//
// As in Win32, listItemChanged reports every change of an item's state or text, whether the user
// or the program made it; clicked and doubleClicked report the user's mouse (NM_CLICK, NM_DBLCLK)
// with the row and column hit (-1 outside every cell).
class CListCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CListCtrl(QWidget *parent = nullptr);

    // Columns. `format` is LVCFMT_LEFT, LVCFMT_RIGHT or LVCFMT_CENTER; width in pixels.
    int InsertColumn(int column, const std::string &title, int format = LVCFMT_LEFT,
                     int width = 80);
    bool DeleteColumn(int column);
    int GetColumnCount() const { return columnCount(); }
    int GetColumnWidth(int column) const { return columnWidth(column); }
    void SetColumnWidth(int column, int width) { setColumnWidth(column, width); }
    // Full-row selection (the selection mark spans every column).
    void SetFullRowSelect(bool on) { setAllColumnsShowFocus(on); }

    // Items. InsertItem returns the new row, or -1 when the row is outside 0 .. count.
    int InsertItem(int row, const std::string &text);
    bool DeleteItem(int row);
    void DeleteAllItems();
    int GetItemCount() const { return topLevelItemCount(); }
    bool SetItemText(int row, int column, const std::string &text);
    std::string GetItemText(int row, int column) const;
    bool SetItemData(int row, std::int64_t data);
    std::int64_t GetItemData(int row) const;

    // States: LVIS_SELECTED and LVIS_FOCUSED (the current row) under `mask`.
    bool SetItemState(int row, unsigned state, unsigned mask);
    unsigned GetItemState(int row, unsigned mask) const;
    // The first selected row after `start` (-1 to begin), or -1.
    int GetNextSelectedItem(int start = -1) const;
    int GetSelectedCount() const;
    // Scrolls the row into view (wholly unless `partialOk`).
    void EnsureVisible(int row, bool partialOk);

    // The cell's rectangle in the viewport's coordinates; false when the cell is out of range.
    bool GetSubItemRect(int row, int column, QRect &rect) const;
    // The row under a point of the viewport (-1 for none), with its column in `column`.
    int SubItemHitTest(const QPoint &point, int &column) const;

signals:
    void listItemChanged(int row);
    void clicked(int row, int column);
    void doubleClicked(int row, int column);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QTreeWidgetItem *itemAt(int row) const;
};
