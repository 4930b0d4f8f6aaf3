/*
 * Reads and writes widget text as code page 932 strings by trying the widget against a chain of Qt
 * classes and using the first match's own accessor. Writes convert through toQString, reads
 * through Cp932Of. Only QPlainTextEdit has its line breaks converted, and a widget that matches no
 * class has a text only when it is a window.
 */
#include "widgets/WindowText.h"

#include "platform/core/Cp932.h"
#include "platform/qt/QtText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

std::string Cp932Of(const QString &text)
{
    std::string out;
    if (fromQString(text, out))
        return out;
    // Reached only when fromQString reports failure, so text that converts fully never goes
    // through replacement.
    return utf16ToCp932Replacing(text.toStdU16String());
}

void SetWindowTextFromString(QWidget *window, const std::string &text)
{
    if (window == nullptr)
        return;
    const QString q = toQString(text);
    if (auto *edit = qobject_cast<QLineEdit *>(window))
        edit->setText(q);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(window))
        plain->setPlainText(QString(q).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else if (auto *rich = qobject_cast<QTextEdit *>(window))
        rich->setPlainText(q);
    else if (auto *label = qobject_cast<QLabel *>(window))
        label->setText(q);
    else if (auto *button = qobject_cast<QAbstractButton *>(window))
        button->setText(q);
    else if (auto *group = qobject_cast<QGroupBox *>(window))
        group->setTitle(q);
    else if (auto *combo = qobject_cast<QComboBox *>(window)) {
        // A combo box that is not editable ignores the write, although GetWindowTextString still
        // reads its current entry.
        if (combo->isEditable())
            combo->setEditText(q);
    } else if (window->isWindow())
        window->setWindowTitle(q);
}

std::string GetWindowTextString(const QWidget *window)
{
    if (window == nullptr)
        return std::string();
    if (auto *edit = qobject_cast<const QLineEdit *>(window))
        return Cp932Of(edit->text());
    // toPlainText ends lines with a bare LF, so the three characters a, LF, b come back as the
    // four bytes a, CR, LF, b. SetWindowTextFromString does the reverse.
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(window))
        return Cp932Of(plain->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    if (auto *rich = qobject_cast<const QTextEdit *>(window))
        return Cp932Of(rich->toPlainText());
    if (auto *label = qobject_cast<const QLabel *>(window))
        return Cp932Of(label->text());
    if (auto *button = qobject_cast<const QAbstractButton *>(window))
        return Cp932Of(button->text());
    if (auto *group = qobject_cast<const QGroupBox *>(window))
        return Cp932Of(group->title());
    if (auto *combo = qobject_cast<const QComboBox *>(window))
        return Cp932Of(combo->currentText());
    if (window->isWindow())
        return Cp932Of(window->windowTitle());
    // A child widget of any other class reads as "", so IsWindowTextEmpty is true for it.
    return std::string();
}

bool IsWindowTextEmpty(const QWidget *window)
{
    return GetWindowTextString(window).empty();
}

void SetListBoxItemText(QListWidget *list, int index, const std::string &text)
{
    if (list == nullptr || index < 0 || index >= list->count())
        return;
    // takeItem hands the entry to the caller, hence the delete. Replacing the last of three
    // entries leaves a count of 2, and inserting at index 2 then appends.
    delete list->takeItem(index);
    list->insertItem(index, toQString(text));
}

std::string GetListBoxItemText(const QListWidget *list, int index)
{
    if (list == nullptr || index < 0 || index >= list->count())
        return std::string();
    return Cp932Of(list->item(index)->text());
}
