// The frame's dialogs offscreen, reached by control id: the operation settings (165) through the
// document's command, the export (166) and merge (167) dialogs through the dialog service, the
// about box (100).

#include "app/AboutDlg.h"
#include "app/DlgSetup.h"
#include "common/AppServices.h"
#include "common/BXRApp.h"
#include "dataset/BXRDoc.h"
#include "dataset/DataSetExport.h"
#include "dataset/DataSetMergeSettings.h"
#include "dialogs/DataSetDialogs.h"
#include "dialogs/DlgDataSetMerge.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtText.h"
#include "res/CommandIds.h"
#include "res/DataSetDialogControls.h"
#include "res/FrameDialogControls.h"
#include "tests/dataset/DataSetCheckFixtures.h"
#include "tests/output/qt/ScreenShots.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedFileDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Acts on the modal dialog of the class once it is up; a dialog still open afterwards is
// cancelled.
template <class Dialog> void whenUp(std::function<void(Dialog &)> act)
{
    // The timer fires only once an event loop runs, which here is the dialog's own modal loop.
    // whenUp must therefore be called before the call that opens the dialog, and act is captured
    // by copy because whenUp has returned by then.
    QTimer::singleShot(0, [act] {
        auto *d = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr) << "the dialog did not come up";
        act(*d);
        // A failed ASSERT inside act leaves only act, so this line is still reached. Without it
        // the modal call would not return and the test would hang.
        if (d->isVisible())
            d->reject();
    });
}

// Looks the button up by control id and clicks it through Qt, which ignores the click if the
// button is disabled. ASSERT_NE returns from this function only, not from the test that called it.
void click(CDialogEx &d, int id)
{
    auto *button = d.Item<QAbstractButton>(id);
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

// Routes dialog requests to a service owned by the fixture, with the setup and data set dialogs
// registered, so that tests can open them through the document or through runDialog.
class AppDialogsTest : public ::testing::Test
{
protected:
    AppDialogsTest()
    {
        installDialogService(&m_service);
        RegisterSetupDialog(m_service);
        RegisterDataSetDialogs(m_service);
    }
    // The destructor body runs before the members are destroyed, so the installed pointer is
    // cleared while m_service still exists.
    ~AppDialogsTest() override { installDialogService(nullptr); }
    // -1 means that the entry is missing, which keeps "never written" apart from a stored 0.
    int stored(const char *entry) { return GetAppProfileInt("Application", entry, -1); }

    IsolatedProfile m_profile;
    CBXRApp m_app;
    QtDialogService m_service;
};

// Three rounds on one document: change and cancel, change and accept, then reopen after the
// profile was edited directly.
TEST_F(AppDialogsTest, SetupShowsTheDefaultsAndStoresOnlyOnOk)
{
    CBXRDoc doc;
    whenUp<CDlgSetup>([](CDlgSetup &d) {
        EXPECT_EQ(d.windowTitle(), toQString("動作設定"));
        EXPECT_EQ(d.IsDlgButtonChecked(IdcSetup::Backup), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(IdcSetup::SkipDataCheck), 0);
        EXPECT_EQ(d.IsDlgButtonChecked(IdcSetup::ShowGraphs), 1);
        // Both boxes are switched away from their defaults, so a Cancel that stored anything would
        // show up in the profile.
        click(d, IdcSetup::SkipDataCheck);
        click(d, IdcSetup::Backup);
        saveScreenShot(d, "165_setup");
        click(d, IdcCommon::Cancel);
    });
    doc.onCommand(IdmOptions);
    // Cancel must not even write the defaults, so all three entries are still missing.
    for (const char *entry : {"Backup", "DataCheck", "DispGraph"})
        EXPECT_EQ(stored(entry), -1) << entry;

    whenUp<CDlgSetup>([](CDlgSetup &d) {
        click(d, IdcSetup::SkipDataCheck);
        click(d, IdcCommon::Ok);
    });
    doc.onCommand(IdmOptions);
    // This entry is the reverse of its check box: checking SkipDataCheck stores 0. The other two
    // are stored as shown, and OK writes them although they were not touched.
    EXPECT_EQ(stored("DataCheck"), 0);
    EXPECT_EQ(stored("Backup"), 1);
    EXPECT_EQ(stored("DispGraph"), 1);

    // The next time the dialog shows what was stored.
    ASSERT_TRUE(WriteAppProfileInt("Application", "DispGraph", 0));
    // The entry was changed behind the dialog's back, so an unchecked ShowGraphs proves that the
    // profile is read each time the dialog opens.
    whenUp<CDlgSetup>([](CDlgSetup &d) {
        EXPECT_EQ(d.IsDlgButtonChecked(IdcSetup::SkipDataCheck), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(IdcSetup::ShowGraphs), 0);
        click(d, IdcCommon::Cancel);
    });
    doc.onCommand(IdmOptions);
}

// The choice is the position of the radio button, 0 to 2, and it goes both ways: the record
// selects the button at the start, and OK writes the checked one back.
TEST_F(AppDialogsTest, ExportTakesTheCheckedRadio)
{
    struct Case
    {
        int radio;
        int choice;
    };
    const Case cases[] = {{IdcDataSetExport::DataAndSettings, 0},
                          {IdcDataSetExport::DataOnly, 1},
                          {IdcDataSetExport::SettingsOnly, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.choice);
        DataSetExportSettings record;
        // Starts at 1, so the dialog must open with DataOnly checked; cases 0 and 2 then show that
        // OK replaces the value.
        record.choice = 1;
        whenUp<CDialogEx>([&c](CDialogEx &d) {
            EXPECT_EQ(d.GetTemplateId(), IddDataSetExport);
            EXPECT_EQ(d.GetCheckedRadioButton(IdcDataSetExport::DataAndSettings,
                                              IdcDataSetExport::SettingsOnly),
                      IdcDataSetExport::DataOnly);
            click(d, c.radio);
            if (c.choice == 0)
                saveScreenShot(d, "166_export");
            click(d, IdcCommon::Ok);
        });
        EXPECT_EQ(m_service.runDialog(IddDataSetExport, record, {}), IDOK);
        EXPECT_EQ(record.choice, c.choice);
    }
    // A fresh record has choice 0. SettingsOnly would make it 2, so the 0 after Cancel shows that
    // the click was dropped.
    DataSetExportSettings record;
    whenUp<CDialogEx>([](CDialogEx &d) {
        click(d, IdcDataSetExport::SettingsOnly);
        click(d, IdcCommon::Cancel);
    });
    EXPECT_EQ(m_service.runDialog(IddDataSetExport, record, {}), IDCANCEL);
    EXPECT_EQ(record.choice, 0);
}

class MergeDialogTest : public AppDialogsTest
{
protected:
    // Writes a small valid data set into the isolated profile folder and returns its path. A
    // failed save is reported with EXPECT, since ASSERT cannot be used in a function that returns
    // a value.
    std::string save(const char *name)
    {
        CBXRCalc calc;
        buildCleanDataSet(calc);
        const std::string path = cp932PathIn(m_profile.root(), name);
        EXPECT_EQ(calc.Save(path), 0);
        return path;
    }
    ScriptedMessageService m_messages;
    ScriptedFileDialogService m_files;
};

TEST_F(MergeDialogTest, TheSameFileIsRefusedAndOkNeedsBothPaths)
{
    const std::string first = save("一.bxr");
    const std::string second = save("二.bxr");
    // The answers to the three Browse clicks, in order: the first file, the same file again for
    // the second path, then another file. The order must match the clicks below.
    m_files.choose(first).choose(first).choose(second);
    m_messages.expect(MessageKind::Warning, IDOK, "このデータセットはすでに選択されています。");
    DataSetMergeSettings record;
    // Capturing by reference works because runDialog blocks until the dialog has closed, while the
    // local paths are still alive.
    whenUp<CDlgDataSetMerge>([&](CDlgDataSetMerge &d) {
        EXPECT_FALSE(d.IsDlgItemEnabled(IdcCommon::Ok));
        EXPECT_EQ(d.IsDlgButtonChecked(IdcDataSetMerge::AddDummy), 0);
        auto *box = d.Item<QLineEdit>(IdcDataSetMerge::FirstPath);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isReadOnly());

        click(d, IdcDataSetMerge::BrowseFirst);
        EXPECT_EQ(d.GetDlgItemText(IdcDataSetMerge::FirstPath), first);
        EXPECT_FALSE(d.IsDlgItemEnabled(IdcCommon::Ok));
        click(d, IdcDataSetMerge::BrowseSecond);
        // The refused file leaves the second path empty, so OK stays disabled until a different
        // file is chosen.
        EXPECT_EQ(d.GetDlgItemText(IdcDataSetMerge::SecondPath), "");
        EXPECT_FALSE(d.IsDlgItemEnabled(IdcCommon::Ok));
        click(d, IdcDataSetMerge::BrowseSecond);
        EXPECT_EQ(d.GetDlgItemText(IdcDataSetMerge::SecondPath), second);
        EXPECT_TRUE(d.IsDlgItemEnabled(IdcCommon::Ok));
        click(d, IdcDataSetMerge::AddDummy);
        saveScreenShot(d, "167_merge");
        click(d, IdcCommon::Ok);
    });
    EXPECT_EQ(m_service.runDialog(IddDataSetMerge, record, {}), IDOK);
    EXPECT_EQ(record.GetFirstPath(), first);
    EXPECT_EQ(record.GetSecondPath(), second);
    EXPECT_EQ(record.GetAddDummy(), 1);
    // OK hands over a data set object along with the paths; after Cancel, as the next test shows,
    // this pointer stays null.
    ASSERT_NE(record.GetFirstDataSet(), nullptr);
}

TEST_F(MergeDialogTest, CancelTakesNothing)
{
    DataSetMergeSettings record;
    whenUp<CDlgDataSetMerge>([](CDlgDataSetMerge &d) { click(d, IdcCommon::Cancel); });
    EXPECT_EQ(m_service.runDialog(IddDataSetMerge, record, {}), IDCANCEL);
    EXPECT_EQ(record.GetFirstDataSet(), nullptr);
}

TEST_F(AppDialogsTest, AboutShowsTheVersion)
{
    CAboutDlg about;
    // This dialog is opened directly and not through the service, so the timer works on the local
    // object. EndDialog ends the loop started by DoModal and supplies its return value.
    QTimer::singleShot(0, [&about] {
        EXPECT_EQ(about.GetDlgItemText(IdcAbout::Version), "Version 1.0.0.0");
        saveScreenShot(about, "100_about");
        about.EndDialog(IDOK);
    });
    EXPECT_EQ(about.DoModal(), IDOK);
}

} // namespace
