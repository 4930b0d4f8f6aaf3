/*
 * Checks the rules behind the division dialogs by working on their settings records directly. A
 * small survey with one quantity attribute, one choice attribute and one population statistic
 * feeds the records; classes are put into a record's division, and the check's message or code is
 * compared. The kind of attribute decides whether a class is a range or a set of codes, and much
 * of what follows depends on that. Only the tests of EditDivision go through the scripted dialog
 * service.
 */
#include "dataset/BXRCalc.h"
#include "reports/Chi2TestSettings.h"
#include "reports/DivisionCode.h"
#include "reports/DivisionValue.h"
#include "reports/PopReviseSettings.h"
#include "reports/SetDivisionSettings.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/SurveyBuilder.h"

#include <gtest/gtest.h>

#include <memory>

// The division editors' and the goodness-of-fit dialog's rules without their windows: the range
// faults and the overlap test they share, the OK checks with their messages and the class to
// select, the value editor's panel, the simple mode, and the editors run through the dialog
// service on a copy of the caller's division; the population correction's pages.

namespace {

constexpr int In = CDivisionValue::Inclusive;
constexpr int Ex = CDivisionValue::Exclusive;
// With this kind the number beside it counts for nothing: range(0, In, 0, No) starts at 0 and has
// no upper end, so it overlaps [6,9].
constexpr int No = CDivisionValue::None;

// Takes each bound with its kind, in reading order, while the constructor takes both bounds and
// then both kinds. Kinds and bounds convert into each other silently, so a swapped argument would
// compile.
CDivisionValue range(double lower, int lowerKind, double upper, int upperKind)
{
    return CDivisionValue(lower, upper, lowerKind, upperKind);
}

void setRanges(CDivision &division, const std::vector<CDivisionValue> &ranges)
{
    // The slots have to exist before SetClassAt fills them by index.
    division.SetClassCount(static_cast<int>(ranges.size()));
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        auto c = std::make_unique<CDivisionValue>(ranges[i]);
        // The label is made before the class is handed over, as c is null after the move. It
        // matters to the OK check, which refuses a class with an empty label; a range with both
        // ends unset gets none.
        c->MakeLabel(nullptr);
        division.SetClassAt(static_cast<int>(i), std::move(c));
    }
}

// Builds the survey afresh for each test and keeps the indexes of its parts. The expected values
// below rest on these figures, so changing a record here changes results in several tests.
class DivisionRules : public testing::Test
{
protected:
    DivisionRules()
    {
        m_calc.Reset();
        // Six records from 5 to 30, out of order and with values right on the bounds 10, 20 and 30
        // that the tests use.
        m_amount = AddTestAttribute(m_calc, "金額", CPersonalAttribute::Quantity, {},
                                    {5, 15, 25, 10, 20, 30});
        // Item 9 is marked as excluded from calculation although a record holds it, so only codes
        // 1 and 2 count as items for a class.
        m_sex = AddTestAttribute(m_calc, "性別", CPersonalAttribute::QualityChoices,
                                 {{"男", 1}, {"女", 2}, {"不明", 9, 0, 1}}, {1, 2, 1, 2, 1, 9});
        // Three classes, which the population classes below refer to by index, 0 to 2.
        m_population
            = AddTestPopulation(m_calc, "人口", {{"若年", 10}, {"中年", 20}, {"高年", 30}});
    }

    const CPersonalAttribute *attribute(int i) const { return m_calc.GetAttribute(i); }

    CBXRCalc m_calc;
    int m_amount = -1;
    int m_sex = -1;
    int m_population = -1;
};

} // namespace

TEST(DivisionRanges, OverlapTestKeepsTouchingOpenEndsApart)
{
    struct Case
    {
        const char *name;
        CDivisionValue a, b;
        bool overlap;
    };
    // Ranges that touch overlap only when both include the shared point: [0,10] and [10,20) share
    // 10, [0,10] and (10,20] share nothing. Some pairs appear in both orders, since the answer
    // must not depend on which comes first. A gap, as between 5 and 6, is no overlap.
    const Case cases[] = {
        {"[0,10) [10,20)", range(0, In, 10, Ex), range(10, In, 20, Ex), false},
        {"[10,20) [0,10)", range(10, In, 20, Ex), range(0, In, 10, Ex), false},
        {"[0,10] [10,20)", range(0, In, 10, In), range(10, In, 20, Ex), true},
        {"[0,10] (10,20]", range(0, In, 10, In), range(10, Ex, 20, In), false},
        {"[10,20] [20,30]", range(10, In, 20, In), range(20, In, 30, In), true},
        {"[10,20) [20,30]", range(10, In, 20, Ex), range(20, In, 30, In), false},
        {"[0,5] [6,9]", range(0, In, 5, In), range(6, In, 9, In), false},
        {"[0,5] [3,9]", range(0, In, 5, In), range(3, In, 9, In), true},
        {"[0, open) [6,9]", range(0, In, 0, No), range(6, In, 9, In), true},
        {"(open,5] [6,9]", range(0, No, 5, In), range(6, In, 9, In), false},
        {"[6,9] (open,5]", range(6, In, 9, In), range(0, No, 5, In), false},
        {"both open everywhere", range(0, No, 0, No), range(0, No, 0, No), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RangesOverlap(c.a, c.b), c.overlap);
    }
}

TEST(DivisionRanges, OwnFaults)
{
    struct Case
    {
        CDivisionValue r;
        // 0 for a usable range, 1 for one that is reversed or holds no value, 2 for one with both
        // ends unset.
        int fault;
    };
    // Equal bounds are usable only when both are inclusive: [5,5] holds the value 5, while (5,5]
    // and [5,5) hold nothing. With one end unset there is nothing to compare, so 9 with an unset
    // upper 0 is not reversed.
    const Case cases[] = {
        {range(0, No, 0, No), 2}, {range(5, In, 3, In), 1},  {range(5, In, 5, In), 0},
        {range(5, Ex, 5, In), 1}, {range(5, In, 5, Ex), 1},  {range(3, In, 5, Ex), 0},
        {range(9, In, 0, No), 0}, {range(0, No, -9, Ex), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_EQ(ValueRangeFault(c.r), c.fault);
    }
}

TEST_F(DivisionRules, EditorStartsWithDefaultClassesAndResizes)
{
    // The quantity attribute leads to the value editor, the choice attribute further down to the
    // code editor; the template follows from the attribute alone.
    SetDivisionSettings value(CDivision(attribute(m_amount)));
    EXPECT_EQ(value.TemplateId(), IddSetDivisionValue);
    value.Start();
    EXPECT_GE(value.classCount, 2);
    EXPECT_EQ(value.classCount, value.division.GetClassCount());
    // Grows by two and looks at the last class. New classes come with both ends unset and no
    // label, so the OK check refuses them until the user sets a range.
    value.ResizeClasses(value.classCount + 2);
    const auto *added
        = dynamic_cast<const CDivisionValue *>(value.division.GetAt(value.classCount - 1));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetLowerKind(), No);
    EXPECT_EQ(added->GetUpperKind(), No);
    EXPECT_EQ(added->GetLabel(), "");
    value.ResizeClasses(2);
    EXPECT_EQ(value.classCount, 2);

    SetDivisionSettings code(CDivision(attribute(m_sex)));
    EXPECT_EQ(code.TemplateId(), IddSetDivisionCode);
    code.Start();
    // One class per item not excluded.
    EXPECT_EQ(code.classCount, 2);
    // The added class is of the code type, as the attribute is a choice attribute, and holds no
    // code yet.
    code.ResizeClasses(3);
    EXPECT_NE(dynamic_cast<const CDivisionCode *>(code.division.GetAt(2)), nullptr);
}

TEST_F(DivisionRules, OkChecksClassesInOrder)
{
    const std::string noLabel = "全ての区分に項目を設定してください。";
    const std::string wrong = "範囲の設定が間違っています。";
    const std::string nothing = "すべてのレコードが除外されます。入力した条件を確認してください。";
    struct Case
    {
        const char *name;
        std::vector<CDivisionValue> ranges;
        std::string message;
    };
    // The two unset ends would also be a range fault, but the missing label is found first and
    // decides the message. In the last case the ranges are sound and apart, yet the amounts end at
    // 30, so no record falls into 100 to 300.
    const Case cases[] = {
        {"apart", {range(0, In, 10, Ex), range(10, In, 20, Ex)}, ""},
        {"both unset has no label", {range(0, In, 10, Ex), range(0, No, 0, No)}, noLabel},
        {"reversed", {range(10, In, 0, In), range(10, In, 20, Ex)}, wrong},
        {"equal with an open end", {range(10, Ex, 10, In), range(20, In, 30, In)}, wrong},
        {"overlap at 10", {range(0, In, 10, In), range(10, In, 20, Ex)}, wrong},
        {"no record inside", {range(100, In, 200, Ex), range(200, In, 300, Ex)}, nothing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetDivisionSettings s(CDivision(attribute(m_amount)));
        setRanges(s.division, c.ranges);
        // setRanges changes the division only, so the record's own count has to be brought into
        // step by hand.
        s.classCount = s.division.GetClassCount();
        EXPECT_EQ(s.CheckClasses(), c.message);
        // Looking for records must leave no counts behind in the division. In the first case 5
        // lies in [0,10) and 15 and 10 lie in [10,20), which would show as 1 and 2.
        for (int i = 0; i < s.division.GetClassCount(); ++i)
            EXPECT_EQ(s.division.GetClassRecordCount(i), 0);
    }
    // A code class without a code has no label either.
    SetDivisionSettings codes(CDivision(attribute(m_sex)));
    codes.Start();
    codes.ResizeClasses(3);
    EXPECT_EQ(codes.CheckClasses(), noLabel);
}

TEST_F(DivisionRules, SimpleModeRebuildsOnlyWithAnInnerKind)
{
    SetDivisionSettings s(CDivision(attribute(m_amount)));
    setRanges(s.division, {range(0, In, 10, No), range(10, In, 20, In)});
    // Class 0 without an upper bound leaves the classes as they are.
    EXPECT_FALSE(s.RebuildEqualWidth(3, nullptr, nullptr));
    EXPECT_EQ(s.division.GetClassCount(), 2);

    setRanges(s.division, {range(0, In, 10, Ex), range(10, In, 20, In)});
    // Three classes from 0 to 30 are each 10 wide, so the middle one is 10 to 20. The upper kind
    // of class 0 serves for the inner bounds: exclusive above means inclusive below for the next
    // class. Note that the maximum is passed before the minimum.
    const double maximum = 30, minimum = 0;
    EXPECT_TRUE(s.RebuildEqualWidth(3, &maximum, &minimum));
    ASSERT_EQ(s.classCount, 3);
    const auto *middle = dynamic_cast<const CDivisionValue *>(s.division.GetAt(1));
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->GetLower(), 10);
    EXPECT_EQ(middle->GetLowerKind(), In);
    EXPECT_EQ(middle->GetUpper(), 20);
    EXPECT_EQ(middle->GetUpperKind(), Ex);
    EXPECT_EQ(s.division.IsEqualWidth(), 1);

    // The range from the panel's ends: the edits only for the class shown.
    double low = 0, high = 0;
    // With the first class shown, its lower edit gives the start, 5, and the 999 in the upper edit
    // is ignored; the end, 30, comes from the last class.
    s.currentClass = 0;
    EXPECT_TRUE(s.SimpleModeRange(5, 999, low, high));
    EXPECT_EQ(low, 5);
    EXPECT_EQ(high, 30);
    // With the last class shown it is the other way round: 999 is ignored and the start is the
    // first class's 0. An end of 0 leaves no width and is refused, while 0.5 is enough.
    s.currentClass = 2;
    EXPECT_FALSE(s.SimpleModeRange(999, 0, low, high));
    EXPECT_TRUE(s.SimpleModeRange(999, 0.5, low, high));
}

TEST(DivisionPanel, ValueEditorEnablesOnlyTheSimpleModesEnds)
{
    struct Case
    {
        const char *name;
        bool flag, simple;
        // current counts from 0, so with four classes the last one is 3. A kind of 2 stands for an
        // unset end, which switches off the edit for that bound but leaves its kind open to
        // change.
        int current, count, lowerKind, upperKind;
        ValuePanelEnables e;
    };
    // In the simple mode the classes follow from the two outer ends and one inner kind. The first
    // class therefore offers its lower edit and its upper kind, the last its upper edit alone, and
    // those between offer nothing.
    const Case cases[] = {
        {"disabled", false, false, 1, 4, 0, 0, {false, false, false, false, false}},
        {"enabled", true, false, 1, 4, 0, 1, {true, true, true, true, true}},
        {"lower unset", true, false, 1, 4, 2, 0, {false, true, true, true, true}},
        {"upper unset", true, false, 1, 4, 0, 2, {true, true, false, true, true}},
        {"simple, disabled", false, true, 0, 4, 0, 0, {false, false, false, false, false}},
        {"simple, first", true, true, 0, 4, 0, 0, {true, false, false, true, true}},
        {"simple, middle", true, true, 2, 4, 0, 0, {false, false, false, false, false}},
        {"simple, last", true, true, 3, 4, 0, 0, {false, false, true, false, true}},
        {"simple, first with lower unset",
         true,
         true,
         0,
         4,
         2,
         0,
         {false, false, false, true, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ValuePanelEnables e = ValueClassPanelEnables(c.flag, c.simple, c.current, c.count,
                                                           c.lowerKind, c.upperKind);
        EXPECT_EQ(e.lowerEdit, c.e.lowerEdit);
        EXPECT_EQ(e.lowerKind, c.e.lowerKind);
        EXPECT_EQ(e.upperEdit, c.e.upperEdit);
        EXPECT_EQ(e.upperKind, c.e.upperKind);
        EXPECT_EQ(e.rangeLabel, c.e.rangeLabel);
    }
}

TEST_F(DivisionRules, EditorNeverChangesTheCallersDivision)
{
    // The division plays the caller's part: it must stay as it is after Cancel and take over the
    // edited classes after OK. The inner blocks end one scripted service before the next is made.
    CDivision division(attribute(m_amount));
    setRanges(division, {range(0, In, 10, Ex), range(10, In, 20, Ex)});
    {
        ScriptedDialogService dialogs;
        dialogs.pressCancel(IddSetDivisionValue);
        EXPECT_FALSE(EditDivision(division));
    }
    // The label still shows the second range as set above: 10 inclusive, 20 exclusive.
    EXPECT_EQ(division.GetAt(1)->GetLabel(), "10以上20未満");
    {
        ScriptedDialogService dialogs;
        dialogs.pressOk(IddSetDivisionValue, [](DialogRecord &record) {
            auto *s = recordAs<SetDivisionSettings>(record);
            ASSERT_NE(s, nullptr);
            // The record starts from the caller's two classes, not from default ones.
            EXPECT_EQ(s->division.GetClassCount(), 2);
            // Resizing through the record keeps its count in step with the three ranges set next,
            // as setRanges alone would not.
            s->ResizeClasses(3);
            setRanges(s->division,
                      {range(0, In, 5, Ex), range(5, In, 10, Ex), range(10, In, 40, In)});
        });
        EXPECT_TRUE(EditDivision(division));
    }
    ASSERT_EQ(division.GetClassCount(), 3);
    EXPECT_EQ(division.GetAt(2)->GetLabel(), "10以上40以下");
    EXPECT_EQ(division.GetAttribute(), attribute(m_amount));
    // A choice attribute gets the code editor.
    CDivision codes(attribute(m_sex));
    ScriptedDialogService dialogs;
    dialogs.pressCancel(IddSetDivisionCode);
    EXPECT_FALSE(EditDivision(codes));
    // The editor may have set up classes in its own copy, but after Cancel the caller's division
    // is still without any.
    EXPECT_EQ(codes.GetClassCount(), 0);
}

TEST(DivisionCodes, ItemsHeldByAnotherClass)
{
    CDivision division;
    division.SetClassCount(2);
    // Class 0 holds the codes 1 and 3, class 1 the code 2.
    auto first = std::make_unique<CDivisionCode>(1.0);
    first->AddCode(3);
    division.SetClassAt(0, std::move(first));
    division.SetClassAt(1, std::make_unique<CDivisionCode>(2.0));
    // The arguments are the class being edited and the code. Code 1 is held, but by class 0
    // itself, so it is not taken; code 3 is taken for class 1, and code 4 is held by nobody.
    EXPECT_FALSE(CodeHeldByOtherClass(division, 0, 1));
    EXPECT_TRUE(CodeHeldByOtherClass(division, 1, 3));
    EXPECT_TRUE(CodeHeldByOtherClass(division, 0, 2));
    EXPECT_FALSE(CodeHeldByOtherClass(division, 0, 4));
}

namespace {

// A goodness-of-fit record with both choices made and n classes.
Chi2TestSettings chosen(CBXRCalc &calc, int attribute, int population, int n)
{
    Chi2TestSettings s(&calc);
    // Both choices come before the classes, because each choice empties its own part, and the
    // attribute decides the type of the classes that resizing adds.
    s.ChooseAttribute(calc.GetAttribute(attribute));
    s.ChoosePopulation(calc.GetPopulation(population));
    s.ResizeClasses(n);
    return s;
}

void setRange(Chi2TestSettings &s, int i, const CDivisionValue &r)
{
    // No label is made here, unlike in setRanges; this dialog's check accepts such a class, as the
    // first case below shows with code 0.
    s.division.SetClassAt(i, std::make_unique<CDivisionValue>(r));
}

// The codes are indexes of the statistic's classes, and one class may take several. An empty list
// makes a class with nothing chosen.
void setPopulation(Chi2TestSettings &s, int i, std::vector<double> codes)
{
    auto c = std::make_unique<CDivisionCode>();
    for (const double code : codes)
        c->AddCode(code);
    s.division.SetPopulationClassAt(i, std::move(c));
}

} // namespace

TEST_F(DivisionRules, GoodnessOfFitCodesSelectTheClassAtFault)
{
    struct Case
    {
        const char *name;
        std::vector<CDivisionValue> ranges;
        std::vector<std::vector<double>> populations;
        // Code 0 is a pass, 1 a reversed or empty range, 2 a class with nothing usable chosen, 3
        // an overlap and 4 no record inside. classIndex is the class to select, or -1 when no
        // single class is to blame, and populationPart tells which half of it is meant.
        int code, classIndex;
        bool populationPart;
    };
    // An overlap is put down to the first class of the pair, here 0. Index 7 counts as nothing
    // chosen because the statistic has only 0 to 2. In the case "survey first" class 0 lacks both
    // its range and its population part, and the range is reported.
    const Case cases[] = {
        {"[10,20) [20,30]",
         {range(10, In, 20, Ex), range(20, In, 30, In)},
         {{0}, {1}},
         0,
         -1,
         false},
        {"[10,20] [20,30]",
         {range(10, In, 20, In), range(20, In, 30, In)},
         {{0}, {1}},
         3,
         0,
         false},
        {"second unset", {range(10, In, 20, Ex), range(0, No, 0, No)}, {{0}, {1}}, 2, 1, false},
        {"second reversed",
         {range(10, In, 20, Ex), range(40, In, 30, In)},
         {{0}, {1}},
         1,
         1,
         false},
        {"equal and open", {range(20, Ex, 20, In), range(30, In, 40, In)}, {{0}, {1}}, 1, 0, false},
        {"population empty", {range(10, In, 20, Ex), range(20, In, 30, In)}, {{0}, {}}, 2, 1, true},
        {"population index past the statistic",
         {range(10, In, 20, Ex), range(20, In, 30, In)},
         {{7}, {1}},
         2,
         0,
         true},
        {"survey first", {range(0, No, 0, No), range(20, In, 30, In)}, {{}, {1}}, 2, 0, false},
        {"no record inside",
         {range(100, In, 200, Ex), range(200, In, 300, In)},
         {{0}, {1}},
         4,
         -1,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Chi2TestSettings s = chosen(m_calc, m_amount, m_population, 2);
        // Both halves are set for each class, so the one fault in a case is the one the table puts
        // there.
        for (int i = 0; i < 2; ++i) {
            setRange(s, i, c.ranges[i]);
            setPopulation(s, i, c.populations[i]);
        }
        const Chi2TestSettings::ClassCheck check = s.CheckClasses();
        EXPECT_EQ(check.code, c.code);
        EXPECT_EQ(check.classIndex, c.classIndex);
        EXPECT_EQ(check.populationPart, c.populationPart);
    }
    EXPECT_EQ(Chi2TestSettings::CheckMessage(4), "指定した内容では該当データがありません。");
    EXPECT_EQ(Chi2TestSettings::CheckMessage(2), "コードと階級を選択してください。");
}

TEST_F(DivisionRules, GoodnessOfFitChoiceClassesNeedAListedItem)
{
    Chi2TestSettings s = chosen(m_calc, m_sex, m_population, 2);
    // The population part is complete, the second class joining two of the statistic's classes, so
    // any fault found below must come from the survey part.
    setPopulation(s, 0, {0});
    setPopulation(s, 1, {1, 2});
    auto male = std::make_unique<CDivisionCode>(1.0);
    s.division.SetClassAt(0, std::move(male));
    // Code 9 is excluded from calculation, so it is no listed item.
    s.division.SetClassAt(1, std::make_unique<CDivisionCode>(9.0));
    Chi2TestSettings::ClassCheck check = s.CheckClasses();
    EXPECT_EQ(check.code, 2);
    EXPECT_EQ(check.classIndex, 1);
    EXPECT_FALSE(check.populationPart);
    // Only the code changes, from 9 to 2, and the check passes, so the excluded item was the sole
    // fault.
    s.division.SetClassAt(1, std::make_unique<CDivisionCode>(2.0));
    EXPECT_EQ(s.CheckClasses().code, 0);
}

TEST_F(DivisionRules, GoodnessOfFitChoicesKeepTheOtherPart)
{
    Chi2TestSettings s = chosen(m_calc, m_amount, m_population, 3);
    // Class 0 gets something in both halves, so that it can be seen which half is emptied and
    // which is kept.
    setRange(s, 0, range(1, In, 2, In));
    setPopulation(s, 0, {0});
    // Another attribute empties the survey classes and keeps the population classes.
    s.ChooseAttribute(attribute(m_sex));
    // The class is not just emptied but replaced: a range makes no sense for a choice attribute,
    // so a code class without codes stands in its place.
    ASSERT_NE(dynamic_cast<const CDivisionCode *>(s.division.GetAt(0)), nullptr);
    EXPECT_EQ(static_cast<const CDivisionCode *>(s.division.GetAt(0))->GetCodeCount(), 0);
    EXPECT_EQ(s.division.GetPopulationClassAt(0)->GetCodeCount(), 1);
    // Another statistic empties the population classes and keeps the survey classes.
    s.division.SetClassAt(0, std::make_unique<CDivisionCode>(1.0));
    // It is the same statistic as before, and choosing it again empties the population classes all
    // the same.
    s.ChoosePopulation(m_calc.GetPopulation(m_population));
    EXPECT_EQ(s.division.GetPopulationClassAt(0)->GetCodeCount(), 0);
    EXPECT_EQ(static_cast<const CDivisionCode *>(s.division.GetAt(0))->GetCodeCount(), 1);
    // Fewer classes than the class shown: the first class is shown.
    s.currentClass = 2;
    s.ResizeClasses(2);
    EXPECT_EQ(s.currentClass, 0);
    EXPECT_EQ(s.classCount, 2);
    // Growing has to fill both halves of a new class, or the checks would meet a null at the new
    // index.
    s.ResizeClasses(4);
    EXPECT_NE(dynamic_cast<const CDivisionCode *>(s.division.GetAt(3)), nullptr);
    EXPECT_NE(s.division.GetPopulationClassAt(3), nullptr);
}

TEST_F(DivisionRules, GoodnessOfFitEnablesByWhatIsChosen)
{
    struct Case
    {
        const char *name;
        int attribute, population;
        Chi2TestSettings::Enables e;
    };
    // A statistic without an attribute enables nothing, and an attribute without a statistic only
    // its own group. With both chosen, either the item part or the range part opens, never both,
    // depending on the kind of attribute.
    const Case cases[] = {
        {"nothing", -1, -1, {false, false, false, false, false, false}},
        {"statistic only", -1, m_population, {false, false, false, false, false, false}},
        {"choice only", m_sex, -1, {false, true, false, false, false, false}},
        {"choice and statistic", m_sex, m_population, {true, true, true, false, true, true}},
        {"quantity and statistic", m_amount, m_population, {true, true, false, true, true, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Chi2TestSettings s(&m_calc);
        // A null pointer stands for no choice made, which the record has to accept for either
        // part.
        s.ChooseAttribute(c.attribute >= 0 ? attribute(c.attribute) : nullptr);
        s.ChoosePopulation(c.population >= 0 ? m_calc.GetPopulation(c.population) : nullptr);
        const Chi2TestSettings::Enables e = s.PartEnables();
        EXPECT_EQ(e.classArea, c.e.classArea);
        EXPECT_EQ(e.attributeGroup, c.e.attributeGroup);
        EXPECT_EQ(e.itemPart, c.e.itemPart);
        EXPECT_EQ(e.rangePart, c.e.rangePart);
        EXPECT_EQ(e.populationPart, c.e.populationPart);
        EXPECT_EQ(e.ok, c.e.ok);
    }
}

TEST(PopRevisePages, OkTakesPagesUntilOneLacksAnEntry)
{
    PopReviseSettings s(nullptr);
    using Page = PopReviseSettings::Page;
    // Each entry is a flag that says the edit is empty, followed by its number, in the order
    // frequency, value and deviation. The flag keeps an empty edit apart from a typed 0.
    const Page full{false, 100, false, 500, false, 20};
    const Page noDeviation{false, 50, false, 300, true, 0};
    const Page noFrequency{true, 0, false, 300, false, 1};
    const Page noValue{false, 50, true, 0, false, 1};
    // Pages 1 and 2 both lack an entry, and the earlier one is reported. Pages are counted from 0.
    PopReviseSettings::PageFailure failure = s.TakePages({full, noFrequency, noValue});
    EXPECT_EQ(failure.page, 1);
    EXPECT_EQ(failure.field, PopReviseSettings::Field::Frequency);
    EXPECT_EQ(failure.message, "母集団に関する統計の該当度数を入力してください。");
    // The page without a deviation is now passed over and the fault is found on page 2, so a
    // deviation may be left empty where a frequency or a value may not.
    failure = s.TakePages({full, noDeviation, noValue});
    EXPECT_EQ(failure.page, 2);
    EXPECT_EQ(failure.field, PopReviseSettings::Field::WtpValue);
    EXPECT_EQ(failure.message, "支払意思額代表値を入力してください。");
    // Once mended, one entry per page, the empty deviation as 0.
    failure = s.TakePages({full, noDeviation, full});
    EXPECT_EQ(failure.page, -1);
    // Two failed attempts came before on the same record, so exactly three entries also show that
    // nothing from them was left over.
    EXPECT_EQ(s.frequencies, (std::vector<double>{100, 50, 100}));
    EXPECT_EQ(s.wtpValues, (std::vector<double>{500, 300, 500}));
    EXPECT_EQ(s.standardDeviations, (std::vector<double>{20, 0, 20}));
    // The number of pages is held between 2 and 10: 11 becomes 10, and 0, 1 and even -5 become 2.
    // The first pair is written out in full to give the list its type.
    for (const auto &[typed, pages] :
         {std::pair{0, 2}, {1, 2}, {2, 2}, {7, 7}, {10, 10}, {11, 10}, {-5, 2}}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(PopReviseSettings::ClampClassCount(typed), pages);
    }
}
