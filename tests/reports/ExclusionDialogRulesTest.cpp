/*
 * Runs the exclusion rules on a data set of three attributes built in memory and compares the
 * resulting texts, kinds and messages with tables of cases. Typed text passes the character filter
 * and the list parser; AcceptOk then checks list and range and copies the edited fields into
 * condition when nothing is refused. EditExcludeCondition wraps this in a dialog and hands the
 * result back to the caller's list, which is indexed by attribute. The last test checks the rows
 * that show an attribute's item codes.
 */
#include "dataset/BXRCalc.h"
#include "reports/SelectExceptSettings.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/SurveyBuilder.h"

#include <gtest/gtest.h>

// The exclusion dialog's rules without its window: the list filter, the list parsed, the OK
// sequence with its messages, the range checks, the reference window's texts, and the run
// through the dialog service on a copy of the report's condition.

namespace {

// Lower and Upper here are kinds of inclusive bounds, while SelectExceptSettings::Lower and
// ::Upper in the tests below say which of the two bounds is meant.
constexpr int Lower = ExcludeCondition::LowerInclusive;
constexpr int Above = ExcludeCondition::LowerExclusive;
constexpr int Upper = ExcludeCondition::UpperInclusive;
constexpr int Below = ExcludeCondition::UpperExclusive;
constexpr int Unset = ExcludeCondition::NotSet;

// Built anew for each test, so the attribute indexes 0, 1 and 2 hold and no test sees another's
// changes.
class ExclusionRules : public testing::Test
{
protected:
    ExclusionRules()
    {
        m_calc.Reset();
        // 0: quantity 1 .. 10; 1: choice with codes 1 to 5; 2: nothing usable.
        m_amount = AddTestAttribute(m_calc, "金額", CPersonalAttribute::Quantity, {},
                                    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        m_choice = AddTestAttribute(m_calc, "評価", CPersonalAttribute::QualityChoices,
                                    {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}},
                                    {1, 2, 3, 4, 5, 1, 2, 3, 4, 5});
        m_empty = AddTestAttribute(m_calc, "空欄", CPersonalAttribute::Quantity, {}, {});
    }

    SelectExceptSettings settings(int attribute, const ExcludeCondition &stored = {})
    {
        return SelectExceptSettings(&m_calc, attribute, stored);
    }

    CBXRCalc m_calc;
    int m_amount = -1;
    int m_choice = -1;
    int m_empty = -1;
};

} // namespace

TEST(ExclusionListFilter, RefusesFromTheFirstBadCharacter)
{
    struct Case
    {
        const char *text;
        int refused;
    };
    // The result is the index of the first refused character, or -1. A minus passes at the start
    // of a piece, and a piece takes one decimal point, so "1,2.5." fails at 5. A leading comma or
    // a single trailing one passes, but a second comma in a row does not.
    const Case cases[] = {
        {"", -1},    {"1,2", -1},  {"1,2,", -1},    {"1,2,,", 4}, {"-3", -1},      {"3-", 1},
        {"1.5", -1}, {"1.5.2", 3}, {"1.5,2.5", -1}, {",1", -1},   {"1,-2,-3", -1}, {"--1", 1},
        {"1 ", 1},   {"a", 0},     {"1,2.5.", 5},   {"-.5", -1},  {"1,,2", 2},     {"１", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FirstRefusedListCharacter(c.text), c.refused);
    }
}

TEST(ExclusionListFilter, ParsedListSkipsPiecesWithoutDigits)
{
    struct Case
    {
        const char *text;
        std::vector<double> values;
    };
    // The parser is more lenient than the filter: "1,,2," would be refused at 2 yet parses to 1
    // and 2. The pieces "-" and "." hold no digit and add no value, not even a 0.
    const Case cases[] = {
        {"", {}},          {"1,3,5", {1, 3, 5}},   {"1,-,2", {1, 2}}, {".,7", {7}},
        {"1,,2,", {1, 2}}, {"-.5,-2", {-0.5, -2}}, {"-", {}},         {"2.5", {2.5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<double> values;
        ParseExcludeList(c.text, values);
        EXPECT_EQ(values, c.values);
    }
}

// A whole number beyond the int range is written whole, not through an int conversion.
TEST(ExclusionListFilter, NotAnItemMessageWritesWholeNumbersWhole)
{
    struct Case
    {
        double value;
        const char *number;
    };
    // Fractions get six decimals and whole values none; 1e10 lies beyond 2147483647, the limit of
    // a 32-bit int.
    const Case cases[] = {
        {7, "7"}, {-3, "-3"}, {2.5, "2.500000"}, {1e10, "10000000000"}, {-0.25, "-0.250000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(NotAnItemMessage(c.value),
                  std::string("入力された数値") + c.number
                      + "は選択肢にありません。入力しなおしてください。");
    }
}

TEST_F(ExclusionRules, RangeBoundsAreCheckedBeforeTheRecords)
{
    const std::string wrong = "範囲の設定が間違っています。";
    const std::string allGone = "全てのレコードが除外されます。入力した条件を確認してください。";
    struct Case
    {
        const char *name;
        const char *lower;
        int lowerKind;
        const char *upper;
        int upperKind;
        std::string message;
    };
    // An empty message means accepted. 5 to 5 excludes the value 5 while both ends are included;
    // with one end open the range is empty and refused. A bound of kind Unset is ignored, so a
    // lower 10 above an upper 5 passes. "x" reads as 0, and 0 to 0 hits none of the records 1 to
    // 10.
    const Case cases[] = {
        {"10 以上 5 以下", "10", Lower, "5", Upper, wrong},
        {"5 以上 5 以下", "5", Lower, "5", Upper, ""},
        {"5 より大きく 5 以下", "5", Above, "5", Upper, wrong},
        {"5 以上 5 未満", "5", Lower, "5", Below, wrong},
        {"lower unset, upper below", "10", Unset, "5", Upper, ""},
        {"upper unset", "10", Lower, "", Unset, ""},
        {"0 以上, upper unset", "0", Lower, "", Unset, allGone},
        {"1 以上 10 以下", "1", Lower, "10", Upper, allGone},
        {"1 より大きく 10 以下", "1", Above, "10", Upper, ""},
        {"text no decimal counts as 0", "x", Lower, "0", Upper, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SelectExceptSettings s = settings(m_amount);
        s.lowerText = c.lower;
        s.lowerKind = c.lowerKind;
        s.upperText = c.upper;
        s.upperKind = c.upperKind;
        EXPECT_EQ(s.ValidateRange({}), c.message);
    }
}

TEST_F(ExclusionRules, AllRecordsExcludedAtTheBounds)
{
    struct Case
    {
        const char *name;
        int attribute;
        std::vector<double> list;
        double lower, upper;
        int lowerKind, upperKind;
        int all;
    };
    // A record is gone when the list or the range takes it: (1, 10] leaves 1, and the list {1}
    // takes that as well. An attribute without usable records, or an index outside the data set,
    // gives 1 even without a condition, because no record is left.
    const Case cases[] = {
        {"closed range over all", m_amount, {}, 1, 10, Lower, Upper, 1},
        {"open at the bottom keeps 1", m_amount, {}, 1, 10, Above, Upper, 0},
        {"open at the top keeps 10", m_amount, {}, 1, 10, Lower, Below, 0},
        {"list takes the one kept", m_amount, {1}, 1, 10, Above, Upper, 1},
        {"list alone", m_amount, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 0, Unset, Unset, 0},
        {"list of every value", m_amount, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 0, Unset, Unset, 1},
        {"no condition", m_amount, {}, 0, 0, Unset, Unset, 0},
        {"nothing usable", m_empty, {}, 0, 0, Unset, Unset, 1},
        {"attribute outside the data set", 7, {}, 0, 0, Unset, Unset, 1},
        {"choice codes", m_choice, {5}, 4, 0, Lower, Unset, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AreAllRecordsExcluded(m_calc, c.attribute, c.list, c.lower, c.upper, c.lowerKind,
                                        c.upperKind),
                  c.all);
    }
}

TEST_F(ExclusionRules, ChoiceListsMustNameItemCodes)
{
    struct Case
    {
        int attribute;
        const char *list;
        std::string message;
        SelectExceptSettings::Focus focus;
    };
    // The item codes run from 1 to 5, so 7 and 2.5 are refused on the choice attribute, and the
    // message names the number. A quantity attribute takes any number, and the same values pass.
    const Case cases[] = {
        {m_choice, "1,7", NotAnItemMessage(7), SelectExceptSettings::Focus::ValueList},
        {m_choice, "2.5", NotAnItemMessage(2.5), SelectExceptSettings::Focus::ValueList},
        {m_choice, "1,2", "", SelectExceptSettings::Focus::None},
        {m_amount, "7,2.5", "", SelectExceptSettings::Focus::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.list);
        SelectExceptSettings s = settings(c.attribute);
        s.listText = c.list;
        const SelectExceptSettings::OkCheck check = s.AcceptOk();
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.focus, c.focus);
        EXPECT_EQ(s.condition.listText, c.message.empty() ? c.list : "");
    }
}

TEST_F(ExclusionRules, OkWritesTheConditionOnlyWhenAccepted)
{
    ExcludeCondition stored;
    stored.listText = "3";
    stored.lowerText = "2";
    stored.lowerKind = Lower;
    SelectExceptSettings s = settings(m_amount, stored);
    EXPECT_EQ(s.listText, "3");
    EXPECT_EQ(s.lowerKind, Lower);
    EXPECT_EQ(s.upperKind, Unset);

    // The edited texts and kinds live beside condition, which keeps the stored values until
    // AcceptOk accepts. 10 to 5 is refused, so condition still holds the lower bound 2.
    s.lowerText = "10";
    s.upperText = "5";
    s.upperKind = Upper;
    const SelectExceptSettings::OkCheck refused = s.AcceptOk();
    EXPECT_EQ(refused.message, "範囲の設定が間違っています。");
    EXPECT_EQ(refused.focus, SelectExceptSettings::Focus::LowerBound);
    EXPECT_EQ(s.condition.lowerText, "2");
    EXPECT_EQ(s.condition.upperKind, Unset);

    // An emptied bound counts as not set.
    s.upperText.clear();
    // upperKind still says Upper here. AcceptOk turns it to Unset because the text is empty;
    // otherwise the lower 10 would be checked against a bound without a number.
    EXPECT_EQ(s.AcceptOk().message, "");
    EXPECT_EQ(s.upperKind, Unset);
    EXPECT_EQ(s.condition.listText, "3");
    EXPECT_EQ(s.condition.lowerText, "10");
    EXPECT_EQ(s.condition.lowerKind, Lower);
    EXPECT_EQ(s.condition.upperKind, Unset);
}

TEST_F(ExclusionRules, KindChangesFillAndEmptyTheBounds)
{
    ExcludeCondition stored;
    stored.upperText = "8";
    stored.upperKind = Upper;
    SelectExceptSettings s = settings(m_amount, stored);
    // ApplyKind works from the kind field, so the kind is set first. Unset empties the text;
    // choosing a kind again brings back the 8 the settings were opened with. A bound with no
    // stored text starts at 0, and text already there, like the 4 below, is kept.
    s.upperKind = Unset;
    s.ApplyKind(SelectExceptSettings::Upper);
    EXPECT_EQ(s.upperText, "");
    s.upperKind = Below;
    s.ApplyKind(SelectExceptSettings::Upper);
    EXPECT_EQ(s.upperText, "8");
    s.lowerKind = Above;
    s.ApplyKind(SelectExceptSettings::Lower);
    EXPECT_EQ(s.lowerText, "0");
    s.lowerText = "4";
    s.ApplyKind(SelectExceptSettings::Lower);
    EXPECT_EQ(s.lowerText, "4");
    s.lowerText.clear();
    // LeaveBound works the other way round: an empty text turns the kind to Unset. The upper bound
    // still holds 8 and so keeps its kind.
    s.LeaveBound(SelectExceptSettings::Lower);
    EXPECT_EQ(s.lowerKind, Unset);
    EXPECT_EQ(s.lowerText, "");
    s.LeaveBound(SelectExceptSettings::Upper);
    EXPECT_EQ(s.upperKind, Below);
}

TEST_F(ExclusionRules, TheDialogEditsACopyOfTheReportsCondition)
{
    std::vector<ExcludeCondition> conditions(3);
    conditions[m_amount].listText = "1";
    {
        ScriptedDialogService dialogs;
        dialogs.pressCancel(IddSelectExcept);
        EXPECT_FALSE(EditExcludeCondition(&m_calc, m_amount, &conditions));
        EXPECT_EQ(conditions[m_amount].listText, "1");
    }
    {
        ScriptedDialogService dialogs;
        dialogs.pressOk(IddSelectExcept, [&](DialogRecord &record) {
            auto *s = recordAs<SelectExceptSettings>(record);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->attribute, m_amount);
            EXPECT_EQ(s->listText, "1");
            // The script writes condition itself. The edit field listText still holds "1", so the
            // "2,3" found afterwards comes from condition.
            s->condition.listText = "2,3";
            s->condition.upperText = "9";
            s->condition.upperKind = Below;
        });
        EXPECT_TRUE(EditExcludeCondition(&m_calc, m_amount, &conditions));
        EXPECT_EQ(conditions[m_amount].listText, "2,3");
        EXPECT_EQ(conditions[m_amount].upperKind, Below);
        EXPECT_EQ(conditions[m_choice].listText, "");
    }
    // No condition for the attribute: nothing is shown.
    ScriptedDialogService dialogs;
    // Index 5 lies beyond the three conditions, and a null list has none; both calls return false
    // before a dialog opens.
    EXPECT_FALSE(EditExcludeCondition(&m_calc, 5, &conditions));
    EXPECT_FALSE(EditExcludeCondition(&m_calc, m_amount, nullptr));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(ReferCodes, CodesShowExactlyAndValuesWhole)
{
    CBXRCalc calc;
    calc.Reset();
    const int choice = AddTestAttribute(calc, "評価", CPersonalAttribute::QualityChoices,
                                        {{"良い", 1}, {"中間", 1.5}, {"悪い", -2}}, {});
    const int counts = AddTestAttribute(calc, "回数", CPersonalAttribute::QuantityChoices,
                                        {{"少ない", 1, 0.5}, {"多い", 2, 12.25}}, {});
    const int amount = AddTestAttribute(calc, "金額", CPersonalAttribute::Quantity,
                                        {{"金額", 0}, {"不明", 999}, {"微少", 1e-7}}, {});
    struct Row
    {
        const char *label, *code, *value;
    };
    struct Case
    {
        int attribute;
        std::vector<Row> rows;
    };
    // Choice codes are written with just the digits they need. For the quantity, the item of code
    // 0 reads 任意の数値 and 999 gets six decimals, but 1e-7, which six decimals would turn into
    // 0.000000, is written out in full.
    const Case cases[] = {
        // "%.0f" would show 1.5 as 2, which OK then refuses or takes for another item.
        {choice, {{"良い", "1", ""}, {"中間", "1.5", ""}, {"悪い", "-2", ""}}},
        {counts, {{"少ない", "1", "0.5"}, {"多い", "2", "12.25"}}},
        {amount,
         {{"金額", "任意の数値", ""}, {"不明", "999.000000", ""}, {"微少", "0.0000001", ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attribute);
        const std::vector<ReferCodeRow> rows = ReferCodeRows(*calc.GetAttribute(c.attribute));
        // The sizes must agree before the loop, which indexes both lists by i.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].label, c.rows[i].label);
            EXPECT_EQ(rows[i].code, c.rows[i].code);
            EXPECT_EQ(rows[i].value, c.rows[i].value);
        }
    }
}
