#pragma once

class QListWidget;

// A list box with a check box per entry (a Win32 check list box) on Qt's list widget. An entry
// that is disabled cannot be checked by the user. Indexes outside the list do nothing and read
// as unchecked.
void SetListItemChecked(QListWidget *list, int index, bool checked);
bool IsListItemChecked(const QListWidget *list, int index);
void EnableListItem(QListWidget *list, int index, bool enable);
bool IsListItemEnabled(const QListWidget *list, int index);
// Makes every entry checkable (unchecked, enabled).
void MakeListCheckable(QListWidget *list);
