#pragma once

#include <QListWidget>

#include <vector>

// A list box that draws a check box at the right end of every entry (the regression dialogs'
// lists of chosen variables, where a tick means "standardise"). Each entry carries the caller's
// item data (the dialogs' list verbs, Qt::UserRole; 0 when never set) and a check state kept
// with the entry, so deleting an entry takes both along and an entry added anew starts
// unchecked. Entries are one text line high. A click on the check square toggles it (a double
// click there toggles twice and is no double click of the list), the space bar toggles the
// focused entry; every click also selects as usual. Disabled, the list draws its texts grey,
// RGB(128, 128, 128), and no highlight. Texts are the dialogs' (code page 932 through the
// verbs); a text's tab-separated parts are drawn as columns.
class CRightCheckListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit CRightCheckListBox(QWidget *parent = nullptr);
    ~CRightCheckListBox() override;

    // Width in pixels of the strip at each entry's right end that holds the check box (100 until
    // set).
    void SetCheckColumnWidth(int width);
    int GetCheckColumnWidth() const { return m_checkColumnWidth; }
    // Nothing for an index outside the list; otherwise stores 0 or 1 (any other value counts as
    // 1) and repaints only the entry's check column.
    void SetCheck(int index, int check);
    // The entry's check, 0 for an index outside the list or an entry never checked.
    int GetCheck(int index) const;
    // Pixel offsets from the text's left edge where the second, third ... tab-separated part of
    // an entry's text starts. Without stops (the default) the parts share the text area as
    // equal columns. A part never starts before the previous one ends.
    void SetTabStops(std::vector<int> stops);

    // The height of one entry: the height of the list's font, measured on first use.
    int GetItemHeight() const;
    // The entry whose rectangle contains the point (viewport coordinates), -1 when none. The check
    // box is a square as high as an entry, centred in the check column; `onCheck` (may be null)
    // tells whether x lies in its horizontal range, both ends included.
    int CheckFromPoint(int x, int y, bool *onCheck) const;
    // The check column of the entry, in viewport coordinates (empty for an index outside the
    // list).
    QRect CheckColumnRect(int index) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class Painter;
    friend class Painter;

    bool toggleAt(const QPoint &point);
    QRect columnOf(const QRect &entry) const;

    mutable int m_textHeight = 0;
    int m_checkColumnWidth = 100;
    std::vector<int> m_tabStops;
};
