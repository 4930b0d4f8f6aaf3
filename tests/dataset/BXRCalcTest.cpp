#include "dataset/BXRCalc.h"
#include "dataset/RequiredDrawCount.h"
#include "dataset/WtpCard.h"
#include "dataset/WtpDouble.h"

#include "common/AppServices.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

class DataSet : public ::testing::Test
{
protected:
    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 2, 1, 9, 30, 15};
};

std::vector<std::string> namesOf(const CBXRCalc &calc)
{
    std::vector<std::string> names;
    for (int i = 0; i < calc.GetAttributeCount(); ++i)
        names.push_back(calc.GetAttribute(i)->GetName());
    return names;
}

void expectResetState(const CBXRCalc &calc, const OleDate &now)
{
    EXPECT_EQ(calc.GetSurveyName(), "");
    EXPECT_EQ(calc.GetSurveyOrganisation(), "");
    OleDate from, to;
    calc.GetSurveyPeriod(from, to);
    EXPECT_EQ(from, now);
    EXPECT_EQ(to, now);
    EXPECT_EQ(calc.GetSurveyMethod(), "");
    EXPECT_EQ(calc.GetPaymentVehicle(), "");
    EXPECT_EQ(calc.GetPaymentMethod(), 0);
    EXPECT_EQ(calc.GetPaymentYears(), 0);
    EXPECT_EQ(calc.GetPaymentMonths(), 0);
    EXPECT_EQ(calc.GetNoPaymentPeriod(), 0);
    EXPECT_EQ(calc.GetPaymentOtherText(), "");
    EXPECT_EQ(calc.GetPopulationArea(), "");
    EXPECT_EQ(calc.GetPopulationSize(), 0);
    EXPECT_EQ(calc.GetPopulationUnit(), 0);
    EXPECT_EQ(calc.GetPopulationDate(), now);
    EXPECT_EQ(calc.GetPopulationMemo(), "");
    EXPECT_EQ(calc.GetSamplingMethod(), "");
    EXPECT_EQ(calc.GetSamplingFrame(), "");
    EXPECT_EQ(calc.GetRequiredResponses(), 0);
    EXPECT_EQ(calc.GetExpectedResponseRate(), 100.0);
    EXPECT_EQ(calc.GetDrawnCount(), 0);
    EXPECT_EQ(calc.GetSamplingMemo(), "");
    EXPECT_EQ(calc.GetCollectedCount(), 0);
    EXPECT_EQ(calc.GetInputSampleCount(), 0);
    EXPECT_EQ(calc.GetRecordCount(), 0);
    EXPECT_EQ(calc.GetWtpType(), -1);
    EXPECT_EQ(calc.GetWtp(), nullptr);
    EXPECT_EQ(calc.GetAttributeCount(), 0);
    EXPECT_EQ(calc.GetPopulationCount(), 0);
    EXPECT_EQ(calc.GetFilePath(), "");
    EXPECT_EQ(calc.IsWtpTypeChangeFree(), 1);
}

TEST_F(DataSet, ConstructorGivesTheResetValues)
{
    const OleDate now = OleDate::fromDateTime(2024, 2, 1, 9, 30, 15);
    CBXRCalc calc;
    expectResetState(calc, now);
    EXPECT_EQ(calc.GetFileVersion(), "");
    EXPECT_TRUE(calc.GetRecordRows().empty());
    const int levels[] = {90, 95, 99};
    const double quantiles[] = {1.64485, 1.95996, 2.57583};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calc.GetConfidenceLevel(i), levels[i]);
        EXPECT_EQ(calc.GetConfidenceQuantile(i), quantiles[i]);
    }
    // Only constructed: never modified, whatever is edited.
    calc.SetSurveyName("調査");
    calc.SetWtpType(CBXRCalc::WtpCard);
    EXPECT_FALSE(calc.IsModified());
}

TEST_F(DataSet, ResetKeepsRecordNumbersVersionAndCheckValues)
{
    CBXRCalc calc;
    calc.NewDataSet();
    calc.SetRecordCount(2);
    calc.RenumberRecords();
    calc.SetFileVersion("1.00");
    calc.SetFilePath("/tmp/a.bxr");
    calc.SetSurveyName("調査");
    calc.SetExpectedResponseRate(50.0);
    calc.ClearWtpTypeChangeFree();
    calc.AddPopulation("p", "", "", "");
    const double storedOverview = calc.GetStoredChecksum(0);

    m_clock.set(LocalDateTime{2025, 3, 4, 5, 6, 7});
    calc.Reset();
    expectResetState(calc, OleDate::fromDateTime(2025, 3, 4, 5, 6, 7));
    EXPECT_EQ(calc.GetRecordRows(), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(calc.GetFileVersion(), "1.00");
    EXPECT_EQ(calc.GetStoredChecksum(0), storedOverview);
}

TEST_F(DataSet, NewDataSetHoldsTheFreeAnswerAttribute)
{
    CBXRCalc calc;
    calc.NewDataSet();
    EXPECT_EQ(calc.GetWtpType(), CBXRCalc::WtpFree);
    ASSERT_NE(calc.GetWtp(), nullptr);
    EXPECT_EQ(calc.GetWtp()->GetType(), 0);
    ASSERT_EQ(calc.GetAttributeCount(), 1);
    const CPersonalAttribute &a = *calc.GetAttribute(0);
    EXPECT_EQ(a.GetName(), "支払意思額回答");
    EXPECT_EQ(a.GetKind(), CPersonalAttribute::Quantity);
    EXPECT_EQ(a.GetReservedAnswerFlag(), 1);
    EXPECT_EQ(a.GetUnit(), "");
    ASSERT_EQ(a.GetItemCount(), 1);
    EXPECT_EQ(a.GetItemLabelAt(0), "支払意思額");
    EXPECT_EQ(calc.GetRecordCount(), 0);
    EXPECT_EQ(calc.GetStoredChecksum(0), calc.GetOverviewChecksum());
    EXPECT_EQ(calc.GetStoredChecksum(1), calc.GetWtpChecksum());
    EXPECT_EQ(calc.GetStoredChecksum(2), calc.GetAttributesChecksum());
    EXPECT_EQ(calc.GetStoredChecksum(3), calc.GetPopulationsChecksum());
    EXPECT_FALSE(calc.IsModified());
}

const std::vector<std::string> &reservedNames(int type)
{
    static const std::vector<std::string> names[] = {
        {"支払意思額回答"},
        {"支払意思額回答"},
        {"提示額", "提示結果"},
        {"初回提示額", "初回提示結果", "二回目提示額", "二回目提示結果"},
    };
    return names[type];
}

TEST_F(DataSet, EveryTypeSwitchReplacesTheAnswerAttributesAndDropsRecords)
{
    const int lockedCounts[4][4] = {{1}, {0}, {0, 3}, {0, 3, 0, 3}};
    const int kinds[4][4] = {{2}, {1}, {1, 0}, {1, 0, 1, 0}};
    for (int from = 0; from < 4; ++from) {
        for (int to = 0; to < 4; ++to) {
            SCOPED_TRACE(std::to_string(from) + " -> " + std::to_string(to));
            CBXRCalc calc;
            calc.NewDataSet();
            calc.SetWtpType(from);
            const int head = static_cast<int>(reservedNames(from).size());
            calc.InsertAttribute(head, "性別", "", CPersonalAttribute::QualityChoices, 0);
            calc.GetAttribute(head)->AddItem("男", 1, 0, 0);
            calc.GetAttribute(head)->AddItem("女", 2, 1, 0);
            calc.GetAttribute(head)->SetMax(2.0);
            calc.InsertAttribute(head + 1, "", "", CPersonalAttribute::Quantity, 0);
            calc.SetRecordCount(3);
            calc.RenumberRecords();
            for (int a = 0; a < calc.GetAttributeCount(); ++a)
                calc.SetInputValue(a, 1, 1.0);

            calc.SetWtpType(to);

            std::vector<std::string> expected = reservedNames(to);
            expected.push_back("性別");
            expected.push_back("");
            EXPECT_EQ(namesOf(calc), expected);
            EXPECT_EQ(calc.GetWtpType(), to);
            ASSERT_NE(calc.GetWtp(), nullptr);
            EXPECT_EQ(calc.GetWtp()->GetType(), to);
            const int newHead = static_cast<int>(reservedNames(to).size());
            for (int a = 0; a < newHead; ++a) {
                EXPECT_EQ(calc.GetAttribute(a)->GetReservedAnswerFlag(), 1);
                EXPECT_EQ(calc.GetAttribute(a)->GetKind(), kinds[to][a]);
                EXPECT_EQ(calc.GetAttribute(a)->GetLockedItemCount(), lockedCounts[to][a]);
            }
            const CPersonalAttribute &user = *calc.GetAttribute(newHead);
            EXPECT_EQ(user.GetReservedAnswerFlag(), 0);
            EXPECT_EQ(user.GetItemCount(), 2);
            EXPECT_EQ(user.GetItemExcludeAt(1), 1);
            EXPECT_EQ(user.GetMax(), 2.0);
            EXPECT_EQ(calc.GetRecordCount(), 0);
            EXPECT_TRUE(calc.GetRecordRows().empty());
            for (int a = 0; a < calc.GetAttributeCount(); ++a)
                EXPECT_EQ(calc.GetAttribute(a)->GetRecordCount(), 0);
        }
    }
}

TEST_F(DataSet, TypeOutsideTheFormatsChangesNothing)
{
    CBXRCalc calc;
    calc.NewDataSet();
    calc.SetWtpType(CBXRCalc::WtpSingle);
    calc.SetRecordCount(2);
    const CWtpBase *format = calc.GetWtp();
    for (int type : {-1, 4, 100}) {
        SCOPED_TRACE(type);
        calc.SetWtpType(type);
        EXPECT_EQ(calc.GetWtpType(), CBXRCalc::WtpSingle);
        EXPECT_EQ(calc.GetWtp(), format);
        EXPECT_EQ(calc.GetAttributeCount(), 2);
        EXPECT_EQ(calc.GetRecordCount(), 2);
        calc.CreateWtp(type);
        EXPECT_EQ(calc.GetWtp(), format);
    }
    // CreateWtp replaces the object alone.
    calc.CreateWtp(CBXRCalc::WtpDouble);
    EXPECT_EQ(calc.GetWtpType(), CBXRCalc::WtpDouble);
    EXPECT_EQ(calc.GetWtp()->GetType(), 3);
    EXPECT_EQ(namesOf(calc), (std::vector<std::string>{"提示額", "提示結果"}));
    EXPECT_EQ(calc.GetRecordCount(), 2);
}

TEST_F(DataSet, ReservedAttributeLookups)
{
    struct Case
    {
        int type;
        int answer1, answer2, response1, response2;
    };
    // Attributes: the format's own, then "支払意思額回答" as a user's name where it is not
    // reserved, and an unnamed attribute.
    const Case cases[] = {
        {0, 0, 0, -1, -1},
        {1, 0, 0, -1, -1},
        {2, 0, 0, 1, 1},
        {3, 0, 2, 1, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        CBXRCalc calc;
        calc.NewDataSet();
        calc.SetWtpType(c.type);
        calc.InsertAttribute(calc.GetAttributeCount(), "", "", 0, 0);
        EXPECT_EQ(calc.FindWtpAnswerAttribute(1), c.answer1);
        EXPECT_EQ(calc.FindWtpAnswerAttribute(2), c.answer2);
        EXPECT_EQ(calc.FindWtpResponseAttribute(1), c.response1);
        EXPECT_EQ(calc.FindWtpResponseAttribute(2), c.response2);
        EXPECT_EQ(calc.GetWtpAnswerAttribute(2), calc.GetAttribute(c.answer2));
        EXPECT_EQ(calc.GetWtpResponseAttribute(1) == nullptr, c.response1 < 0);
        for (const std::string &name : reservedNames(c.type))
            EXPECT_TRUE(calc.IsWtpAnswerAttributeName(name)) << c.type;
        EXPECT_FALSE(calc.IsWtpAnswerAttributeName(""));
        EXPECT_FALSE(calc.IsWtpAnswerAttributeName("年齢"));
    }
    EXPECT_FALSE(CBXRCalc().IsWtpAnswerAttributeName("支払意思額回答"));

    // Type -1: nothing is an answer attribute, not even an unnamed one.
    CBXRCalc calc;
    calc.Reset();
    calc.InsertAttribute(0, "", "", 0, 0);
    calc.InsertAttribute(1, "支払意思額回答", "", 2, 0);
    EXPECT_EQ(calc.FindAttributeIndex(""), 0);
    EXPECT_EQ(calc.FindAttributeIndex("支払意思額回答"), 1);
    EXPECT_EQ(calc.FindWtpAnswerAttribute(1), -1);
    EXPECT_EQ(calc.FindWtpResponseAttribute(1), -1);
    EXPECT_EQ(calc.GetWtpAnswerAttribute(1), nullptr);
    EXPECT_EQ(calc.GetWtpResponseAttribute(2), nullptr);
    double x = 0.0;
    calc.SetRecordCount(1);
    calc.SetInputValue(1, 0, 5.0);
    std::vector<double> out;
    EXPECT_EQ(calc.CollectValues(1, out, false), 1);
    EXPECT_FALSE(calc.IsNoteCodeAnswer(0, x, 0));
}

TEST_F(DataSet, RecordOperationsKeepAttributesAndNumbersInStep)
{
    CBXRCalc calc;
    calc.NewDataSet();
    calc.InsertAttribute(1, "年齢", "歳", CPersonalAttribute::Quantity, 0);
    EXPECT_EQ(calc.GetAttribute(1)->GetDecimals(), -1);
    calc.SetRecordCount(3);
    EXPECT_EQ(calc.GetRecordRows(), (std::vector<std::uint32_t>{0, 0, 0}));
    calc.RenumberRecords();
    calc.SetRecordRow(2, 40);
    EXPECT_EQ(calc.GetRecordRow(2), 40u);
    calc.SetInputValue(1, 2, 33.0);
    calc.InsertAttribute(2, "収入", "", CPersonalAttribute::Quantity, 0);
    EXPECT_EQ(calc.GetAttribute(2)->GetRecordCount(), 3);

    calc.SetRecordCount(2);
    EXPECT_EQ(calc.GetRecordRows(), (std::vector<std::uint32_t>{1, 2}));
    for (int a = 0; a < 3; ++a)
        EXPECT_EQ(calc.GetAttribute(a)->GetRecordCount(), 2);

    CBXRCalc other;
    other.NewDataSet();
    other.InsertAttribute(1, "年齢", "歳", CPersonalAttribute::Quantity, 0);
    other.InsertAttribute(2, "収入", "", CPersonalAttribute::Quantity, 0);
    other.SetRecordCount(2);
    other.SetInputValue(1, 1, 61.0);
    calc.CopyRecordValues(other);
    EXPECT_EQ(calc.GetRecordCount(), 4);
    EXPECT_EQ(calc.GetRecordRows(), (std::vector<std::uint32_t>{1, 2, 0, 0}));
    double v = 0.0;
    EXPECT_TRUE(calc.GetAttribute(1)->GetInputValue(3, v));
    EXPECT_EQ(v, 61.0);

    calc.ClearRecords();
    EXPECT_EQ(calc.GetRecordCount(), 0);
    EXPECT_TRUE(calc.GetRecordRows().empty());
    EXPECT_EQ(calc.GetAttributeCount(), 3);
    EXPECT_EQ(calc.GetAttribute(1)->GetRecordCount(), 0);

    calc.RemoveAttribute(1);
    EXPECT_EQ(namesOf(calc), (std::vector<std::string>{"支払意思額回答", "収入"}));
    EXPECT_EQ(calc.AddPopulation("年齢分布", "人", "出典", ""), 0);
    EXPECT_EQ(calc.AddPopulation("所得分布", "世帯", "", ""), 1);
    EXPECT_EQ(calc.GetPopulation(1)->GetUnit(), "世帯");
    EXPECT_EQ(calc.GetPopulations().size(), 2u);
}

TEST_F(DataSet, CollectionSkipsSpecialAnswersAndMapsChoiceCodes)
{
    CBXRCalc calc;
    calc.NewDataSet();
    CWtpBase &format = *calc.GetWtp();
    format.SetDontKnowCode(-2.0);
    format.SetNoAnswerCode(-1.0);
    format.SetNoteCodeAt(1, -3.0);
    calc.RebuildWtpAnswerAttributes();
    // Quantity choices: code 1 stands for 100, code 2 for 250, code 3 has no value, code 4 is
    // excluded.
    calc.InsertAttribute(1, "所得", "", CPersonalAttribute::QuantityChoices, 0);
    CPersonalAttribute &income = *calc.GetAttribute(1);
    income.AddItem("低", 1.0, 0, 100.0);
    income.AddItem("中", 2.0, 0, 250.0);
    income.InsertItem(2);
    income.SetItemCodeAt(2, 3.0);
    income.AddItem("除外", 4.0, 1, 999.0);

    struct Row
    {
        double wtp;
        double income;
    };
    const Row rows[]
        = {{500, 1}, {-2, 2}, {-1, 1}, {-3, 2}, {800, 2}, {900, 4}, {700, 3}, {650, 7}, {0, 1}};
    calc.SetRecordCount(static_cast<int>(std::size(rows)) + 1); // the last record stays empty
    for (size_t j = 0; j < std::size(rows); ++j) {
        calc.SetInputValue(0, static_cast<int>(j), rows[j].wtp);
        calc.SetInputValue(1, static_cast<int>(j), rows[j].income);
    }

    // The code-3 income (an item without representative value) contributes 0, and the wtp of
    // 0 is a plain number, not the placeholder's code.
    struct Case
    {
        const char *name;
        bool keepSpecial;
        std::vector<double> wtp;
        std::vector<double> income;
        std::vector<double> wtpAlone;
    };
    const Case cases[] = {
        {"special answers dropped",
         false,
         {500, 800, 700, 0},
         {100, 250, 0, 100},
         {500, 800, 900, 700, 650, 0}},
        {"special answers kept",
         true,
         {500, -2, -1, -3, 800, 700, 0},
         {100, 250, 100, 250, 250, 0, 100},
         {500, -2, -1, -3, 800, 900, 700, 650, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<double>> out{{1.0}};
        const int n = calc.CollectValidRecords({0, 1}, out, c.keepSpecial);
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(n, static_cast<int>(c.wtp.size()));
        EXPECT_EQ(out[0], c.wtp);
        EXPECT_EQ(out[1], c.income);

        // The one-attribute form appends to what out holds.
        std::vector<double> single{42.0};
        const int m = calc.CollectValues(0, single, c.keepSpecial);
        std::vector<double> expected{42.0};
        expected.insert(expected.end(), c.wtpAlone.begin(), c.wtpAlone.end());
        EXPECT_EQ(m, static_cast<int>(c.wtpAlone.size()));
        EXPECT_EQ(single, expected);
    }
}

TEST_F(DataSet, CollectionOfChoiceFormatsKeepsOnlyAcceptanceAndRefusal)
{
    CBXRCalc calc;
    calc.NewDataSet();
    calc.SetWtpType(CBXRCalc::WtpDouble);
    auto &format = static_cast<CWtpDouble &>(*calc.GetWtp());
    format.SetBids({500, 1000}, {1000, 2000}, {250, 500});
    format.SetNoteCodeAt(0, 9.0);
    format.SetSecondNoteCodeAt(1, 8.0);
    format.SetDontKnowCode(7.0); // not a special answer of the choice formats
    calc.RebuildWtpAnswerAttributes();

    struct Row
    {
        double bid1, response1, bid2, response2;
    };
    const Row rows[] = {
        {500, 1, 1000, 2},  // usable
        {9, 1, 1000, 1},    // first-stage note code
        {500, 3, 1000, 1},  // don't know at stage 1
        {1000, 2, 8, 1},    // second-stage note code
        {1000, 2, 500, -1}, // no answer at stage 2
        {7, 1, 2000, 1},    // the don't-know item of the bid (value 0) is no special answer here
        {1000, 1, 2000, 1}, // usable
    };
    calc.SetRecordCount(static_cast<int>(std::size(rows)));
    for (size_t j = 0; j < std::size(rows); ++j) {
        const int r = static_cast<int>(j);
        calc.SetInputValue(0, r, rows[j].bid1);
        calc.SetInputValue(1, r, rows[j].response1);
        calc.SetInputValue(2, r, rows[j].bid2);
        calc.SetInputValue(3, r, rows[j].response2);
    }
    std::vector<std::vector<double>> out;
    EXPECT_EQ(calc.CollectValidRecords({0, 1, 2, 3}, out, false), 3);
    EXPECT_EQ(out[0], (std::vector<double>{500, 0, 1000}));
    EXPECT_EQ(out[1], (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(out[2], (std::vector<double>{1000, 2000, 2000}));
    EXPECT_EQ(out[3], (std::vector<double>{2, 1, 1}));
    EXPECT_EQ(calc.CollectValidRecords({0, 1, 2, 3}, out, true), 7);
    EXPECT_EQ(out[0], (std::vector<double>{500, 0, 500, 1000, 1000, 0, 1000}));

    EXPECT_TRUE(calc.IsAcceptResponse(1.0, 2));
    EXPECT_TRUE(calc.IsRefuseResponse(2.0, 1));
    EXPECT_FALSE(calc.IsRefuseResponse(3.0, 1));
    EXPECT_TRUE(calc.IsNoteCodeAnswer(0, 9.0, 0));
    EXPECT_TRUE(calc.IsNoteCodeAnswer(2, 8.0, 1));
    EXPECT_FALSE(calc.IsNoteCodeAnswer(2, 8.0, 0));
    EXPECT_FALSE(calc.IsDontKnowAnswer(0, 7.0));
}

TEST_F(DataSet, TuningValuesAreReadAndWrittenBack)
{
    ASSERT_TRUE(WriteAppProfileString("Calc", "TnblIteration", "abc"));
    ASSERT_TRUE(WriteAppProfileString("Calc", "TnblEps", "2.5e-9"));
    ASSERT_TRUE(WriteAppProfileString("Calc", "DinvLim", "xyz"));
    CBXRCalc calc;
    EXPECT_EQ(calc.GetTnblIteration(), 0);
    EXPECT_EQ(calc.GetTnblEps(), 2.5e-9);
    EXPECT_EQ(calc.GetDinvLim(), 0.0);
    EXPECT_EQ(calc.GetRhoMin(), 1.0e-7);
    EXPECT_EQ(calc.GetTnblEps2(), 1.0e-4);
    EXPECT_EQ(calc.GetTnblEpsInv(), 1.0e-10);
    EXPECT_EQ(calc.GetTnblBidRange(), 0.0);
    EXPECT_EQ(GetAppProfileString("Calc", "RhoMin", ""), "1.0e-7");
    EXPECT_EQ(GetAppProfileString("Calc", "TnblBidRange", ""), "0.0");
    EXPECT_EQ(GetAppProfileString("Calc", "TnblIteration", ""), "abc");

    ASSERT_TRUE(WriteAppProfileString("Calc", "TnblIteration", " 250"));
    EXPECT_EQ(CBXRCalc().GetTnblIteration(), 250);
    // A reset leaves the tuning values alone.
    ASSERT_TRUE(WriteAppProfileString("Calc", "TnblIteration", "7"));
    calc.NewDataSet();
    EXPECT_EQ(calc.GetTnblIteration(), 0);
}

TEST_F(DataSet, PaymentSettersChangeNothingWhenAlreadySo)
{
    CBXRCalc calc;
    calc.NewDataSet();
    calc.SetPaymentFields(0, 0, 0, "残り");
    calc.SetPaymentLumpSum();
    EXPECT_EQ(calc.GetPaymentOtherText(), "残り");
    calc.SetNoPaymentPeriod(1);
    calc.SetPaymentOther("積立");
    EXPECT_EQ(calc.GetPaymentMethod(), 3);
    calc.SetPaymentLumpSum();
    EXPECT_EQ(calc.GetPaymentMethod(), 0);
    EXPECT_EQ(calc.GetPaymentOtherText(), "");
    calc.SetPaymentMonthly(2, 6);
    EXPECT_EQ(calc.GetPaymentMethod(), 2);
    EXPECT_EQ(calc.GetPaymentYears(), 2);
    EXPECT_EQ(calc.GetPaymentMonths(), 6);
    calc.SetPaymentYearly(5);
    EXPECT_EQ(calc.GetPaymentMethod(), 1);
    EXPECT_EQ(calc.GetPaymentYears(), 5);
    EXPECT_EQ(calc.GetPaymentMonths(), 0);
    calc.SetPaymentFields(1, 5, 3, "");
    calc.SetPaymentYearly(5);
    EXPECT_EQ(calc.GetPaymentMonths(), 3);
    EXPECT_EQ(calc.GetNoPaymentPeriod(), 1);
}

TEST(RequiredDrawCount, RoundsUpWithATolerance)
{
    struct Case
    {
        const char *name;
        double responses;
        double rate;
        bool shown;
        std::int64_t count;
    };
    const Case cases[] = {
        {"7 at 0.7 percent", 7, 0.7, true, 1000},
        {"exact", 400, 50, true, 800},
        {"rounded up", 1000, 30, true, 3334},
        {"just above a whole number", 1000001, 100, true, 1000001},
        {"3 at 0.3 percent", 3, 0.3, true, 1000},
        {"100 percent", 250, 100, true, 250},
        {"zero responses", 0, 40, true, 0},
        {"rate zero", 10, 0, false, 0},
        {"rate negative", 10, -5, false, 0},
        {"rate NaN", 10, std::nan(""), false, 0},
        {"ten billion exactly", 3e9, 30, true, 10000000000},
        {"large, rounded up", 3000000001, 30, true, 10000000004},
        {"overflow saturates", 1e300, 1e-10, true, std::numeric_limits<std::int64_t>::max()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::int64_t count = -1;
        EXPECT_EQ(requiredDrawCount(c.responses, c.rate, count), c.shown);
        EXPECT_EQ(count, c.count);
    }
}

TEST_F(DataSet, CountGettersSaturateAndReadNaNAsZero)
{
    const double big = 1e30;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CBXRCalc calc;
    calc.SetPopulationSizeValue(big);
    calc.SetRequiredResponsesValue(-big);
    calc.SetDrawnCountValue(nan);
    calc.SetCollectedCountValue(12.9);
    calc.SetInputSampleCountValue(-12.9);
    EXPECT_EQ(calc.GetPopulationSize(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(calc.GetRequiredResponses(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(calc.GetDrawnCount(), 0);
    EXPECT_EQ(calc.GetCollectedCount(), 12);
    EXPECT_EQ(calc.GetInputSampleCount(), -12);
    calc.SetPopulationSize(123456789012345LL);
    EXPECT_EQ(calc.GetPopulationSize(), 123456789012345LL);
    calc.SetRequiredResponses(7);
    calc.SetExpectedResponseRate(0.7);
    std::int64_t draw = 0;
    EXPECT_TRUE(calc.GetRequiredDrawCount(draw));
    EXPECT_EQ(draw, 1000);
}

} // namespace
