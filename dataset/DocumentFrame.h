#pragma once

#include <string>

// The screens of the main frame and the update protocol through which the frame and the
// document drive them.

// Screen numbers (the frame's view table).
namespace ViewIndex {
constexpr int None = -1;          // before the first switch
constexpr int SurveyOverview = 0; // CFundamentalDataView1
constexpr int Sampling = 1;       // CFundamentalDataView2
constexpr int WtpFree = 2;        // CWtpFreeView
constexpr int WtpCard = 3;        // CWtpCardView
constexpr int WtpSingle = 4;      // CWtpSingleView
constexpr int WtpDouble = 5;      // CWtpDoubleView
constexpr int Attributes = 6;     // CAttributeView
constexpr int Population = 7;     // CPopulationView
constexpr int Input = 8;          // CInputView
constexpr int Output = 9;         // COutputView
constexpr int Count = 10;
} // namespace ViewIndex

// Hints of the update protocol, sent to every screen; only the active screen loads, stores and
// answers the leave question.
enum ViewHint : int {
    HintCacheDataSet = 0, // once per screen at creation: keep the document's data set
    HintLoad = 1,         // the data set was renewed or opened: the active screen loads it
    HintStore = 2,        // before a save or the change check: the active screen stores
    HintAskLeave = 3,     // the active screen answers through CMainFrame::AcceptViewLeave
    HintActivate = 4,     // the screen of the index activates, every other one deactivates
    HintDeactivate = 5,   // the frame closes: every screen deactivates
};

// What the document asks of the main frame and its screens. The frame implements it; tests
// implement a fake. Texts and paths are code page 932.
class DocumentFrame
{
public:
    virtual ~DocumentFrame() = default;
    // Sends the hint (HintLoad or HintStore) to every screen.
    virtual void UpdateAllViews(int hint) = 0;
    // Whether the active screen may be left (hint 3); false when it refused and said why.
    virtual bool AskViewLeave() = 0;
    // Whether the output workbook may be discarded (it asks when it changed).
    virtual bool CanCloseOutput() = 0;
    // Shows the survey overview screen (and once the results screen for a command-line output
    // file).
    virtual void FirstShow() = 0;
    // The document's title changed; the caption shows it.
    virtual void OnTitleChanged(const std::string &title) = 0;
    // Posts a command to the main window, to be handled after the running one (57606).
    virtual void PostCommand(int id) = 0;
    // Opens an http or https address in the user's browser; false when it could not.
    virtual bool OpenUrl(const std::string &url) = 0;
};
