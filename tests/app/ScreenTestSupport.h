#pragma once

#include "app/FormView.h"
#include "common/BXRApp.h"
#include "dataset/BXRCalc.h"
#include "dataset/DocumentFrame.h"
#include "platform/qt/FocusGuard.h"
#include "res/OutputViewIds.h"
#include "platform/qt/QtText.h"
#include "platform/qt/WindowHelpers.h"
#include "tests/output/qt/ScreenShots.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/RecordingStatusSink.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/widgets/WidgetTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The main frame as a screen sees it, recording what the screen asks: the leave answers (as the
// frame gives them: a control accepts only when the focus could move to it) and the commands the
// screen posts to itself, with a copy of the data set's survey name at the time (to see that the
// store came first).
class FakeScreenHost : public ScreenHost
{
public:
    void AcceptViewLeave(QWidget *control) override
    {
        leaveAnswers.push_back(control == nullptr || CanTakeFocus(control));
    }
    // The document's commands are recorded; the screen's own go back to it after the running
    // handler, as the frame routes them.
    void PostViewCommand(int id) override
    {
        posted.push_back(id);
        if (id == IdFilePrint || id == IdcDataExportHook || id == IdcDataMergeHook || !screen)
            return;
        QMetaObject::invokeMethod(
            qApp, [this, id] { screen->commands().onCommand(id); }, Qt::QueuedConnection);
    }
    void GetBaseFormSize(int &width, int &height) const override
    {
        width = 640;
        height = 440;
    }

    std::vector<bool> leaveAnswers;
    std::vector<int> posted;
    FrameView *screen = nullptr;
};

// A data set, an application with a status bar and a scripted message service, and one screen of
// `View` made and activated as the frame does it.
template <class View> class ScreenFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_app.setProfilePath(m_profile.profileFile());
        m_app.setStatusSink(&m_status);
        m_calc.NewDataSet();
    }
    void TearDown() override
    {
        m_host.screen = nullptr;
        m_view.reset();
    }

    // Creates the screen on the data set (hint 0, set-up) and activates it (hint 4).
    View &open(int viewIndex)
    {
        m_view = create();
        m_host.screen = m_view.get();
        m_view->resize(640, 440);
        m_view->OnUpdate(HintCacheDataSet, &m_calc, -1);
        m_view->OnInitialUpdate();
        m_view->OnUpdate(HintActivate, nullptr, viewIndex);
        showActive(m_view.get());
        return *m_view;
    }
    void deactivate() { m_view->OnUpdate(HintActivate, nullptr, -1); }
    // The screen as the fixture makes it.
    virtual std::unique_ptr<View> create() { return std::make_unique<View>(m_host); }
    // Runs the commands the screen posted to itself.
    static void runPosted() { QCoreApplication::processEvents(); }

    template <class T = QWidget> T *item(int id) const
    {
        return m_view->template findChild<T *>(QStringLiteral("id%1").arg(id));
    }
    // Gives a box the focus and replaces its text as the user would.
    void type(int id, const char *cp932)
    {
        auto *edit = item<QLineEdit>(id);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        typeText(edit, toQString(cp932));
    }
    QWidget *focus() const { return QApplication::focusWidget(); }
    int focusId() const { return GetControlId(ControlOf(focus())); }
    std::string text(int id) const { return GetWindowTextOf(item(id)); }
    static std::string GetWindowTextOf(QWidget *w);

    IsolatedProfile m_profile;
    CBXRApp m_app;
    RecordingStatusSink m_status;
    ScriptedMessageService m_messages;
    CBXRCalc m_calc;
    FakeScreenHost m_host;
    std::unique_ptr<View> m_view;
};

#include "widgets/WindowText.h"

template <class View> std::string ScreenFixture<View>::GetWindowTextOf(QWidget *w)
{
    return GetWindowTextString(w);
}

// Presses a key on the widget (Enter, Tab, ...).
inline void press(QWidget *w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(w, key, modifiers);
}
