#pragma once

#include "platform/qt/QtServices.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/widgets/WidgetTestSupport.h"
#include "widgets/DialogEx.h"

#include <QListWidget>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CBXRCalc;
class CConditionEdit;
class CRightCheckListBox;

// Fixture data sets: the answer format `type` (CBXRCalc::WtpFree .. WtpDouble; bids 1000 to 4000
// for the dichotomous formats) with its answer attributes at the head and then one attribute of
// the user's own per name (code page 932).
void makeDataSet(CBXRCalc &calc, int type, const std::vector<std::string> &names);
// "変数1", "変数2", ... (code page 932).
std::vector<std::string> numberedNames(int count);

// The dialog service with every estimation dialog, installed for the object's life.
class InstalledDialogs
{
public:
    InstalledDialogs();
    ~InstalledDialogs();
    InstalledDialogs(const InstalledDialogs &) = delete;
    InstalledDialogs &operator=(const InstalledDialogs &) = delete;
    QtDialogService &service() { return m_service; }

private:
    QtDialogService m_service;
    DialogService *m_previous;
};

// What every dialog test needs: an isolated profile and a fixed clock for the data set, the
// scripted message boxes and the registered dialogs.
class DialogTest : public testing::Test
{
protected:
    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 6, 1, 10, 0, 0};
    ScriptedMessageService m_messages;
    InstalledDialogs m_dialogs;
};

// Opens a dialog (not modal) on a copy of `record`, initialised and shown active.
template <class Dialog, class Record>
std::unique_ptr<Dialog> openDialog(const Record &record)
{
    auto dialog = std::make_unique<Dialog>();
    static_cast<Record &>(*dialog) = record;
    dialog->OnInitDialog();
    showActive(dialog.get());
    return dialog;
}

// Once the next modal dialog is up, runs `act` on it; a dialog still open afterwards is
// cancelled. Schedule it before the call that opens the dialog.
void onNextModal(std::function<void(CDialogEx &)> act);
// The dialog the user sees now (the active modal one), or null.
CDialogEx *activeDialog();

// The user's clicks, sent to the widget itself so that two quick clicks never merge into a
// double click. A click on a list entry lands on its text, left of any check column.
void clickEntry(QListWidget *list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void doubleClickEntry(QListWidget *list, int row);
// Selects the rows as a user would, each click with Ctrl after the first.
void selectEntries(QListWidget *list, const std::vector<int> &rows);
// Selects rows first .. last: a click, then a click with Shift.
void selectRange(QListWidget *list, int first, int last);
// Clicks (double-clicks) the check square of a right-check list's entry.
void clickCheck(CRightCheckListBox *list, int row);
void doubleClickCheck(CRightCheckListBox *list, int row);
// Clicks the control (a button); a failure when it is missing or disabled.
void clickControl(CDialogEx &dialog, int id);
// Replaces the box's text as typed and moves the focus on with Tab.
void typeAndLeave(CConditionEdit *edit, const QString &text);

// The ids of the dialog's controls that are disabled.
std::set<int> disabledIds(const CDialogEx &dialog);
// The texts of a list's entries, code page 932.
std::vector<std::string> listTexts(const CDialogEx &dialog, int id);
// The item data of a list's entries.
std::vector<long long> listData(const CDialogEx &dialog, int id);
