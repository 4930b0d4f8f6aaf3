#pragma once

// What the print commands ask of the main frame: which of its ten switched screens it shows
// (CMainFrame::GetCurrentViewIndex). The frame installs itself at start-up; without a frame
// (tests, before start-up) the index is -1.
class MainFrameViews
{
public:
    virtual ~MainFrameViews() = default;
    // 0 survey overview, 1 sampling, 2 to 5 the WTP screens, 6 attributes, 7 population
    // statistics, 8 respondent input, 9 results; -1 before the first switch.
    virtual int GetCurrentViewIndex() const = 0;
};

// The installed frame's index, or -1 when none is installed.
int GetCurrentViewIndex();
// Installs `frame` (not owned; null removes it) and returns the previous one.
MainFrameViews *installMainFrameViews(MainFrameViews *frame);
