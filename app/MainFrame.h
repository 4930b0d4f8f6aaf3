#pragma once

#include "app/FrameView.h"
#include "app/core/MainFrameCore.h"
#include "dataset/DocumentFrame.h"
#include "platform/core/HelpService.h"
#include "platform/core/StatusSink.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <map>
#include <vector>

class CBXRDoc;
class COutputView;
class QAction;
class QLabel;
class QMenu;
class QToolBar;

// The main window: the menu 128, the standard and navigation tool bars, the status bar (its
// first pane shows the program's status texts) and the ten screens, of which the active one
// fills the client area. MainFrameCore holds the switching, size modes and close order; this
// window shows them, keeps one QAction per command id and routes every command along active
// screen, document, frame and application, the first update rule deciding how an item shows
// (without one an item is enabled exactly when a target on the route handles it). A disabled
// command does nothing, also from its key. It answers F1 and the help mode (57669) with the
// focused or clicked control's help context. The caption is "<document title> - Bexoran".
class CMainFrame : public QMainWindow,
                   public MainFrameHost,
                   public DocumentFrame,
                   public ScreenHost,
                   public StatusSink
{
    Q_OBJECT

public:
    explicit CMainFrame(QWidget *parent = nullptr);
    ~CMainFrame() override;

    // The document and the application's commands (not owned) and the screens (children of
    // the frame once set): the view table, the results screen among them.
    void setDocument(CBXRDoc *document);
    void setApplicationCommands(CommandTarget *commands) { m_appCommands = commands; }
    void setViews(const std::array<FrameView *, 10> &views, COutputView *outputView);
    QWidget *viewContainer() const { return m_container; }

    MainFrameCore &core() { return m_core; }
    int GetCurrentViewIndex() const { return m_core.GetCurrentViewIndex(); }
    void SwitchView(int index) { m_core.SwitchView(index); }
    void EnableViewSwitch(bool enable) { m_core.EnableViewSwitch(enable); }

    // Commands by id. RunCommand goes along the route (nothing when the command is disabled);
    // CommandStateOf is what the route's update gives.
    bool RunCommand(int id);
    CommandState CommandStateOf(int id) const;
    QAction *action(int id) const;
    // Updates every action from the route, as the idle time does.
    void UpdateActions();
    QToolBar *standardBar() const { return m_standardBar; }
    QToolBar *navigationBar() const { return m_navigationBar; }
    QLabel *statusPane() const { return m_statusPane; }

    // Help: the context of the focused control (F1) or of the widget at a screen point (help
    // mode), with the record of the control it came from.
    unsigned helpContextForFocus(HelpRecord &record) const;
    unsigned helpContextAtGlobal(const QPoint &global, HelpRecord &record) const;
    void enterHelpMode();
    void leaveHelpMode();
    bool inHelpMode() const { return m_helpMode; }

    // MainFrameHost.
    WindowRect windowRect() const override;
    bool isMinimized() const override { return QMainWindow::isMinimized(); }
    bool isMaximized() const override { return QMainWindow::isMaximized(); }
    void viewClientSize(int &width, int &height) const override;
    void moveWindow(const WindowRect &rect) override;
    void setMaximized(bool maximized) override;
    void setSizeLimits(int minWidth, int minHeight, int maxWidth, int maxHeight,
                       bool maximizable) override;
    bool isOnSomeScreen(const WindowRect &rect) const override;
    void SendViewHint(int hint, int viewIndex) override;
    void ActivateView(int index) override;
    void ShowFrame(bool shown) override;
    void GetBaseFormSize(int &width, int &height) const override;
    bool OutputSaveModified() override;
    int GetWtpType() const override;

    // DocumentFrame.
    void UpdateAllViews(int hint) override;
    bool AskViewLeave() override { return m_core.AskViewLeave(); }
    bool CanCloseOutput() override { return m_core.CanCloseOutput(); }
    void FirstShow() override { m_core.FirstShow(); }
    void OnTitleChanged(const std::string &title) override;
    void PostCommand(int id) override;
    bool OpenUrl(const std::string &url) override;

    // ScreenHost.
    void AcceptViewLeave(QWidget *control) override;
    void PostViewCommand(int id) override;

    // StatusSink: the first pane, redrawn at once.
    void showStatusText(const std::string &text) override;

signals:
    // The frame agreed to close (after the questions); the application ends its run.
    void frameClosed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<CommandTarget *> route() const;
    void buildCommands();
    void buildMenus();
    void buildToolbars();
    QAction *makeAction(int id, const char *text);
    void fillMenu(QMenu *menu, std::size_t &index);
    void fillRecentFiles();
    void updateAction(QAction *action);
    void layoutViews();
    FrameView *viewOf(const QWidget *widget) const;
    bool editCommand(int id);
    bool editUpdate(int id, CommandState &state) const;
    bool handleHelpKey(QKeyEvent *event);
    bool handleHelpModeClick(QMouseEvent *event);

    MainFrameCore m_core;
    CBXRDoc *m_document = nullptr;
    CommandTarget *m_appCommands = nullptr;
    std::array<FrameView *, 10> m_views{};
    COutputView *m_outputView = nullptr;
    QWidget *m_container = nullptr;
    std::map<int, QAction *> m_actions;
    QMenu *m_fileMenu = nullptr;
    QAction *m_recentAnchor = nullptr;
    std::vector<QAction *> m_recentActions;
    QToolBar *m_standardBar = nullptr;
    QToolBar *m_navigationBar = nullptr;
    QLabel *m_statusPane = nullptr;
    QTimer m_idle;
    bool m_helpMode = false;
};
