/*
 * Drives the data set document through its file, settings, home page, export and merge commands,
 * with a fake frame and scripted dialogs standing in for the user. A test queues the answers
 * first, then runs a command, then compares the frame's call log, the title and the stored data
 * with what it expects. The order in the log matters as much as its content, because it shows
 * which question came first and where a refused command stopped. Data set files are written to an
 * isolated profile folder and opened from there.
 */
#include "dataset/BXRDoc.h"

#include "common/AppServices.h"
#include "common/BXRApp.h"
#include "dataset/DataSetExport.h"
#include "dataset/DataSetMergeSettings.h"
#include "dataset/DocumentFrame.h"
#include "dataset/SetupSettings.h"
#include "res/CommandIds.h"
#include "tests/dataset/DataSetCheckFixtures.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedFileDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const char *Changed = "データセットは変更されています。\n保存しますか？";

// The frame and its screens as the document sees them: every call is logged; the active
// screen refuses to be left while `refuseLeave` is set, stores `onStore` on hint 2, and the
// output workbook answers `outputAnswer`.
class FakeFrame : public DocumentFrame
{
public:
    // The hint is logged before the callback runs, so an edit made by `onStore` comes after the
    // log entry that caused it.
    void UpdateAllViews(int hint) override
    {
        log.push_back("hint " + std::to_string(hint));
        if (hint == HintStore && onStore)
            onStore();
    }
    // The question is logged even when the answer is a refusal, so a test can see that the
    // document asked and then did nothing further.
    bool AskViewLeave() override
    {
        log.push_back("leave");
        return !refuseLeave;
    }
    bool CanCloseOutput() override
    {
        log.push_back("output");
        return outputAnswer;
    }
    void FirstShow() override { log.push_back("first show"); }
    // Titles and web addresses go to lists of their own. If they were added to `log`, the exact
    // comparisons of the call order would break.
    void OnTitleChanged(const std::string &title) override { titles.push_back(title); }
    void PostCommand(int id) override { log.push_back("post " + std::to_string(id)); }
    bool OpenUrl(const std::string &url) override
    {
        urls.push_back(url);
        return true;
    }

    std::vector<std::string> log;
    std::vector<std::string> titles;
    std::vector<std::string> urls;
    std::function<void()> onStore;
    bool refuseLeave = false;
    bool outputAnswer = true;
};

using Log = std::vector<std::string>;

// Commands are run on a document whose frame, message boxes, file dialogs and other dialogs are
// all replaced, so no test waits for a user.
class BXRDocTest : public ::testing::Test
{
protected:
    std::string path(const std::string &name) const { return cp932PathIn(m_profile.root(), name); }
    // Joining an empty name leaves the root folder with a separator at its end. That last
    // character is dropped, because the document remembers and offers the folder without it.
    std::string folder() const
    {
        std::string f = path("");
        f.pop_back();
        return f;
    }

    // A data set file with one named survey.
    std::string makeFile(const std::string &name, const char *survey)
    {
        // A separate calculation object writes the file, which leaves the document under test
        // untouched.
        CBXRCalc calc;
        calc.NewDataSet();
        calc.SetSurveyName(survey);
        // EXPECT is used here because the ASSERT macros return without a value and so do not
        // compile in a function that returns a string.
        EXPECT_EQ(calc.Save(path(name)), 0);
        return path(name);
    }
    // Opening logs frame calls of its own, so the log is emptied afterwards and the comparisons
    // start at the command under test. The list of titles is not emptied. A failed ASSERT leaves
    // this helper but not the calling test.
    void openQuietly(const std::string &file)
    {
        ASSERT_TRUE(m_doc.OpenDataSet(file));
        m_frame.log.clear();
    }
    // Edits the data directly, past the screens, so the data set differs from its file without any
    // frame call being logged.
    void change() { m_doc.GetCalc().SetSurveyName("変更後"); }
    std::string filePath() const
    {
        // The fallback text keeps a missing entry apart from one that is stored but empty.
        return GetAppProfileString("Application", "FilePath", "(none)");
    }
    // The document is the sole target in the route, so a command that it does not handle itself
    // comes back disabled.
    CommandState state(int id) { return routeUpdate({&m_doc}, id); }

    // Members are built in this order and destroyed in reverse. The profile therefore exists
    // before the application and the document, and the frame outlives the document that holds its
    // address.
    IsolatedProfile m_profile;
    CBXRApp m_app;
    ScriptedMessageService m_messages;
    ScriptedFileDialogService m_files;
    ScriptedDialogService m_dialogs;
    FakeFrame m_frame;
    CBXRDoc m_doc{&m_frame};
};

TEST_F(BXRDocTest, SaveNeedsAFileSaveAsNever)
{
    m_doc.OnNewDocument();
    EXPECT_FALSE(state(IdFileSave).enabled);
    EXPECT_TRUE(state(IdFileSaveAs).enabled);
    EXPECT_EQ(m_doc.GetTitle(), "無題");
    openQuietly(makeFile("a.bxr", "調査A"));
    EXPECT_TRUE(state(IdFileSave).enabled);
    EXPECT_EQ(state(IdFilePrint).text, "データセット印刷(&P)...");
    EXPECT_EQ(state(IdmPrint).text, "データセット印刷(&P)...");
    EXPECT_FALSE(state(IdmPrint).enabled) << "the document does not print 32817 itself";
    EXPECT_EQ(state(IdmPrinterSetup).text, "プリンタの設定(&R)...");
}

TEST_F(BXRDocTest, NewOnAnUnchangedDataSetAsksNothing)
{
    openQuietly(makeFile("a.bxr", "調査A"));
    m_doc.OnFileNew();
    // Full order of a replacement: the screen agrees to be left, the screens store their input,
    // the output workbook agrees, and then the new content is announced and shown. Storing comes
    // early so that input still held by a screen is part of the data when changes are looked for.
    const Log expected{"leave", "hint 2", "output", "hint 1", "first show"};
    EXPECT_EQ(m_frame.log, expected);
    EXPECT_EQ(m_doc.GetCalc().GetSurveyName(), "");
    EXPECT_EQ(m_doc.GetTitle(), "無題");
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(BXRDocTest, TheChangeQuestionAndItsAnswers)
{
    const std::string a = makeFile("a.bxr", "調査A");
    // One row per way through the question. `saveAsChosen` is read for the Yes answer alone, and
    // `goesOn` tells whether the new data set replaces the old one.
    struct Case
    {
        const char *name;
        int answer;
        bool saveAsChosen;
        bool goesOn;
    };
    const Case cases[] = {
        {"cancel stops", IDCANCEL, false, false},
        {"no discards", IDNO, false, true},
        {"yes and the save dialog cancelled stops", IDYES, false, false},
        {"yes and saved goes on", IDYES, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Opening the file again gives each row the same unchanged start, whatever the row before
        // left behind. OpenDataSet asks no question itself, so the leftover change does not get in
        // the way.
        openQuietly(a);
        change();
        m_messages.expect(MessageKind::YesNoCancel, c.answer, Changed);
        // Yes leads to the Save As dialog and not straight back into a.bxr, so a file answer has
        // to be queued as well.
        if (c.answer == IDYES) {
            if (c.saveAsChosen)
                m_files.choose(path("saved.bxr"));
            else
                m_files.cancel();
        }
        m_doc.OnFileNew();
        EXPECT_EQ(m_doc.GetCalc().GetSurveyName(), c.goesOn ? "" : "変更後");
        // The last entry shows where the command stopped. Cancel ends it right after the store,
        // before the output workbook is asked. A cancelled Save As ends on a second "leave",
        // because saving asks the screen again before its dialog.
        EXPECT_EQ(m_frame.log.back(), c.goesOn               ? "first show"
                                      : c.answer == IDCANCEL ? "hint 2"
                                                             : "leave");
    }
    // Reading the file into a fresh object proves that the changed data reached the disk before
    // the document was emptied.
    CBXRCalc saved;
    ASSERT_EQ(saved.Load(path("saved.bxr")), 0);
    EXPECT_EQ(saved.GetSurveyName(), "変更後");
}

TEST_F(BXRDocTest, AFailedSaveAsStopsTheClose)
{
    openQuietly(makeFile("a.bxr", "調査A"));
    change();
    m_messages.expect(MessageKind::YesNoCancel, IDYES, Changed);
    // The folder does not exist, so the write fails after the dialog was answered. The failure
    // must come back as false, or the caller would go on and discard the changes.
    m_files.choose(path("missing folder/x.bxr"));
    m_messages.expect(MessageKind::Warning, IDOK);
    EXPECT_FALSE(m_doc.QuerySaveDataSet());
    EXPECT_EQ(m_doc.GetTitle(), "a.bxr");
}

TEST_F(BXRDocTest, ARefusingScreenStopsEveryFileCommand)
{
    openQuietly(makeFile("a.bxr", "調査A"));
    m_frame.refuseLeave = true;
    EXPECT_FALSE(m_doc.QuerySaveDataSet());
    m_doc.OnFileNew();
    m_doc.OnFileOpen();
    EXPECT_FALSE(m_doc.OnFileSave());
    EXPECT_FALSE(m_doc.OnFileSaveAs());
    EXPECT_FALSE(m_doc.OnOpenRecentFile(path("a.bxr")));
    // A store, an output question or a reload would each leave a different entry, so finding
    // nothing but "leave" shows that the refusal is obeyed before anything else happens.
    for (const std::string &entry : m_frame.log)
        EXPECT_EQ(entry, "leave");
    EXPECT_EQ(m_doc.GetCalc().GetSurveyName(), "調査A");
    EXPECT_TRUE(m_files.requests().empty());
}

TEST_F(BXRDocTest, OpenAsksBothQuestionsChangeFirst)
{
    const std::string a = makeFile("a.bxr", "調査A");
    const std::string b = makeFile("b.bxr", "調査B");
    openQuietly(a);
    change();
    m_messages.expect(MessageKind::YesNoCancel, IDNO, Changed);
    m_files.choose(b);
    m_doc.OnFileOpen();
    const Log expected{"leave", "hint 2", "output", "hint 1", "first show"};
    EXPECT_EQ(m_frame.log, expected);
    // ASSERT guards the `front()` below, which is undefined on an empty list.
    ASSERT_EQ(m_files.requests().size(), 1u);
    const FileDialogRequest &r = m_files.requests().front();
    EXPECT_EQ(r.title, "データセットファイルを開く");
    EXPECT_TRUE(r.mustExist);
    EXPECT_EQ(r.initialFolder, folder());
    EXPECT_EQ(r.filters.size(), 2u);
    EXPECT_EQ(m_doc.GetCalc().GetSurveyName(), "調査B");
    EXPECT_EQ(m_doc.GetTitle(), "b.bxr");
    EXPECT_EQ(filePath(), folder());
    // The newest file comes first. Opening a and then b gives b, a.
    EXPECT_EQ(m_app.recentFiles().paths(), (std::vector<std::string>{b, a}));

    // The output view saying no stops the open before the dialog.
    m_frame.outputAnswer = false;
    // The data set just opened is unchanged, so no message is queued. The request count staying at
    // 1 shows that the dialog was not reached.
    m_doc.OnFileOpen();
    EXPECT_EQ(m_files.requests().size(), 1u);
}

TEST_F(BXRDocTest, TheRecentFileOpenAsksTheOutputWorkbookToo)
{
    const std::string a = makeFile("a.bxr", "調査A");
    const std::string b = makeFile("b.bxr", "調査B");
    openQuietly(a);
    m_frame.outputAnswer = false;
    EXPECT_FALSE(m_doc.OnOpenRecentFile(b));
    // The log ends at the refusal, with no "hint 1", so the loaded data set was not replaced.
    EXPECT_EQ(m_frame.log, (Log{"leave", "hint 2", "output"}));
    EXPECT_EQ(m_doc.GetCalc().GetSurveyName(), "調査A");

    m_frame.outputAnswer = true;
    EXPECT_TRUE(m_doc.OnOpenRecentFile(b));
    EXPECT_EQ(m_doc.GetTitle(), "b.bxr");
}

TEST_F(BXRDocTest, OpeningAFileThatIsNoDataSet)
{
    const std::string a = makeFile("a.bxr", "調査A");
    openQuietly(a);
    const std::string before = filePath();
    const std::string junk = path("junk.bxr");
    {
        // The inner block writes and closes the file before the document tries to read it.
        std::FILE *f = std::fopen(fsPathOf(junk).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("not a data set", f);
        std::fclose(f);
    }
    m_messages.expect(MessageKind::Warning, IDOK);
    EXPECT_FALSE(m_doc.OpenDataSet(junk));
    // A failed open does not bring the old data set back: the document ends up untitled and empty.
    // The remembered folder and the recent files, however, change on success alone and still point
    // to a.bxr.
    EXPECT_EQ(m_doc.GetTitle(), "無題");
    EXPECT_EQ(m_doc.GetCalc().GetSurveyName(), "");
    EXPECT_TRUE(m_doc.GetCalc().GetFilePath().empty());
    EXPECT_EQ(filePath(), before);
    EXPECT_EQ(m_app.recentFiles().paths(), std::vector<std::string>{a});
    EXPECT_EQ(m_frame.log, (Log{"hint 1", "first show"}));

    // A failed recent-file open keeps the list too.
    m_messages.expect(MessageKind::Warning, IDOK);
    EXPECT_FALSE(m_doc.OnOpenRecentFile(path("gone.bxr")));
    EXPECT_EQ(m_app.recentFiles().paths(), std::vector<std::string>{a});
}

TEST_F(BXRDocTest, TheCommandLineFileIsOpenedOnceWithoutADialog)
{
    const std::string a = makeFile("a.bxr", "調査A");
    m_app.setDataSetFileName(a);
    // The name handed to the application is used up by the first open, so the second one falls
    // back to the dialog.
    m_doc.OnFileOpen();
    EXPECT_EQ(m_doc.GetTitle(), "a.bxr");
    EXPECT_TRUE(m_files.requests().empty());
    m_files.cancel();
    m_doc.OnFileOpen();
    EXPECT_EQ(m_files.requests().size(), 1u);
}

TEST_F(BXRDocTest, SaveAsksBeforeItReplacesTheFile)
{
    const std::string a = makeFile("a.bxr", "調査A");
    openQuietly(a);
    // The edit happens during the store hint, like input that a screen still holds. It reaches the
    // file only if the store runs before the write.
    m_frame.onStore = [this] { change(); };
    m_messages.expect(MessageKind::YesNo, IDNO, a + "\nこのファイルを更新しますか？");
    EXPECT_FALSE(m_doc.OnFileSave());
    EXPECT_EQ(m_frame.log, (Log{"leave"}));

    m_messages.expect(MessageKind::YesNo, IDYES);
    EXPECT_TRUE(m_doc.OnFileSave());
    // The log was not cleared in between: the first "leave" belongs to the refused save, the other
    // two entries to the accepted one. The update question therefore comes before the store.
    EXPECT_EQ(m_frame.log, (Log{"leave", "leave", "hint 2"}));
    CBXRCalc saved;
    ASSERT_EQ(saved.Load(a), 0);
    EXPECT_EQ(saved.GetSurveyName(), "変更後");
    EXPECT_FALSE(m_doc.GetCalc().IsModified());
}

TEST_F(BXRDocTest, SaveAsOffersTheTitleAndKeepsEverythingWhenItFails)
{
    const std::string a = makeFile("a.bxr", "調査A");
    openQuietly(a);
    m_files.choose(path("no such folder/b.bxr"));
    m_messages.expect(MessageKind::Warning, IDOK);
    EXPECT_FALSE(m_doc.OnFileSaveAs());
    const FileDialogRequest &r = m_files.requests().back();
    EXPECT_EQ(r.title, "データセットファイルを保存");
    // The dialog is offered the title without its extension, so "a.bxr" becomes "a".
    EXPECT_EQ(r.fileName, "a");
    EXPECT_TRUE(r.confirmOverwrite);
    EXPECT_EQ(m_doc.GetTitle(), "a.bxr");
    EXPECT_EQ(m_doc.GetCalc().GetFilePath(), a);

    m_files.choose(path("b.bxr"));
    EXPECT_TRUE(m_doc.OnFileSaveAs());
    EXPECT_EQ(m_doc.GetTitle(), "b.bxr");
    EXPECT_EQ(m_app.recentFiles().paths().front(), path("b.bxr"));
    EXPECT_EQ(m_frame.titles.back(), "b.bxr");
}

TEST_F(BXRDocTest, TheRememberedFolderLosesItsTrailingSeparator)
{
    ASSERT_TRUE(WriteAppProfileString("Application", "FilePath", (folder() + "/").c_str()));
    m_files.cancel();
    m_doc.OnFileOpen();
    EXPECT_EQ(m_files.requests().back().initialFolder, folder());
}

TEST_F(BXRDocTest, OperationSettingsAreStoredOnlyOnOk)
{
    m_dialogs.pressCancel(SetupSettings::TemplateId);
    m_doc.onCommand(IdmOptions);
    // The fallback of -1 differs from both stored values, 0 and 1, and so proves that Cancel wrote
    // nothing.
    EXPECT_EQ(GetAppProfileInt("Application", "DataCheck", -1), -1);
    m_dialogs.pressOk(SetupSettings::TemplateId, [](DialogRecord &record) {
        SetupSettings *s = recordAs<SetupSettings>(record);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->backup);
        EXPECT_FALSE(s->skipDataCheck);
        EXPECT_TRUE(s->showGraphs);
        s->skipDataCheck = true;
    });
    m_doc.onCommand(IdmOptions);
    // This setting is stored the other way round from its record field: `skipDataCheck` true is
    // written as `DataCheck` 0.
    EXPECT_EQ(GetAppProfileInt("Application", "DataCheck", -1), 0);
    EXPECT_EQ(GetAppProfileInt("Application", "Backup", -1), 1);
    EXPECT_EQ(GetAppProfileInt("Application", "DispGraph", -1), 1);
}

TEST_F(BXRDocTest, PrinterSetupIsPostedAndTheHomePageIsAWebAddress)
{
    m_doc.onCommand(IdmPrinterSetup);
    EXPECT_EQ(m_frame.log, (Log{"post 57606"}));

    struct Case
    {
        const char *setting;
        std::string opened;
    };
    // A null setting falls back to the default page, while an empty one opens nothing. The scheme
    // is compared without regard to case, and addresses that are neither http nor https are not
    // opened.
    const Case cases[] = {
        {nullptr, CBXRDoc::DefaultHomePage},
        {"https://example.org/bxr", "https://example.org/bxr"},
        {"HTTP://example.org/", "HTTP://example.org/"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(none)");
        ASSERT_TRUE(WriteAppProfileString("Application", "HomePage", c.setting));
        m_frame.urls.clear();
        m_doc.onCommand(IdmHelpHomePage);
        EXPECT_EQ(m_frame.urls, c.opened.empty() ? std::vector<std::string>{}
                                                 : std::vector<std::string>{c.opened});
    }
}

TEST_F(BXRDocTest, ExportRunsItsDialogOnTheDataSet)
{
    m_dialogs.pressCancel(DataSetExportSettings::TemplateId);
    m_doc.onCommand(IdcDataExportHook);
    EXPECT_EQ(m_dialogs.shown(), std::vector<unsigned>{DataSetExportSettings::TemplateId});
}

class BXRDocMergeTest : public BXRDocTest
{
protected:
    // Queues a full run of the merge dialog. The two Browse calls take the two file choices in the
    // order queued, so a test must queue the answer for the result file after calling this.
    void pressMergeOk()
    {
        m_files.choose(m_first).choose(m_second);
        m_dialogs.pressOk(DataSetMergeSettings::TemplateId, [](DialogRecord &record) {
            DataSetMergeSettings *s = recordAs<DataSetMergeSettings>(record);
            ASSERT_NE(s, nullptr);
            s->Browse(1);
            s->Browse(2);
        });
    }
    // These files are created once the base fixture is complete, so the profile folder they are
    // written to already exists.
    std::string m_first = makeFile("m1.bxr", "合併元");
    std::string m_second = makeFile("m2.bxr", "合併元");
};

TEST_F(BXRDocMergeTest, NoToTheOpenQuestionLeavesTheDataSetAlone)
{
    openQuietly(makeFile("a.bxr", "調査A"));
    change();
    pressMergeOk();
    m_files.choose(path("merged.bxr"));
    m_messages.expect(MessageKind::YesNo, IDNO, "新しいデータセットを開きますか");
    m_doc.onCommand(IdcDataMergeHook);
    // The merge reads its two inputs from files, so the open data set and its unsaved change stay
    // as they were, and the frame is not called at all.
    EXPECT_TRUE(m_frame.log.empty());
    EXPECT_EQ(m_doc.GetCalc().GetSurveyName(), "変更後");
}

TEST_F(BXRDocMergeTest, ACancelledSaveRunsTheMergeAgainThenOpensTheResult)
{
    pressMergeOk();
    // File answers are used in the order m1, m2, cancel, m1, m2, merged. The cancelled save brings
    // the merge dialog up again, which is why both inputs are queued twice.
    m_files.cancel();
    pressMergeOk();
    m_files.choose(path("merged.bxr"));
    m_messages.expect(MessageKind::YesNo, IDYES, "新しいデータセットを開きますか");
    m_doc.onCommand(IdcDataMergeHook);
    EXPECT_EQ(m_dialogs.shown().size(), 2u);
    // The result is opened through the same sequence as any other file. The current data set is
    // unchanged, so the question about saving does not appear.
    const Log expected{"leave", "hint 2", "output", "hint 1", "first show"};
    EXPECT_EQ(m_frame.log, expected);
    EXPECT_EQ(m_doc.GetTitle(), "merged.bxr");
}

} // namespace
