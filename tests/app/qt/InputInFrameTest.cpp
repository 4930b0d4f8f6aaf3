// The input screen in the real frame with the real document. A new user types a small
// double-bounded survey with keys and clicks only: the overview (survey name, answer format),
// the sampling plan (target area), the bids of the double-bounded screen, one ordinary attribute
// with two items, and eight records on the input screen (a gap row, a 0 and empty cells), then
// saves through Save As. A fresh data set loading the file holds exactly the typed table
// (tests/data/app/input_scenario_table.txt), the bids, the codes and the rebuilt reserved
// attributes; reopening the file shows the same sheet. And New and Open while the screen is
// shown never write the sheet into the data set that replaces the old one.

#include "app/BxrApplication.h"
#include "app/CodeListCtrl.h"
#include "app/InputBook.h"
#include "app/InputView.h"
#include "app/MainFrame.h"
#include "common/BXRApp.h"
#include "common/NumberText.h"
#include "dataset/BXRDoc.h"
#include "dataset/WtpDouble.h"
#include "output/qt/WorkbookView.h"
#include "platform/qt/QtText.h"
#include "res/CommandIds.h"
#include "res/ScreenControls.h"
#include "tests/app/core/InputTestDataSet.h"
#include "tests/dataset/DataSetCheckFixtures.h"
#include "tests/output/qt/ScreenShots.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedFileDialogService.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/widgets/WidgetTestSupport.h"
#include "widgets/ConditionEdit.h"
#include "widgets/GridListEdit.h"
#include "widgets/WindowText.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace {

// The table file: sheet row -> the five values as text ("-" empty).
std::map<int, std::vector<std::string>> readTable()
{
    std::map<int, std::vector<std::string>> table;
    std::ifstream in(fixturePath("app/input_scenario_table.txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int row = 0;
        char colon = 0;
        fields >> row >> colon;
        std::vector<std::string> values;
        for (std::string v; fields >> v;)
            values.push_back(v);
        table[row] = values;
    }
    return table;
}

class InputInFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_gui = std::make_unique<CBxrApplication>(m_app);
        ASSERT_TRUE(m_gui->InitInstance({}, QDir::currentPath().toStdString()));
        frame = m_gui->mainFrame();
        showActive(frame);
    }
    void TearDown() override
    {
        frame->hide();
        m_gui.reset();
    }
    QWidget *screen(int index) { return m_gui->GetView(index)->widget(); }
    template <class T = QWidget> T *item(int index, int id)
    {
        return screen(index)->findChild<T *>(QStringLiteral("id%1").arg(id));
    }
    // The navigation tool bar's next-screen button.
    void next()
    {
        QWidget *button = frame->navigationBar()->widgetForAction(frame->action(IdcNextView));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
    // A click into the box, its text selected with the keys and typed over.
    void typeInto(QWidget *box, const char *cp932)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        typeText(box, toQString(cp932));
    }
    // A click on the grid's cell (unless Tab took the editor there), the text typed into its
    // editor, Tab.
    void typeCell(CGridListEdit *grid, int row, int column, const char *cp932)
    {
        if (!grid->IsEditing() || grid->GetCurrentRow() != row
            || grid->GetCurrentColumn() != column) {
            QRect rect;
            ASSERT_TRUE(grid->GetSubItemRect(row, column, rect));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
        }
        ASSERT_TRUE(grid->IsEditing());
        QTest::keyClick(grid->GetEditor(), Qt::Key_A, Qt::ControlModifier);
        typeText(grid->GetEditor(), toQString(cp932));
        QTest::keyClick(grid->GetEditor(), Qt::Key_Tab);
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
    // One record typed from its first cell on: each value and Tab ("-" only moves on, "@" puts
    // the code of the code list's first item with a click).
    void typeRecord(int row, const std::vector<std::string> &values)
    {
        QTest::mouseClick(table().viewport(), Qt::LeftButton, {},
                          table().cellRect(row, 1).center());
        for (std::size_t c = 0; c < values.size(); ++c) {
            const std::string &v = values[c];
            if (v == "@") {
                CCodeListCtrl &codes = *input().codeList();
                QRect rect;
                ASSERT_TRUE(codes.GetSubItemRect(0, 0, rect));
                QTest::mouseClick(codes.viewport(), Qt::LeftButton, {}, rect.center());
                QApplication::processEvents();
                QTest::keyClick(&table(), Qt::Key_Tab);
                continue;
            }
            if (v != "-") {
                typeText(&table(), toQString(v.substr(0, 1)));
                ASSERT_NE(table().editor(), nullptr);
                typeText(table().editor(), toQString(v.substr(1)));
                QTest::keyClick(table().editor(), Qt::Key_Tab);
            } else {
                QTest::keyClick(&table(), Qt::Key_Tab);
            }
            QApplication::processEvents();
        }
    }
    std::vector<std::string> sheetRow(int row)
    {
        std::vector<std::string> texts;
        WorkbookControl &c = input().book()->control();
        for (int col = 1; col <= 5; ++col) {
            const std::string t = c.CellText(row, col);
            texts.push_back(t.empty() ? "-" : t);
        }
        return texts;
    }

    IsolatedProfile m_profile;
    CBXRApp m_app;
    std::unique_ptr<CBxrApplication> m_gui;
    CMainFrame *frame = nullptr;
};

TEST_F(InputInFrameTest, ADoubleBoundedSurveyTypedThroughTheScreensSavesAndReopens)
{
    ScriptedMessageService messages;
    ScriptedFileDialogService files;
    ASSERT_EQ(frame->GetCurrentViewIndex(), 0);

    // Screen 0: the survey name, and the answer format chosen with its mnemonic and the arrows.
    typeInto(item(0, IdcFundamentalDataView1::SurveyName), "森林保全調査");
    QTest::keyClick(frame, Qt::Key_W, Qt::AltModifier);
    auto *format = item<QComboBox>(0, IdcFundamentalDataView1::AnswerFormat);
    ASSERT_TRUE(format->hasFocus());
    for (int k = 0; k < 3; ++k)
        QTest::keyClick(format, Qt::Key_Down);
    ASSERT_EQ(format->currentIndex(), 3);
    next();

    // Screen 1: the target area.
    ASSERT_EQ(frame->GetCurrentViewIndex(), 1);
    typeInto(item(1, IdcFundamentalDataView2::TargetArea), "〇〇県");
    next();

    // Screen 5: the unit and three first bids with their second bids.
    ASSERT_EQ(frame->GetCurrentViewIndex(), 5);
    typeInto(item<QComboBox>(5, IdcWtpDoubleView::Unit)->lineEdit(), "円");
    typeInto(item(5, IdcWtpDoubleView::BidKinds), "3");
    auto *bids = item<CGridListEdit>(5, IdcWtpDoubleView::BidGrid);
    const char *rows[3][3]
        = {{"500", "1000", "250"}, {"1000", "2000", "500"}, {"2000", "4000", "1000"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            typeCell(bids, r, c + 1, rows[r][c]);
    saveScreenShot(*frame, "scenario_bids");
    next();

    // Screen 6: the ordinary attribute 性別 with its two items.
    ASSERT_EQ(frame->GetCurrentViewIndex(), 6);
    QTest::mouseClick(item<QAbstractButton>(6, IdcAttributeView::AddAttribute), Qt::LeftButton);
    typeInto(item(6, IdcAttributeView::Name), "性別");
    // A new attribute is a quantity; choices are asked for.
    messages.expect(MessageKind::YesNoDefaultNo, IDYES);
    QTest::mouseClick(item<QAbstractButton>(6, IdcAttributeView::KindChoice), Qt::LeftButton);
    auto *items = item<CGridListEdit>(6, IdcAttributeView::ItemGrid);
    typeCell(items, 0, 1, "男性");
    typeCell(items, 0, 2, "1");
    typeCell(items, 1, 1, "女性");
    typeCell(items, 1, 2, "2");
    saveScreenShot(*frame, "scenario_attribute");
    next();
    ASSERT_EQ(frame->GetCurrentViewIndex(), 7);
    next();

    // Screen 8: the records, row 4 left empty; the first response of row 1 by a code click.
    ASSERT_EQ(frame->GetCurrentViewIndex(), 8);
    ASSERT_EQ(input().core().columnCount(), 5);
    const auto expected = readTable();
    ASSERT_EQ(expected.size(), 8u);
    for (const auto &[row, values] : expected) {
        std::vector<std::string> keys = values;
        if (row == 1)
            keys[1] = "@";
        typeRecord(row, keys);
    }
    saveScreenShot(*frame, "scenario_input");

    // Save As through the file menu's item.
    const std::string file = cp932PathIn(m_profile.root(), "森林.bxr");
    files.choose(file);
    frame->action(IdFileSaveAs)->trigger();
    QApplication::processEvents();

    CBXRCalc saved;
    ASSERT_EQ(saved.Load(file), 0);
    EXPECT_EQ(saved.GetSurveyName(), "森林保全調査");
    EXPECT_EQ(saved.GetPopulationArea(), "〇〇県");
    ASSERT_EQ(saved.GetWtpType(), CBXRCalc::WtpDouble);
    const auto &twice = static_cast<const CWtpDouble &>(*saved.GetWtp());
    EXPECT_EQ(twice.GetUnit(), "円");
    EXPECT_EQ(twice.GetAmounts(), (std::vector<double>{500, 1000, 2000}));
    EXPECT_EQ(twice.GetSecondBidsIfAccepted(), (std::vector<double>{1000, 2000, 4000}));
    EXPECT_EQ(twice.GetSecondBidsIfRefused(), (std::vector<double>{250, 500, 1000}));
    // The reserved attributes at the head, rebuilt from the bids and codes, then 性別.
    const char *names[] = {"初回提示額", "初回提示結果", "二回目提示額", "二回目提示結果", "性別"};
    const std::vector<std::vector<double>> codes
        = {{500, 1000, 2000}, {1, 2, 3, -1}, {250, 500, 1000, 2000, 4000}, {1, 2, 3, -1}, {1, 2}};
    ASSERT_EQ(saved.GetAttributeCount(), 5);
    for (int a = 0; a < 5; ++a) {
        SCOPED_TRACE(names[a]);
        const CPersonalAttribute &attribute = *saved.GetAttribute(a);
        EXPECT_EQ(attribute.GetName(), names[a]);
        EXPECT_EQ(attribute.GetReservedAnswerFlag() != 0, a < 4);
        std::vector<double> got;
        for (int i = 0; i < attribute.GetItemCount(); ++i)
            got.push_back(attribute.GetItemCode(i));
        EXPECT_EQ(got, codes[static_cast<std::size_t>(a)]);
    }
    EXPECT_EQ(saved.GetAttribute(4)->GetItemLabelAt(1), "女性");
    // The records, exactly as the table.
    ASSERT_EQ(saved.GetRecordCount(), 8);
    int record = 0;
    for (const auto &[row, values] : expected) {
        SCOPED_TRACE(row);
        EXPECT_EQ(saved.GetRecordRow(record), static_cast<std::uint32_t>(row));
        std::vector<std::string> got;
        for (int a = 0; a < 5; ++a) {
            double v = 0;
            got.push_back(saved.GetAttribute(a)->GetInputValue(record, v) ? FormatNumber(v, -1)
                                                                          : "-");
        }
        EXPECT_EQ(got, values);
        ++record;
    }

    // Reopened, the sheet shows the same table, row 4 still empty.
    files.choose(file);
    frame->action(IdFileOpen)->trigger();
    QApplication::processEvents();
    frame->SwitchView(8);
    for (const auto &[row, values] : expected)
        EXPECT_EQ(sheetRow(row), values) << row;
    EXPECT_EQ(sheetRow(4), std::vector<std::string>(5, "-"));
}

TEST_F(InputInFrameTest, NewAndOpenWhileShownLeaveTheNewDataSetUntouched)
{
    ScriptedMessageService messages;
    ScriptedFileDialogService files;
    // The attributes come from the attribute screen in the program; here straight in.
    buildInputTestDataSet(calc());
    calc().TakeChecksums();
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
