#pragma once

#include "widgets/ListCtrl.h"

#include <string>
#include <vector>

// The one-column name list of the attribute and population screens (report style, single
// selection): the column's title and width from a profile section ("Item0", default 110; Ctrl held
// gives the default), and the layout rule of both screens: the list wants to be as wide as its
// column plus 24 pixels, never narrower than its form made it, and grows into that width only as
// far as the form has room (its size hint follows the column at once when the user drags it).
class CNameListCtrl : public CListCtrl
{
    Q_OBJECT

public:
    explicit CNameListCtrl(QWidget *parent = nullptr);

    // Inserts the column `title` (code page 932) with the width of `section`'s "Item0".
    void InsertNameColumn(const char *title, const char *section);
    void SaveColumnWidth(const char *section) const;

    // The current index of the list's entries (-1 none), kept by the subclass's edit.
    virtual int GetCurrentIndex() const = 0;
    virtual void SetCurrentIndex(int index) = 0;
    // The names of the entries, in list order.
    virtual std::vector<std::string> EntryNames() const = 0;
    // Every entry's text from its name.
    void RefreshTexts() { SetItemTexts(EntryNames()); }

    // The list operations on the data set's list, each followed by the entries: a new entry (its
    // index, or -1 when refused), a copy of the current one, the current one deleted after the
    // question (true when deleted), moves (the new index or -1), the current one renamed.
    int AddEntry() { return refreshed(addEntry()); }
    int CopyCurrent() { return refreshed(copyCurrent()); }
    bool DeleteCurrent() { return refreshed(deleteCurrent() ? 1 : 0) != 0; }
    int MoveCurrentUp() { return refreshed(moveCurrent(true)); }
    int MoveCurrentDown() { return refreshed(moveCurrent(false)); }
    void RenameCurrent(const std::string &name);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Sets item k selected and current (0 <= k < count).
    void SelectItem(int k);
    // The item texts as the given names, adding or removing items to match their count.
    void SetItemTexts(const std::vector<std::string> &names);

protected:
    virtual int addEntry() = 0;
    virtual int copyCurrent() = 0;
    virtual bool deleteCurrent() = 0;
    virtual int moveCurrent(bool up) = 0;
    virtual void renameCurrent(const std::string &name) = 0;

private:
    int refreshed(int result)
    {
        RefreshTexts();
        return result;
    }
};

// The item count minus one: the last index of a name list, the data rows of a grid.
int GetListDataRowCount(const CListCtrl &list);
// Stores k (-1 for none) as the list's current index.
void SetListCurrentItem(CNameListCtrl &list, int k);
