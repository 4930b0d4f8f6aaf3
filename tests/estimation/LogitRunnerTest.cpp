#include "estimation/Logit.h"

#include "dataset/BXRCalc.h"
#include "estimation/LibraryDataMatrix.h"
#include "estimation/LogitCommonPair.h"
#include "estimation/LogitSettings.h"
#include "output/BXROutput.h"
#include "platform/core/MessageService.h"
#include "res/DialogIds.h"
#include "tests/estimation/DichotomousCases.h"
#include "tests/estimation/GatewayTestEnvironment.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LogitRunner : public ::testing::Test
{
protected:
    GatewayTestEnvironment m_env;
};

// The integer cell at (4, row of the label "集計対象数"), or -1.
int countedRecords(const CBXROutput &output)
{
    int row = 0;
    for (int i = 0; i < output.GetObjectCount(); ++i) {
        const auto *t = dynamic_cast<const CBXROutputText *>(output.GetAt(i));
        if (t && t->GetCol() == 2 && t->GetText() == "集計対象数")
            row = t->GetRow();
    }
    for (int i = 0; i < output.GetObjectCount(); ++i) {
        const auto *n = dynamic_cast<const CBXROutputInt *>(output.GetAt(i));
        if (n && n->GetCol() == 4 && n->GetRow() == row)
            return n->GetValue();
    }
    return -1;
}

} // namespace

TEST_F(LogitRunner, SecondRowOfADoubleBoundedRecordTakesTheSecondAnswerAndBid)
{
    DichotomousCase c;
    c.format = CBXRCalc::WtpDouble;
    c.bids = {1000, 2000};
    c.accepted = {2000, 4000};
    c.refused = {500, 1000};
    c.attributes = {{"x", ""}, {"y", ""}};
    CBXRCalc calc;
    buildDataSet(c, calc);
    // Term A the bid, term B x, one pair (bid, y); the second bid last.
    LogitData data;
    data.doubleBounded = true;
    data.firstBid = 0;
    data.attributes = {1, 3, 0, 4, 0, 5, 2};
    data.flags = {0, 0, 0, 0, 0, 0, 0};
    data.termACount = 1;
    data.termBCount = 1;
    data.pairCount = 1;
    data.secondBidEntry = 6;
    data.values = {{1, 2}, {2, 2}, {1000, 2000}, {3, 4}, {1000, 2000}, {10, 20}, {2000, 1000}};
    LibraryDataMatrix m;
    FillLogitDataMatrix(calc, data, m);
    EXPECT_EQ(m.rowCount(), 4.0);
    const double rows[4][4] = {{1, 1000, 3, 990},   // first answer, first bid
                               {2, 2000, 3, 1990},  // second answer, second bid
                               {2, 2000, 4, 1980},
                               {2, 1000, 4, 980}};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(m.at(1, r), r);
        for (int col = 2; col <= 5; ++col)
            EXPECT_EQ(m.at(col, r), rows[r - 1][col - 2]) << "row " << r << " col " << col;
    }
}

TEST_F(LogitRunner, DoubleBoundedDataStopPast10000Records)
{
    const std::string box = "二段階二肢選択式データの場合、10,000件を超えるデータは推定できません";
    for (const int records : {10000, 10001}) {
        SCOPED_TRACE(records);
        CBXRCalc calc;
        buildSyntheticDataSet(calc, CBXRCalc::WtpDouble, records, 1);
        CBXROutput output;
        LogitSettings settings(&calc, &output);
        settings.termA = {0};
        settings.termAFlags = {0};
        settings.termB = {4};
        settings.termBFlags = {0};
        settings.attributeInitialValues[0] = -0.001;
        ScriptedMessageService messages;
        if (records > 10000)
            messages.expect(MessageKind::Warning, IDOK, box);
        EXPECT_EQ(EstimateLogit(calc, settings, output), records <= 10000);
        EXPECT_EQ(countedRecords(output), records <= 10000 ? 2 * records : -1);
        EXPECT_EQ(output.GetObjectCount() > 0, records <= 10000);
    }
}

TEST_F(LogitRunner, TermsStopAtTwentyFive)
{
    for (const int terms : {25, 26}) {
        SCOPED_TRACE(terms);
        CBXRCalc calc;
        buildSyntheticDataSet(calc, CBXRCalc::WtpSingle, 600, terms);
        CBXROutput output;
        LogitSettings settings(&calc, &output);
        for (int a = 0; a < terms; ++a) {
            auto &list = a % 2 == 0 ? settings.termA : settings.termB;
            auto &flags = a % 2 == 0 ? settings.termAFlags : settings.termBFlags;
            list.push_back(2 + a);
            flags.push_back(0);
            settings.attributeInitialValues[2 + a] = 0.0;
        }
        ScriptedMessageService messages;
        if (terms > 25)
            messages.expect(MessageKind::Warning, IDOK,
                            "選択可能な属性は各効用項の合計で25種類までです。");
        EXPECT_EQ(EstimateLogit(calc, settings, output), terms <= 25);
        EXPECT_EQ(output.GetObjectCount() > 0, terms <= 25);
    }
}

TEST_F(LogitRunner, RecordWithoutASecondBidIsLeftOutWhenTheBidIsATerm)
{
    CBXRCalc calc;
    buildSyntheticDataSet(calc, CBXRCalc::WtpDouble, 200, 1);
    // Three records lose their second bid (the second answer stays).
    for (int r = 0; r < 3; ++r)
        calc.GetAttribute(2)->ClearInputValue(r);
    CBXROutput output;
    LogitSettings settings(&calc, &output);
    settings.termB = {4};
    settings.termBFlags = {0};
    ScriptedMessageService messages;
    ASSERT_TRUE(EstimateLogit(calc, settings, output));
    // The bid is no term: every record counts.
    EXPECT_EQ(countedRecords(output), 2 * 200);

    settings.termA = {0};
    settings.termAFlags = {0};
    settings.attributeInitialValues[0] = -0.001;
    CBXROutput withBid;
    ASSERT_TRUE(EstimateLogit(calc, settings, withBid));
    EXPECT_EQ(countedRecords(withBid), 2 * 197);
}

TEST_F(LogitRunner, SecondBidsWithOneValueCannotBeStandardised)
{
    DichotomousCase c;
    c.format = CBXRCalc::WtpDouble;
    c.bids = {1000, 2000};
    c.accepted = {3000, 3000};
    c.refused = {3000, 3000};
    for (int i = 0; i < 40; ++i)
        c.records.push_back({c.bids[static_cast<std::size_t>(i % 2)], i % 3 == 0 ? 2.0 : 1.0,
                             3000, i % 4 == 0 ? 1.0 : 2.0});
    CBXRCalc calc;
    buildDataSet(c, calc);
    CBXROutput output;
    LogitSettings settings(&calc, &output);
    settings.termA = {0};
    settings.termAFlags = {1};
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK,
                    "「二回目提示額」は値がすべて等しいため標準化できません。");
    EXPECT_FALSE(EstimateLogit(calc, settings, output));
    EXPECT_EQ(output.GetObjectCount(), 0);
}

TEST_F(LogitRunner, RunnerTitlesTheOutputAndRunsTheDialog)
{
    CBXRCalc empty;
    empty.NewDataSet();
    empty.SetWtpType(CBXRCalc::WtpSingle);
    {
        ScriptedMessageService messages;
        messages.expect(MessageKind::Information, IDOK, "入力データが１件も存在しません。");
        CBXROutput output;
        CalcLogit(empty, output);
        EXPECT_EQ(output.GetTitle(), "");
    }
    CBXRCalc calc;
    buildSyntheticDataSet(calc, CBXRCalc::WtpSingle, 100, 1);
    ScriptedMessageService messages;
    ScriptedDialogService dialogs;
    dialogs.pressOk(IddLogit, [](DialogRecord &record) {
        auto *s = recordAs<LogitSettings>(record);
        s->termA = {2};
        s->termAFlags = {0};
    });
    CBXROutput output;
    CalcLogit(calc, output);
    EXPECT_EQ(output.GetTitle(), "ロジットモデル");
    EXPECT_EQ(countedRecords(output), 100);
}
