/*
 * Gives the switching logic in m_core a real window: the core decides on screens, sizes and
 * closing and acts through the host methods here, while close and resize events are passed on to
 * it. A command tries the active screen, the document, the core and the application in that order.
 * Posted commands run later from the event loop and not inside the caller. The document, the views
 * and the application commands are plain pointers set after construction, and the view table may
 * have empty slots.
 */
#include "app/MainFrame.h"

#include "app/FundamentalDataView1.h"
#include "common/BXRApp.h"
#include "dataset/BXRDoc.h"
#include "output/qt/OutputView.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowHelpers.h"
#include "res/CommandIds.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QStatusBar>
#include <QUrl>
#include <QWindow>

namespace {

// The decorations the frame offers; the maximise button only on resizable screens.
constexpr Qt::WindowFlags FrameHints = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                       | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                       | Qt::WindowCloseButtonHint;

} // namespace

CMainFrame::CMainFrame(QWidget *parent)
    : QMainWindow(parent, FrameHints)
    , m_core(*this)
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(toQString("無題 - Bexoran"));
    m_container = new QWidget(this);
    m_container->setObjectName(QStringLiteral("viewContainer"));
    setCentralWidget(m_container);
    // Showing or hiding a bar resizes the container without resizing the frame, so the container
    // is watched itself.
    m_container->installEventFilter(this);

    m_statusPane = new QLabel(this);
    m_statusPane->setObjectName(QStringLiteral("statusPane"));
    statusBar()->setObjectName(QStringLiteral("id59393"));
    statusBar()->addWidget(m_statusPane, 1);

    // The menus come before the bars: both take their actions from makeAction, and the menu call
    // is the one that brings the text.
    buildCommands();
    buildMenus();
    buildToolbars();
    installMainFrameViews(&m_core);
    if (CBXRApp *app = CBXRApp::current())
        app->setStatusSink(this);

    // Menus update as they open, but tool-bar buttons and keys have no such moment, so the actions
    // are refreshed four times a second.
    m_idle.setInterval(250);
    connect(&m_idle, &QTimer::timeout, this, &CMainFrame::UpdateActions);
    m_idle.start();
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    // The sink is cleared only if it is still this frame, so one set later stays in place.
    if (CBXRApp *app = CBXRApp::current(); app && app->statusSink() == this)
        app->setStatusSink(nullptr);
    installMainFrameViews(nullptr);
}

void CMainFrame::setDocument(CBXRDoc *document)
{
    m_document = document;
    if (document)
        OnTitleChanged(document->GetTitle());
}

// A view put under the container is deleted with it, as a Qt child.
void CMainFrame::setViews(const std::array<FrameView *, 10> &views, COutputView *outputView)
{
    m_views = views;
    m_outputView = outputView;
    for (FrameView *view : m_views) {
        if (view && view->widget()->parentWidget() != m_container)
            view->widget()->setParent(m_container);
    }
    layoutViews();
}

// Without a current screen (-1) the route has three targets; with one it has four, the screen
// first, so that it can answer a command before the frame does. The cast is needed because
// CommandStateOf is const while the targets are not.
std::vector<CommandTarget *> CMainFrame::route() const
{
    std::vector<CommandTarget *> targets;
    const int current = m_core.GetCurrentViewIndex();
    if (current >= 0 && m_views[static_cast<std::size_t>(current)] != nullptr)
        targets.push_back(&m_views[static_cast<std::size_t>(current)]->commands());
    targets.push_back(m_document);
    targets.push_back(const_cast<MainFrameCore *>(&m_core));
    targets.push_back(m_appCommands);
    return targets;
}

// The state is asked anew, as the look of an action can be a timer interval old when it is
// clicked.
bool CMainFrame::RunCommand(int id)
{
    const std::vector<CommandTarget *> targets = route();
    if (!routeUpdate(targets, id).enabled)
        return false;
    return routeCommand(targets, id);
}

CommandState CMainFrame::CommandStateOf(int id) const
{
    return routeUpdate(route(), id);
}

// --- The window as the size modes see it ------------------------------------------------

WindowRect CMainFrame::windowRect() const
{
    return WindowRect{x(), y(), width(), height()};
}

void CMainFrame::viewClientSize(int &width, int &height) const
{
    // The layout may not have run on a window that was never shown.
    if (layout())
        layout()->activate();
    width = m_container->width();
    height = m_container->height();
}

void CMainFrame::moveWindow(const WindowRect &rect)
{
    move(rect.left, rect.top);
    resize(rect.width, rect.height);
}

void CMainFrame::setMaximized(bool maximized)
{
    if (maximized == isMaximized())
        return;
    // showMaximized would make a hidden window visible, so the state is just noted and takes
    // effect when the frame is shown.
    if (!isVisible()) {
        setWindowState(maximized ? (windowState() | Qt::WindowMaximized)
                                 : (windowState() & ~Qt::WindowMaximized));
        return;
    }
    if (maximized)
        showMaximized();
    else
        showNormal();
}

// A maximum of 0 or less means no limit: with maxWidth 0 the width may grow to QWIDGETSIZE_MAX.
void CMainFrame::setSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight,
                               bool maximizable)
{
    setMinimumSize(minWidth, minHeight);
    setMaximumSize(maxWidth > 0 ? maxWidth : QWIDGETSIZE_MAX,
                   maxHeight > 0 ? maxHeight : QWIDGETSIZE_MAX);
    // On a shown window QWidget::setWindowFlag would recreate it; its QWindow takes the hint.
    if (QWindow *window = windowHandle(); window != nullptr && isVisible())
        window->setFlag(Qt::WindowMaximizeButtonHint, maximizable);
    else
        setWindowFlag(Qt::WindowMaximizeButtonHint, maximizable);
}

bool CMainFrame::isOnSomeScreen(const WindowRect &rect) const
{
    const QRect r(rect.left, rect.top, rect.width, rect.height);
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(r))
            return true;
    }
    return false;
}

// --- Screens ------------------------------------------------------------------------------

void CMainFrame::SendViewHint(int hint, int viewIndex)
{
    // Without a document the screens get a null calc. The hint goes to every view in the table,
    // not just the active one.
    CBXRCalc *calc = m_document ? &m_document->GetCalc() : nullptr;
    for (FrameView *view : m_views) {
        if (view)
            view->OnUpdate(hint, calc, viewIndex);
    }
}

void CMainFrame::UpdateAllViews(int hint)
{
    SendViewHint(hint, m_core.GetCurrentViewIndex());
}

// The screens share one rectangle, so the stacking order decides which visible one is seen. index
// has to be 0 to 9, the slots of the table; an empty slot raises nothing.
void CMainFrame::ActivateView(int index)
{
    layoutViews();
    if (FrameView *view = m_views[static_cast<std::size_t>(index)]) {
        view->widget()->raise();
        view->widget()->update();
    }
}

void CMainFrame::layoutViews()
{
    for (FrameView *view : m_views) {
        if (view)
            view->widget()->setGeometry(m_container->rect());
    }
}

// isAncestorOf is false for the widget itself, hence the separate test, and it stops at window
// borders, so a dialog opened by a screen belongs to no view.
FrameView *CMainFrame::viewOf(const QWidget *widget) const
{
    for (FrameView *view : m_views) {
        if (view && widget && (widget == view->widget() || view->widget()->isAncestorOf(widget)))
            return view;
    }
    return nullptr;
}

void CMainFrame::ShowFrame(bool shown)
{
    setVisible(shown);
    if (shown) {
        raise();
        activateWindow();
    }
}

void CMainFrame::GetBaseFormSize(int &width, int &height) const
{
    CFundamentalDataView1::GetFormSize(width, height);
}

bool CMainFrame::OutputSaveModified()
{
    return m_outputView == nullptr || m_outputView->core().SaveModified();
}

int CMainFrame::GetWtpType() const
{
    return m_document ? m_document->GetCalc().GetWtpType() : -1;
}

void CMainFrame::AcceptViewLeave(QWidget *control)
{
    // Nothing is validated while closing; otherwise only a box that refuses the focus refuses.
    const CBXRApp *app = CBXRApp::current();
    if (control == nullptr || (app && app->isClosing()) || CanTakeFocus(control))
        m_core.AcceptViewLeave();
}

// The current screen is looked up when the command runs, not when it is posted, so a switch in
// between sends it to the new screen.
void CMainFrame::PostViewCommand(int id)
{
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            if (id == IdFilePrint || id == IdcDataExportHook || id == IdcDataMergeHook) {
                // Past the screen that posted it: it cannot come back to the screen.
                routeCommand({m_document, &m_core, m_appCommands}, id);
                return;
            }
            const int current = m_core.GetCurrentViewIndex();
            if (current >= 0 && m_views[static_cast<std::size_t>(current)])
                m_views[static_cast<std::size_t>(current)]->commands().onCommand(id);
        },
        Qt::QueuedConnection);
}

// --- Document -----------------------------------------------------------------------------

void CMainFrame::OnTitleChanged(const std::string &title)
{
    setWindowTitle(toQString(title + " - Bexoran"));
}

// Unlike RunCommand this asks no update first, so the command goes along the route whatever its
// item shows.
void CMainFrame::PostCommand(int id)
{
    QMetaObject::invokeMethod(
        this, [this, id] { routeCommand(route(), id); }, Qt::QueuedConnection);
}

bool CMainFrame::OpenUrl(const std::string &url)
{
    return QDesktopServices::openUrl(QUrl(toQString(url)));
}

void CMainFrame::showStatusText(const std::string &text)
{
    m_statusPane->setText(toQString(text));
    // Painted at once, as a long operation may not return to the event loop until it is over.
    m_statusPane->repaint();
}

// --- Window events ------------------------------------------------------------------------

void CMainFrame::closeEvent(QCloseEvent *event)
{
    // The help cursor is an application-wide override and would otherwise stay during the
    // questions asked on closing.
    leaveHelpMode();
    if (!m_core.OnClose(
            [this] { return m_document == nullptr || m_document->QuerySaveDataSet(); })) {
        event->ignore();
        return;
    }
    m_idle.stop();
    event->accept();
    emit frameClosed();
}

void CMainFrame::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_core.OnSize();
}

// showNormal is queued so that Qt finishes the running state change first. With no current screen
// (-1) a maximise is left alone.
void CMainFrame::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A fixed screen is never maximised: a maximise the window manager let through is undone.
    if (event->type() == QEvent::WindowStateChange && QMainWindow::isMaximized()
        && m_core.IsFixedSizeView() && m_core.GetCurrentViewIndex() >= 0)
        QMetaObject::invokeMethod(
            this, [this] { showNormal(); }, Qt::QueuedConnection);
}
