#pragma once

#include "tests/dialogs/DialogTestSupport.h"
#include "tests/widgets/WidgetTestSupport.h"

#include "dataset/BXRCalc.h"
#include "platform/qt/QtText.h"
#include "widgets/DialogEx.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QListWidget>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

// Helpers of the report dialogs' tests: dialogs shown modeless and active (so focus changes
// happen), clicks on controls and rows by id, enable tables, the fixture data sets of each answer
// format, and actions on any modal window once it shows.

inline QString q(const char *cp932)
{
    return toQString(cp932);
}

// Runs OnInitDialog and shows the dialog as the active window, as DoModal would show it.
inline void showModeless(CDialogEx &dialog)
{
    dialog.Create();
    showActive(&dialog);
}

// A mouse click on the control (the focus moves to it first, as a click does).
inline void clickId(CDialogEx &dialog, int id)
{
    QWidget *w = dialog.GetDlgItem(id);
    ASSERT_NE(w, nullptr) << id;
    // A check box or radio reacts only on its box and text, at its left.
    if (qobject_cast<QCheckBox *>(w) != nullptr || qobject_cast<QRadioButton *>(w) != nullptr)
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, w->height() / 2));
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

inline void pressKey(CDialogEx &dialog, int id, Qt::Key key)
{
    QWidget *w = dialog.GetDlgItem(id);
    ASSERT_NE(w, nullptr) << id;
    QTest::keyClick(w, key);
}

// Gives the control the focus and types the text into it.
inline void typeInto(CDialogEx &dialog, int id, const char *cp932)
{
    QWidget *w = dialog.GetDlgItem(id);
    ASSERT_NE(w, nullptr) << id;
    w->setFocus(Qt::TabFocusReason);
    typeText(w, q(cp932));
}

// A click (with modifiers: Ctrl adds to an extended selection) or a double click on a row of a
// list box or list view, as the user's mouse gives it.
inline QPoint rowPoint(QWidget *view, int row)
{
    if (auto *list = qobject_cast<QListWidget *>(view))
        return list->visualItemRect(list->item(row)).center();
    if (auto *tree = qobject_cast<QTreeWidget *>(view))
        return tree->visualItemRect(tree->topLevelItem(row)).center();
    return QPoint();
}

inline void clickRow(CDialogEx &dialog, int id, int row,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    auto *view = qobject_cast<QAbstractItemView *>(dialog.GetDlgItem(id));
    ASSERT_NE(view, nullptr) << id;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rowPoint(view, row));
}

inline void doubleClickRow(CDialogEx &dialog, int id, int row)
{
    auto *view = qobject_cast<QAbstractItemView *>(dialog.GetDlgItem(id));
    ASSERT_NE(view, nullptr) << id;
    const QPoint at = rowPoint(view, row);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// The user's choice of an entry in a drop-down list (CBN_SELCHANGE).
inline void chooseCombo(CDialogEx &dialog, int id, int index)
{
    auto *combo = qobject_cast<QComboBox *>(dialog.GetDlgItem(id));
    ASSERT_NE(combo, nullptr) << id;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The ids of the list that are enabled, in the list's order.
inline std::vector<int> enabledIds(const CDialogEx &dialog, const std::vector<int> &ids)
{
    std::vector<int> enabled;
    for (const int id : ids) {
        if (dialog.IsDlgItemEnabled(id))
            enabled.push_back(id);
    }
    return enabled;
}

// An enable table: each step acts, then exactly `enabled` of the ids are enabled.
struct EnableStep
{
    const char *name;
    std::function<void()> act;
    std::vector<int> enabled;
};

inline void checkEnableSteps(const CDialogEx &dialog, const std::vector<int> &ids,
                             const std::vector<EnableStep> &steps)
{
    for (const EnableStep &s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(enabledIds(dialog, ids), s.enabled);
    }
}

// The data-set fixtures of each answer format (tests/data/dataset, made by make_bxr.py).
inline const char *const FixtureFormats[] = {"free", "card", "single", "double"};

inline std::string fixturePath(const std::string &name)
{
    return std::string(BXR_TEST_DATA_DIR) + "/dataset/" + name + ".bxr";
}

inline void loadFixture(CBXRCalc &calc, const std::string &name)
{
    ASSERT_EQ(calc.Load(fixturePath(name)), 0) << name << ": " << calc.GetLoadFailure();
}

// Calls `act` with the modal dialog once one other than `below` is the active modal widget and
// its window is active (focus changes reach an inactive window without focus events, which a
// loaded machine shows). A dialog that `act` leaves open (a failed assertion returns early) is
// rejected with a test failure, so the test fails instead of waiting for ever.
inline void whenModal(std::function<void(QWidget *)> act, QWidget *below = nullptr)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act, below] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == below || !modal->isVisible() || !modal->isActiveWindow())
            return;
        timer->stop();
        timer->deleteLater();
        QPointer<QWidget> shown(modal);
        act(modal);
        QTimer::singleShot(5000, [shown] {
            if (auto *dialog = qobject_cast<QDialog *>(shown.data()); dialog && dialog->isVisible()) {
                ADD_FAILURE() << "a dialog was left open";
                dialog->reject();
            }
        });
    });
    timer->start();
}
