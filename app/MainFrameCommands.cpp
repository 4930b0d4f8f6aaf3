// The main frame's actions: menu 128, the two tool bars, the keys, the frame's own commands
// (bars, edit), their updates, and the help keys and help mode.
#include "app/MainFrame.h"

#include "app/core/HelpRouting.h"
#include "common/BXRApp.h"
#include "common/PathText.h"
#include "platform/core/HelpService.h"
#include "platform/qt/FocusGuard.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowHelpers.h"
#include "res/CommandIds.h"
#include "res/FrameResources.h"
#include "widgets/DialogEx.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

// Outside any namespace, as Qt asks.
static void initToolbarPictures()
{
    // Qt needs this call for a resource linked from a static library; without it the icon paths
    // under :/toolbar would then find nothing.
    Q_INIT_RESOURCE(toolbar);
}

namespace {

// Keeps an action's own menu text, so updateAction can put it back after a command state has shown
// another.
constexpr const char *MenuTextProperty = "menuText";
// Set on actions and on tool-bar button widgets alike, which lets the help mode find the command
// under the mouse.
constexpr const char *CommandIdProperty = "commandId";

// Gives null for no widget and for a combo box that cannot be edited, which has no line edit.
QLineEdit *lineEditOf(QWidget *w)
{
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->lineEdit();
    return nullptr;
}

} // namespace

// An id has one action, shared by menu, bar and key, so enabling or checking it once shows
// everywhere. The first call fixes the text: a later text for the same id is ignored.
QAction *CMainFrame::makeAction(int id, const char *text)
{
    const auto it = m_actions.find(id);
    if (it != m_actions.end())
        return it->second;
    auto *action = new QAction(this);
    action->setProperty(CommandIdProperty, id);
    action->setObjectName(QStringLiteral("command%1").arg(id));
    if (text) {
        action->setText(toQString(text));
        action->setProperty(MenuTextProperty, action->text());
    }
    // The part before the first line break becomes the status tip and the next part the tool tip;
    // without a break the second part is empty.
    if (const char *prompt = CommandPrompt(id)) {
        const QString both = toQString(prompt);
        action->setStatusTip(both.section(QLatin1Char('\n'), 0, 0));
        action->setToolTip(both.section(QLatin1Char('\n'), 1, 1));
    }
    // A click flips the mark by itself; updateAction then sets it to what the command state says,
    // and does so for checkable actions alone.
    if (id == IdViewNavigationBar || id == IdViewToolbar || id == IdViewStatusBar
        || id == IdmShowGraph)
        action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    // Added to the frame as well, since a shortcut works only for an action that belongs to a
    // widget.
    addAction(action);
    m_actions[id] = action;
    return action;
}

QAction *CMainFrame::action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

// The bars do not exist yet when this runs. The handlers read the members when they are called, so
// they must not be changed to capture the bar pointers.
void CMainFrame::buildCommands()
{
    m_core.add(
        IdViewNavigationBar, [this] { m_navigationBar->setVisible(!m_navigationBar->isVisible()); },
        [this](CommandState &s) { s.checked = m_navigationBar->isVisible(); });
    m_core.add(
        IdViewToolbar, [this] { m_standardBar->setVisible(!m_standardBar->isVisible()); },
        [this](CommandState &s) { s.checked = m_standardBar->isVisible(); });
    m_core.add(
        IdViewStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisible()); },
        [this](CommandState &s) { s.checked = statusBar()->isVisible(); });
    for (int id : {IdEditCopy, IdEditCut, IdEditPaste, IdEditUndo})
        m_core.add(
            id, [this, id] { editCommand(id); },
            [this, id](CommandState &s) { editUpdate(id, s); });
    m_core.add(IdcMoveToolbar, [] {});
}

namespace {

// Copy, cut, paste or undo on an edit of any of Qt's kinds (they share the four slots).
template <class Edit> bool runEdit(Edit *edit, int id)
{
    switch (id) {
    case IdEditCopy:
        edit->copy();
        return true;
    case IdEditCut:
        edit->cut();
        return true;
    case IdEditPaste:
        edit->paste();
        return true;
    case IdEditUndo:
        edit->undo();
        return true;
    default:
        return false;
    }
}

} // namespace

bool CMainFrame::editCommand(int id)
{
    QWidget *focus = QApplication::focusWidget();
    if (QLineEdit *edit = lineEditOf(focus))
        return runEdit(edit, id);
    if (auto *text = qobject_cast<QTextEdit *>(focus))
        return runEdit(text, id);
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        return runEdit(plain, id);
    return false;
}

// Without a focused edit, selection and undo stay false, which turns copy, cut and undo off. Paste
// needs no selection and looks for text on the clipboard.
bool CMainFrame::editUpdate(int id, CommandState &state) const
{
    QWidget *focus = QApplication::focusWidget();
    bool selection = false;
    bool undo = false;
    if (QLineEdit *edit = lineEditOf(focus)) {
        selection = edit->hasSelectedText();
        undo = edit->isUndoAvailable();
    } else if (auto *text = qobject_cast<QTextEdit *>(focus)) {
        selection = text->textCursor().hasSelection();
        undo = text->document()->isUndoAvailable();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
        selection = plain->textCursor().hasSelection();
        undo = plain->document()->isUndoAvailable();
    }
    switch (id) {
    case IdEditCopy:
    case IdEditCut:
        state.enabled = focus != nullptr && selection;
        break;
    case IdEditPaste: {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        state.enabled = focus != nullptr && data != nullptr && data->hasText();
        break;
    }
    case IdEditUndo:
        state.enabled = focus != nullptr && undo;
        break;
    default:
        return false;
    }
    return true;
}

// The menu table is flat: Popup opens a level and End closes it, with index shared by reference.
// For Popup, Item, Separator, Item, End, Popup the loop reads entry 0, fillMenu starts at 1 and
// returns past End at 5, where the next menu begins.
void CMainFrame::buildMenus()
{
    const std::vector<MenuEntry> &menu = MainMenu();
    std::size_t index = 0;
    while (index < menu.size()) {
        const MenuEntry &e = menu[index++];
        if (e.kind != MenuEntry::Popup)
            continue;
        QMenu *popup = menuBar()->addMenu(toQString(e.text));
        if (!m_fileMenu)
            m_fileMenu = popup;
        fillMenu(popup, index);
    }
    for (const Accelerator &key : Accelerators()) {
        QAction *a = makeAction(key.id, nullptr);
        // setShortcuts replaces the list, so the keys already there are read first and a second
        // key for the same command joins them.
        QList<QKeySequence> keys = a->shortcuts();
        keys << QKeySequence(QString::fromLatin1(key.key));
        a->setShortcuts(keys);
    }
}

void CMainFrame::fillMenu(QMenu *menu, std::size_t &index)
{
    const std::vector<MenuEntry> &entries = MainMenu();
    // The recent files come first, since they add actions that the loop then updates. Separators
    // and submenus carry no command id and are passed over.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        if (menu == m_fileMenu)
            fillRecentFiles();
        for (QAction *a : menu->actions()) {
            if (!a->menu() && !a->isSeparator())
                updateAction(a);
        }
    });
    while (index < entries.size()) {
        const MenuEntry &e = entries[index++];
        switch (e.kind) {
        case MenuEntry::End:
            return;
        case MenuEntry::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Popup:
            fillMenu(menu->addMenu(toQString(e.text)), index);
            break;
        case MenuEntry::Item:
            if (e.id == IdFileMruFirst) {
                // Stands for the recent files, which fillRecentFiles puts in its place.
                m_recentAnchor = menu->addAction(toQString(e.text));
                m_recentAnchor->setEnabled(false);
                break;
            }
            menu->addAction(makeAction(e.id, e.text));
            break;
        }
    }
}

void CMainFrame::fillRecentFiles()
{
    for (QAction *a : m_recentActions) {
        m_fileMenu->removeAction(a);
        // The table entry has to go before the action is deleted: UpdateActions would touch the
        // dead pointer, and makeAction would hand it out again for the same id.
        m_actions.erase(a->property(CommandIdProperty).toInt());
        delete a;
    }
    m_recentActions.clear();
    const CBXRApp *app = CBXRApp::current();
    const std::vector<std::string> none;
    const std::vector<std::string> &paths = app ? app->recentFiles().paths() : none;
    m_recentAnchor->setVisible(paths.empty());
    // A third path R&D.dat gets the id IdFileMruFirst + 2 and the text &3 R&&D.dat, so 3 is its
    // key in the open menu. Inserting before the anchor keeps the order of the list.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const int id = IdFileMruFirst + static_cast<int>(i);
        std::string shown;
        for (char c : paths[i]) {
            // A '&' in a name is shown, not taken for a mnemonic ('&' is never a trail byte).
            if (c == '&')
                shown += '&';
            shown += c;
        }
        const std::string text = "&" + std::to_string(i + 1) + " " + shown;
        QAction *a = makeAction(id, text.c_str());
        m_fileMenu->insertAction(m_recentAnchor, a);
        m_recentActions.push_back(a);
    }
}

void CMainFrame::buildToolbars()
{
    initToolbarPictures();
    for (const Toolbar &bar : Toolbars()) {
        const bool standard = bar.resourceId == IdrMainFrame;
        QToolBar *toolbar = addToolBar(toQString(standard ? "標準" : "画面移動"));
        toolbar->setObjectName(standard ? QStringLiteral("standardBar")
                                        : QStringLiteral("navigationBar"));
        toolbar->setProperty("ctrlId", IdwToolbar);
        toolbar->setIconSize(standard ? QSize(16, 15) : QSize(40, 15));
        for (const ToolbarButton &button : bar.buttons) {
            if (button.id == 0) {
                toolbar->addSeparator();
                continue;
            }
            QAction *a = makeAction(button.id, nullptr);
            a->setIcon(
                QIcon(QStringLiteral(":/toolbar/%1.png").arg(QLatin1String(button.picture))));
            toolbar->addAction(a);
            // helpContextAtGlobal reads the id from the button widget, as the mouse hits the
            // widget and not the action.
            if (QWidget *w = toolbar->widgetForAction(a))
                w->setProperty(CommandIdProperty, button.id);
        }
        // A moved bar tells its owner, which does nothing with it.
        connect(toolbar, &QToolBar::topLevelChanged, this, [this] { PostCommand(IdcMoveToolbar); });
        (standard ? m_standardBar : m_navigationBar) = toolbar;
    }
}

void CMainFrame::updateAction(QAction *action)
{
    const int id = action->property(CommandIdProperty).toInt();
    const CommandState state = CommandStateOf(id);
    action->setEnabled(state.enabled);
    // setChecked raises toggled and not triggered, so an update never runs the command.
    if (action->isCheckable())
        action->setChecked(state.checked);
    const QString own = action->property(MenuTextProperty).toString();
    // A text from the state wins; once the state has none, the action's own text returns. An
    // action made for a bar or key alone has no own text and then keeps what it has.
    const QString text = state.text.empty() ? own : toQString(state.text);
    if (!text.isEmpty() && action->text() != text)
        action->setText(text);
}

void CMainFrame::UpdateActions()
{
    for (const auto &entry : m_actions)
        updateAction(entry.second);
}

// --- Help keys and help mode ----------------------------------------------------------------

unsigned CMainFrame::helpContextForFocus(HelpRecord &record) const
{
    // Focus outside the screens, or nowhere, gives the main window's context and leaves the record
    // untouched.
    QWidget *focus = QApplication::focusWidget();
    FrameView *view = viewOf(focus);
    if (view == nullptr)
        return MainWindowHelpContext;
    QWidget *control = ControlOf(focus);
    if (control == view->widget())
        control = nullptr;
    const unsigned context = view->helpContextFor(control);
    if (control != nullptr) {
        record.isWindow = true;
        record.controlId = GetControlId(control);
        // The lower left corner of the control in screen coordinates, which gives a place beneath
        // it.
        const QPoint place = control->mapToGlobal(QPoint(0, control->height()));
        record.left = place.x();
        record.bottom = place.y();
    }
    return context;
}

unsigned CMainFrame::helpContextAtGlobal(const QPoint &global, HelpRecord &record) const
{
    QWidget *hit = QApplication::widgetAt(global);
    if (hit == nullptr || hit->window() != this)
        return MainWindowHelpContext;
    // A tool-bar button: its command.
    for (QWidget *w = hit; w != nullptr && w != this; w = w->parentWidget()) {
        // The id may sit on a parent of the widget hit, hence the walk up to the frame.
        const QVariant command = w->property(CommandIdProperty);
        if (command.isValid()) {
            record.isWindow = true;
            record.controlId = command.toInt();
            const QPoint place = w->mapToGlobal(QPoint(0, w->height()));
            record.left = place.x();
            record.bottom = place.y();
            // Commands are offset by 0x10000: the command 57669 (0xE145) gives 0x1E145.
            return 0x10000u + static_cast<unsigned>(command.toInt());
        }
    }
    FrameView *view = viewOf(hit);
    if (view == nullptr)
        return MainWindowHelpContext;
    // The view is asked by position in its own coordinates, while the record names the control
    // hit, or the view itself when there is none.
    const unsigned context = view->helpContextAt(view->widget()->mapFromGlobal(global));
    QWidget *control = ControlOf(hit);
    if (control == nullptr)
        control = view->widget();
    record.isWindow = true;
    record.controlId = GetControlId(control);
    const QPoint place = control->mapToGlobal(QPoint(0, control->height()));
    record.left = place.x();
    record.bottom = place.y();
    return context;
}

void CMainFrame::enterHelpMode()
{
    // Override cursors stack, so a second entry without this test would need a second restore.
    if (m_helpMode)
        return;
    m_helpMode = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void CMainFrame::leaveHelpMode()
{
    if (!m_helpMode)
        return;
    m_helpMode = false;
    QApplication::restoreOverrideCursor();
}

// True swallows the key and false lets it go on to its widget, so Escape is taken during the help
// mode alone.
bool CMainFrame::handleHelpKey(QKeyEvent *event)
{
    if (m_helpMode && event->key() == Qt::Key_Escape) {
        leaveHelpMode();
        return true;
    }
    if (event->key() != Qt::Key_F1 || event->isAutoRepeat())
        return false;
    QWidget *focus = QApplication::focusWidget();
    QWidget *window = focus ? focus->window() : QApplication::activeWindow();
    // Dialogs answer F1 themselves; other windows have no help.
    if (window != this || QApplication::activeModalWidget() != nullptr)
        return false;
    // The keypad flag tells where the key sits and would otherwise count as a modifier.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ShiftModifier)
        return false; // the help mode's key
    HelpRecord record;
    const unsigned context = helpContextForFocus(record);
    // With a modifier the request carries no control.
    if (mods != Qt::NoModifier)
        record = HelpRecord();
    RequestHelp(context, HELP_CONTEXT, record);
    return true;
}

bool CMainFrame::handleHelpModeClick(QMouseEvent *event)
{
    // Ending the mode first makes it last for one click and takes the help cursor away before help
    // is requested.
    leaveHelpMode();
    HelpRecord record;
    unsigned context = MainWindowHelpContext;
    QWidget *hit = QApplication::widgetAt(event->globalPosition().toPoint());
    // An open menu is a window of its own, for which helpContextAtGlobal would answer with the
    // main window, so it is tested first. A click beside the items keeps the main window's
    // context.
    if (auto *menu = qobject_cast<QMenu *>(hit)) {
        // A menu item's command, without a window to place a pop-up at.
        if (QAction *a = menu->actionAt(menu->mapFromGlobal(event->globalPosition().toPoint())))
            context = 0x10000u + a->property(CommandIdProperty).toUInt();
        menu->close();
    } else {
        context = helpContextAtGlobal(event->globalPosition().toPoint(), record);
    }
    RequestHelp(context, HELP_CONTEXT, record);
    // The press is swallowed, so the click asks for help on a control without operating it.
    return true;
}

// Installed on the application as well as the container, so it sees the events of other windows
// too; handleHelpKey checks the window for that reason. The container's resize is used and still
// passed on.
bool CMainFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_container && event->type() == QEvent::Resize) {
        layoutViews();
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleHelpKey(static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
        if (m_helpMode)
            return handleHelpModeClick(static_cast<QMouseEvent *>(event));
        return false;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return false;
    default:
        return false;
    }
}
