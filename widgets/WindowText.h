#pragma once

#include <string>

class QListWidget;
class QString;
class QWidget;

// Window texts in code page 932, for any control: an edit's text, a label's, a button's or
// group box's caption, an editable combo box's edit text (else its current entry), a
// top-level window's title. A multi-line edit's line breaks are "\r\n", as Win32 gives them.
// Null widgets read as "" and ignore writes.

// A QString as code page 932; a character code page 932 lacks becomes '?' (program texts never
// hold one: every entry refuses such characters).
std::string Cp932Of(const QString &text);

void SetWindowTextFromString(QWidget *window, const std::string &text);
std::string GetWindowTextString(const QWidget *window);
bool IsWindowTextEmpty(const QWidget *window);

// List boxes: the entry's text replaced in place (the entry is removed and the text inserted at
// the same index, so its item data goes, as Win32 does); an index outside the list does nothing
// and reads as "".
void SetListBoxItemText(QListWidget *list, int index, const std::string &text);
std::string GetListBoxItemText(const QListWidget *list, int index);
