#include "app/AttributeListCtrl.h"
#include "app/AttributeNameList.h"
#include "app/AttributeView.h"
#include "app/DlgTemplate.h"
#include "app/ListBoxPlus.h"
#include "app/core/TemplateFile.h"
#include "common/AppServices.h"
#include "res/CommandIds.h"
#include "res/FrameDialogControls.h"
#include "res/ScreenControls.h"
#include "tests/app/ListScreenTestSupport.h"
#include "tests/support/FakeKeyState.h"
#include "tests/support/TempFolder.h"
#include "widgets/ConditionEdit.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>

#include <fstream>

namespace Idc = IdcAttributeView;
namespace IdcT = IdcTemplate;

namespace {

// The attribute screen on a free-answer data set with three attributes of the user's and two
// records.
class AttributeTest : public ListScreenFixture<CAttributeView>
{
protected:
    AttributeTest()
        : ListScreenFixture("AtrTemp.dat", "AtrUser.dat", Idc::NameList, Idc::ItemGrid)
    {}
    void SetUp() override
    {
        ListScreenFixture::SetUp();
        m_calc.SetRecordCount(2);
        m_calc.InsertAttribute(1, "性別", "", 0, 0);
        m_calc.GetAttribute(1)->AddItem("男性", 1, 0, 0);
        m_calc.GetAttribute(1)->AddItem("女性", 2, 0, 0);
        m_calc.InsertAttribute(2, "年齢", "歳", 1, 0);
        m_calc.GetAttribute(2)->AddItem("20歳代", 1, 0, 25);
        m_calc.GetAttribute(2)->AddItem("30歳代", 2, 1, 35);
        m_calc.InsertAttribute(3, "年収", "万円", 2, 0);
        m_calc.GetAttribute(3)->AddItem("数値", 0, 0, 0);
        m_calc.GetAttribute(3)->SetMax(5000);
        m_calc.SetInputValue(1, 0, 2);
    }

    CAttributeNameList &list() const { return *item<CAttributeNameList>(Idc::NameList); }
    CAttributeListCtrl &grid() const { return *item<CAttributeListCtrl>(Idc::ItemGrid); }
    // A mouse click on entry k of the name list.
    void click(int k)
    {
        QRect rect = list().visualItemRect(list().topLevelItem(k));
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
};

} // namespace

TEST_F(AttributeTest, TheFieldsShowAndStoreTheCurrentAttribute)
{
    open(6);
    ASSERT_EQ(list().GetItemCount(), 4);
    EXPECT_EQ(list().GetItemText(2, 0), "年齢");
    EXPECT_EQ(list().GetCurrentIndex(), 0);
    choose(2);
    EXPECT_EQ(text(Idc::Name), "年齢");
    EXPECT_EQ(text(Idc::Unit), "歳");
    EXPECT_TRUE(item<QRadioButton>(Idc::KindQuantityChoice)->isChecked());
    ASSERT_EQ(grid().GetItemCount(), 3);
    EXPECT_EQ(grid().GetColumnCount(), 4);
    EXPECT_EQ(grid().GetItemText(1, 3), "35");
    saveScreenShot(*m_view, "screen6-attributes-kind1");

    type(Idc::Unit, "才");
    typeCell(0, 1, "二十代");
    choose(3);
    EXPECT_EQ(text(Idc::Name), "年収");
    EXPECT_TRUE(item<QCheckBox>(Idc::MaximumCheck)->isChecked());
    EXPECT_EQ(text(Idc::Maximum), "5000");
    EXPECT_EQ(grid().GetColumnCount(), 3);
    EXPECT_EQ(grid().GetItemText(0, 2), "数値を入力");
    saveScreenShot(*m_view, "screen6-attributes-kind2");
    const CPersonalAttribute &age = *m_calc.GetAttribute(2);
    EXPECT_EQ(age.GetUnit(), "才");
    ASSERT_EQ(age.GetItemCount(), 2);
    EXPECT_EQ(age.GetItemLabelAt(0), "二十代");
    EXPECT_EQ(age.GetItemExcludeAt(1), 1);

    item<QCheckBox>(Idc::MinimumCheck)->click();
    type(Idc::Minimum, "10");
    type(Idc::Name, "世帯年収");
    EXPECT_EQ(list().GetItemText(3, 0), "世帯年収");
    deactivate();
    const CPersonalAttribute &income = *m_calc.GetAttribute(3);
    EXPECT_EQ(income.GetName(), "世帯年収");
    EXPECT_EQ(income.GetMin(), 10.0);
    EXPECT_EQ(income.GetMax(), 5000.0);
}

TEST_F(AttributeTest, AReservedAttributeIsShownButNotEdited)
{
    open(6);
    EXPECT_EQ(text(Idc::Name), "支払意思額回答");
    for (int id : {Idc::Name, Idc::Unit, Idc::KindChoice, Idc::KindQuantityChoice,
                   Idc::KindQuantity, Idc::DeleteAttribute, Idc::MaximumCheck, Idc::MinimumCheck,
                   Idc::DecimalsCheck, Idc::Up, Idc::Down}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(enabled(id));
    }
    EXPECT_TRUE(item<QRadioButton>(Idc::KindQuantity)->isChecked());
    EXPECT_TRUE(enabled(Idc::CopyAttribute));
    // No entry row and no insertion: the WTP screens rebuild these items.
    EXPECT_EQ(grid().GetItemCount(), m_calc.GetAttribute(0)->GetItemCount());
    grid().SelectRow(0);
    EXPECT_FALSE(enabled(Idc::InsertItem));
}

TEST_F(AttributeTest, MovesKeepAwayFromTheReservedHead)
{
    open(6);
    choose(1);
    EXPECT_FALSE(enabled(Idc::Up));
    EXPECT_TRUE(enabled(Idc::Down));
    item<QPushButton>(Idc::Down)->click();
    EXPECT_EQ(m_calc.GetAttribute(2)->GetName(), "性別");
    EXPECT_EQ(list().GetItemText(2, 0), "性別");
    EXPECT_EQ(list().GetCurrentIndex(), 2);
    EXPECT_EQ(text(Idc::Name), "性別");
    EXPECT_TRUE(enabled(Idc::Up));
    item<QPushButton>(Idc::Up)->click();
    EXPECT_EQ(m_calc.GetAttribute(1)->GetName(), "性別");
    choose(3);
    EXPECT_FALSE(enabled(Idc::Down));
}

TEST_F(AttributeTest, KindChangesAskAndEmptyTheData)
{
    open(6);
    choose(1);
    m_messages.expect(MessageKind::YesNoDefaultNo, IDNO,
                      "データの種類を変更すると、\n項目名、コード、代表値は消去されます。\n"
                      "この属性に入力されたデータも消去されます。\nデータの種類を変更しますか？");
    item<QRadioButton>(Idc::KindQuantity)->click();
    EXPECT_TRUE(item<QRadioButton>(Idc::KindChoice)->isChecked());
    EXPECT_FALSE(item<QRadioButton>(Idc::KindQuantity)->isChecked());
    EXPECT_EQ(m_calc.GetAttribute(1)->GetItemCount(), 2);

    choose(3);
    type(Idc::Unit, "円");
    m_messages.expect(MessageKind::YesNoDefaultNo, IDYES);
    item<QRadioButton>(Idc::KindChoice)->click();
    EXPECT_EQ(grid().GetColumnCount(), 3);
    EXPECT_FALSE(enabled(Idc::MaximumCheck));
    m_messages.expect(MessageKind::YesNoDefaultNo, IDYES,
                      "データの種類を変更すると、\n項目名、コード、代表値は消去されます。\n"
                      "データの種類を変更しますか？");
    item<QRadioButton>(Idc::KindQuantity)->click();
    choose(1);
    const CPersonalAttribute &income = *m_calc.GetAttribute(3);
    EXPECT_EQ(income.GetKind(), 2);
    ASSERT_EQ(income.GetItemCount(), 1);
    EXPECT_EQ(income.GetItemLabelAt(0), "数値");
    EXPECT_EQ(income.GetMax(), 5000.0);
    EXPECT_EQ(income.GetUnit(), "円");
}

TEST_F(AttributeTest, SixtyAttributesCloseAddAndCopy)
{
    open(6);
    for (int k = 4; k < 60; ++k)
        item<QPushButton>(Idc::AddAttribute)->click();
    EXPECT_EQ(m_calc.GetAttributeCount(), 60);
    EXPECT_EQ(list().GetItemCount(), 60);
    EXPECT_EQ(list().GetCurrentIndex(), 59);
    EXPECT_EQ(text(Idc::Name), "属性名56");
    EXPECT_FALSE(enabled(Idc::AddAttribute));
    EXPECT_FALSE(enabled(Idc::CopyAttribute));
}

TEST_F(AttributeTest, CopyAndDeleteAct)
{
    open(6);
    choose(2);
    item<QPushButton>(Idc::CopyAttribute)->click();
    ASSERT_EQ(m_calc.GetAttributeCount(), 5);
    EXPECT_EQ(m_calc.GetAttribute(4)->GetName(), "属性名1");
    EXPECT_EQ(m_calc.GetAttribute(4)->GetItemCount(), 2);
    EXPECT_EQ(text(Idc::Name), "属性名1");
    choose(2);
    m_messages.expect(MessageKind::YesNoDefaultNo, IDYES, "年齢 を削除しますか？");
    item<QPushButton>(Idc::DeleteAttribute)->click();
    ASSERT_EQ(m_calc.GetAttributeCount(), 4);
    EXPECT_EQ(m_calc.GetAttribute(2)->GetName(), "年収");
    // The attribute before the deleted one is shown; the one after it kept its fields.
    EXPECT_EQ(list().GetCurrentIndex(), 1);
    EXPECT_EQ(text(Idc::Name), "性別");
    EXPECT_EQ(m_calc.GetAttribute(2)->GetUnit(), "万円");
    EXPECT_EQ(m_calc.GetAttribute(2)->GetKind(), 2);
}

TEST_F(AttributeTest, ADuplicateNameKeepsTheFocusAndTheSelection)
{
    open(6);
    choose(1);
    type(Idc::Name, "年齢");
    click(3);
    EXPECT_EQ(focusId(), Idc::Name);
    EXPECT_EQ(m_status.texts.back(), "属性名が重複しています。");
    EXPECT_EQ(list().GetCurrentIndex(), 1);
    EXPECT_EQ(list().GetNextSelectedItem(), 1);
    EXPECT_EQ(text(Idc::Unit), "");
    // Leaving the screen and printing are refused silently while it stays.
    m_view->OnUpdate(HintAskLeave, nullptr, -1);
    EXPECT_EQ(m_host.leaveAnswers, std::vector<bool>{false});
    EXPECT_TRUE(m_view->commands().onCommand(IdmPrint));
    EXPECT_TRUE(m_host.posted.empty());
    type(Idc::Name, "性別");
    click(3);
    EXPECT_EQ(list().GetCurrentIndex(), 3);
    EXPECT_EQ(m_calc.GetAttribute(1)->GetName(), "性別");
}

TEST_F(AttributeTest, MinimumAboveMaximumIsRefused)
{
    open(6);
    choose(3);
    item<QCheckBox>(Idc::MinimumCheck)->click();
    type(Idc::Maximum, "5");
    type(Idc::Minimum, "5");
    press(item(Idc::Minimum), Qt::Key_Tab);
    EXPECT_NE(focusId(), Idc::Minimum);
    type(Idc::Minimum, "6");
    press(item(Idc::Minimum), Qt::Key_Tab);
    EXPECT_EQ(focusId(), Idc::Minimum);
    EXPECT_EQ(m_status.texts.back(), "最大値が最小値より小さな値です。");
    for (int command : {IdmPrint, IdmDataExport, IdmDataMerge})
        m_view->commands().onCommand(command);
    EXPECT_TRUE(m_host.posted.empty());
    type(Idc::Minimum, "4");
    m_calc.GetAttribute(3)->ClearMin();
    EXPECT_TRUE(m_view->commands().onCommand(IdmDataExport));
    EXPECT_EQ(m_host.posted, std::vector<int>{IdcDataExportHook});
    EXPECT_EQ(m_calc.GetAttribute(3)->GetMin(), 4.0);
}

TEST_F(AttributeTest, TheDecimalsBoxRefusesPastedLetters)
{
    open(6);
    choose(3);
    item<QCheckBox>(Idc::DecimalsCheck)->click();
    auto *decimals = item<QLineEdit>(Idc::Decimals);
    decimals->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    QTest::keyClick(decimals, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(decimals, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_TRUE(m_view->commands().onCommand(IdEditPaste));
    EXPECT_EQ(decimals->text(), QString());
    EXPECT_EQ(m_messages.beeps(), 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    EXPECT_TRUE(m_view->commands().onCommand(IdEditPaste));
    EXPECT_EQ(decimals->text(), QStringLiteral("12"));
    // Another box takes letters as its rules do.
    item(Idc::Unit)->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    EXPECT_TRUE(m_view->commands().onCommand(IdEditPaste));
    EXPECT_EQ(text(Idc::Unit), "万円abc");
}

TEST_F(AttributeTest, EnterMovesOnButKeepsToTheGrid)
{
    open(6);
    choose(1);
    item(Idc::Name)->setFocus();
    press(focus(), Qt::Key_Return);
    EXPECT_EQ(focusId(), Idc::Unit);
    grid().setFocus();
    ASSERT_TRUE(grid().IsEditing());
    EXPECT_EQ(grid().GetCurrentRow(), 0);
    EXPECT_EQ(grid().GetCurrentColumn(), 1);
    press(grid().GetEditor(), Qt::Key_Return);
    EXPECT_EQ(grid().GetCurrentColumn(), 2);
    press(grid().GetEditor(), Qt::Key_Return);
    EXPECT_EQ(grid().GetCurrentRow(), 1);
    EXPECT_EQ(grid().GetCurrentColumn(), 1);
}

TEST_F(AttributeTest, ItemsAreTypedInsertedAndDeletedInTheGrid)
{
    open(6);
    choose(1);
    typeCell(2, 1, "その他");
    ASSERT_EQ(grid().GetItemCount(), 4);
    typeCell(2, 2, "9");
    std::string message;
    typeCell(3, 1, "男性");
    EXPECT_TRUE(grid().IsEditing());
    EXPECT_EQ(m_status.texts.back(), "同一の項目名が有ります。");
    m_view->OnUpdate(HintAskLeave, nullptr, -1);
    EXPECT_EQ(m_host.leaveAnswers, std::vector<bool>{false});
    typeCell(3, 1, "");
    grid().SelectRow(1);
    m_messages.expect(MessageKind::YesNoDefaultNo, IDYES, "     2 : 女性 を削除しますか？");
    item<QPushButton>(Idc::DeleteItem)->click();
    grid().SelectRow(0);
    item<QPushButton>(Idc::InsertItem)->click();
    deactivate();
    const CPersonalAttribute &sex = *m_calc.GetAttribute(1);
    ASSERT_EQ(sex.GetItemCount(), 2);
    EXPECT_EQ(sex.GetItemLabelAt(0), "男性");
    EXPECT_EQ(sex.GetItemLabelAt(1), "その他");
    EXPECT_EQ(sex.GetItemCode(1), 9.0);
}

TEST_F(AttributeTest, TemplatesAreAppliedAndTaken)
{
    open(6);
    item<QPushButton>(Idc::Template)->click();
    ASSERT_TRUE(window().isVisible());
    EXPECT_EQ(window().windowTitle(), toQString("属性のテンプレート"));
    EXPECT_EQ(window().ListGetCount(IdcT::TemplateList), 4);
    EXPECT_EQ(window().GetNameText(), "性別");
    // The reserved attribute takes no template, neither from the button nor from Enter.
    EXPECT_FALSE(window().IsDlgItemEnabled(IdcT::Copy));
    window().OnOK();
    runPosted();
    EXPECT_EQ(m_calc.GetAttribute(0)->GetName(), "支払意思額回答");
    saveScreenShot(window(), "template-window-attributes");

    choose(3);
    window().ListSetCurSel(IdcT::TemplateList, 1);
    window().SendNotify(IdcT::TemplateList, Notify::SelChange);
    runPosted();
    EXPECT_EQ(window().GetNameText(), "年齢（10歳階級）");
    ASSERT_TRUE(window().IsDlgItemEnabled(IdcT::Copy));
    window().Item<QPushButton>(IdcT::Copy)->click();
    runPosted();
    const CPersonalAttribute &applied = *m_calc.GetAttribute(3);
    EXPECT_EQ(applied.GetName(), "年齢1");
    EXPECT_EQ(applied.GetKind(), 1);
    EXPECT_EQ(applied.GetItemCount(), 8);
    EXPECT_EQ(text(Idc::Name), "年齢1");
    EXPECT_EQ(list().GetItemText(3, 0), "年齢1");

    choose(1);
    window().Item<QPushButton>(IdcT::Take)->click();
    runPosted();
    ASSERT_EQ(window().ListGetCount(IdcT::TemplateList), 5);
    EXPECT_EQ(window().ListGetText(IdcT::TemplateList, 4), "0100 性別");
    EXPECT_EQ(window().ListGetCurSel(IdcT::TemplateList), 4);
    // Leaving the screen hides the window.
    deactivate();
    EXPECT_FALSE(window().isVisible());
    m_view.reset();
    TemplateList back;
    std::string failure;
    ASSERT_TRUE(ReadTemplateFile(TemplateKind::Attribute, fileBytes("AtrUser.dat"), back, failure));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->GetNumber(), 100);
}

TEST_F(AttributeTest, MaintenanceEditsTheSuppliedTemplates)
{
    m_app.setTemplateMaintenance(true);
    std::ofstream(m_files.file("AtrUser.dat"), std::ios::binary) << std::string(4, '\0');
    open(6);
    EXPECT_EQ(window().windowTitle(), toQString("属性のテンプレート (保守モード)"));
    ASSERT_EQ(window().ListGetCount(IdcT::TemplateList), 4);
    // Supplied entries can be changed; the first cannot move up.
    EXPECT_TRUE(window().IsDlgItemEnabled(IdcT::Delete));
    EXPECT_TRUE(window().IsDlgItemEnabled(IdcT::Renumber));
    EXPECT_FALSE(window().IsDlgItemEnabled(IdcT::Up));
    EXPECT_TRUE(window().IsDlgItemEnabled(IdcT::Down));
    choose(2);
    window().Item<QPushButton>(IdcT::Take)->click();
    runPosted();
    EXPECT_EQ(window().ListGetText(IdcT::TemplateList, 4), "0005 年齢");
    m_view.reset();
    TemplateList back;
    std::string failure;
    ASSERT_TRUE(ReadTemplateFile(TemplateKind::Attribute, fileBytes("AtrTemp.dat"), back, failure));
    EXPECT_EQ(back.size(), 5u);
    EXPECT_EQ(fileBytes("AtrUser.dat"), std::string(4, '\0'));
}

TEST_F(AttributeTest, CtrlAtSetUpGivesTheDefaultWidthsAndACentredWindow)
{
    ASSERT_TRUE(WriteAppProfileInt("AtrName", "Item0", 200));
    ASSERT_TRUE(WriteAppProfileInt("AtrName", "Left", 3));
    ASSERT_TRUE(WriteAppProfileInt("AtrName", "Top", 4));
    ASSERT_TRUE(WriteAppProfileInt("AtrItem", "Item1", 150));
    open(6);
    EXPECT_EQ(list().GetColumnWidth(0), 200);
    EXPECT_EQ(window().pos(), QPoint(3, 4));
    choose(2);
    EXPECT_EQ(grid().GetColumnWidth(1), 150);
    m_view.reset();

    FakeKeyState keys;
    keys.setDown(ModifierKey::Ctrl, true);
    open(6);
    EXPECT_EQ(list().GetColumnWidth(0), 110);
    EXPECT_NE(window().pos(), QPoint(3, 4));
    choose(2);
    EXPECT_EQ(grid().GetColumnWidth(1), 60);
}

TEST_F(AttributeTest, WidthsAndTheWindowPlaceAreKept)
{
    open(6);
    list().SetColumnWidth(0, 150);
    window().move(20, 30);
    m_view->OnUpdate(HintDeactivate, nullptr, -1);
    m_view.reset();
    EXPECT_EQ(GetAppProfileInt("AtrName", "Item0", 0), 150);
    EXPECT_EQ(GetAppProfileInt("AtrName", "Left", 0), 20);
    EXPECT_EQ(GetAppProfileInt("AtrName", "Top", 0), 30);
}

TEST_F(AttributeTest, HelpNamesTheControlUnderThePoint)
{
    open(6);
    for (int id : {Idc::Unit, Idc::KindQuantity, Idc::Template}) {
        SCOPED_TRACE(id);
        QWidget *w = item(id);
        EXPECT_EQ(m_view->helpContextAt(w->mapTo(m_view.get(), w->rect().center())),
                  (138u << 16) | static_cast<unsigned>(id));
    }
}

TEST_F(AttributeTest, TheNameListFollowsItsColumnWhereTheFormHasRoom)
{
    open(6);
    const int designed = list().width();
    m_view->resize(1000, 600);
    QApplication::processEvents();
    EXPECT_EQ(list().width(), designed);
    // Dragging the column wider widens the list at once, by the column's width and its margin.
    list().header()->resizeSection(0, 300);
    QApplication::processEvents();
    EXPECT_EQ(list().width(), 324);
    EXPECT_GT(item(Idc::Name)->width(), 300);
    // Where the form has no room the list keeps its designed width.
    m_view->resize(640, 440);
    QApplication::processEvents();
    EXPECT_LT(list().width(), 324);
    EXPECT_GE(list().width(), designed);
}
