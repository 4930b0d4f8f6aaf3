/*
 * Checks the rules that decide which controls a screen enables, when it must ask a question and
 * which input it rejects, all without building a screen. The rules are plain functions: they take
 * a list editor, the calculation data or simple values, and return a set of flags, a text or a yes
 * or no. The list tests change the data through CBXRCalc or the editor and then ask for the states
 * again, since a returned set of flags is a snapshot. Rules with many input combinations are run
 * from tables.
 */
#include "app/core/AttributeListEdit.h"
#include "app/core/FundamentalDataRules.h"
#include "app/core/ListScreenRules.h"
#include "app/core/PopulationListEdit.h"
#include "dataset/BXRCalc.h"
#include "tests/support/IsolatedProfile.h"

#include <gtest/gtest.h>

TEST(OverviewRules, PaymentControlsFollowTheMethodAndTheNoPeriodBox)
{
    struct Case
    {
        int method;
        bool noPeriod;
        PaymentControlStates want;
    };
    // Ticking the no-period box matters just for methods 1 and 2: it turns off one control for
    // method 1 and two for method 2. Method 0 has everything off whether the box is ticked or not,
    // and method 3 leaves a single control on.
    const Case cases[] = {
        {0, false, {false, false, false, false, false}},
        {0, true, {false, false, false, false, false}},
        {1, false, {true, true, false, true, false}},
        {1, true, {true, false, false, true, false}},
        {2, false, {true, true, true, true, false}},
        {2, true, {true, false, false, true, false}},
        {3, false, {false, false, false, false, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + (c.noPeriod ? " no period" : ""));
        const PaymentControlStates s = GetPaymentControlStates(c.method, c.noPeriod);
        EXPECT_EQ(s.periodLabel, c.want.periodLabel);
        EXPECT_EQ(s.years, c.want.years);
        EXPECT_EQ(s.months, c.want.months);
        EXPECT_EQ(s.noPeriod, c.want.noPeriod);
        EXPECT_EQ(s.otherText, c.want.otherText);
    }
}

TEST(OverviewRules, TheFormatQuestionComesOnceDataCouldBeLost)
{
    IsolatedProfile profile;
    CBXRCalc calc;
    calc.NewDataSet();
    EXPECT_FALSE(NeedsAnswerFormatQuestion(calc, 2));
    // Records from the input screen are dropped by the switch.
    calc.SetRecordCount(1);
    EXPECT_TRUE(NeedsAnswerFormatQuestion(calc, 2));
    // Format 0 raises no question even while a record exists, so the answer depends on the
    // requested format as well as on the data.
    EXPECT_FALSE(NeedsAnswerFormatQuestion(calc, 0));
    calc.SetRecordCount(0);
    // With no records left, clearing this mark is enough to bring the question back, so the record
    // count is not the only trigger.
    calc.ClearWtpTypeChangeFree();
    EXPECT_TRUE(NeedsAnswerFormatQuestion(calc, 3));
    EXPECT_FALSE(NeedsAnswerFormatQuestion(calc, 0));
}

TEST(SamplingRules, RequiredSampleCount)
{
    struct Case
    {
        bool valid;
        std::int64_t required;
        double rate;
        const char *text;
    };
    // The count is the required number divided by the rate in percent, rounded up: 400 at 30 gives
    // 1333.3 and so 1334. 0.7 has no exact binary form, so 7 at 0.7 must still give 1000 and not
    // be lifted to 1001 by a tiny remainder. The last row needs more than 32 bits. An invalid
    // input or a rate of zero or less gives an empty text, while a required number of 0 gives "0".
    const Case cases[] = {
        {true, 400, 80, "500"}, {true, 400, 30, "1334"}, {true, 7, 0.7, "1000"},
        {true, 0, 50, "0"},     {true, 400, 0, ""},      {true, 400, -5, ""},
        {false, 400, 80, ""},   {true, 1, 100, "1"},     {true, 3, 1e-10, "3000000000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RequiredSampleText(c.valid, c.required, c.rate), c.text);
    }
}

namespace {

class ListScreenRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The single format puts two reserved attributes at the front, so the two added here land
        // at indexes 2 and 3. The tests below rely on those positions.
        m_calc.NewDataSet();
        m_calc.SetWtpType(CBXRCalc::WtpSingle);
        m_edit.Attach(&m_calc.GetAttributes());
        m_edit.AddAttribute();
        m_edit.AddAttribute();
    }

    IsolatedProfile m_profile;
    CBXRCalc m_calc;
    AttributeListEdit m_edit;
};

} // namespace

TEST_F(ListScreenRulesTest, AReservedAttributeCannotBeEdited)
{
    m_edit.SetCurrent(0);
    AttributeFieldState fields;
    fields.shownKind = 2;
    // The fields ask for as much as they can, with a limit ticked and a kind that allows limits,
    // so the flags that are off below are off because the attribute is reserved.
    fields.maximumChecked = true;
    fields.templateWindow = true;
    const AttributeControlStates s = GetAttributeControlStates(m_edit, fields);
    EXPECT_FALSE(s.nameAndUnit);
    EXPECT_FALSE(s.kind);
    EXPECT_FALSE(s.remove);
    EXPECT_FALSE(s.limitChecks);
    EXPECT_FALSE(s.maximum);
    EXPECT_FALSE(s.up);
    EXPECT_FALSE(s.down);
    EXPECT_TRUE(s.grid);
    EXPECT_TRUE(s.copy);
    EXPECT_TRUE(s.add);
    EXPECT_TRUE(s.templateButton);
}

TEST_F(ListScreenRulesTest, OrdinaryAttributesMoveOnlyAmongThemselves)
{
    AttributeFieldState fields;
    fields.shownKind = 2;
    fields.minimumChecked = true;
    // Index 2 is the first ordinary attribute: the entry above it is reserved, so it can move down
    // but not up. Index 3 is the last, with the opposite result.
    m_edit.SetCurrent(2);
    AttributeControlStates s = GetAttributeControlStates(m_edit, fields);
    EXPECT_FALSE(s.up);
    EXPECT_TRUE(s.down);
    EXPECT_TRUE(s.nameAndUnit);
    EXPECT_TRUE(s.limitChecks);
    EXPECT_TRUE(s.minimum);
    EXPECT_FALSE(s.maximum);
    EXPECT_FALSE(s.decimals);
    EXPECT_TRUE(s.remove);
    m_edit.SetCurrent(3);
    s = GetAttributeControlStates(m_edit, fields);
    EXPECT_TRUE(s.up);
    EXPECT_FALSE(s.down);
    // The minimum is still ticked, but kind 0 has no limits, so the kind overrides the tick.
    fields.shownKind = 0;
    s = GetAttributeControlStates(m_edit, fields);
    EXPECT_FALSE(s.limitChecks);
    EXPECT_FALSE(s.minimum);

    // Index 1 never moves up, even when ordinary (a format of one reserved attribute).
    m_calc.SetWtpType(CBXRCalc::WtpFree);
    m_edit.Attach(&m_calc.GetAttributes());
    m_edit.SetCurrent(1);
    ASSERT_TRUE(m_edit.IsOrdinary(1));
    EXPECT_FALSE(GetAttributeControlStates(m_edit, fields).up);

    // -1 means that no attribute is selected: there is nothing to show or copy, but adding needs
    // no selection.
    m_edit.SetCurrent(-1);
    s = GetAttributeControlStates(m_edit, fields);
    EXPECT_FALSE(s.grid);
    EXPECT_FALSE(s.copy);
    EXPECT_TRUE(s.add);
    // AddAttribute() returns a negative value once the list is full, which ends the loop. Copying
    // then goes off together with adding, as a copy needs a free place too.
    while (m_edit.AddAttribute() >= 0) {
    }
    m_edit.SetCurrent(5);
    s = GetAttributeControlStates(m_edit, fields);
    EXPECT_FALSE(s.add);
    EXPECT_FALSE(s.copy);
}

TEST_F(ListScreenRulesTest, TheKindQuestionWarnsOfEnteredData)
{
    CPersonalAttribute &a = *m_calc.GetAttribute(2);
    const std::string plain = "データの種類を変更すると、\n項目名、コード、代表値は消去されます。\n"
                              "データの種類を変更しますか？";
    EXPECT_EQ(KindChangeQuestion(a), plain);
    // Records alone do not change the question. The extra sentence appears once this attribute
    // holds an entered value.
    m_calc.SetRecordCount(2);
    EXPECT_EQ(KindChangeQuestion(a), plain);
    a.SetInputValue(1, 3);
    EXPECT_EQ(KindChangeQuestion(a), "データの種類を変更すると、\n項目名、コード、代表値は消去され"
                                     "ます。\nこの属性に入力されたデータも消去されます。\nデータの"
                                     "種類を変更しますか？");
}

TEST_F(ListScreenRulesTest, NameAndLimitChecks)
{
    std::string message;
    EXPECT_TRUE(CheckAttributeNameUnique(m_edit, "属性名1", message));
    m_calc.GetAttribute(3)->SetName("属性名1");
    EXPECT_FALSE(CheckAttributeNameUnique(m_edit, "属性名1", message));
    EXPECT_EQ(message, "属性名が重複しています。");
    // Empty names are exempt from the check, so several attributes may be unnamed at once.
    m_calc.GetAttribute(2)->SetName("");
    m_calc.GetAttribute(3)->SetName("");
    EXPECT_TRUE(CheckAttributeNameUnique(m_edit, "", message));

    // The maximum and its tick come first, then the minimum and its tick. Equal limits pass, and a
    // limit that is not ticked is ignored, so 5 against an unticked 6 is accepted.
    EXPECT_TRUE(CheckMinMax(true, 5, true, 5, message));
    EXPECT_TRUE(CheckMinMax(true, 5, false, 6, message));
    EXPECT_FALSE(CheckMinMax(true, 5, true, 6, message));
    EXPECT_EQ(message, "最大値が最小値より小さな値です。");
}

TEST(PopulationScreenRules, NoReservedEntries)
{
    IsolatedProfile profile;
    CBXRCalc calc;
    calc.NewDataSet();
    PopulationListEdit edit;
    edit.Attach(&calc.GetPopulations());
    PopulationControlStates s = GetPopulationControlStates(edit, true);
    EXPECT_FALSE(s.fields);
    EXPECT_FALSE(s.remove);
    EXPECT_FALSE(s.copy);
    EXPECT_TRUE(s.add);
    // Unlike the attribute list, index 0 is an ordinary entry here: with two populations the first
    // can be edited and moved down, and the second can move up.
    edit.AddPopulation();
    edit.AddPopulation();
    edit.SetCurrent(0);
    s = GetPopulationControlStates(edit, false);
    EXPECT_TRUE(s.down);
    EXPECT_FALSE(s.up);
    EXPECT_TRUE(s.fields);
    EXPECT_FALSE(s.templateButton);
    edit.SetCurrent(1);
    s = GetPopulationControlStates(edit, false);
    EXPECT_TRUE(s.up);
    EXPECT_FALSE(s.down);
    std::string message;
    EXPECT_TRUE(CheckPopulationNameUnique(edit, "統計名1", message));
    calc.GetPopulation(1)->SetName("統計名1");
    EXPECT_FALSE(CheckPopulationNameUnique(edit, "統計名1", message));
    EXPECT_EQ(message, "統計名が重複しています。");
}
