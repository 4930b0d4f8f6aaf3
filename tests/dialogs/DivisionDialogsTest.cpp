/*
 * Exercises the two division editors as a user would, through clicks, typed text and combo
 * choices, then compares the controls with the division the dialog holds. The fixture builds a
 * data set with one quantity and one choice attribute, and the tests derive their divisions from
 * these. Most tests open an editor without a modal loop through openEditor; one goes through
 * EditDivision, where the actions must be queued beforehand. Expected warnings are also scripted
 * before the step that raises them.
 */
#include "tests/dialogs/ReportDialogTestSupport.h"

#include "dialogs/CheckListItems.h"
#include "dialogs/DlgSetDivisionCode.h"
#include "dialogs/DlgSetDivisionValue.h"
#include "dialogs/ReportDialogs.h"
#include "platform/qt/QtServices.h"
#include "reports/DivisionCode.h"
#include "reports/DivisionValue.h"
#include "res/ReportDialogControls.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/support/SurveyBuilder.h"
#include "widgets/ConditionEdit.h"
#include "widgets/ListCtrl.h"
#include "widgets/SpinButtonCtrl.h"

#include <memory>

// The division editors (1175 codes, 1177 ranges), offscreen: the class count and its limits, the
// class panel opened by a click on a class, items held by another class, the value editor's simple
// mode with its enable table, OK's checks, and the editors run through the registered service on
// a copy of the caller's division.

namespace {

namespace Code = IdcSetDivisionCode;
namespace Value = IdcSetDivisionValue;

// Short names to keep the range tables readable. The tests also pass them to the kind combos and
// compare them with the selected position, so the values double as combo positions.
constexpr int In = CDivisionValue::Inclusive;
constexpr int Ex = CDivisionValue::Exclusive;
constexpr int No = CDivisionValue::None;

// The settings part of the dialog is overwritten before it is shown, so the division is already
// there when the controls are filled. The caller owns the dialog and reads its public settings
// directly.
template <class Dialog> std::unique_ptr<Dialog> openEditor(const CDivision &division)
{
    auto dialog = std::make_unique<Dialog>();
    static_cast<SetDivisionSettings &>(*dialog) = SetDivisionSettings(division);
    showModeless(*dialog);
    return dialog;
}

// The number 1268 is the count box in both editors, so this works for either. Focus goes in first
// and out again by Tab, since the new count takes effect when the box is left.
void typeCount(CDialogEx &dialog, const char *count)
{
    dialog.GotoDlgCtrl(1268);
    dialog.Item<CConditionEdit>(1268)->selectAll();
    typeText(dialog.GetDlgItem(1268), q(count));
    QTest::keyClick(dialog.GetDlgItem(1268), Qt::Key_Tab);
}

CListCtrl *classList(CDialogEx &dialog)
{
    return dialog.Item<CListCtrl>(1179);
}

// Twelve records, with one attribute for each kind of editor.
class DivisionDialogs : public testing::Test
{
protected:
    DivisionDialogs()
    {
        m_calc.Reset();
        // Twelve different values: 0 to 100 in steps of 10 make eleven, and 15 is the twelfth. The
        // value editor test relies on this for its default of ten classes.
        m_amount = AddTestAttribute(m_calc, "金額", CPersonalAttribute::Quantity, {},
                                    {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 15});
        // Codes do not follow the order of the choices: その他 comes last but has code 3, after 無回答
        // with code 9. The latter carries extra flags, and the first test expects it to be missing
        // from the item list.
        m_sex = AddTestAttribute(m_calc, "性別", CPersonalAttribute::QualityChoices,
                                 {{"男", 1}, {"女", 2}, {"無回答", 9, 0, 1}, {"その他", 3}},
                                 {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 9});
    }

    // Makes a new division on each call, so a test can change its own without affecting another.
    CDivision amounts() const { return CDivision(m_calc.GetAttribute(m_amount)); }
    CDivision sexes() const { return CDivision(m_calc.GetAttribute(m_sex)); }

    ScriptedMessageService m_messages;
    CBXRCalc m_calc;
    int m_amount = -1;
    int m_sex = -1;
};

} // namespace

// Follows one item from class to class: the panel is closed at first, opens on a click, shows
// items of other classes as locked, and after the item has moved, OK refuses the class left empty
// until the class count drops it.
TEST_F(DivisionDialogs, CodeEditorOpensWithDefaultClassesAndOneClassPerItem)
{
    auto d = openEditor<CDlgSetDivisionCode>(sexes());
    EXPECT_EQ(d->classCount, 3);
    EXPECT_EQ(d->GetDlgItemText(Code::ClassCount), "3");
    ASSERT_EQ(classList(*d)->GetItemCount(), 3);
    EXPECT_EQ(classList(*d)->GetItemText(0, 0), "1");
    EXPECT_EQ(classList(*d)->GetItemText(2, 1), "その他");
    EXPECT_EQ(classList(*d)->GetColumnCount(), 2);
    // The items not excluded from calculation.
    EXPECT_EQ(listTexts(*d, Code::ItemList), (std::vector<std::string>{"男", "女", "その他"}));
    const std::vector<int> panel
        = {Code::ClassGroup, Code::ClassLabel, Code::ItemList, Code::ItemListLabel};
    // With no class clicked yet, the group, both labels and the list are disabled.
    EXPECT_EQ(enabledIds(*d, panel), std::vector<int>{});
    EXPECT_EQ(d->GetDlgItemText(Code::ClassGroup), "区分");

    // Rows count from 0 and captions from 1, so row 1 opens 区分2.
    clickRow(*d, Code::ClassList, 1);
    EXPECT_EQ(enabledIds(*d, panel), panel);
    EXPECT_EQ(d->GetDlgItemText(Code::ClassGroup), "区分2");
    EXPECT_EQ(d->GetDlgItemText(Code::ClassLabel), "女");
    auto *items = d->Item<QListWidget>(Code::ItemList);
    EXPECT_TRUE(IsListItemChecked(items, 1));
    // Items another class holds cannot be checked.
    EXPECT_FALSE(IsListItemEnabled(items, 0));
    EXPECT_TRUE(IsListItemEnabled(items, 1));
    EXPECT_FALSE(IsListItemEnabled(items, 2));

    // Class 2 gives up its item; class 1 takes it.
    clickRow(*d, Code::ClassList, 2);
    // Row 2, the third class, lets go of その他; an item must be free before another class can check
    // it, hence the order of clicks.
    SetListItemChecked(items, 2, false);
    clickRow(*d, Code::ClassList, 1);
    EXPECT_EQ(classList(*d)->GetItemText(2, 1), "");
    EXPECT_TRUE(IsListItemEnabled(items, 2));
    SetListItemChecked(items, 2, true);
    clickRow(*d, Code::ClassList, 0);
    // The row lists its items joined by a comma, in item order.
    EXPECT_EQ(classList(*d)->GetItemText(1, 1), "女,その他");
    // Scripted before the click because the warning comes up during it. The third class has no
    // item now, so OK refuses and the dialog stays open.
    m_messages.expect(MessageKind::Warning, IDOK, "全ての区分に項目を設定してください。");
    clickId(*d, Code::Ok);
    EXPECT_TRUE(d->isVisible());
    // Two classes instead of three cut off the empty last one, so the next OK passes. The change
    // also closes the class panel, checked below.
    typeCount(*d, "2");
    EXPECT_EQ(classList(*d)->GetItemCount(), 2);
    EXPECT_FALSE(d->IsDlgItemEnabled(Code::ClassGroup));
    clickId(*d, Code::Ok);
    EXPECT_EQ(d->result(), IDOK);
    const auto *second = dynamic_cast<const CDivisionCode *>(d->division.GetAt(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetCodeCount(), 2);
    // The code of その他 from the fixture, not its position in the list.
    EXPECT_EQ(second->GetCode(1), 3);
}

TEST_F(DivisionDialogs, ClassCountLimitsAtTheirBoundaries)
{
    auto d = openEditor<CDlgSetDivisionCode>(sexes());
    struct Case
    {
        const char *typed;
        bool accepted;
        int rows;
    };
    // The cases build on one another: `rows` is the number of classes after the entry, and a
    // refused entry keeps the number from the case before. So 71 and 0 leave the 70 classes set by
    // the third case, and the first leaves the opening 3.
    const Case cases[] = {{"1", false, 3},   {"2", true, 2},   {"70", true, 70},
                          {"71", false, 70}, {"0", false, 70}, {"5", true, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const int beeps = m_messages.beeps();
        typeCount(*d, c.typed);
        // A refusal shows in three ways: the focus stays in the count box, the status line has a
        // message and there is one more beep. An accepted count shows none of them.
        EXPECT_EQ(d->GetFocusId() != Code::ClassCount, c.accepted);
        EXPECT_EQ(d->GetDlgItemText(Code::StatusLine).empty(), c.accepted);
        EXPECT_EQ(m_messages.beeps(), beeps + (c.accepted ? 0 : 1));
        // Puts the valid count back in the box, so that the refused text does not trigger another
        // refusal in the next case.
        if (!c.accepted)
            d->Item<CConditionEdit>(Code::ClassCount)->SetInt(classList(*d)->GetItemCount());
        EXPECT_EQ(classList(*d)->GetItemCount(), c.rows);
        EXPECT_EQ(d->division.GetClassCount(), c.rows);
    }
    // The up-down stops at 2 and at 70; its steps resize at once.
    auto *spin = d->Item<CSpinButtonCtrl>(Code::ClassCountSpin);
    // From 3 the first step down gives 2, and the other two change nothing.
    d->Item<CConditionEdit>(Code::ClassCount)->SetInt(3);
    spin->Step(false);
    spin->Step(false);
    spin->Step(false);
    EXPECT_EQ(d->classCount, 2);
    EXPECT_EQ(classList(*d)->GetItemCount(), 2);
    // From 69 the first step up gives 70 and the second is held there.
    d->Item<CConditionEdit>(Code::ClassCount)->SetInt(69);
    spin->Step(true);
    spin->Step(true);
    EXPECT_EQ(d->classCount, 70);
    EXPECT_EQ(classList(*d)->GetItemText(69, 0), "70");
    // Fewer classes than the class shown: none is shown.
    clickRow(*d, Code::ClassList, 4);
    EXPECT_TRUE(d->IsDlgItemEnabled(Code::ClassGroup));
    // The panel shows class 5 (row 4), which no longer exists with three classes, so the panel
    // must close and lose its texts.
    typeCount(*d, "3");
    EXPECT_FALSE(d->IsDlgItemEnabled(Code::ClassGroup));
    EXPECT_EQ(d->GetDlgItemText(Code::ClassGroup), "区分");
    EXPECT_EQ(d->GetDlgItemText(Code::ClassLabel), "");
}

// Compares the panel's enable state in normal and simple mode, then changes the range through the
// outer classes, tries a range that is refused and switches simple mode off again. Later steps
// rely on the class left open by earlier ones.
TEST_F(DivisionDialogs, ValueEditorSimpleModeEnablesOnlyTheEnds)
{
    auto d = openEditor<CDlgSetDivisionValue>(amounts());
    // Twelve distinct values: ten equal-width classes by default.
    EXPECT_EQ(d->classCount, 10);
    const std::vector<int> panel = {Value::LowerBound, Value::LowerKind, Value::UpperBound,
                                    Value::UpperKind, Value::RangeLabel};
    clickRow(*d, Value::ClassList, 4);
    EXPECT_EQ(enabledIds(*d, panel), panel);
    // With no lower limit, its number box is the one control that becomes disabled.
    chooseCombo(*d, Value::LowerKind, No);
    EXPECT_EQ(enabledIds(*d, panel), (std::vector<int>{Value::LowerKind, Value::UpperBound,
                                                       Value::UpperKind, Value::RangeLabel}));
    // Puts the limit back, so simple mode starts from classes with both ends set.
    chooseCombo(*d, Value::LowerKind, In);

    clickId(*d, Value::SimpleMode);
    EXPECT_EQ(d->IsDlgButtonChecked(Value::SimpleMode), 1);
    // Two kinds remain in simple mode, as against three once it is switched off below; the one
    // that goes is 設定せず.
    EXPECT_EQ(d->ComboGetCount(Value::UpperKind), 2);
    EXPECT_EQ(d->currentClass, -1);
    EXPECT_EQ(enabledIds(*d, panel), std::vector<int>{});
    struct Case
    {
        const char *name;
        int row;
        std::vector<int> enabled;
    };
    // Just the two ends of the whole range can be typed: the lower bound in the first class and
    // the upper bound in the last. The ids stand in the order of `panel`, since the vectors are
    // compared position by position.
    const Case cases[] = {
        {"first", 0, {Value::LowerBound, Value::UpperKind, Value::RangeLabel}},
        {"middle", 5, {}},
        {"last", 9, {Value::UpperBound, Value::RangeLabel}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clickRow(*d, Value::ClassList, c.row);
        EXPECT_EQ(enabledIds(*d, panel), c.enabled);
        EXPECT_EQ(d->GetDlgItemText(Value::ClassGroup), "区分" + std::to_string(c.row + 1));
    }
    // The last class's upper bound moves the range; the classes are rebuilt over it.
    d->GotoDlgCtrl(Value::UpperBound);
    // The loop ended on row 9, so the panel still shows the last class and this box is its upper
    // bound.
    d->Item<CConditionEdit>(Value::UpperBound)->selectAll();
    typeText(d->GetDlgItem(Value::UpperBound), QStringLiteral("200"));
    QTest::keyClick(d->GetDlgItem(Value::UpperBound), Qt::Key_Tab);
    // Opens the first class, whose lower bound is needed for the refusal below.
    clickRow(*d, Value::ClassList, 0);
    const auto *last = dynamic_cast<const CDivisionValue *>(d->division.GetAt(9));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetUpper(), 200);
    EXPECT_EQ(d->division.IsEqualWidth(), 1);
    // A maximum not above the minimum is refused and changes nothing.
    m_messages.expect(MessageKind::Warning, IDOK, "範囲の設定が間違っています。");
    d->GotoDlgCtrl(Value::LowerBound);
    d->Item<CConditionEdit>(Value::LowerBound)->selectAll();
    // The upper end is 200 by now, so a lower end of 200 would leave a range of no width. The
    // division keeps its old lower bound of 0.
    typeText(d->GetDlgItem(Value::LowerBound), QStringLiteral("200"));
    chooseCombo(*d, Value::UpperKind, Ex);
    EXPECT_EQ(dynamic_cast<const CDivisionValue *>(d->division.GetAt(0))->GetLower(), 0);
    EXPECT_EQ(m_messages.pending(), 0u);

    // Simple mode off (leaving the lower bound refuses its range once more): default classes,
    // 設定せず back in the upper kinds.
    m_messages.expect(MessageKind::Warning, IDOK, "範囲の設定が間違っています。");
    clickId(*d, Value::SimpleMode);
    EXPECT_EQ(d->ComboGetCount(Value::UpperKind), 3);
    EXPECT_EQ(d->classCount, 10);
    EXPECT_EQ(d->GetDlgItemText(Value::ClassCount), "10");
    // Default classes are not marked as equal width, so this tells them from the classes simple
    // mode made, which have the same count of ten.
    EXPECT_EQ(d->division.IsEqualWidth(), 0);
}

// Runs OK on hand-made pairs of ranges; an empty message means the division is accepted and the
// dialog closes. Then checks how emptying a bound changes its kind.
TEST_F(DivisionDialogs, ValueEditorOkChecksTheRanges)
{
    struct Case
    {
        const char *name;
        std::vector<CDivisionValue> ranges;
        std::string message;
    };
    // In the first pair 50 belongs to the second class alone. In the next pair both classes
    // include 50, so they overlap and are refused. The third has a class without either bound. The
    // last pair starts at 500, while the amounts end at 100, so no record would be left.
    const Case cases[] = {
        {"apart", {{0, 50, In, Ex}, {50, 100, In, In}}, ""},
        {"touching closed ends",
         {{0, 50, In, In}, {50, 100, In, In}},
         "範囲の設定が間違っています。"},
        {"both unset", {{0, 50, In, Ex}, {0, 0, No, No}}, "全ての区分に項目を設定してください。"},
        {"nothing inside",
         {{500, 600, In, Ex}, {600, 700, In, In}},
         "すべてのレコードが除外されます。入力した条件を確認してください。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CDivision division = amounts();
        division.SetClassCount(2);
        for (int i = 0; i < 2; ++i) {
            // A copy, because the table is const and the division takes ownership of the range it
            // is given.
            auto r = std::make_unique<CDivisionValue>(c.ranges[i]);
            r->MakeLabel(nullptr);
            division.SetClassAt(i, std::move(r));
        }
        auto d = openEditor<CDlgSetDivisionValue>(division);
        if (!c.message.empty())
            m_messages.expect(MessageKind::Warning, IDOK, c.message);
        clickId(*d, Value::Ok);
        // The dialog stays open exactly when a warning was expected.
        EXPECT_EQ(d->isVisible(), !c.message.empty());
        EXPECT_EQ(m_messages.pending(), 0u);
    }
    // A class emptied in its panel: its bound becomes 設定せず when the edit is left.
    auto d = openEditor<CDlgSetDivisionValue>(amounts());
    clickRow(*d, Value::ClassList, 3);
    d->GotoDlgCtrl(Value::UpperBound);
    // The empty box is read on leaving it, not while it is cleared: the Tab turns the kind to
    // None, and that disables the box.
    d->Item<CConditionEdit>(Value::UpperBound)->clear();
    QTest::keyClick(d->GetDlgItem(Value::UpperBound), Qt::Key_Tab);
    EXPECT_EQ(d->ComboGetCurSel(Value::UpperKind), No);
    EXPECT_FALSE(d->IsDlgItemEnabled(Value::UpperBound));
}

// The first class has no upper limit, so there is no complete range to divide evenly. The box can
// be clicked, but both classes keep their bounds and the division is not marked as equal width.
TEST_F(DivisionDialogs, SimpleModeOnWithoutAnUpperBoundKeepsTheClasses)
{
    CDivision division = amounts();
    division.SetClassCount(2);
    division.SetClassAt(0, std::make_unique<CDivisionValue>(0, 0, In, No));
    division.SetClassAt(1, std::make_unique<CDivisionValue>(50, 100, In, In));
    auto d = openEditor<CDlgSetDivisionValue>(division);
    clickId(*d, Value::SimpleMode);
    EXPECT_EQ(d->classCount, 2);
    EXPECT_EQ(dynamic_cast<const CDivisionValue *>(d->division.GetAt(1))->GetLower(), 50);
    EXPECT_EQ(d->division.IsEqualWidth(), 0);
}

// Through the registered editors: the caller's division changes only by an OK.
TEST_F(DivisionDialogs, EditorsWorkOnACopy)
{
    // A local service stands in for the installed one, and the previous one is put back at the end
    // of the test; otherwise a pointer to a destroyed object would stay installed.
    QtDialogService service;
    RegisterReportDialogs(service);
    DialogService *previous = installDialogService(&service);
    CDivision division = amounts();
    // Starts from two classes, so the 3 typed before Cancel and the 4 typed before OK can both be
    // told from the original count.
    division.MakeDefaultClasses(2);
    const int before = division.GetClassCount();
    // Queued before EditDivision, which does not return until the dialog is closed.
    whenModal([](QWidget *modal) {
        auto *d = dynamic_cast<CDlgSetDivisionValue *>(modal);
        ASSERT_NE(d, nullptr);
        typeCount(*d, "3");
        ASSERT_EQ(d->division.GetClassCount(), 3);
        clickId(*d, Value::Cancel);
    });
    EXPECT_FALSE(EditDivision(division));
    // The dialog's own division had three classes when it was cancelled, while the caller's still
    // has two.
    EXPECT_EQ(division.GetClassCount(), before);
    whenModal([](QWidget *modal) {
        auto *d = dynamic_cast<CDlgSetDivisionValue *>(modal);
        ASSERT_NE(d, nullptr);
        clickId(*d, Value::SimpleMode);
        typeCount(*d, "4");
        clickId(*d, Value::Ok);
    });
    EXPECT_TRUE(EditDivision(division));
    // After OK both the count and the equal-width mark from simple mode reach the caller.
    EXPECT_EQ(division.GetClassCount(), 4);
    EXPECT_EQ(division.IsEqualWidth(), 1);
    // The code editor for a choice attribute.
    CDivision codes = sexes();
    // OK without a change also counts as accepted: the result is true and the three default
    // classes remain.
    whenModal([](QWidget *modal) {
        auto *d = dynamic_cast<CDlgSetDivisionCode *>(modal);
        ASSERT_NE(d, nullptr);
        clickId(*d, Code::Ok);
    });
    EXPECT_TRUE(EditDivision(codes));
    EXPECT_EQ(codes.GetClassCount(), 3);
    installDialogService(previous);
}

// Only a click loads a class: moving the selection with the keys leaves the panel disabled.
TEST_F(DivisionDialogs, OnlyAClickLoadsAClass)
{
    auto d = openEditor<CDlgSetDivisionCode>(sexes());
    clickRow(*d, Code::ClassList, 0);
    EXPECT_EQ(d->currentClass, 0);
    // The down key moves the selection to row 1, but the panel and currentClass stay with the
    // class last clicked, row 0.
    QTest::keyClick(classList(*d), Qt::Key_Down);
    EXPECT_EQ(classList(*d)->GetNextSelectedItem(), 1);
    EXPECT_EQ(d->currentClass, 0);
    EXPECT_EQ(d->GetDlgItemText(Code::ClassGroup), "区分1");
}
