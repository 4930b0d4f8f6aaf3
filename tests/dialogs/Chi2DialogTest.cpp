/*
 * Drives CDlgChi2Test through its combo boxes, lists, edits and keys, and reads back the enabled
 * controls, list contents, current class and resulting division. An attribute and a population
 * have to be chosen first, since the class controls stay disabled until then. After that the
 * selected row of the class list decides which class the item, range and population controls show
 * and change, so tests select a row before setting anything for it. OK either closes the dialog
 * with a filled division or leaves it open with a message in the status line.
 */
#include "tests/dialogs/ReportDialogTestSupport.h"

#include "dialogs/CheckListItems.h"
#include "dialogs/DlgChi2Test.h"
#include "reports/DivisionCode.h"
#include "reports/DivisionValue.h"
#include "res/ReportDialogControls.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/support/SurveyBuilder.h"
#include "widgets/ConditionEdit.h"
#include "widgets/SpinButtonCtrl.h"

#include <memory>

// The goodness-of-fit dialog (1265), offscreen: what is usable before and after the two choices,
// the class count and its limits, the classes of a choice and of the quantity attribute with their
// population classes, what another choice keeps, and OK's codes in the status line with the class
// at fault selected.

namespace {

namespace Id = IdcChi2Test;

// The enabled-control checks compare whole vectors, so the expected lists keep this order. A
// control missing here would not be noticed by them.
const std::vector<int> AllIds = {Id::Attribute,
                                 Id::Population,
                                 Id::ClassCount,
                                 Id::ClassCountSpin,
                                 Id::ClassGroup,
                                 Id::ClassNumbers,
                                 Id::AttributeGroup,
                                 Id::ItemLabel,
                                 Id::ItemList,
                                 Id::RangeLabel,
                                 Id::LowerBound,
                                 Id::LowerKind,
                                 Id::UpperBound,
                                 Id::UpperKind,
                                 Id::PopulationClassGroup,
                                 Id::PopulationClasses,
                                 Id::Significance,
                                 Id::Ok,
                                 Id::Cancel,
                                 Id::Help};

class Chi2Dialog : public testing::Test
{
protected:
    Chi2Dialog()
    {
        m_calc.Reset();
        // Eight records, with amounts from 5 to 30. For the ranges used below, [10,20) holds 10,
        // 12 and 15, [20,30] holds 20, 25, 28 and 30, and 5 is in neither.
        m_amount = AddTestAttribute(m_calc, "金額", CPersonalAttribute::Quantity, {},
                                    {5, 15, 25, 10, 20, 30, 12, 28});
        m_sex = AddTestAttribute(m_calc, "性別", CPersonalAttribute::QualityChoices,
                                 {{"男", 1}, {"女", 2}, {"その他", 3}}, {1, 2, 3, 1, 2, 3, 1, 2});
        // The returned indexes are kept because the tests choose combo entries by them.
        m_population
            = AddTestPopulation(m_calc, "年齢別人口", {{"若年", 10}, {"中年", 20}, {"高年", 30}});
    }

    std::unique_ptr<CDlgChi2Test> open(CBXRCalc &calc)
    {
        auto d = std::make_unique<CDlgChi2Test>();
        // The dialog derives from its settings record, so the cast assigns that part alone. It is
        // done before the window is shown, and calc must outlive the dialog.
        static_cast<Chi2TestSettings &>(*d) = Chi2TestSettings(&calc);
        showModeless(*d);
        return d;
    }

    void setBound(CDlgChi2Test &d, int kindId, int kind, int editId, const char *value)
    {
        // The kind comes first, because the edit is disabled while no bound is set. A null value
        // leaves the edit untouched, for a bound that is to stay unset.
        chooseCombo(d, kindId, kind);
        if (value != nullptr)
            d.SetDlgItemText(editId, value);
    }

    ScriptedMessageService m_messages;
    CBXRCalc m_calc;
    int m_amount = -1;
    int m_sex = -1;
    int m_population = -1;
};

} // namespace

TEST_F(Chi2Dialog, OnlyTheChoicesAreUsableUntilBothAreMade)
{
    const std::vector<int> start
        = {Id::Attribute, Id::Population, Id::Significance, Id::Cancel, Id::Help};
    for (const char *format : FixtureFormats) {
        SCOPED_TRACE(format);
        CBXRCalc calc;
        loadFixture(calc, format);
        auto d = open(calc);
        EXPECT_EQ(d->ComboGetCount(Id::Attribute), calc.GetAttributeCount());
        EXPECT_EQ(d->ComboGetLBText(Id::Population, 0), "性別人口");
        EXPECT_EQ(d->ComboGetCurSel(Id::Significance), 1);
        EXPECT_EQ(enabledIds(*d, AllIds), start);
        // 性別, the last attribute, a choice.
        chooseCombo(*d, Id::Attribute, calc.GetAttributeCount() - 1);
        // With the attribute alone, the attribute group frame becomes enabled but its contents do
        // not; OK waits for the population too.
        EXPECT_EQ(enabledIds(*d, AllIds),
                  (std::vector<int>{Id::Attribute, Id::Population, Id::AttributeGroup,
                                    Id::Significance, Id::Cancel, Id::Help}));
        chooseCombo(*d, Id::Population, 0);
        EXPECT_EQ(
            enabledIds(*d, AllIds),
            (std::vector<int>{Id::Attribute, Id::Population, Id::ClassCount, Id::ClassCountSpin,
                              Id::ClassGroup, Id::ClassNumbers, Id::AttributeGroup, Id::ItemLabel,
                              Id::ItemList, Id::PopulationClassGroup, Id::PopulationClasses,
                              Id::Significance, Id::Ok, Id::Cancel, Id::Help}));
        EXPECT_EQ(listTexts(*d, Id::ClassNumbers), (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(listTexts(*d, Id::ItemList), (std::vector<std::string>{"男", "女"}));
        EXPECT_EQ(listTexts(*d, Id::PopulationClasses), (std::vector<std::string>{"男", "女"}));
        // 年齢, the quantity: the range part, its bounds disabled while 設定せず.
        chooseCombo(*d, Id::Attribute, calc.GetAttributeCount() - 2);
        EXPECT_EQ(enabledIds(*d, AllIds),
                  (std::vector<int>{Id::Attribute, Id::Population, Id::ClassCount,
                                    Id::ClassCountSpin, Id::ClassGroup, Id::ClassNumbers,
                                    Id::AttributeGroup, Id::RangeLabel, Id::LowerKind,
                                    Id::UpperKind, Id::PopulationClassGroup, Id::PopulationClasses,
                                    Id::Significance, Id::Ok, Id::Cancel, Id::Help}));
        // Changing from a choice to a quantity also empties the item list, so the former
        // attribute's items do not linger in the disabled control.
        EXPECT_EQ(d->ListGetCount(Id::ItemList), 0);
        chooseCombo(*d, Id::LowerKind, 0);
        // Each bound follows its own kind: choosing the lower kind leaves the upper edit disabled.
        EXPECT_TRUE(d->IsDlgItemEnabled(Id::LowerBound));
        EXPECT_FALSE(d->IsDlgItemEnabled(Id::UpperBound));
    }
}

TEST_F(Chi2Dialog, ClassCountLimitsAndRowsAddedByTheUpDown)
{
    auto d = open(m_calc);
    chooseCombo(*d, Id::Attribute, m_sex);
    chooseCombo(*d, Id::Population, m_population);
    auto *spin = d->Item<CSpinButtonCtrl>(Id::ClassCountSpin);
    // The division starts with two classes, so two steps up give four.
    spin->Step(true);
    spin->Step(true);
    EXPECT_EQ(listTexts(*d, Id::ClassNumbers), (std::vector<std::string>{"1", "2", "3", "4"}));
    // A new row can be selected at once.
    clickRow(*d, Id::ClassNumbers, 3);
    // The current class counts from 0, so it is 3 for the row labelled "4".
    EXPECT_EQ(d->currentClass, 3);
    for (int i = 0; i < 20; ++i)
        spin->Step(true);
    // Twenty steps from 4 would give 24; the count stops at 20.
    EXPECT_EQ(d->ListGetCount(Id::ClassNumbers), 20);
    for (int i = 0; i < 20; ++i)
        spin->Step(false);
    // Twenty steps down from 20 would give 0; the count stops at 2. The current class 3 no longer
    // has a row, so the first class becomes current.
    EXPECT_EQ(d->ListGetCount(Id::ClassNumbers), 2);
    EXPECT_EQ(d->currentClass, 0);
    struct Case
    {
        const char *typed;
        bool accepted;
        int rows;
    };
    // The cases share one dialog and depend on their order: a refused number keeps the rows of the
    // case before, so "1" leaves the 20 that "20" made.
    const Case cases[] = {{"21", false, 2}, {"20", true, 20}, {"1", false, 20}, {"2", true, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const int beeps = m_messages.beeps();
        d->GotoDlgCtrl(Id::ClassCount);
        typeText(d->GetDlgItem(Id::ClassCount), q(c.typed));
        // Tab leaves the field, which is when the typed number is checked and applied.
        QTest::keyClick(d->GetDlgItem(Id::ClassCount), Qt::Key_Tab);
        // A refusal shows a message and beeps once. An accepted number must also clear the message
        // of the refusal before it.
        EXPECT_EQ(d->GetDlgItemText(Id::StatusLine).empty(), c.accepted);
        EXPECT_EQ(m_messages.beeps(), beeps + (c.accepted ? 0 : 1));
        // Puts the number of existing rows back after a refusal, so the next case starts from a
        // valid entry.
        if (!c.accepted)
            d->Item<CConditionEdit>(Id::ClassCount)->SetInt(d->ListGetCount(Id::ClassNumbers));
        EXPECT_EQ(d->ListGetCount(Id::ClassNumbers), c.rows);
    }
}

TEST_F(Chi2Dialog, ItemsAndPopulationClassesBelongToOneClass)
{
    auto d = open(m_calc);
    chooseCombo(*d, Id::Attribute, m_sex);
    chooseCombo(*d, Id::Population, m_population);
    auto *items = d->Item<QListWidget>(Id::ItemList);
    auto *classes = d->Item<QListWidget>(Id::PopulationClasses);
    SetListItemChecked(items, 0, true);
    SetListItemChecked(classes, 2, true);
    clickRow(*d, Id::ClassNumbers, 1);
    // An entry taken by one class is disabled and shown unchecked in the others, so the same item
    // cannot be given to two classes.
    EXPECT_FALSE(IsListItemEnabled(items, 0));
    EXPECT_TRUE(IsListItemEnabled(items, 1));
    EXPECT_FALSE(IsListItemEnabled(classes, 2));
    EXPECT_FALSE(IsListItemChecked(items, 0));
    SetListItemChecked(items, 1, true);
    SetListItemChecked(items, 2, true);
    SetListItemChecked(classes, 0, true);
    SetListItemChecked(classes, 1, true);
    clickRow(*d, Id::ClassNumbers, 0);
    // Going back shows the first class's own check again, while item 2, taken by the second class,
    // is now the disabled one.
    EXPECT_TRUE(IsListItemChecked(items, 0));
    EXPECT_FALSE(IsListItemEnabled(items, 2));
    // Another statistic empties the population classes and keeps the survey classes.
    chooseCombo(*d, Id::Population, m_population);
    // The same population was chosen again, so making the choice is enough to clear the classes;
    // the index need not change.
    EXPECT_FALSE(IsListItemChecked(classes, 2));
    EXPECT_TRUE(IsListItemChecked(items, 0));
    // Another attribute empties the survey classes and keeps the population classes.
    SetListItemChecked(classes, 2, true);
    chooseCombo(*d, Id::Attribute, m_sex);
    // Choosing the same attribute again works likewise, on the survey side alone.
    EXPECT_FALSE(IsListItemChecked(items, 0));
    EXPECT_TRUE(IsListItemChecked(classes, 2));
    // Both classes need an item and a population class before OK. The first gets 男 with 高年, which
    // is still checked, and the second gets 女 with 若年.
    SetListItemChecked(items, 0, true);
    clickRow(*d, Id::ClassNumbers, 1);
    SetListItemChecked(items, 1, true);
    SetListItemChecked(classes, 0, true);
    clickId(*d, Id::Ok);
    EXPECT_EQ(d->result(), IDOK) << d->GetDlgItemText(Id::StatusLine);
    // A choice attribute gives divisions by code. The ASSERT stops the test before a null pointer
    // is used if the type differs.
    const auto *second = dynamic_cast<const CDivisionCode *>(d->division.GetAt(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetCodeCount(), 1);
    // This is the item code of 女, which stands in row 1.
    EXPECT_EQ(second->GetCode(0), 2);
    // A population class is identified by its position instead: 高年 is row 2.
    EXPECT_EQ(d->division.GetPopulationClassAt(0)->GetCode(0), 2);
    EXPECT_EQ(d->attribute, m_calc.GetAttribute(m_sex));
    // The combo was not touched, so this is the level of the entry preselected at the start.
    EXPECT_EQ(d->GetSignificanceLevel(), 0.05);
}

TEST_F(Chi2Dialog, OkCodesSelectTheClassAtFault)
{
    // Kind 0 includes the bound, 1 excludes it and 2 sets none, as the case names show: {0, "10",
    // 1, "20"} is [10,20). A population of -1 checks no class.
    struct Range
    {
        int lowerKind;
        const char *lower;
        int upperKind;
        const char *upper;
        int population;
    };
    // An empty message means that OK succeeds. Row -1 means that no class is singled out, and
    // focus 0 that the focus is not checked.
    struct Case
    {
        const char *name;
        Range first, second;
        std::string message;
        int row;
        int focus;
    };
    const char *const code1 = "範囲の設定が間違っています。";
    const char *const code2 = "コードと階級を選択してください。";
    const char *const code3 = "複数の区分で同じ項目、数量、または階級名が指定されています。";
    const char *const code4 = "指定した内容では該当データがありません。";
    // The first two cases differ in one kind: with 20 excluded from the first range the classes
    // are separate, with 20 included they share it and are refused. In the last case both ranges
    // are valid but lie above the largest amount, 30, so no class can be blamed.
    const Case cases[] = {
        {"[10,20) [20,30]", {0, "10", 1, "20", 0}, {0, "20", 0, "30", 1}, "", -1, 0},
        {"[10,20] [20,30]", {0, "10", 0, "20", 0}, {0, "20", 0, "30", 1}, code3, 0, 0},
        {"reversed second", {0, "10", 1, "20", 0}, {0, "40", 0, "30", 1}, code1, 1, Id::LowerBound},
        {"second unset", {0, "10", 1, "20", 0}, {2, nullptr, 2, nullptr, 1}, code2, 1, 0},
        {"no population class",
         {0, "10", 1, "20", 2},
         {0, "20", 0, "30", -1},
         code2,
         1,
         Id::PopulationClasses},
        {"nothing inside", {0, "100", 1, "200", 0}, {0, "200", 0, "300", 1}, code4, -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, so no bounds, checks or status text carry over.
        auto d = open(m_calc);
        chooseCombo(*d, Id::Attribute, m_amount);
        chooseCombo(*d, Id::Population, m_population);
        auto *classes = d->Item<QListWidget>(Id::PopulationClasses);
        const Range ranges[] = {c.first, c.second};
        for (int i = 0; i < 2; ++i) {
            // The bounds and checks that follow go to the selected class. The loop ends on the
            // second class, which is the starting point for the row checks below.
            clickRow(*d, Id::ClassNumbers, i);
            setBound(*d, Id::LowerKind, ranges[i].lowerKind, Id::LowerBound, ranges[i].lower);
            setBound(*d, Id::UpperKind, ranges[i].upperKind, Id::UpperBound, ranges[i].upper);
            if (ranges[i].population >= 0)
                SetListItemChecked(classes, ranges[i].population, true);
        }
        const int beeps = m_messages.beeps();
        clickId(*d, Id::Ok);
        EXPECT_EQ(d->isVisible(), !c.message.empty());
        EXPECT_EQ(d->GetDlgItemText(Id::StatusLine), c.message);
        // After a successful OK the dialog is closed, and there is no fault to look for.
        if (c.message.empty())
            continue;
        EXPECT_EQ(m_messages.beeps(), beeps + 1);
        if (c.row >= 0) {
            // Both the visible selection and the current class must move. In the overlap case that
            // means going back from the second class to the first.
            EXPECT_EQ(d->ListGetCurSel(Id::ClassNumbers), c.row);
            EXPECT_EQ(d->currentClass, c.row);
        } else {
            // The class shown stays.
            EXPECT_EQ(d->currentClass, 1);
        }
        if (c.focus != 0) {
            EXPECT_EQ(d->GetFocusId(), c.focus);
        }
        if (c.focus == Id::PopulationClasses) {
            // The list receives the focus with its first row selected, so the missing class can be
            // chosen from the keyboard.
            EXPECT_EQ(d->ListGetCurSel(Id::PopulationClasses), 0);
        }
    }
}

// The class list reacts to its selection, by the keys too.
TEST_F(Chi2Dialog, ClassNumbersReactToTheirSelection)
{
    auto d = open(m_calc);
    chooseCombo(*d, Id::Attribute, m_sex);
    chooseCombo(*d, Id::Population, m_population);
    SetListItemChecked(d->Item<QListWidget>(Id::ItemList), 0, true);
    d->GotoDlgCtrl(Id::ClassNumbers);
    // Down moves the selection from the first row to the second without a click. The item checked
    // for the first class must then be disabled, which shows that the controls were refreshed too.
    QTest::keyClick(d->GetDlgItem(Id::ClassNumbers), Qt::Key_Down);
    EXPECT_EQ(d->currentClass, 1);
    EXPECT_FALSE(IsListItemEnabled(d->Item<QListWidget>(Id::ItemList), 0));
}
