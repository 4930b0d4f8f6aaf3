/*
 * Drives the population screen through its own controls and checks both what the controls show and
 * what the data set holds. A test fills m_calc if it needs data, opens the screen with index 7,
 * acts by clicks and typed keys, then reads m_calc, m_status or m_host for the outcome. Typed
 * edits are looked up in the data set after the screen has been deactivated or has accepted a
 * command. A delete question is scripted in m_messages before the click that asks it, and work
 * queued through the host needs runPosted().
 */
#include "app/DlgTemplate.h"
#include "app/PopulationListCtrl.h"
#include "app/PopulationNameList.h"
#include "app/PopulationView.h"
#include "app/core/TemplateFile.h"
#include "res/FrameDialogControls.h"
#include "res/ScreenControls.h"
#include "tests/app/ListScreenTestSupport.h"
#include "widgets/ConditionEdit.h"
#include "widgets/MultiLineEdit.h"

#include <QPushButton>

#include <fstream>

namespace Idc = IdcPopulationView;
namespace IdcT = IdcTemplate;

namespace {

// Adds the population screen's file names and control ids to the list screen fixture, along with
// typed access to its list and grid.
class PopulationTest : public ListScreenFixture<CPopulationView>
{
protected:
    // Both names are resolved inside the test's own folder. SetUp() writes only the first, so the
    // user's file does not exist when a test begins.
    PopulationTest()
        : ListScreenFixture("PopTemp.dat", "PopUser.dat", Idc::NameList, Idc::ClassGrid)
    {}
    // Unit, source and memo are the same for each statistic, and later checks rely on them. Tests
    // call this before open(), so the screen is set up over data that is already there.
    void addStatistic(const char *name,
                      std::initializer_list<std::pair<const char *, double>> classes)
    {
        const int k = m_calc.AddPopulation(name, "人", "国勢調査", "メモ");
        for (const auto &c : classes)
            m_calc.GetPopulation(k)->AddClass(c.first, c.second);
    }

    // The control names() also finds, here as its own class. The lookup matches the type as well
    // as the object name "id" plus the number.
    CPopulationNameList &list() const { return *item<CPopulationNameList>(Idc::NameList); }
    CPopulationListCtrl &grid() const { return *item<CPopulationListCtrl>(Idc::ClassGrid); }
};

} // namespace

// Covers both ends of the range: with no statistic only adding is possible, and with five neither
// adding nor copying is.
TEST_F(PopulationTest, WithoutStatisticsOnlyAddWorks)
{
    open(7);
    EXPECT_EQ(list().GetItemCount(), 0);
    for (int id : {Idc::Name, Idc::Unit, Idc::Source, Idc::Memo, Idc::ClassGrid,
                   Idc::DeleteStatistic, Idc::CopyStatistic, Idc::Up, Idc::Down}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(enabled(id));
    }
    ASSERT_TRUE(enabled(Idc::AddStatistic));
    item<QPushButton>(Idc::AddStatistic)->click();
    ASSERT_EQ(m_calc.GetPopulationCount(), 1);
    EXPECT_EQ(m_calc.GetPopulation(0)->GetName(), "統計名1");
    EXPECT_EQ(text(Idc::Name), "統計名1");
    EXPECT_TRUE(enabled(Idc::Name));
    // One statistic exists already, so four more clicks bring the count to 5.
    for (int k = 1; k < 5; ++k)
        item<QPushButton>(Idc::AddStatistic)->click();
    EXPECT_EQ(m_calc.GetPopulationCount(), 5);
    EXPECT_FALSE(enabled(Idc::AddStatistic));
    EXPECT_FALSE(enabled(Idc::CopyStatistic));
}

TEST_F(PopulationTest, FieldsAndClassesAreStored)
{
    addStatistic("年齢別人口", {{"20代", 120}, {"30代", 80}});
    open(7);
    EXPECT_EQ(text(Idc::Name), "年齢別人口");
    EXPECT_EQ(text(Idc::Source), "国勢調査");
    // Two classes give three rows: the last is a blank one that takes the next class.
    ASSERT_EQ(grid().GetItemCount(), 3);
    EXPECT_EQ(grid().GetItemText(1, 2), "80");
    saveScreenShot(*m_view, "screen7-population");
    type(Idc::Unit, "千人");
    auto *source = item<CMultiLineEdit>(Idc::Source);
    source->setFocus();
    source->selectAll();
    typeText(source, toQString("住民基本台帳"));
    // Row 2 is the blank row, so naming it makes a third class. Its frequency is left empty and is
    // read back below as 0.0, with HasClassFrequency() true.
    typeCell(2, 1, "40代");
    typeCell(2, 2, "");
    // A minus sign cannot be typed, and a negative number put in otherwise is refused.
    typeCell(1, 2, "-5");
    EXPECT_EQ(grid().GetItemText(1, 2), "5");
    grid().setFocus();
    grid().BeginEdit(1, 2);
    // setText() puts the text in without key events, so the sign reaches the check made by
    // EndEdit().
    grid().GetEditor()->setText(QStringLiteral("-5"));
    EXPECT_FALSE(grid().EndEdit());
    EXPECT_TRUE(grid().IsEditing());
    EXPECT_EQ(m_status.texts.back(), "0 以上の数値を入力してください。");
    typeCell(1, 2, "85.5");
    std::string message;
    // typeCell() does not pass on the result of EndEdit(), so the refusal is seen from the editor
    // still being open and from the status text.
    typeCell(3, 1, "20代");
    EXPECT_TRUE(grid().IsEditing());
    EXPECT_EQ(m_status.texts.back(), "同一の階級名が有ります。");
    // The class editor holds a duplicate: leaving the screen and printing are refused.
    m_view->OnUpdate(HintAskLeave, nullptr, -1);
    EXPECT_EQ(m_host.leaveAnswers, std::vector<bool>{false});
    // The command counts as handled although nothing is posted: true here does not mean that
    // printing went ahead.
    EXPECT_TRUE(m_view->commands().onCommand(IdmPrint));
    EXPECT_TRUE(m_host.posted.empty());
    // An empty name resolves the duplicate. Row 3 then adds no class, which is why the class count
    // below is 3 and not 4.
    typeCell(3, 1, "");
    m_view->OnUpdate(HintAskLeave, nullptr, -1);
    EXPECT_EQ(m_host.leaveAnswers.back(), true);
    deactivate();
    const CPopulation &p = *m_calc.GetPopulation(0);
    EXPECT_EQ(p.GetUnit(), "千人");
    EXPECT_EQ(p.GetSource(), "住民基本台帳");
    ASSERT_EQ(p.GetClassCount(), 3);
    EXPECT_EQ(p.GetClassFrequency(1), 85.5);
    EXPECT_EQ(p.GetClassName(2), "40代");
    EXPECT_TRUE(p.HasClassFrequency(2));
    EXPECT_EQ(p.GetClassFrequency(2), 0.0);
}

// The name box may show a duplicate, but each way out of the screen is refused until the name is
// unique.
TEST_F(PopulationTest, ADuplicateStatisticNameIsNeverStored)
{
    addStatistic("甲", {});
    addStatistic("乙", {});
    open(7);
    type(Idc::Name, "乙");
    for (int command : {IdmPrint, IdmDataExport, IdmDataMerge})
        EXPECT_TRUE(m_view->commands().onCommand(command));
    EXPECT_TRUE(m_host.posted.empty());
    EXPECT_EQ(m_status.texts.back(), "統計名が重複しています。");
    m_view->OnUpdate(HintAskLeave, nullptr, -1);
    EXPECT_EQ(m_host.leaveAnswers, std::vector<bool>{false});
    type(Idc::Name, "丙");
    EXPECT_TRUE(m_view->commands().onCommand(IdmDataMerge));
    // Comparing the whole vector also shows that the three refused commands were not kept and
    // posted later.
    EXPECT_EQ(m_host.posted, std::vector<int>{IdcDataMergeHook});
    EXPECT_EQ(m_calc.GetPopulation(0)->GetName(), "丙");
}

TEST_F(PopulationTest, StatisticsMoveAndGo)
{
    addStatistic("甲", {{"a", 1}});
    addStatistic("乙", {});
    open(7);
    EXPECT_FALSE(enabled(Idc::Up));
    EXPECT_TRUE(enabled(Idc::Down));
    // The selection follows the moved statistic from index 0 to 1, so the Up button then acts on
    // the same one and brings it back.
    item<QPushButton>(Idc::Down)->click();
    EXPECT_EQ(m_calc.GetPopulation(1)->GetName(), "甲");
    EXPECT_EQ(list().GetCurrentIndex(), 1);
    EXPECT_TRUE(enabled(Idc::Up));
    item<QPushButton>(Idc::Up)->click();
    EXPECT_EQ(m_calc.GetPopulation(0)->GetName(), "甲");
    // The answer has to be waiting before the click, because click() runs the handler at once and
    // the count is checked straight after it.
    m_messages.expect(MessageKind::YesNoDefaultNo, IDYES, "甲 を削除しますか？");
    item<QPushButton>(Idc::DeleteStatistic)->click();
    ASSERT_EQ(m_calc.GetPopulationCount(), 1);
    EXPECT_EQ(m_calc.GetPopulation(0)->GetName(), "乙");
    m_messages.expect(MessageKind::YesNoDefaultNo, IDYES, "乙 を削除しますか？");
    choose(0);
    item<QPushButton>(Idc::DeleteStatistic)->click();
    EXPECT_EQ(m_calc.GetPopulationCount(), 0);
    EXPECT_FALSE(enabled(Idc::Name));
    EXPECT_FALSE(enabled(Idc::ClassGrid));
}

TEST_F(PopulationTest, EnterMovesOnFromTheMemoBoxes)
{
    addStatistic("甲", {});
    open(7);
    item(Idc::Source)->setFocus();
    press(focus(), Qt::Key_Return);
    EXPECT_EQ(focusId(), Idc::Memo);
    press(focus(), Qt::Key_Return);
    // The unchanged text shows that Enter moved the focus without putting a line break in the box.
    EXPECT_EQ(text(Idc::Memo), "メモ");
    EXPECT_NE(focusId(), Idc::Memo);
}

TEST_F(PopulationTest, ClassesAreInsertedAndDeleted)
{
    addStatistic("甲", {{"a", 1}, {"b", 2}});
    open(7);
    // Rows a, b and the blank one become a, new, b and blank: the new row goes in before the
    // selected one.
    grid().SelectRow(1);
    item<QPushButton>(Idc::InsertClass)->click();
    ASSERT_EQ(grid().GetItemCount(), 4);
    EXPECT_EQ(grid().GetItemText(1, 1), "");
    EXPECT_EQ(grid().GetItemText(2, 1), "b");
    grid().SelectRow(2);
    // The question counts rows from one, so row index 2 appears as 3.
    m_messages.expect(MessageKind::YesNoDefaultNo, IDYES, "     3 : b を削除しますか？");
    item<QPushButton>(Idc::DeleteClass)->click();
    deactivate();
    const CPopulation &p = *m_calc.GetPopulation(0);
    // Of the rows a, unnamed and blank only the first is stored; a row without a name makes no
    // class.
    ASSERT_EQ(p.GetClassCount(), 1);
    EXPECT_EQ(p.GetClassName(0), "a");
}

TEST_F(PopulationTest, TemplatesCarryTheClassNames)
{
    addStatistic("甲", {{"男", 10}, {"女", 12}});
    addStatistic("乙", {{"x", 1}});
    open(7);
    item<QPushButton>(Idc::Template)->click();
    EXPECT_EQ(window().windowTitle(), toQString("母集団に関する統計のテンプレート"));
    EXPECT_EQ(window().ListGetCount(IdcT::TemplateList), 2);
    window().Item<QPushButton>(IdcT::Take)->click();
    // The host queues the screen's own commands on the application object, so events are processed
    // before the list is read.
    runPosted();
    ASSERT_EQ(window().ListGetCount(IdcT::TemplateList), 3);
    EXPECT_EQ(window().ListGetText(IdcT::TemplateList, 2), "0100 甲");
    saveScreenShot(window(), "template-window-population");
    choose(1);
    window().Item<QPushButton>(IdcT::Copy)->click();
    runPosted();
    const CPopulation &applied = *m_calc.GetPopulation(1);
    // The name 甲 is taken by the statistic at index 0, so the applied one gets a number. Class
    // names and source come across, but frequencies do not: the cell stays empty.
    EXPECT_EQ(applied.GetName(), "甲1");
    EXPECT_EQ(applied.GetSource(), "国勢調査");
    ASSERT_EQ(applied.GetClassCount(), 2);
    EXPECT_EQ(applied.GetClassName(1), "女");
    EXPECT_FALSE(applied.HasClassFrequency(0));
    EXPECT_EQ(grid().GetItemText(0, 2), "");
    // Renamed in the window: the template's name, not the statistic's.
    window().ListSetCurSel(IdcT::TemplateList, 2);
    window().SendNotify(IdcT::TemplateList, Notify::SelChange);
    runPosted();
    window().SetNameText("甲の階級");
    window().Item<QPushButton>(IdcT::Rename)->click();
    runPosted();
    EXPECT_EQ(window().ListGetText(IdcT::TemplateList, 2), "0100 甲の階級");
    // The screen is destroyed before the file is read, so anything it writes on closing is
    // included.
    m_view.reset();
    TemplateList back;
    std::string failure;
    ASSERT_TRUE(
        ReadTemplateFile(TemplateKind::Population, fileBytes("PopUser.dat"), back, failure));
    // The list showed three templates but the user's file holds one: the two that were there at
    // the start are not written to it.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->GetName(), "甲の階級");
    EXPECT_EQ(static_cast<CPopTemplate &>(*back[0]).GetStatistic().GetName(), "甲");
}
