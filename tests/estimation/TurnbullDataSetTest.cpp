#include "estimation/TurnbullDataSet.h"

#include "dataset/BXRCalc.h"
#include "dataset/WtpSingle.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TurnbullDataSet : public ::testing::Test
{
protected:
    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 2, 1, 9, 30, 15};
};

constexpr double Accept = 1.0;
constexpr double Refuse = 2.0;
constexpr double DontKnow = 3.0;
constexpr double NoteCode = 999.0;

// Bids 100, 200.5 and 300 with the note code 999; a missing response, a note code for the bid and
// a don't-know response each make a record unusable for the table.
void fillSingleBounded(CBXRCalc &calc)
{
    calc.NewDataSet();
    calc.SetWtpType(CBXRCalc::WtpSingle);
    auto &format = static_cast<CWtpSingle &>(*calc.GetWtp());
    format.SetBids({100.0, 200.5, 300.0});
    format.SetNoteCodeAt(0, NoteCode);
    calc.RebuildWtpAnswerAttributes();
    const int bid = calc.FindWtpAnswerAttribute(1);
    const int response = calc.FindWtpResponseAttribute(1);
    struct Row
    {
        double bid;
        double response; // 0: left empty
    };
    const Row rows[] = {{100.0, Accept},    {100.0, Refuse},   {200.5, Refuse}, {300.0, 0.0},
                        {NoteCode, Accept}, {200.5, DontKnow}, {100.0, Accept}};
    calc.SetRecordCount(static_cast<int>(std::size(rows)));
    for (int i = 0; i < calc.GetRecordCount(); ++i) {
        calc.SetInputValue(bid, i, rows[i].bid);
        if (rows[i].response != 0.0)
            calc.SetInputValue(response, i, rows[i].response);
    }
}

TEST_F(TurnbullDataSet, BuildsTheTableFromUsableRecords)
{
    CBXRCalc calc;
    fillSingleBounded(calc);
    std::vector<SHOWPRICEACCEPT> table;
    int decimals = -1;
    BuildBidAcceptanceTable(calc, table, decimals);
    EXPECT_EQ(decimals, 1);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].bid, 100.0);
    EXPECT_EQ(table[0].presented, 3);
    EXPECT_EQ(table[0].accepted, 2);
    EXPECT_EQ(table[0].rate, 2.0 / 3.0);
    EXPECT_EQ(table[1].bid, 200.5);
    EXPECT_EQ(table[1].presented, 1);
    EXPECT_EQ(table[1].accepted, 0);
}

TEST_F(TurnbullDataSet, CountsDistinctBidsOfEveryRecord)
{
    CBXRCalc calc;
    fillSingleBounded(calc);
    // 300 has no response but counts; the note code does not.
    EXPECT_EQ(CountDistinctBids(calc), 3);
    static_cast<CWtpSingle &>(*calc.GetWtp()).SetNoAnswerCode(300.0);
    EXPECT_EQ(CountDistinctBids(calc), 2);

    CBXRCalc free;
    free.NewDataSet();
    free.SetWtpType(CBXRCalc::WtpFree);
    std::vector<SHOWPRICEACCEPT> table;
    int decimals = -1;
    BuildBidAcceptanceTable(free, table, decimals);
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(decimals, 0);
}

} // namespace
