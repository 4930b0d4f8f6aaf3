/*
 * Drives the comparison dialogs with typed text, key presses, combo choices and clicks, then
 * compares what they show and store with fixed expectations. The data set tests share a fixture
 * that writes its survey files first and opens each dialog on the fixture's document and outputs;
 * the likelihood and Turnbull tests build their dialog directly, as they need no files. A message
 * or file choice is queued before the action that asks for it, and a handler for a modal dialog is
 * set before the call that opens it, because that call returns only once the dialog has closed. OK
 * handlers count their runs, which shows whether a dialog's own checks let the click through.
 */
#include "tests/dialogs/ReportDialogTestSupport.h"

#include "common/AppServices.h"
#include "dialogs/DlgCompareDataset.h"
#include "dialogs/DlgCompareLikelihood.h"
#include "dialogs/DlgCompareWtpTurnbull.h"
#include "dialogs/ReportDialogs.h"
#include "output/BXROutput.h"
#include "platform/qt/QtServices.h"
#include "reports/CompareDataSets.h"
#include "res/ReportDialogControls.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedFileDialogService.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/support/SurveyBuilder.h"
#include "widgets/ConditionEdit.h"

#include <QFileDialog>
#include <QFontInfo>
#include <QListView>

#include <filesystem>
#include <fstream>
#include <memory>

// The comparison dialogs (1242 in its two variants, 1244, 1246), offscreen: the files typed or
// browsed and when they are checked, what a missing, empty, unreadable or faulty file gives, the
// OK handler (the test) after the dialog's own checks, the edits' limits with their silent status
// line, and a real file dialog on a folder of fixture files.

namespace {

namespace Id = IdcCompareDataset;

// Expected from all three dialogs when OK finds an entry missing, so the wording is held in one
// place.
const char *const AllEntries = "すべての項目を入力してください。";

// Each test gets a new fixture, so files, profile settings and findings of one test don't reach
// the next.
class CompareDatasetDialog : public testing::Test
{
protected:
    CompareDatasetDialog()
    {
        m_folder = m_profile.root().string() + "/files";
        // One call makes both folders. The inner name makes a typed path pass through a text that
        // ends in .bxr: "/files/x.bxr" is reached before "/files/x.bxr2/c.bxr" is complete.
        std::filesystem::create_directories(m_folder + "/x.bxr2");
        EXPECT_TRUE(SaveComparisonSurvey(path("a.bxr"), {1, 2, 3}));
        EXPECT_TRUE(SaveComparisonSurvey(path("b.bxr"), {4, 5, 6, 7}));
        EXPECT_TRUE(SaveComparisonSurvey(path("x.bxr2/c.bxr"), {8, 9}));
        // Differs from a.bxr only in case, so the fixture needs a file system that keeps the two
        // names apart; otherwise this save would replace the three values written above.
        EXPECT_TRUE(SaveComparisonSurvey(path("A.BXR"), {1, 2}));
        // An empty list gives a survey file that exists but has no records, unlike broken.bxr,
        // which is no survey at all.
        EXPECT_TRUE(SaveComparisonSurvey(path("none.bxr"), {}));
        // The missing value is what the data check finds when the DataCheck setting is 1; with 0
        // the same file is accepted.
        EXPECT_TRUE(SaveComparisonSurvey(path("faulty.bxr"), {1, NoValue}));
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test opens the file.
        std::ofstream(path("broken.bxr"), std::ios::binary) << "not a data set";
    }

    // Only joins the names; the file need not exist, which is how gone.bxr serves as the missing
    // one.
    std::string path(const std::string &name) const { return m_folder + "/" + name; }

    // Builds the class that belongs to the variant and gives it a record of the same variant, so
    // the two can't disagree. The caller owns the dialog, which ends with the test body and thus
    // before the fixture's document and outputs.
    std::unique_ptr<CDlgCompareDataset> open(CompareDatasetSettings::Test test
                                             = CompareDatasetSettings::Test::MeanDifference)
    {
        std::unique_ptr<CDlgCompareDataset> d;
        if (test == CompareDatasetSettings::Test::MeanDifference)
            d = std::make_unique<CDlgCompareAvarage>();
        else
            d = std::make_unique<CDlgCompareManWhitny>();
        // The dialog derives from its settings record, and the cast assigns that base part alone.
        // It comes before the dialog is shown, so the record is in place by then.
        static_cast<CompareDatasetSettings &>(*d)
            = CompareDatasetSettings(&m_document, &m_output, &m_findings, test);
        showModeless(*d);
        return d;
    }

    // Types the text into the edit of data set 1 or 2 and, when asked, moves on with Tab and
    // lets the check that follows run.
    static void typeFile(CDlgCompareDataset &d, int set, const std::string &text, bool leave)
    {
        // The set counts from 0 here: 0 is the first file's edit, any other value the second's.
        const int edit = set == 0 ? Id::FirstFile : Id::SecondFile;
        // The edit takes the focus first, so that the Tab below really leaves it. Old text is not
        // cleared here; a test that types into the same edit twice clears it in between.
        d.GotoDlgCtrl(edit);
        typeText(d.GetDlgItem(edit), toQString(text));
        if (leave) {
            QTest::keyClick(d.GetDlgItem(edit), Qt::Key_Tab);
            QApplication::processEvents();
        }
    }

    // Declared first, so it is built before the document and outputs and destroyed after them.
    IsolatedProfile m_profile;
    ScriptedMessageService m_messages;
    std::string m_folder;
    CBXRCalc m_document;
    CBXROutput m_output;
    // Separate from m_output, so a count above zero here shows that the data check itself wrote
    // something.
    CBXROutput m_findings;
};

// Keeps the order of the list, so a comparison with the result checks order as well as content; an
// empty list gives an empty vector.
std::vector<std::string> comboTexts(const CDialogEx &d, int id)
{
    std::vector<std::string> texts;
    for (int i = 0; i < d.ComboGetCount(id); ++i)
        texts.push_back(d.ComboGetLBText(id, i));
    return texts;
}

} // namespace

TEST_F(CompareDatasetDialog, CaptionByVariantAndTheTemplatesFont)
{
    auto mean = open(CompareDatasetSettings::Test::MeanDifference);
    EXPECT_EQ(mean->windowTitle(), q("平均値の差の検定"));
    EXPECT_EQ(QFontInfo(mean->font()).family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(mean->font().pointSize(), 9);
    auto u = open(CompareDatasetSettings::Test::MannWhitney);
    EXPECT_EQ(u->windowTitle(), q("マン・ウィトニーのU検定"));
    // Index 1 of "1", "5", "10" means that "5" is preselected. Index 2 is read back as a level of
    // 0.1 in the OK handler's test.
    EXPECT_EQ(u->ComboGetCurSel(Id::Significance), 1);
    EXPECT_EQ(comboTexts(*u, Id::Significance), (std::vector<std::string>{"1", "5", "10"}));
    // Through the registered dialog, the variant the record names.
    QtDialogService service;
    RegisterReportDialogs(service);
    // The service is a local object, so the previous one is kept and put back at the end;
    // otherwise the installed pointer would outlive what it points to.
    DialogService *previous = installDialogService(&service);
    for (const auto test : {CompareDatasetSettings::Test::MeanDifference,
                            CompareDatasetSettings::Test::MannWhitney}) {
        CompareDatasetSettings settings(&m_document, &m_output, &m_findings, test);
        // Set before runDialog, which blocks until the dialog closes. The captured settings live
        // in the loop body and so last through that call.
        whenModal([&settings](QWidget *modal) {
            EXPECT_EQ(modal->windowTitle(), toQString(settings.Caption()));
            clickId(*dynamic_cast<CDialogEx *>(modal), Id::Cancel);
        });
        EXPECT_EQ(dialogService().runDialog(IddCompareDataset, settings, {}), IDCANCEL);
    }
    installDialogService(previous);
}

TEST_F(CompareDatasetDialog, TypedPathsAreCheckedWhenTheirEditingFinishes)
{
    auto d = open();
    // Typed through the folder x.bxr2: nothing is checked while typing.
    typeFile(*d, 0, path("x.bxr2/c.bxr"), false);
    EXPECT_EQ(d->GetDlgItemText(Id::FirstFile), path("x.bxr2/c.bxr"));
    // The typed text has already passed through ".../x.bxr" at this point, and the list is still
    // empty.
    EXPECT_EQ(d->ComboGetCount(Id::FirstAttribute), 0);
    QTest::keyClick(d->GetDlgItem(Id::FirstFile), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(comboTexts(*d, Id::FirstAttribute), (std::vector<std::string>{"回数", "金額"}));
    // The list is filled but nothing is chosen: the attribute name stays the user's choice.
    EXPECT_EQ(d->ComboGetCurSel(Id::FirstAttribute), -1);
    EXPECT_EQ(d->path1, path("x.bxr2/c.bxr"));
    chooseCombo(*d, Id::FirstAttribute, 1);
    EXPECT_EQ(d->attributeName1, "金額");
    // Another file empties the list and the name.
    d->Item<QLineEdit>(Id::FirstFile)->clear();
    typeFile(*d, 0, path("b.bxr"), true);
    // The name "金額" also exists in the new file, yet the earlier choice isn't carried over.
    EXPECT_EQ(d->attributeName1, "");
    EXPECT_EQ(d->ComboGetCurSel(Id::FirstAttribute), -1);
    EXPECT_EQ(d->path1, path("b.bxr"));
    // Capitals are never checked: OK asks for every entry.
    typeFile(*d, 1, path("A.BXR"), true);
    EXPECT_EQ(d->ComboGetCount(Id::SecondAttribute), 0);
    // The first data set is complete again, so the second one, whose list stayed empty, is what OK
    // has to complain about.
    chooseCombo(*d, Id::FirstAttribute, 0);
    m_messages.expect(MessageKind::Plain, IDOK, AllEntries);
    clickId(*d, Id::Ok);
    EXPECT_TRUE(d->isVisible());
}

TEST_F(CompareDatasetDialog, RefusedFilesEmptyTheirEdit)
{
    struct Case
    {
        // Used only to label a failure with the case it belongs to.
        const char *name;
        std::string file;
        MessageKind kind;
        const char *message;
    };
    const Case cases[] = {
        {"missing", "gone.bxr", MessageKind::Plain, "指定したデータセットは存在しません。"},
        {"a folder", "x.bxr2/", MessageKind::Plain, "指定したデータセットは存在しません。"},
        {"without records", "none.bxr", MessageKind::Information,
         "このデータセットには入力データが１件も存在しません。"},
        {"unreadable", "broken.bxr", MessageKind::Information,
         "このデータセットには入力データが１件も存在しません。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto d = open();
        // A good file is loaded first. Its two attributes make the later count of 0 meaningful:
        // the refusal emptied the list, which was not empty to begin with.
        typeFile(*d, 1, path("a.bxr"), true);
        ASSERT_EQ(d->ComboGetCount(Id::SecondAttribute), 2);
        d->Item<QLineEdit>(Id::SecondFile)->clear();
        m_messages.expect(c.kind, IDOK, c.message);
        typeFile(*d, 1, path(c.file), true);
        // Nothing pending means the queued message was really shown, not merely allowed.
        EXPECT_EQ(m_messages.pending(), 0u);
        EXPECT_EQ(d->GetDlgItemText(Id::SecondFile), "");
        EXPECT_EQ(d->ComboGetCount(Id::SecondAttribute), 0);
        EXPECT_TRUE(d->isVisible());
        // A refused file leaves the dialog open and sets no input error; that flag belongs to
        // files whose records fail the data check.
        EXPECT_FALSE(d->HasInputError());
    }
    // Leaving for Cancel checks nothing.
    auto d = open();
    typeFile(*d, 0, path("gone.bxr"), false);
    clickId(*d, Id::Cancel);
    // Gives a check that was only posted the chance to run before the result is read; no message
    // is queued for it.
    QApplication::processEvents();
    EXPECT_EQ(d->result(), IDCANCEL);
}

TEST_F(CompareDatasetDialog, InputErrorsEndTheDialogUnlessTheCheckIsOff)
{
    // Written before the dialog opens and reads the file. The second half of the test switches it
    // to 0 and opens a new dialog.
    ASSERT_TRUE(WriteAppProfileInt("Application", "DataCheck", 1));
    auto d = open();
    typeFile(*d, 0, path("faulty.bxr"), true);
    EXPECT_FALSE(d->isVisible());
    // The dialog ends with IDOK although nobody clicked OK, so a caller has to look at
    // HasInputError to tell this end from a real confirmation.
    EXPECT_EQ(d->result(), IDOK);
    EXPECT_TRUE(d->HasInputError());
    EXPECT_GT(m_findings.GetObjectCount(), 0);
    EXPECT_EQ(d->fileText1, path("faulty.bxr"));

    ASSERT_TRUE(WriteAppProfileInt("Application", "DataCheck", 0));
    auto accepted = open();
    typeFile(*accepted, 0, path("faulty.bxr"), true);
    EXPECT_TRUE(accepted->isVisible());
    EXPECT_FALSE(accepted->HasInputError());
    EXPECT_EQ(comboTexts(*accepted, Id::FirstAttribute),
              (std::vector<std::string>{"回数", "金額"}));
}

TEST_F(CompareDatasetDialog, OkRunsTheHandlerAfterItsOwnChecks)
{
    auto d = open(CompareDatasetSettings::Test::MannWhitney);
    int runs = 0;
    bool accept = false;
    // The handler's return value decides the end: false keeps the dialog open, true closes it with
    // IDOK. It captures by reference, so changing accept later changes the next click.
    d->SetOkHandler([&] {
        ++runs;
        EXPECT_EQ(d->path1, path("a.bxr"));
        EXPECT_EQ(d->path2, path("b.bxr"));
        EXPECT_EQ(d->attributeName1, "金額");
        EXPECT_EQ(d->attributeName2, "回数");
        EXPECT_EQ(d->GetSignificanceLevel(), 0.1);
        return accept;
    });
    typeFile(*d, 0, path("a.bxr"), true);
    // Typed and not left: OK checks it first.
    typeFile(*d, 1, path("b.bxr"), false);
    m_messages.expect(MessageKind::Plain, IDOK, AllEntries);
    // Return triggers OK while the edit still has the focus. The file is checked first and fills
    // its list, then the missing attributes raise the message, so the handler isn't reached.
    QTest::keyClick(d->GetDlgItem(Id::SecondFile), Qt::Key_Return);
    EXPECT_EQ(comboTexts(*d, Id::SecondAttribute), (std::vector<std::string>{"回数", "金額"}));
    EXPECT_EQ(runs, 0);
    chooseCombo(*d, Id::FirstAttribute, 1);
    chooseCombo(*d, Id::SecondAttribute, 0);
    // Index 2 is "10", which the handler reads as 0.1.
    chooseCombo(*d, Id::Significance, 2);
    clickId(*d, Id::Ok);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(d->isVisible());
    accept = true;
    clickId(*d, Id::Ok);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(d->result(), IDOK);
}

TEST_F(CompareDatasetDialog, BrowseChecksTheChosenFileAndRemembersItsFolder)
{
    ScriptedFileDialogService files;
    auto d = open();
    files.cancel();
    clickId(*d, Id::BrowseFirst);
    // Cancelling leaves the edit empty, and the second request below still starts in the program
    // folder.
    EXPECT_EQ(d->GetDlgItemText(Id::FirstFile), "");
    files.choose(path("x.bxr2/c.bxr"));
    clickId(*d, Id::BrowseSecond);
    EXPECT_EQ(d->GetDlgItemText(Id::SecondFile), path("x.bxr2/c.bxr"));
    EXPECT_EQ(comboTexts(*d, Id::SecondAttribute), (std::vector<std::string>{"回数", "金額"}));
    // The folder of the chosen file is stored without a trailing slash, and the third request
    // starts there.
    EXPECT_EQ(GetAppProfileString("Application", "FilePath", ""), m_folder + "/x.bxr2");
    ASSERT_EQ(files.requests().size(), 2u);
    EXPECT_EQ(files.requests()[0].title, "データセットファイルを開く");
    EXPECT_EQ(files.requests()[0].initialFolder, GetProgramFolder());
    EXPECT_EQ(files.requests()[1].initialFolder, GetProgramFolder());
    EXPECT_TRUE(files.requests()[1].mustExist);
    files.choose(path("none.bxr"));
    m_messages.expect(MessageKind::Information, IDOK,
                      "このデータセットには入力データが１件も存在しません。");
    clickId(*d, Id::BrowseFirst);
    EXPECT_EQ(files.requests()[2].initialFolder, m_folder + "/x.bxr2");
    EXPECT_EQ(d->GetDlgItemText(Id::FirstFile), "");
}

// Qt's own file dialog on a folder with a.bxr and b.txt: the first filter lists only a.bxr.
TEST_F(CompareDatasetDialog, RealFileDialogListsOnlyDataSetsUnderTheFirstFilter)
{
    // A folder of its own, because the fixture's folder holds further .bxr files that would spoil
    // the exact lists below.
    const std::string folder = m_profile.root().string() + "/browse";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(SaveComparisonSurvey(folder + "/a.bxr", {1}));
    std::ofstream(folder + "/b.txt") << "text";
    FileDialogRequest request = CompareDatasetSettings::BrowseRequest();
    request.initialFolder = folder;
    QtFileDialogService service;
    std::vector<QStringList> listed;
    QStringList filters;
    // Runs inside service.run. A failed ASSERT leaves only this lambda, so the size check on
    // listed afterwards guards the indexing.
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        // Reads the rows below the view's root, which is the folder on show, and sorts them so
        // that the comparison doesn't depend on the model's order.
        auto names = [view] {
            QStringList shown;
            const QModelIndex root = view->rootIndex();
            for (int i = 0; i < view->model()->rowCount(root); ++i)
                shown << view->model()->index(i, 0, root).data().toString();
            shown.sort();
            return shown;
        };
        // Qt fills the file list in the background, so the test waits for the expected name before
        // it takes the whole list.
        EXPECT_TRUE(QTest::qWaitFor([&] { return names().contains(QStringLiteral("a.bxr")); }));
        listed.push_back(names());
        dialog->selectNameFilter(filters.value(1));
        EXPECT_TRUE(QTest::qWaitFor([&] { return names().contains(QStringLiteral("b.txt")); }));
        listed.push_back(names());
        dialog->reject();
    });
    const FileDialogResult result = service.run(request);
    EXPECT_FALSE(result.accepted);
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], QStringList{QStringLiteral("a.bxr")});
    EXPECT_EQ(listed[1], (QStringList{QStringLiteral("a.bxr"), QStringLiteral("b.txt")}));
    ASSERT_EQ(filters.size(), 2);
    EXPECT_TRUE(filters[0].startsWith(q("BXRﾃﾞｰﾀｾｯﾄﾌｧｲﾙ(*.bxr)")));
}

TEST(CompareLikelihoodDialog, LimitsSilentAndChecksBeforeTheTest)
{
    namespace L = IdcCompareLikelihood;
    ScriptedMessageService messages;
    CBXRCalc document;
    CBXROutput output;
    CDlgCompareLikelihood d;
    static_cast<CompareLikelihoodSettings &>(d) = CompareLikelihoodSettings(&document, &output);
    showModeless(d);
    int runs = 0;
    d.SetOkHandler([&] {
        ++runs;
        return true;
    });
    struct Edit
    {
        int id;
        const char *text;
        bool accepted;
    };
    // Pairs on both sides of each limit. 2147483647 is the largest 32-bit signed integer and
    // passes, one more is refused; a log likelihood of 0 is refused, -0.000001 passes, so it must
    // be strictly negative.
    const Edit edits[] = {
        {L::VariableCount1, "2147483648", false}, {L::VariableCount1, "2147483647", true},
        {L::VariableCount1, "0", true},           {L::LogLikelihood1, "0", false},
        {L::LogLikelihood1, "-0.000001", true},   {L::LogLikelihood1, "-1e308", true},
    };
    for (const Edit &e : edits) {
        SCOPED_TRACE(e.text);
        d.GotoDlgCtrl(e.id);
        d.Item<CConditionEdit>(e.id)->SetWindowText(e.text);
        QTest::keyClick(d.GetDlgItem(e.id), Qt::Key_Tab);
        // Focus that moved on means accepted, focus that stayed means refused; the status line has
        // text only in the second case.
        EXPECT_EQ(d.GetFocusId() != e.id, e.accepted);
        EXPECT_EQ(d.GetDlgItemText(L::StatusLine).empty(), e.accepted);
        // Empties the refused edit, so the next round doesn't start with an invalid text still in
        // it.
        if (!e.accepted)
            d.Item<CConditionEdit>(e.id)->SetWindowText("");
    }
    EXPECT_EQ(messages.beeps(), 0);
    struct Case
    {
        const char *k1, *k2, *km, *l1, *l2, *lm;
        const char *message;
    };
    // The merged count must be below the sum of the two: with 2 + 3 = 5, a 5 is refused and a 4
    // passes. The merged log likelihood must not exceed the sum: with -10 + -20 = -30, a -29 is
    // refused and -30 passes. The accepted case stands last because it ends the dialog that all
    // cases share.
    const Case cases[] = {
        {"2", "3", "5", "-10", "-20", "-31", "変数の数に間違いがあります。"},
        {"", "3", "4", "-10", "-20", "-31", AllEntries},
        {"2", "3", "4", "-10", "-20", "-29", "対数尤度に間違いがあります。"},
        {"2", "3", "4", "-10", "-20", "-30", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.km);
        // All six edits are written in each round, so nothing is left over from the case before.
        const std::pair<int, const char *> texts[] = {
            {L::VariableCount1, c.k1}, {L::VariableCount2, c.k2}, {L::VariableCountMerged, c.km},
            {L::LogLikelihood1, c.l1}, {L::LogLikelihood2, c.l2}, {L::LogLikelihoodMerged, c.lm}};
        for (const auto &[id, text] : texts)
            d.Item<CConditionEdit>(id)->SetWindowText(text);
        if (c.message != nullptr)
            messages.expect(MessageKind::Plain, IDOK, c.message);
        clickId(d, L::Ok);
        EXPECT_EQ(runs, c.message == nullptr ? 1 : 0);
    }
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_EQ(d.variablesMerged, "4");
    EXPECT_EQ(d.logLikelihoodMerged, "-30");
}

TEST(CompareWtpTurnbullDialog, KindsStartAtTheLowerMeanAndOkAsksForEverything)
{
    namespace T = IdcCompareWtpTurnbull;
    ScriptedMessageService messages;
    CBXRCalc document;
    CBXROutput output;
    CDlgCompareWtpTurnbull d;
    static_cast<CompareWtpTurnbullSettings &>(d) = CompareWtpTurnbullSettings(&document, &output);
    showModeless(d);
    EXPECT_EQ(comboTexts(d, T::MeanKind1), (std::vector<std::string>{"上限", "中位", "下限"}));
    // Index 2 is "下限", the last of the three kinds.
    EXPECT_EQ(d.ComboGetCurSel(T::MeanKind1), 2);
    EXPECT_EQ(d.ComboGetCurSel(T::MeanKind2), 2);
    int runs = 0;
    d.SetOkHandler([&] {
        ++runs;
        EXPECT_EQ(d.kind1, "中位");
        EXPECT_EQ(d.kind2, "下限");
        EXPECT_EQ(d.mean2, "-12.5");
        return true;
    });
    d.GotoDlgCtrl(T::MeanDeviation1);
    // A deviation of 0 is refused: the focus stays and the status line fills without a beep. The
    // 0.000001 set afterwards is accepted, and so is a negative mean.
    d.Item<CConditionEdit>(T::MeanDeviation1)->SetWindowText("0");
    QTest::keyClick(d.GetDlgItem(T::MeanDeviation1), Qt::Key_Tab);
    EXPECT_EQ(d.GetFocusId(), T::MeanDeviation1);
    EXPECT_NE(d.GetDlgItemText(T::StatusLine), "");
    EXPECT_EQ(messages.beeps(), 0);
    d.Item<CConditionEdit>(T::MeanDeviation1)->SetWindowText("0.000001");
    d.Item<CConditionEdit>(T::Mean1)->SetWindowText("1500");
    d.Item<CConditionEdit>(T::Mean2)->SetWindowText("-12.5");
    chooseCombo(d, T::MeanKind1, 1);
    // The second deviation is still empty, the one entry missing; filling it lets the same click
    // through.
    messages.expect(MessageKind::Plain, IDOK, AllEntries);
    clickId(d, T::Ok);
    EXPECT_EQ(runs, 0);
    d.Item<CConditionEdit>(T::MeanDeviation2)->SetWindowText("30");
    clickId(d, T::Ok);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(d.result(), IDOK);
    // The record keeps the text as it was entered, not a reformatted number.
    EXPECT_EQ(d.deviation1, "0.000001");
}

// The comparison entry through the registered dialog: a file whose data check fails ends the
// dialog, its input-error flag comes back with the record and the user is told.
TEST_F(CompareDatasetDialog, InputErrorReachesTheComparisonThroughTheService)
{
    ASSERT_TRUE(WriteAppProfileInt("Application", "DataCheck", 1));
    QtDialogService service;
    RegisterReportDialogs(service);
    DialogService *previous = installDialogService(&service);
    const std::string faulty = path("faulty.bxr");
    // The dialog closes itself once the file is checked, so the lambda clicks nothing. The 1
    // passed to CompareDataSets leads to the Mann-Whitney variant, which the cast confirms.
    whenModal([&faulty](QWidget *modal) {
        auto *d = dynamic_cast<CDlgCompareManWhitny *>(modal);
        ASSERT_NE(d, nullptr);
        typeFile(*d, 0, faulty, true);
    });
    // No text is given, so only the kind of message is fixed here.
    m_messages.expect(MessageKind::Warning, IDOK);
    EXPECT_FALSE(CompareDataSets(m_document, m_output, &m_findings, 1));
    EXPECT_GT(m_findings.GetObjectCount(), 0);
    installDialogService(previous);
}
