#pragma once

// The wait cursor: shown while at least one CWaitCursor lives. The Qt frame installs an
// indicator that sets the application's override cursor; without one nothing is shown.

class BusyIndicator
{
public:
    virtual ~BusyIndicator() = default;
    // Called with true when the first wait cursor appears and false when the last one goes.
    virtual void setBusy(bool busy) = 0;
};

// Installs `indicator` (not owned; null removes it) and returns the previous one. An indicator
// installed while wait cursors live is told at once.
BusyIndicator *installBusyIndicator(BusyIndicator *indicator);
// Number of wait cursors alive now.
int waitCursorDepth();

class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor &) = delete;
    CWaitCursor &operator=(const CWaitCursor &) = delete;
    // Shows the wait cursor again after a message box put the arrow back; a no-op here, since
    // boxes and dialogs show the arrow only while they run and the wait cursor returns by itself.
    void Restore() {}
};
