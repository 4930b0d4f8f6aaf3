#pragma once

#include "app/core/FrameSizeModes.h"
#include "common/CommandRouting.h"
#include "output/MainFrameViews.h"

#include <functional>

// What the frame's logic needs of the frame window and its screens.
class MainFrameHost : public FrameWindowPort
{
public:
    // Sends the hint to every screen; viewIndex is the new screen for HintActivate.
    virtual void SendViewHint(int hint, int viewIndex) = 0;
    // The screen becomes the frame's active view: it fills the frame's client area and is
    // repainted.
    virtual void ActivateView(int index) = 0;
    // Shows or hides the frame window.
    virtual void ShowFrame(bool shown) = 0;
    // The size of the survey overview's form, in pixels.
    virtual void GetBaseFormSize(int &width, int &height) const = 0;
    // The results screen's question before its workbook is discarded; true without a results
    // screen.
    virtual bool OutputSaveModified() = 0;
    // The data set's answer format (0 to 3), for the WTP screen on the navigation path.
    virtual int GetWtpType() const = 0;
};

// The main frame without its widgets: which screen is shown, the switch through the update
// protocol (leave question, store and load, the two size modes), the first show, the navigation
// commands 1413, 1412, 32846 and 32842 with their update rules, the close order and the
// results screen's question. The Qt frame adds its own commands (edit, bars) to the table.
class MainFrameCore : public CommandTable, public MainFrameViews
{
public:
    // The host is not owned and outlives the core.
    explicit MainFrameCore(MainFrameHost &host);

    int GetCurrentViewIndex() const override { return m_current; }
    bool IsFixedSizeView() const;

    // Shows screen `index`: the first time after the first placement; later only when the
    // active screen accepts to be left, remembering the old mode's size and applying the new
    // one's.
    void SwitchView(int index);
    // Shows the survey overview unless it is shown; on the first call only, then the results
    // screen when the command line named an output file.
    void FirstShow();
    // Hint 3 to every screen; true when the active one accepted through AcceptViewLeave.
    bool AskViewLeave();
    // The active screen's acceptance (the Qt frame has checked the control it named).
    void AcceptViewLeave() { m_leaveAccepted = true; }
    void EnableViewSwitch(bool enable) { m_switchingEnabled = enable; }
    bool IsViewSwitchEnabled() const { return m_switchingEnabled; }
    // True when the results screen lets its workbook go.
    bool CanCloseOutput() { return m_host.OutputSaveModified(); }

    // The close request. The closing flag is set first (validation stops), then the document is
    // asked (querySaveDataSet), then the results screen; when both agree every screen
    // deactivates (hint 5), the placement is stored and true is returned: the window may close.
    // A refusal lowers the closing flag again and returns false.
    bool OnClose(const std::function<bool()> &querySaveDataSet);

    // The window was resized.
    void OnSize();
    FrameSizeModes &sizes() { return m_sizes; }
    bool firstShowDone() const { return m_firstShowDone; }

private:
    void buildCommands();
    void navigate(int target);

    MainFrameHost &m_host;
    FrameSizeModes m_sizes;
    int m_current = -1;
    bool m_leaveAccepted = false;
    bool m_firstShowDone = false;
    bool m_switchingEnabled = true;
};
