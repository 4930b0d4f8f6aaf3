/*
 * Plays a user's mouse and keyboard on dialogs, builds the data sets they show and reads their
 * state back for comparison. Clicks on list rows go to the list's viewport as events made here,
 * with entryText choosing the point, while buttons and keys go through QTest. The interaction
 * helpers check their target with ASSERT, which leaves just the helper, so the calling test
 * carries on after a failure. Modal dialogs need their action queued first, because the call that
 * opens them blocks.
 */
#include "tests/dialogs/DialogTestSupport.h"

#include "dataset/BXRCalc.h"
#include "dataset/WtpDouble.h"
#include "dataset/WtpSingle.h"
#include "dialogs/EstimationDialogs.h"
#include "dialogs/RightCheckListBox.h"
#include "platform/qt/QtText.h"
#include "widgets/ConditionEdit.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QCheckBox>
#include <QRadioButton>
#include <QTimer>

void makeDataSet(CBXRCalc &calc, int type, const std::vector<std::string> &names)
{
    calc.NewDataSet();
    calc.SetWtpType(type);
    if (type == CBXRCalc::WtpSingle) {
        // The cast is unchecked and relies on SetWtpType above having made the matching answer
        // object.
        static_cast<CWtpSingle &>(*calc.GetWtp()).SetBids({1000, 2000, 3000, 4000});
        calc.RebuildWtpAnswerAttributes();
    } else if (type == CBXRCalc::WtpDouble) {
        // Three lists matched by position: the second holds double the first bid and the third
        // half of it, so 3000 goes with 6000 and 1500.
        static_cast<CWtpDouble &>(*calc.GetWtp())
            .SetBids({1000, 2000, 3000, 4000}, {2000, 4000, 6000, 8000}, {500, 1000, 1500, 2000});
        calc.RebuildWtpAnswerAttributes();
    }
    // Appends at the current end, after the answer attributes, so the rebuild above has to come
    // first. Names keep their order.
    for (const std::string &name : names)
        calc.InsertAttribute(calc.GetAttributeCount(), name, "", 2, 0);
}

std::vector<std::string> numberedNames(int count)
{
    std::vector<std::string> names;
    // Numbers start at 1: a count of 3 gives 変数1 to 変数3, and 0 gives an empty list.
    for (int i = 1; i <= count; ++i)
        names.push_back("変数" + std::to_string(i));
    return names;
}

InstalledDialogs::InstalledDialogs()
{
    // The service is filled before it is installed, and the one it replaces is kept for the
    // destructor to put back.
    RegisterEstimationDialogs(m_service);
    m_previous = installDialogService(&m_service);
}

InstalledDialogs::~InstalledDialogs()
{
    installDialogService(m_previous);
}

CDialogEx *activeDialog()
{
    // Null when no modal window is up, and also when the modal one is not a CDialogEx.
    return qobject_cast<CDialogEx *>(QApplication::activeModalWidget());
}

void onNextModal(std::function<void(CDialogEx &)> act)
{
    // A zero timer fires once an event loop runs, which is the loop of the modal dialog opened
    // next. `act` is copied into the lambda, as this function has returned by then.
    QTimer::singleShot(0, [act] {
        CDialogEx *dialog = activeDialog();
        ASSERT_NE(dialog, nullptr) << "no modal dialog came up";
        // Focus moves only happen in the active window.
        QApplication::setActiveWindow(dialog);
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        act(*dialog);
        // Without this a dialog that `act` left open would keep its loop running, and the call
        // that opened it would not return.
        if (dialog->isVisible())
            dialog->reject();
    });
}

namespace {

// Mouse events straight to the widget: the window's own double-click detection, which would
// merge two quick clicks at one place, is left out, so a click is a click and a double click
// is the sequence Qt delivers for one (press, release, press, double click, release).
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &point, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, QPointF(point), QPointF(widget->mapToGlobal(point)), Qt::LeftButton,
                      buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

void click(QWidget *widget, const QPoint &point, Qt::KeyboardModifiers modifiers)
{
    // `buttons` is the state after the event: the left button is down after a press and nothing is
    // down after the release.
    sendMouse(widget, QEvent::MouseButtonPress, point, Qt::LeftButton, modifiers);
    sendMouse(widget, QEvent::MouseButtonRelease, point, Qt::NoButton, modifiers);
}

void doubleClick(QWidget *widget, const QPoint &point)
{
    click(widget, point, Qt::NoModifier);
    sendMouse(widget, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::NoModifier);
    sendMouse(widget, QEvent::MouseButtonDblClick, point, Qt::LeftButton, Qt::NoModifier);
    sendMouse(widget, QEvent::MouseButtonRelease, point, Qt::NoButton, Qt::NoModifier);
}

QPoint entryText(QListWidget *list, int row)
{
    // The rectangle is in viewport coordinates, which is why the events go to viewport() and not
    // to the list itself.
    const QRect rect = list->visualItemRect(list->item(row));
    return QPoint(rect.left() + 4, rect.center().y());
}

} // namespace

void clickEntry(QListWidget *list, int row, Qt::KeyboardModifiers modifiers)
{
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(row >= 0 && row < list->count());
    click(list->viewport(), entryText(list, row), modifiers);
}

void doubleClickEntry(QListWidget *list, int row)
{
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(row >= 0 && row < list->count());
    doubleClick(list->viewport(), entryText(list, row));
}

void doubleClickCheck(CRightCheckListBox *list, int row)
{
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(row >= 0 && row < list->count());
    // The x comes from the check column and the y from the row's text, so the point is on the
    // square of that row.
    doubleClick(list->viewport(), QPoint(list->CheckColumnRect(row).center().x(),
                                         entryText(list, row).y()));
}

void selectEntries(QListWidget *list, const std::vector<int> &rows)
{
    // The plain first click drops any earlier selection and the Ctrl clicks add to it. An empty
    // `rows` clicks nothing and leaves the selection as it was.
    for (std::size_t i = 0; i < rows.size(); ++i)
        clickEntry(list, rows[i], i == 0 ? Qt::NoModifier : Qt::ControlModifier);
}

void selectRange(QListWidget *list, int first, int last)
{
    clickEntry(list, first);
    clickEntry(list, last, Qt::ShiftModifier);
}

void clickCheck(CRightCheckListBox *list, int row)
{
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(row >= 0 && row < list->count());
    click(list->viewport(), QPoint(list->CheckColumnRect(row).center().x(), entryText(list, row).y()),
          Qt::NoModifier);
}

void clickControl(CDialogEx &dialog, int id)
{
    // Null for an id that does not exist as well as for a control that is not a button; both fail
    // below.
    auto *button = qobject_cast<QAbstractButton *>(dialog.GetDlgItem(id));
    ASSERT_NE(button, nullptr) << "no button " << id;
    ASSERT_TRUE(button->isEnabled()) << "button " << id << " is disabled";
    // A check box or radio button reacts to its indicator and text, not its whole width.
    if (qobject_cast<QCheckBox *>(button) != nullptr || qobject_cast<QRadioButton *>(button) != nullptr)
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

void typeAndLeave(CConditionEdit *edit, const QString &text)
{
    ASSERT_NE(edit, nullptr);
    // The old text is deleted before typing, so an empty `text` leaves an empty box. Tab then
    // moves the focus away, for dialogs that check a value when its box is left.
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

std::set<int> disabledIds(const CDialogEx &dialog)
{
    std::set<int> ids;
    for (const int id : dialog.GetControlIds()) {
        if (!dialog.IsDlgItemEnabled(id))
            ids.insert(id);
    }
    return ids;
}

std::vector<std::string> listTexts(const CDialogEx &dialog, int id)
{
    std::vector<std::string> texts;
    for (int i = 0; i < dialog.ListGetCount(id); ++i)
        texts.push_back(dialog.ListGetText(id, i));
    return texts;
}

std::vector<long long> listData(const CDialogEx &dialog, int id)
{
    std::vector<long long> data;
    for (int i = 0; i < dialog.ListGetCount(id); ++i)
        data.push_back(dialog.ListGetItemData(id, i));
    return data;
}
