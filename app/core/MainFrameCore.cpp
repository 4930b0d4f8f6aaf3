/*
 * Drives which screen the main frame shows. The constructor fills the command table. Each
 * navigation command goes through navigate to SwitchView, which asks the shown screen for leave,
 * sends the hint, activates the new screen and only then changes m_current. The size modes and the
 * enabling rules read m_current, so the order of steps inside a switch matters.
 */
#include "app/core/MainFrameCore.h"

#include "app/core/FrameNavigation.h"
#include "common/BXRApp.h"
#include "dataset/DocumentFrame.h"
#include "res/CommandIds.h"

MainFrameCore::MainFrameCore(MainFrameHost &host)
    : m_host(host)
{
    buildCommands();
}

bool MainFrameCore::IsFixedSizeView() const
{
    return IsFixedSizeViewIndex(m_current);
}

void MainFrameCore::buildCommands()
{
    add(
        IdcNextView, [this] { navigate(NextViewIndex(m_current, m_host.GetWtpType())); },
        [this](CommandState &s) {
            s.enabled = navigationEnabled(m_current, m_switchingEnabled).next;
        });
    add(
        IdcPreviousView, [this] { navigate(PreviousViewIndex(m_current, m_host.GetWtpType())); },
        [this](CommandState &s) {
            s.enabled = navigationEnabled(m_current, m_switchingEnabled).previous;
        });
    add(
        IdmFirstView,
        [this] {
            // Without this test, choosing the screen already shown would ask it for leave and
            // activate it again.
            if (m_current != ViewIndex::SurveyOverview)
                navigate(ViewIndex::SurveyOverview);
        },
        [this](CommandState &s) {
            s.enabled = navigationEnabled(m_current, m_switchingEnabled).first;
        });
    add(
        IdmResultsView,
        [this] {
            if (m_current != ViewIndex::Output)
                navigate(ViewIndex::Output);
        },
        [this](CommandState &s) {
            s.enabled = navigationEnabled(m_current, m_switchingEnabled).results;
        });
}

void MainFrameCore::navigate(int target)
{
    // The switching flag is tested here and not in SwitchView, so FirstShow can change screens
    // even while navigation is disabled.
    if (m_switchingEnabled && target != ViewIndex::None)
        SwitchView(target);
}

void MainFrameCore::SwitchView(int index)
{
    if (index < 0 || index >= ViewIndex::Count)
        return;
    if (m_current == ViewIndex::None) {
        m_host.ShowFrame(false);
        int width = 0;
        int height = 0;
        m_host.GetBaseFormSize(width, height);
        m_sizes.LoadWindowPlacement(m_host, width, height);
        m_host.ShowFrame(true);
    } else {
        if (!AskViewLeave())
            return;
        // Must run while m_current still names the old screen, since IsFixedSizeView picks the
        // mode whose size is remembered. RestoreModeSize below needs the new index for the same
        // reason.
        m_sizes.RememberModeSize(m_host, IsFixedSizeView());
    }
    m_host.SendViewHint(HintActivate, index);
    m_host.ActivateView(index);
    m_current = index;
    m_sizes.RestoreModeSize(m_host, IsFixedSizeView());
}

void MainFrameCore::FirstShow()
{
    if (m_current != ViewIndex::SurveyOverview)
        SwitchView(ViewIndex::SurveyOverview);
    if (m_firstShowDone)
        return;
    // Set before the second switch, so a later call can't jump to the results screen again, even
    // if that switch is refused.
    m_firstShowDone = true;
    const CBXRApp *app = CBXRApp::current();
    if (app != nullptr && !app->GetOutputFileName().empty())
        SwitchView(ViewIndex::Output);
}

bool MainFrameCore::AskViewLeave()
{
    // Cleared first so an earlier acceptance can't count. A screen that doesn't answer during the
    // hint has refused.
    m_leaveAccepted = false;
    m_host.SendViewHint(HintAskLeave, m_current);
    return m_leaveAccepted;
}

bool MainFrameCore::OnClose(const std::function<bool()> &querySaveDataSet)
{
    CBXRApp *app = CBXRApp::current();
    if (app)
        app->setClosing(true);
    // An empty function counts as agreement. When the document refuses, the results screen isn't
    // asked.
    if ((querySaveDataSet && !querySaveDataSet()) || !CanCloseOutput()) {
        // A cancelled close leaves the program as it was, with its entry checks back on.
        if (app)
            app->setClosing(false);
        return false;
    }
    m_host.SendViewHint(HintDeactivate, ViewIndex::None);
    m_sizes.SaveWindowPlacement(m_host);
    return true;
}

void MainFrameCore::OnSize()
{
    // No screen is current during the first placement, so resizes it causes are not counted for
    // either mode.
    if (m_current != ViewIndex::None)
        m_sizes.OnSize(m_host, IsFixedSizeView());
}
