// The real frame offscreen: start-up, the command route and its update texts per screen, the
// navigation, the commands screens post for the document, the close questions, the help keys and
// the command line.

#include "app/BxrApplication.h"
#include "app/MainFrame.h"
#include "common/AppServices.h"
#include "common/BXRApp.h"
#include "dataset/BXRDoc.h"
#include "dataset/DataSetExport.h"
#include "output/MainFrameViews.h"
#include "output/qt/OutputView.h"
#include "output/qt/SingleListCtrl.h"
#include "platform/core/Cp932.h"
#include "platform/qt/QtText.h"
#include "res/CommandIds.h"
#include "res/DialogIds.h"
#include "tests/dataset/DataSetCheckFixtures.h"
#include "tests/output/qt/ScreenShots.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/RecordingHelpService.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// EXPECT_TRUE rather than ASSERT_TRUE, because the ASSERT macros return without a value and cannot
// be used in a function that returns one. A failed conversion marks the test as failed and the
// caller still gets whatever was converted.
std::string text(const QString &s)
{
    std::string out;
    EXPECT_TRUE(fromQString(s, out));
    return out;
}

class MainFrameTest : public ::testing::Test
{
protected:
    // The program's services are installed here; a test's fakes come after.
    void create() { m_gui = std::make_unique<CBxrApplication>(m_app); }
    // A test that needs its fakes in place during start-up calls create() itself first, installs
    // them and then calls this; otherwise create() runs here. The events queued by InitInstance
    // are delivered before the test body goes on.
    void start(const std::vector<std::string> &arguments = {})
    {
        if (!m_gui)
            create();
        ASSERT_TRUE(m_gui->InitInstance(arguments, QDir::currentPath().toStdString()));
        frame = m_gui->mainFrame();
        QApplication::processEvents();
    }
    // The frame is hidden, not closed, so a changed data set raises no save question at the end of
    // a test. The pointer is null if start() never got as far as the frame, and it must not be
    // used once m_gui is gone.
    void TearDown() override
    {
        if (frame)
            frame->hide();
        m_gui.reset();
    }
    // The item's text as the menu would show it now.
    std::string menuText(int id)
    {
        // The action keeps the text of its last refresh, so without this call the test could read
        // the text of the screen shown before.
        frame->UpdateActions();
        return text(frame->action(id)->text());
    }
    // Asks the frame's command state directly, so it needs no UpdateActions() first.
    bool enabled(int id) { return frame->CommandStateOf(id).enabled; }
    std::string caption() { return text(frame->windowTitle()); }
    std::string makeDataSet(const char *name)
    {
        // Writes a valid data set below the isolated profile's root. The returned path is in code
        // page 932, so a caller that passes it on the command line has to convert it to UTF-8.
        CBXRCalc calc;
        buildCleanDataSet(calc);
        const std::string path = cp932PathIn(m_profile.root(), name);
        EXPECT_EQ(calc.Save(path), 0);
        return path;
    }

    // The order of declaration matters: members are destroyed in reverse, so the application
    // object goes before the CBXRApp it was built on, and the isolated profile outlives both.
    IsolatedProfile m_profile;
    CBXRApp m_app;
    std::unique_ptr<CBxrApplication> m_gui;
    // Taken from m_gui in start() and null until then.
    CMainFrame *frame = nullptr;
};

TEST_F(MainFrameTest, StartsOnTheSurveyOverviewAtTheFormsSize)
{
    start();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->GetCurrentViewIndex(), 0);
    EXPECT_EQ(caption(), "無題 - Bexoran");
    EXPECT_EQ(frame->viewContainer()->size(), QSize(640, 440));
    // A fixed screen: never larger than the form, no maximise button.
    EXPECT_EQ(frame->maximumSize(), frame->size());
    EXPECT_FALSE(frame->windowHandle()->flags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(m_gui->GetView(0)->widget()->isVisible());
    EXPECT_FALSE(m_gui->GetView(9)->widget()->isVisible());
    saveScreenShot(*frame, "frame_screen0");

    frame->SwitchView(9);
    // QWIDGETSIZE_MAX is Qt's value for no maximum, so this shows that the limit set for screen 0
    // was lifted rather than replaced by a larger one.
    EXPECT_EQ(frame->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_TRUE(frame->windowHandle()->flags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(m_gui->GetView(9)->widget()->isVisible());
    EXPECT_FALSE(m_gui->GetView(0)->widget()->isVisible());
}

TEST_F(MainFrameTest, UpdateTextsAndEnablingFollowTheScreen)
{
    start();
    struct Case
    {
        // The screen to switch to, the texts the two print commands and the printer set-up must
        // then show, and whether the statistics commands are enabled.
        int screen;
        const char *print;
        const char *printerSetup;
        bool statistics;
    };
    const Case cases[] = {
        {0, "データセット印刷(&P)...", "プリンタの設定(&R)...", false},
        {3, "データセット印刷(&P)...", "プリンタの設定(&R)...", false},
        // The input screen prints its sheet.
        {8, "ワークシート印刷(&P)...", "ページ設定(&R)...", false},
        {9, "ワークシート印刷(&P)...", "ページ設定(&R)...", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screen);
        frame->SwitchView(c.screen);
        ASSERT_EQ(frame->GetCurrentViewIndex(), c.screen);
        EXPECT_EQ(menuText(IdmPrint), c.print);
        EXPECT_EQ(menuText(IdFilePrint), c.print);
        EXPECT_EQ(menuText(IdmPrinterSetup), c.printerSetup);
        EXPECT_TRUE(enabled(IdmPrint));
        EXPECT_TRUE(enabled(IdmDataExport));
        for (int id : {IdmCalcFundamental, IdmCalcAverage, IdmCalcCorrelation, IdmWtpFreeCard})
            EXPECT_EQ(enabled(id), c.statistics) << id;
        // Reads the QAction itself, which the menuText() calls above have just refreshed for this
        // screen, so the menu and the frame's command state are shown to agree.
        EXPECT_EQ(frame->action(IdmCalcFundamental)->isEnabled(), c.statistics);
    }
    // Items without an update rule keep their own text.
    EXPECT_EQ(menuText(IdFileNew), "新規作成(&N)\tCtrl+N");
    // Saving stays disabled for a new data set, even after the switches between four screens.
    EXPECT_FALSE(enabled(IdFileSave));
}

TEST_F(MainFrameTest, NavigationButtons)
{
    start();
    // Screen 0 is the start of the path, so there is nothing to go back to.
    EXPECT_FALSE(enabled(IdcPreviousView));
    EXPECT_TRUE(frame->RunCommand(IdcNextView));
    EXPECT_EQ(frame->GetCurrentViewIndex(), 1);
    // A new data set is free-answer: the WTP screen on the path is 2.
    frame->RunCommand(IdcNextView);
    EXPECT_EQ(frame->GetCurrentViewIndex(), 2);
    frame->RunCommand(IdmResultsView);
    EXPECT_EQ(frame->GetCurrentViewIndex(), 9);
    EXPECT_FALSE(enabled(IdcNextView));
    // RunCommand() answers false for a disabled command; here screen 9 is the end of the path.
    EXPECT_FALSE(frame->RunCommand(IdcNextView));
    // The lock holds for direct jumps too: the first-screen command is refused and screen 9 stays
    // until switching is enabled again.
    frame->EnableViewSwitch(false);
    EXPECT_FALSE(frame->RunCommand(IdmFirstView));
    EXPECT_EQ(frame->GetCurrentViewIndex(), 9);
    frame->EnableViewSwitch(true);
    frame->RunCommand(IdmFirstView);
    EXPECT_EQ(frame->GetCurrentViewIndex(), 0);
    // The bars and their check marks.
    EXPECT_TRUE(frame->CommandStateOf(IdViewNavigationBar).checked);
    frame->RunCommand(IdViewNavigationBar);
    EXPECT_FALSE(frame->navigationBar()->isVisible());
    EXPECT_FALSE(frame->CommandStateOf(IdViewNavigationBar).checked);
}

TEST_F(MainFrameTest, PostedCommandsReachTheDocumentOnce)
{
    start();
    // Created after start(), because the program installs its own services in create() and the
    // fake has to take their place.
    ScriptedDialogService dialogs;
    // One cancel is scripted for each dialog expected below, so each closes without changing the
    // data set.
    dialogs.pressCancel(IddDataSetExport).pressCancel(IddDataSetMerge).pressCancel(IddCalcPrint);
    frame->RunCommand(IdmDataExport);
    frame->RunCommand(IdmDataMerge);
    // Ctrl+P on a data-entry screen takes the screen's print path to the document.
    frame->RunCommand(IdFilePrint);
    EXPECT_TRUE(dialogs.shown().empty()) << "posted, not run at once";
    QApplication::processEvents();
    EXPECT_EQ(dialogs.shown(),
              (std::vector<unsigned>{IddDataSetExport, IddDataSetMerge, IddCalcPrint}));

    // The results screen posts export and merge to itself as well.
    frame->SwitchView(9);
    dialogs.pressCancel(IddDataSetExport);
    frame->RunCommand(IdmDataExport);
    QApplication::processEvents();
    QApplication::processEvents();
    // shown() keeps growing over the test: three dialogs from before plus one export. A fifth
    // entry would mean that the results screen's own post and the document's had both opened the
    // dialog.
    EXPECT_EQ(dialogs.shown().size(), 4u);
}

TEST_F(MainFrameTest, CloseAsksTheDocumentThenClosesInOrder)
{
    start();
    ScriptedMessageService messages;
    // A field the active overview screen does not store back over.
    m_gui->document()->GetCalc().SetPopulationMemo("変更");
    messages.expect(MessageKind::YesNoCancel, IDCANCEL,
                    "データセットは変更されています。\n保存しますか？");
    // Cancel must leave everything as it was: the frame stays visible, the closing flag stays off
    // and no width is written, so the profile read below falls back to its default of -1.
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(m_app.isClosing());
    EXPECT_EQ(GetAppProfileInt("Application", "FixedWidth", -1), -1);

    // The change is still there after the cancel, so the question comes again. No lets the close
    // go through without saving.
    messages.expect(MessageKind::YesNoCancel, IDNO);
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(m_app.isClosing());
    // The width is saved only once the close is accepted. The frame object still exists after
    // close(), so its width can be compared here.
    EXPECT_EQ(GetAppProfileInt("Application", "FixedWidth", -1), frame->width());
    EXPECT_FALSE(m_gui->GetView(0)->widget()->isVisible());
}

TEST_F(MainFrameTest, F1AndTheHelpModeAskWithTheControlsContext)
{
    start();
    RecordingHelpService help;
    frame->SwitchView(9);
    CSingleListCtrl *list = m_gui->outputView()->list();
    // A widget gets the keyboard focus only in the active window, so the frame is made active
    // before setFocus().
    QApplication::setActiveWindow(frame);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_F1);
    ASSERT_EQ(help.requests.size(), 1u);
    // The screen's number 143 is in the upper 16 bits and the control's id 1352 in the lower ones,
    // which gives 9373000. The record repeats the same control id.
    EXPECT_EQ(help.requests[0].contextId, (143u << 16) | 1352);
    EXPECT_EQ(help.requests[0].command, HELP_CONTEXT);
    EXPECT_TRUE(help.requests[0].record.isWindow);
    EXPECT_EQ(help.requests[0].record.controlId, 1352);
    // The record is in global coordinates, and its bottom is the first row below the list: y =
    // height(), not height() - 1.
    EXPECT_EQ(help.requests[0].record.bottom, list->mapToGlobal(QPoint(0, list->height())).y());

    // With a modifier the request carries no control.
    QTest::keyClick(list, Qt::Key_F1, Qt::ControlModifier);
    ASSERT_EQ(help.requests.size(), 2u);
    EXPECT_FALSE(help.requests[1].record.isWindow);

    // The help mode: a click on a tool-bar button asks for its command.
    frame->RunCommand(IdContextHelp);
    EXPECT_TRUE(frame->inHelpMode());
    QWidget *newButton = frame->standardBar()->widgetForAction(frame->action(IdFileNew));
    ASSERT_NE(newButton, nullptr);
    // One click both sends the request and ends the help mode, so the next click on the button
    // would run its command again.
    QTest::mouseClick(newButton, Qt::LeftButton);
    EXPECT_FALSE(frame->inHelpMode());
    ASSERT_EQ(help.requests.size(), 3u);
    // For a command the context is 0x10000 plus the command id, unlike the screen and control pair
    // used above.
    EXPECT_EQ(help.requests[2].contextId, 0x10000u + IdFileNew);
    EXPECT_EQ(help.requests[2].record.controlId, IdFileNew);
    EXPECT_EQ(m_gui->document()->GetTitle(), "無題") << "the click did not run the command";

    // F1 elsewhere in the frame asks for the main window.
    frame->SwitchView(0);
    frame->setFocus();
    QTest::keyClick(frame, Qt::Key_F1);
    ASSERT_EQ(help.requests.size(), 4u);
    EXPECT_EQ(help.requests[3].contextId, 0x20080u);
}

TEST_F(MainFrameTest, TheCommandLinesDataSetOpensAfterTheFirstShow)
{
    const std::string path = makeDataSet("調査.bxr");
    std::string utf8;
    // The argument goes in as UTF-8, while the recent-file list is compared with the code page 932
    // path.
    ASSERT_TRUE(cp932ToUtf8(path, utf8));
    // The switch turns template maintenance on and is not taken for a file name. Of the two paths
    // only the first is opened, as the caption and the single recent entry show.
    start({"-M", utf8, "/other.bxr"});
    EXPECT_TRUE(m_app.IsTemplateMaintenance());
    QApplication::processEvents();
    EXPECT_EQ(caption(), "調査.bxr - Bexoran");
    EXPECT_EQ(m_app.recentFiles().paths(), std::vector<std::string>{path});
}

TEST_F(MainFrameTest, TheCommandLineWarnsOfANameCodePage932CannotHold)
{
    // The fake must replace the program's message service before start(), because the warning
    // comes up while the command line is handled.
    create();
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK, "ファイル名に使用できない文字が含まれています。");
    // The name holds a letter that code page 932 lacks, so the file is not opened and the untitled
    // data set stays.
    start({"/d/\xc3\xa9.bxr"});
    QApplication::processEvents();
    EXPECT_EQ(caption(), "無題 - Bexoran");
}

TEST_F(MainFrameTest, TheCommandLineIgnoresOtherExtensions)
{
    // The extension is compared with its case: .BXR in capitals is not taken for a data set.
    start({"/d/DATA.BXR"});
    QApplication::processEvents();
    EXPECT_EQ(caption(), "無題 - Bexoran");
    EXPECT_FALSE(m_app.IsTemplateMaintenance());
}

TEST_F(MainFrameTest, RecentFilesOpenFromTheFileMenu)
{
    const std::string a = makeDataSet("a.bxr");
    // The list is filled before start(), so the test also shows that InitInstance keeps the entry.
    m_app.LoadStdProfileSettings(4);
    m_app.AddToRecentFileList(a);
    start();
    ASSERT_EQ(m_app.recentFiles().paths().size(), 1u);
    EXPECT_TRUE(frame->RunCommand(IdFileMruFirst));
    // No events are processed in between: a recent file is opened within RunCommand(), not by a
    // posted command.
    EXPECT_EQ(caption(), "a.bxr - Bexoran");
}

} // namespace

namespace {

TEST_F(MainFrameTest, EditCommandsActOnTheFocusedBox)
{
    start();
    auto *box = new QLineEdit(m_gui->GetView(0)->widget());
    box->setText(QStringLiteral("abc"));
    box->show();
    QApplication::setActiveWindow(frame);
    box->setFocus();
    // Copy and cut depend on a selection, so one left by setText() or setFocus() must not reach
    // the checks below.
    box->deselect();
    // The clipboard belongs to the whole process, and text from an earlier test would enable
    // paste.
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(enabled(IdEditCopy));
    EXPECT_FALSE(enabled(IdEditCut));
    EXPECT_FALSE(enabled(IdEditPaste));
    box->selectAll();
    EXPECT_TRUE(enabled(IdEditCopy));
    EXPECT_TRUE(frame->RunCommand(IdEditCopy));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
    EXPECT_TRUE(enabled(IdEditPaste));
    // The selection made for the copy is still there, so the cut empties the box and leaves
    // something to undo.
    EXPECT_TRUE(frame->RunCommand(IdEditCut));
    EXPECT_EQ(box->text(), QString());
    EXPECT_TRUE(enabled(IdEditUndo));
    frame->RunCommand(IdEditPaste);
    frame->RunCommand(IdEditPaste);
    // Each paste inserts at the cursor, which then stands behind the new text, so two pastes of
    // abc give abcabc.
    EXPECT_EQ(box->text(), QStringLiteral("abcabc"));
}

TEST_F(MainFrameTest, StatusTextsPrinterSetupAndTheScreenIndexSeam)
{
    start();
    ShowStatusText("データセット検査中...");
    EXPECT_EQ(text(frame->statusPane()->text()), "データセット検査中...");

    // 32827 posts 57606 to the main window, where the application answers it.
    int setups = 0;
    // The handler only counts, so no set-up dialog opens. The count is still 0 right after
    // RunCommand() and becomes 1 once the posted command is delivered.
    m_gui->commands().add(IdFilePrintSetup, [&setups] { ++setups; });
    frame->RunCommand(IdmPrinterSetup);
    EXPECT_EQ(setups, 0);
    QApplication::processEvents();
    EXPECT_EQ(setups, 1);

    // The free function, which callers without a frame pointer use, has to follow the frame's own
    // index.
    EXPECT_EQ(GetCurrentViewIndex(), 0);
    frame->SwitchView(7);
    EXPECT_EQ(GetCurrentViewIndex(), 7);
}

TEST_F(MainFrameTest, AFixedScreenUndoesAMaximise)
{
    start();
    frame->showMaximized();
    // The maximise is undone through the event loop, so isMaximized() tells nothing until the
    // events have run; the second pass takes up what the first one queued.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(frame->isMaximized());
    frame->SwitchView(9);
    frame->showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(frame->isMaximized());
}

} // namespace

namespace {

TEST_F(MainFrameTest, EveryScreenShowsAlone)
{
    start();
    for (int screen = 0; screen <= 9; ++screen) {
        SCOPED_TRACE(screen);
        frame->SwitchView(screen);
        // Ten screens against ten views: exactly one may be visible after each switch, also when
        // the previous screen was a different kind.
        for (int other = 0; other <= 9; ++other)
            EXPECT_EQ(m_gui->GetView(other)->widget()->isVisible(), other == screen) << other;
        // The geometry is relative to the container, so equality with its rect() means the screen
        // fills it without a margin.
        EXPECT_EQ(m_gui->GetView(screen)->widget()->geometry(), frame->viewContainer()->rect());
        saveScreenShot(*frame, ("screen_" + std::to_string(screen)).c_str());
    }
}

} // namespace
