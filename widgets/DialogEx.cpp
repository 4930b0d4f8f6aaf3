/*
 * Runs a dialog in the Win32 manner on top of QDialog: controls are found by number, and their Qt
 * signals become (id, code) notifications. The first prepare() indexes the controls, connects
 * their signals and installs the event filter; from then on signals reach SendNotify, which runs
 * the bound handlers or the built-in action for OK, Cancel and help. OK passes through
 * ValidateEntries, OnOK, UpdateData and the OK handler before EndDialog, and any of these checks
 * can keep the dialog open. Escape and the window's close button lead to OnCancel without any
 * validation.
 */
#include "widgets/DialogEx.h"

#include "platform/core/HelpService.h"
#include "platform/core/MessageService.h"
#include "platform/qt/FocusGuard.h"
#include "platform/qt/QtDrawingContext.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowHelpers.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DataExchange.h"
#include "widgets/ListCtrl.h"
#include "widgets/SpinButtonCtrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtDebug>

// No controls exist yet at this point, so indexing and wiring wait for prepare().
CDialogEx::CDialogEx(unsigned templateId, QWidget *parent)
    : QDialog(parent)
    , m_templateId(templateId)
{
    FocusVeto::ensureInstalled();
    ApplyDialogFont(this);
}

void ApplyDialogFont(QWidget *dialog)
{
    installFontSubstitutions();
    dialog->setFont(QFont(toQString("ＭＳ Ｐゴシック"), 9));
}

CDialogEx::~CDialogEx()
{
    // Qt hides the dialog and its controls after this; their signals must no longer reach the
    // handlers of a class already gone.
    for (const QMetaObject::Connection &c : m_connections)
        disconnect(c);
    m_handlers.clear();
}

// The fields are loaded before the dialog appears. The result of OnInitDialog is not used, and the
// return value is the one given to EndDialog.
int CDialogEx::DoModal()
{
    OnInitDialog();
    return exec();
}

// A visible dialog is left alone and its fields are not reloaded. Once hidden it can be created
// again: OnInitDialog reloads the fields, while prepare() does nothing the second time, so no
// signal is connected twice.
bool CDialogEx::Create()
{
    if (isVisible())
        return false;
    OnInitDialog();
    show();
    return true;
}

void CDialogEx::EndDialog(int result)
{
    done(result);
}

// Signals are wired before the fields are shown, so filling an edit here can already run its
// EditChange handler. An override that calls this first finds its controls filled.
bool CDialogEx::OnInitDialog()
{
    prepare();
    UpdateData(false);
    return true;
}

void CDialogEx::DoDataExchange(CDataExchange &) {}

// The fields are already saved when the OK handler runs; if it refuses, the dialog stays open and
// the saved values are not put back.
void CDialogEx::OnOK()
{
    if (!UpdateData(true))
        return;
    if (m_okHandler && !m_okHandler())
        return;
    EndDialog(IDOK);
}

void CDialogEx::OnCancel()
{
    EndDialog(IDCANCEL);
}

// Calling prepare() here lets an owner exchange data before the dialog was ever shown.
bool CDialogEx::UpdateData(bool saveAndValidate)
{
    prepare();
    CDataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.failed();
}

// Pressing Enter clicks OK without moving the focus, so the focus-leave check of the current box
// would not run by itself; this runs it for each box in tab order, as a move to the OK button.
// Boxes that are disabled or hidden, such as those on another tab page, are left out. The first
// refusal stops the loop, with the focus back in that box.
bool CDialogEx::ValidateEntries()
{
    QWidget *ok = GetDlgItem(IDOK);
    std::vector<CConditionEdit *> boxes;
    // The focus chain is a ring that can also hold widgets outside this dialog, hence the stop at
    // `this` and the ancestor test. The boxes are collected first because CheckLeave can run owner
    // code, which might alter the chain.
    for (QWidget *w = nextInFocusChain(); w != nullptr && w != this; w = w->nextInFocusChain()) {
        auto *box = qobject_cast<CConditionEdit *>(w);
        if (box != nullptr && isAncestorOf(box) && box->isEnabled() && box->isVisible())
            boxes.push_back(box);
    }
    for (CConditionEdit *box : boxes) {
        if (!box->CheckLeave(ok))
            return false;
    }
    return true;
}

void CDialogEx::OnNotify(int id, Notify code, std::function<void()> handler)
{
    m_handlers.emplace(std::make_pair(id, static_cast<int>(code)), std::move(handler));
}

// A bound handler replaces the built-in action: with one on IDOK and Clicked, neither
// ValidateEntries nor OnOK runs unless the handler sees to it. The result tells whether a handler
// ran, so it is false even after the built-in OK or Cancel.
bool CDialogEx::SendNotify(int id, Notify code)
{
    const auto range = m_handlers.equal_range(std::make_pair(id, static_cast<int>(code)));
    if (range.first != range.second) {
        // A handler may rebind the table; run a copy.
        std::vector<std::function<void()>> handlers;
        for (auto it = range.first; it != range.second; ++it)
            handlers.push_back(it->second);
        for (const auto &h : handlers)
            h();
        return true;
    }
    if (code == Notify::Clicked) {
        if (id == IDOK)
            runOk();
        else if (id == IDCANCEL)
            runCancel();
        else if (id == 57670) {
            HelpRecord record;
            record.isWindow = true;
            record.controlId = 57670;
            RequestHelp(HelpButtonTopic(m_templateId), HELP_CONTEXT, record);
        }
    }
    return false;
}

void CDialogEx::runOk()
{
    if (ValidateEntries())
        OnOK();
}

void CDialogEx::runCancel()
{
    OnCancel();
}

// Needed after controls are added or removed, as the index does not notice by itself. Controls
// added after prepare() can then be found by id, but their signals are not wired.
void CDialogEx::RefreshControls()
{
    m_indexed = false;
    ensureIndexed();
}

// Keeps the order findChildren gives. DDX_Radio relies on it to collect a group, and prepare() to
// find the control before an up-down control.
void CDialogEx::ensureIndexed() const
{
    if (!m_indexed) {
        m_controls.clear();
        for (QWidget *w : findChildren<QWidget *>()) {
            if (!w->property("ctrlId").isValid())
                continue;
            // A grid's editor belongs to its grid, a child dialog's controls to that dialog.
            bool foreign = false;
            // The walk starts at the parent, so a grid or child dialog that has an id is itself
            // indexed, while an edit inside the grid's viewport is not.
            for (QWidget *p = w->parentWidget(); p != nullptr && p != this; p = p->parentWidget())
                foreign = foreign || qobject_cast<QAbstractItemView *>(p) != nullptr
                          || qobject_cast<CDialogEx *>(p) != nullptr;
            if (!foreign)
                m_controls.emplace_back(GetControlId(w), w);
        }
        m_indexed = true;
    }
}

// When several controls share an id, the first in index order is returned; the others cannot be
// reached by number.
QWidget *CDialogEx::GetDlgItem(int id) const
{
    ensureIndexed();
    for (const auto &[controlId, widget] : m_controls) {
        if (controlId == id)
            return widget;
    }
    return nullptr;
}

std::vector<int> CDialogEx::GetControlIds() const
{
    ensureIndexed();
    std::vector<int> ids;
    for (const auto &entry : m_controls)
        ids.push_back(entry.first);
    return ids;
}

// A missing control is only logged; the caller still gets null and has to test for it.
QWidget *CDialogEx::logged(int id, const char *verb) const
{
    QWidget *w = GetDlgItem(id);
    if (w == nullptr)
        qWarning("dialog %u: no control %d for %s", m_templateId, id, verb);
    return w;
}

void CDialogEx::prepare()
{
    if (m_prepared)
        return;
    // Set before the work starts, so a handler that calls UpdateData during the wiring does not
    // begin a second pass and connect everything twice.
    m_prepared = true;
    RefreshControls();
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        auto [id, control] = m_controls[i];
        wire(control, id);
        // The auto buddy of an up-down control is the control before it in the template.
        if (auto *spin = qobject_cast<CSpinButtonCtrl *>(control); spin != nullptr) {
            // A "buddyId" property wins over the position, even if it names a control the dialog
            // lacks, which gives no buddy. Without the property, a spin at index 4 gets the
            // control at index 3, and one at index 0 gets none.
            bool ok = false;
            const int buddyId = spin->property("buddyId").toInt(&ok);
            spin->SetBuddy(ok ? GetDlgItem(buddyId) : (i > 0 ? m_controls[i - 1].second : nullptr));
        }
    }
    // What's-this clicks can land on any widget, statics without an id included.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

// The order of the tests matters: CConditionEdit is also a QLineEdit and has to be caught first,
// because its focus notifications come from its own signals, after its text was accepted. Other
// edits get theirs from eventFilter. Each connection is stored so that the destructor can cut it.
void CDialogEx::wire(QWidget *w, int id)
{
    auto notify = [this, id](Notify code) { SendNotify(id, code); };
    if (auto *box = qobject_cast<CConditionEdit *>(w)) {
        m_connections.push_back(
            connect(box, &QLineEdit::textChanged, this, [notify] { notify(Notify::EditChange); }));
        m_connections.push_back(connect(box, &CConditionEdit::focusLeft, this,
                                        [notify] { notify(Notify::EditKillFocus); }));
        m_connections.push_back(connect(box, &CConditionEdit::focusEntered, this,
                                        [notify] { notify(Notify::EditSetFocus); }));
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        m_connections.push_back(
            connect(edit, &QLineEdit::textChanged, this, [notify] { notify(Notify::EditChange); }));
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        m_connections.push_back(connect(plain, &QPlainTextEdit::textChanged, this,
                                        [notify] { notify(Notify::EditChange); }));
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        m_connections.push_back(connect(button, &QAbstractButton::clicked, this,
                                        [notify] { notify(Notify::Clicked); }));
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // Qt emits activated and textEdited only for user actions, so no m_programChange test is
        // needed here, unlike for the list and the tabs below.
        m_connections.push_back(
            connect(combo, &QComboBox::activated, this, [notify] { notify(Notify::SelChange); }));
        if (combo->lineEdit() != nullptr)
            m_connections.push_back(connect(combo->lineEdit(), &QLineEdit::textEdited, this,
                                            [notify] { notify(Notify::EditChange); }));
    } else if (auto *list = qobject_cast<QListWidget *>(w)) {
        m_connections.push_back(
            connect(list, &QListWidget::itemSelectionChanged, this, [this, notify] {
                // Qt also signals selections made by code; those made while m_programChange is
                // non-zero are not passed on.
                if (m_programChange == 0)
                    notify(Notify::SelChange);
            }));
        m_connections.push_back(connect(list, &QListWidget::itemDoubleClicked, this,
                                        [this, list, notify](QListWidgetItem *item) {
                                            // Handlers take no arguments, so the row is stored
                                            // before the call. The next row notification
                                            // overwrites it, so a handler should read it at once.
                                            m_notifyRow = list->row(item);
                                            notify(Notify::DoubleClicked);
                                        }));
    } else if (auto *view = qobject_cast<CListCtrl *>(w)) {
        m_connections.push_back(
            connect(view, &CListCtrl::listItemChanged, this, [this, notify](int row) {
                m_notifyRow = row;
                notify(Notify::ItemChanged);
            }));
        m_connections.push_back(
            connect(view, &CListCtrl::clicked, this, [this, notify](int row, int) {
                m_notifyRow = row;
                notify(Notify::Clicked);
            }));
        m_connections.push_back(
            connect(view, &CListCtrl::doubleClicked, this, [this, notify](int row, int) {
                m_notifyRow = row;
                notify(Notify::DoubleClicked);
            }));
    } else if (auto *spin = qobject_cast<CSpinButtonCtrl *>(w)) {
        m_connections.push_back(
            connect(spin, &CSpinButtonCtrl::thumbPosition, this, [this, notify](int position) {
                m_notifyPosition = position;
                notify(Notify::ThumbPosition);
            }));
        m_connections.push_back(connect(spin, &CSpinButtonCtrl::deltaPos, this,
                                        [this, notify](int position, int delta) {
                                            m_notifyPosition = position;
                                            // Only DeltaPos sets the delta; during ThumbPosition
                                            // it still holds an older value.
                                            m_notifyDelta = delta;
                                            notify(Notify::DeltaPos);
                                        }));
    } else {
        QTabBar *bar = qobject_cast<QTabBar *>(w);
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            bar = tabs->tabBar();
        if (bar != nullptr) {
            m_connections.push_back(connect(bar, &QTabBar::currentChanged, this, [this, notify] {
                if (m_programChange == 0)
                    notify(Notify::SelChange);
            }));
            m_connections.push_back(
                connect(bar, &QTabBar::tabBarClicked, this, [bar, notify](int index) {
                    // The click signal comes before the tab changes, so a SelChanging handler
                    // still sees the old tab as current. The index is -1 for a click beside the
                    // tabs, and a click on the current tab changes nothing.
                    if (index >= 0 && index != bar->currentIndex())
                        notify(Notify::SelChanging);
                }));
        }
    }
}

// A what's-this event is consumed here; focus events are only observed and passed on. The filter
// runs before the edit itself handles the event.
bool CDialogEx::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WhatsThis && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        // A static without an id is no control, whatever surrounds it.
        QWidget *control = w->property("ctrlId").isValid() || qobject_cast<QLabel *>(w) == nullptr
                               ? ControlOf(w)
                               : nullptr;
        OnHelpInfo(control);
        return true;
    }
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        && watched->isWidgetType() && qobject_cast<CConditionEdit *>(watched) == nullptr
        && (qobject_cast<QLineEdit *>(watched) != nullptr
            || qobject_cast<QPlainTextEdit *>(watched) != nullptr)) {
        const int id = GetControlId(static_cast<QWidget *>(watched));
        // Leaves out edits without an id of their own and those that are not in the index, such as
        // an editor inside a grid.
        if (id != -1 && GetDlgItem(id) == watched)
            SendNotify(id, event->type() == QEvent::FocusIn ? Notify::EditSetFocus
                                                            : Notify::EditKillFocus);
    }
    return QDialog::eventFilter(watched, event);
}

void CDialogEx::OnHelpInfo(QWidget *control, Qt::KeyboardModifiers modifiers)
{
    const int id = control != nullptr ? GetControlId(control) : -1;
    const unsigned context = HelpContextId(m_templateId, id);
    if (context == NoHelpContext)
        return;
    HelpRecord record;
    // Without Shift, Ctrl or Alt the record carries the control's id and its lower left corner on
    // the screen: a control 20 pixels high at (100, 200) gives left 100 and bottom 220. With one
    // of these keys the record goes out as constructed.
    if (!(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        record.isWindow = true;
        record.controlId = id;
        const QPoint place = control->mapToGlobal(QPoint(0, control->height()));
        record.left = place.x();
        record.bottom = place.y();
    }
    RequestHelp(context, HELP_CONTEXTPOPUP, record);
}

// Tries the focused push button, then the visible default button, then the control with id IDOK,
// and stops at the first one found. If that one is disabled, Enter does nothing rather than
// falling through to the next.
void CDialogEx::onEnter()
{
    // A focused push button is the default one for the moment, as in Win32.
    if (auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
        focused != nullptr && isAncestorOf(focused)) {
        if (focused->isEnabled())
            focused->click();
        return;
    }
    for (QPushButton *b : findChildren<QPushButton *>()) {
        if (b->isDefault() && b->isVisible()) {
            if (b->isEnabled())
                b->click();
            return;
        }
    }
    if (QWidget *ok = GetDlgItem(IDOK); ok != nullptr) {
        if (ok->isEnabled() && ok->isVisible()) {
            // A click goes through SendNotify and so reaches a handler bound to OK; the direct
            // calls of runOk pass such handlers by.
            if (auto *button = qobject_cast<QAbstractButton *>(ok))
                button->click();
            else
                runOk();
        }
        return;
    }
    runOk();
}

void CDialogEx::keyPressEvent(QKeyEvent *event)
{
    // Enter on the numeric keypad arrives with the keypad modifier, which must not count as a
    // modifier here.
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mods == Qt::NoModifier) {
            event->accept();
            onEnter();
            return;
        }
        break;
    case Qt::Key_Escape:
        if (mods == Qt::NoModifier) {
            event->accept();
            // Handled here because QDialog would answer Escape with its own reject(), bypassing
            // OnCancel.
            runCancel();
            return;
        }
        break;
    case Qt::Key_F1:
        event->accept();
        OnHelpInfo(ControlOf(QApplication::focusWidget()), event->modifiers());
        return;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

// The event is refused so that Qt does not close the window itself; the dialog goes away only if
// OnCancel ends it, and an override may keep it open.
void CDialogEx::closeEvent(QCloseEvent *event)
{
    event->ignore();
    runCancel();
}
