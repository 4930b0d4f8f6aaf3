/*
 * Drives MainFrameCore without a real window and checks which screen is current and in what order
 * the host is called. The fixture ties the two ends together: the core calls the fake host, and
 * the host answers a leave question by calling back into the core. The host writes what it
 * receives into one log, so the tests compare whole sequences and not just end states. Most tests
 * run FirstShow() first to get a current screen, then clear the log so that only the step under
 * test remains in it.
 */
#include "app/core/MainFrameCore.h"

#include "common/AppServices.h"
#include "common/BXRApp.h"
#include "dataset/DocumentFrame.h"
#include "res/CommandIds.h"
#include "tests/app/core/FakeFrameWindow.h"
#include "tests/support/FakeKeyState.h"
#include "tests/support/IsolatedProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The frame window with screens that answer the protocol: the active screen accepts to be left
// unless `refuseLeave` is set. Every hint and step is logged in order.
class FakeHost : public FakeFrameWindow, public MainFrameHost
{
public:
    // These overrides name FakeFrameWindow explicitly because an unqualified call would find the
    // override itself and recurse without end.
    WindowRect windowRect() const override { return FakeFrameWindow::windowRect(); }
    bool isMinimized() const override { return FakeFrameWindow::isMinimized(); }
    bool isMaximized() const override { return FakeFrameWindow::isMaximized(); }
    void viewClientSize(int &w, int &h) const override { FakeFrameWindow::viewClientSize(w, h); }
    void moveWindow(const WindowRect &r) override { FakeFrameWindow::moveWindow(r); }
    void setMaximized(bool m) override { FakeFrameWindow::setMaximized(m); }
    void setSizeLimits(int a, int b, int c, int d, bool m) override
    {
        FakeFrameWindow::setSizeLimits(a, b, c, d, m);
    }
    bool isOnSomeScreen(const WindowRect &r) const override
    {
        return FakeFrameWindow::isOnSomeScreen(r);
    }

    // The answer is given while the hint is still being sent: AcceptViewLeave() runs before this
    // call returns. A screen refuses by staying silent, so the core must take a missing answer as
    // a no. The hint is logged before the answer, which keeps refused questions visible in the
    // log.
    void SendViewHint(int hint, int viewIndex) override
    {
        log.push_back("hint " + std::to_string(hint) + " " + std::to_string(viewIndex));
        if (hint == HintAskLeave && !refuseLeave && core != nullptr)
            core->AcceptViewLeave();
    }
    void ActivateView(int index) override { log.push_back("activate " + std::to_string(index)); }
    void ShowFrame(bool shown) override { log.push_back(shown ? "show" : "hide"); }
    void GetBaseFormSize(int &w, int &h) const override
    {
        w = 600;
        h = 420;
    }
    bool OutputSaveModified() override
    {
        log.push_back("output asked");
        return outputAnswer;
    }
    int GetWtpType() const override { return wtpType; }

    // Stays null until the fixture sets it, which is why SendViewHint() tests it before calling
    // back. The host does not own the core.
    MainFrameCore *core = nullptr;
    std::vector<std::string> log;
    bool refuseLeave = false;
    bool outputAnswer = true;
    int wtpType = 0;
};

class MainFrameCoreTest : public ::testing::Test
{
protected:
    // The body runs after all members are built, so m_core already exists when its address is
    // handed to the host.
    MainFrameCoreTest() { m_host.core = &m_core; }
    bool enabled(int id) { return routeUpdate({&m_core}, id).enabled; }

    // The order of these members matters: m_core takes a reference to m_host, so the host must be
    // built before it and destroyed after it.
    IsolatedProfile m_profile;
    FakeKeyState m_keys;
    CBXRApp m_app;
    FakeHost m_host;
    MainFrameCore m_core{m_host};
};

TEST_F(MainFrameCoreTest, FirstSwitchPlacesAndShowsTheFrame)
{
    m_core.FirstShow();
    // No leave question (hint 3) comes first, since there is no earlier screen to ask.
    const std::vector<std::string> expected{"hide", "show", "hint 4 0", "activate 0"};
    EXPECT_EQ(m_host.log, expected);
    EXPECT_EQ(m_core.GetCurrentViewIndex(), 0);
    EXPECT_EQ(m_host.windowRect().width, 600 + FakeFrameWindow::DecorationWidth);
    EXPECT_TRUE(m_core.firstShowDone());

    // A later first show of the survey overview does nothing more.
    m_host.log.clear();
    m_core.FirstShow();
    EXPECT_TRUE(m_host.log.empty());
}

TEST_F(MainFrameCoreTest, AnOutputFileOnTheCommandLineShowsTheResultsOnce)
{
    // The name is set once, yet only the first FirstShow() goes to the results at index 9. The
    // second goes to index 0, and the third stays there.
    m_app.setOutputFileName("/d/result.bxo");
    m_core.FirstShow();
    EXPECT_EQ(m_core.GetCurrentViewIndex(), 9);
    EXPECT_FALSE(m_core.IsFixedSizeView());
    m_core.FirstShow();
    EXPECT_EQ(m_core.GetCurrentViewIndex(), 0);
    m_core.FirstShow();
    EXPECT_EQ(m_core.GetCurrentViewIndex(), 0);
}

TEST_F(MainFrameCoreTest, SwitchAsksTheActiveScreenFirst)
{
    m_core.FirstShow();
    m_host.log.clear();
    m_core.SwitchView(6);
    // Hint 3 carries the index of the screen being left, hint 4 that of the new one. Going from 0
    // to 6 therefore gives "3 0" and then "4 6".
    const std::vector<std::string> expected{"hint 3 0", "hint 4 6", "activate 6"};
    EXPECT_EQ(m_host.log, expected);

    m_host.log.clear();
    m_host.refuseLeave = true;
    m_core.SwitchView(7);
    // A refusal ends the switch after the question: neither hint 4 nor an activation follows, and
    // index 6 stays current.
    EXPECT_EQ(m_host.log, std::vector<std::string>{"hint 3 6"});
    EXPECT_EQ(m_core.GetCurrentViewIndex(), 6);
    EXPECT_FALSE(m_core.AskViewLeave());
    m_host.refuseLeave = false;
    // An earlier refusal is not remembered; each question needs its own answer.
    EXPECT_TRUE(m_core.AskViewLeave());
}

TEST_F(MainFrameCoreTest, NavigationCommandsFollowTheAnswerFormat)
{
    m_core.FirstShow();
    // With answer format 1, Next does not step through each index: it goes 0, 1, 3, 6, and
    // Previous returns from 6 to 3 along the same path.
    m_host.wtpType = 1;
    EXPECT_FALSE(enabled(IdcPreviousView));
    EXPECT_FALSE(enabled(IdmFirstView));
    m_core.onCommand(IdcNextView);
    EXPECT_EQ(m_core.GetCurrentViewIndex(), 1);
    m_core.onCommand(IdcNextView);
    EXPECT_EQ(m_core.GetCurrentViewIndex(), 3);
    m_core.onCommand(IdcNextView);
    EXPECT_EQ(m_core.GetCurrentViewIndex(), 6);
    m_core.onCommand(IdcPreviousView);
    EXPECT_EQ(m_core.GetCurrentViewIndex(), 3);
    m_core.onCommand(IdmResultsView);
    EXPECT_EQ(m_core.GetCurrentViewIndex(), 9);
    // Index 9 is the end of the path, so Next is off, and the results command is off because its
    // screen is already current.
    EXPECT_FALSE(enabled(IdcNextView));
    EXPECT_FALSE(enabled(IdmResultsView));
    EXPECT_TRUE(enabled(IdcPreviousView));

    // Nothing moves while switching is disabled.
    m_core.EnableViewSwitch(false);
    // The commands are sent even though they are disabled, so onCommand() has to hold them back
    // itself. Previous and First are the telling ones here, as both would otherwise leave index 9.
    for (int id : {IdcNextView, IdcPreviousView, IdmFirstView, IdmResultsView}) {
        EXPECT_FALSE(enabled(id)) << id;
        m_core.onCommand(id);
    }
    EXPECT_EQ(m_core.GetCurrentViewIndex(), 9);
    m_core.EnableViewSwitch(true);
    m_core.onCommand(IdmFirstView);
    EXPECT_EQ(m_core.GetCurrentViewIndex(), 0);
}

TEST_F(MainFrameCoreTest, CloseOrder)
{
    m_core.FirstShow();
    m_host.log.clear();
    bool closingWhenAsked = false;
    // The callback writes into the host's log, which places the document question in the same
    // sequence as the host's calls. It also samples isClosing(), as the flag must already be up
    // while the document is being asked.
    EXPECT_TRUE(m_core.OnClose([&] {
        closingWhenAsked = m_app.isClosing();
        m_host.log.push_back("document asked");
        return true;
    }));
    EXPECT_TRUE(closingWhenAsked);
    const std::vector<std::string> expected{"document asked", "output asked", "hint 5 -1"};
    EXPECT_EQ(m_host.log, expected);
    // The default of -1 tells a missing entry from a stored one, so this shows that an accepted
    // close has saved the width: the base form's 600 plus the decoration.
    EXPECT_EQ(GetAppProfileInt("Application", "FixedWidth", -1),
              600 + FakeFrameWindow::DecorationWidth);
}

TEST_F(MainFrameCoreTest, ARefusedCloseChangesNothingAndLowersTheClosingFlag)
{
    m_core.FirstShow();
    struct Case
    {
        const char *name;
        bool document;
        bool output;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"document says no", false, true, {"document asked"}},
        {"output says no", true, false, {"document asked", "output asked"}},
    };
    // Both cases use the same core, so the second also shows that a refused close can be tried
    // again. When the document refuses, the output question is not reached.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_host.log.clear();
        m_host.outputAnswer = c.output;
        EXPECT_FALSE(m_core.OnClose([&] {
            m_host.log.push_back("document asked");
            return c.document;
        }));
        EXPECT_EQ(m_host.log, c.log);
        EXPECT_FALSE(m_app.isClosing());
        EXPECT_EQ(GetAppProfileInt("Application", "FixedWidth", -1), -1);
    }
}

} // namespace
