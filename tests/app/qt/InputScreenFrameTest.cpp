// The input screen in the real frame with the real document: typed records reach the file
// through Save As, and New and Open while the screen is shown never write the sheet into the
// data set that replaces the old one.

#include "app/BxrApplication.h"
#include "app/InputBook.h"
#include "app/InputView.h"
#include "app/MainFrame.h"
#include "common/BXRApp.h"
#include "dataset/BXRDoc.h"
#include "output/qt/WorkbookView.h"
#include "platform/qt/QtText.h"
#include "res/CommandIds.h"
#include "tests/app/core/InputTestDataSet.h"
#include "tests/dataset/DataSetCheckFixtures.h"
#include "tests/output/qt/ScreenShots.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedFileDialogService.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/widgets/WidgetTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class InputScreenFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_gui = std::make_unique<CBxrApplication>(m_app);
        ASSERT_TRUE(m_gui->InitInstance({}, QDir::currentPath().toStdString()));
        frame = m_gui->mainFrame();
        showActive(frame);
        // The attributes come from the attribute screen in the program; here straight in.
        buildInputTestDataSet(calc());
        calc().TakeChecksums();
    }
    void TearDown() override
    {
        frame->hide();
        m_gui.reset();
    }
    CBXRCalc &calc() { return m_gui->document()->GetCalc(); }
    CInputView &input() { return *dynamic_cast<CInputView *>(m_gui->GetView(8)); }
    WorkbookView &table() { return *input().book()->view(); }
    WorkbookControl &sheet() { return input().book()->control(); }
    // Clicks the cell, types the text with keys and commits it with Enter; the commands the
    // screen posted meanwhile run as the event loop runs them.
    void type(int row, int column, const QString &text)
    {
        table().scrollTo(table().model()->index(row - 1, column - 1));
        QTest::mouseClick(table().viewport(), Qt::LeftButton, {},
                          table().cellRect(row, column).center());
        typeText(&table(), text.left(1));
        ASSERT_NE(table().editor(), nullptr);
        typeText(table().editor(), text.mid(1));
        QTest::keyClick(table().editor(), Qt::Key_Return);
        QApplication::processEvents();
    }
    std::string path(const char *name) { return cp932PathIn(m_profile.root(), name); }

    IsolatedProfile m_profile;
    CBXRApp m_app;
    std::unique_ptr<CBxrApplication> m_gui;
    CMainFrame *frame = nullptr;
};

TEST_F(InputScreenFrameTest, NewAndOpenWhileShownLeaveTheNewDataSetUntouched)
{
    ScriptedMessageService messages;
    ScriptedFileDialogService files;
    frame->SwitchView(8);
    ASSERT_EQ(frame->GetCurrentViewIndex(), 8);
    ASSERT_TRUE(input().isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &table()) << "the shown screen's sheet has the focus";
    type(3, 2, QStringLiteral("1"));
    type(5, 4, QStringLiteral("200"));
    saveScreenShot(*frame, "input_in_frame");

    // Save As stores the sheet first (hint 2).
    const std::string file = path("入力.bxr");
    files.choose(file);
    frame->RunCommand(IdFileSaveAs);
    CBXRCalc saved;
    ASSERT_EQ(saved.Load(file), 0);
    ASSERT_EQ(saved.GetRecordCount(), 2);
    EXPECT_EQ(saved.GetRecordRows(), (std::vector<std::uint32_t>{3, 5}));

    // A row typed after the save, then Open of the saved file: the change question, then the
    // file's records only.
    type(7, 3, QStringLiteral("30"));
    messages.expect(MessageKind::YesNoCancel, IDNO,
                    "データセットは変更されています。\n保存しますか？");
    files.choose(file);
    frame->RunCommand(IdFileOpen);
    QApplication::processEvents();
    EXPECT_EQ(frame->GetCurrentViewIndex(), 0);
    EXPECT_FALSE(input().isVisible());
    EXPECT_EQ(calc().GetRecordCount(), 2);
    EXPECT_EQ(calc().GetRecordRows(), (std::vector<std::uint32_t>{3, 5}));
    frame->SwitchView(8);
    EXPECT_EQ(sheet().CellText(3, 2), "1");
    EXPECT_EQ(sheet().CellText(5, 4), "200");
    EXPECT_EQ(sheet().cellType(7, 3), 0);

    // New while shown: the new data set keeps its one attribute and no record.
    type(9, 2, QStringLiteral("2"));
    messages.expect(MessageKind::YesNoCancel, IDNO);
    frame->RunCommand(IdFileNew);
    QApplication::processEvents();
    EXPECT_EQ(frame->GetCurrentViewIndex(), 0);
    EXPECT_EQ(calc().GetRecordCount(), 0);
    EXPECT_EQ(calc().GetAttributeCount(), 1);
    frame->SwitchView(8);
    EXPECT_EQ(input().core().columnCount(), 1);
    EXPECT_EQ(sheet().cellType(9, 2), 0);
}

} // namespace
