/*
 * Checks the rules for the answer codes on the bid screens and the copying of those screens'
 * fields into and out of a data set. The first two tests need no data set: they run tables of
 * cases through the duplicate rule and the code-against-bid rule. The fixture tests build a new
 * data set, choose an answer format, load the screen fields, change them, store them and then look
 * at the result. That result is read both through a second load and directly in the data set,
 * because a store also rebuilds the reserved attribute at index 0.
 */
#include "app/core/WtpCodeRules.h"
#include "app/core/WtpScreenFields.h"
#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "dataset/WtpCard.h"
#include "dataset/WtpDouble.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Gives a set value. code(0) is therefore an answer code of zero and not an empty edit, a
// difference that several cases below rest on.
OptionalNumber code(double value)
{
    return OptionalNumber(value);
}

// Default-constructed, so it holds no value; it stands for an edit left empty.
const OptionalNumber none;

// Two empty slots are no duplicate, and neither are an empty slot and 0. The codes of the first
// and the second question are separate: 5 in slots 2 and 4 passes from either side, while 5 in
// slots 4 and 5 is refused.
TEST(WtpCodeRules, DuplicateCodes)
{
    struct Case
    {
        const char *name;
        OptionalNumber codes[WtpCodeSlotCount];
        // The slot whose edit is being left, passed to the rule as the one to compare with the
        // others.
        int leaving;
        bool duplicate;
    };
    const Case cases[] = {
        // Typed as "2" and "2.0": the edits read both as the number 2.
        {"2 and 2.0",
         {none, code(TextToNumber("2.0")), code(TextToNumber("2")), none, none, none},
         CodeNote1,
         true},
        {"empty and 0", {none, code(0), none, none, none, none}, CodeNoAnswer, false},
        {"0 and empty", {none, code(0), none, none, none, none}, CodeDontKnow, false},
        {"two empties", {none, none, none, none, none, none}, CodeNote2, false},
        {"a hidden code counts", {code(9), none, code(9), none, none, none}, CodeNote1, true},
        {"different codes", {code(8), code(9), code(7), code(6), none, none}, CodeNote2, false},
        {"questions may repeat each other",
         {none, none, code(5), none, code(5), none},
         CodeSecondNote1,
         false},
        {"first question seen from the second",
         {none, none, code(5), none, code(5), none},
         CodeNote1,
         false},
        {"second question", {none, none, none, none, code(5), code(5)}, CodeSecondNote2, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(IsDuplicateCode(k.codes, k.leaving), k.duplicate);
    }
    EXPECT_STREQ(DuplicateCodeMessage, "コードが重複しています");
}

// Which slots are checked, and against which bids, depends on the format. Format 0 has no bids to
// clash with, format 2 passes over the no-answer slot, and format 3 checks the second question's
// notes against the second bids.
TEST(WtpCodeRules, CodesAgainstTheBidsOfEachFormat)
{
    // The first bids, then the second bids. 1500 and 50 stand only in the second list, so they
    // show which list a slot is held against: 1500 passes in note 1 and clashes in a second note.
    const BidAmounts bids{{100, 200, 1000}, {100, 200, 1000, 1500, 50}};
    struct Case
    {
        const char *name;
        int format;
        int slot;
        OptionalNumber code;
        bool clash;
    };
    const Case cases[] = {
        {"free answer has no bids", 0, CodeNote1, code(1000), false},
        {"card: no-answer code", 1, CodeNoAnswer, code(1000), true},
        {"card: don't-know code", 1, CodeDontKnow, code(100), true},
        {"card: note 2", 1, CodeNote2, code(200), true},
        {"card: other value", 1, CodeNote1, code(999), false},
        {"card: empty code", 1, CodeNote1, none, false},
        {"single: note 1", 2, CodeNote1, code(1000), true},
        {"single: hidden no-answer code", 2, CodeNoAnswer, code(1000), false},
        {"double: note 2 against a first bid", 3, CodeNote2, code(200), true},
        {"double: note 1 against a second bid only", 3, CodeNote1, code(1500), false},
        {"double: second note against a second bid", 3, CodeSecondNote1, code(1500), true},
        {"double: second note against a first bid", 3, CodeSecondNote2, code(100), true},
        {"double: second note elsewhere", 3, CodeSecondNote2, code(-1), false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(CodeClashesWithBids(k.format, k.slot, k.code, bids), k.clash);
    }
    // In format 3 the 50 in slot 4 equals a second bid, so that slot is returned. In format 1
    // neither 99 nor 7 is a first bid and the 50 is not reported, which gives -1.
    const OptionalNumber codes[WtpCodeSlotCount] = {code(99), none, code(7), none, code(50), none};
    EXPECT_EQ(FindCodeBidClash(3, codes, bids), CodeSecondNote1);
    EXPECT_EQ(FindCodeBidClash(1, codes, bids), -1);
}

class WtpFields : public ::testing::Test
{
protected:
    // Members are constructed in the order of declaration, so the profile and the clock are in
    // place before the data set is created.
    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 2, 1, 9, 30};
    CBXRCalc m_calc;

    void SetUp() override { m_calc.NewDataSet(); }
};

// One data set goes through all four formats. bidKinds is 7 again at the start of each pass,
// although formats 1 and 2 stored 9, so SetWtpType does not carry the old count over.
TEST_F(WtpFields, EveryFieldRoundTripsForEachFormat)
{
    for (int format = 0; format <= 3; ++format) {
        SCOPED_TRACE(format);
        m_calc.SetWtpType(format);
        WtpScreenFields fields;
        ASSERT_TRUE(LoadWtpScreenFields(m_calc, format, fields));
        EXPECT_EQ(fields.bidKinds, 7);
        fields.unit = "千円";
        // -1 and 0 are ordinary codes here and must come back as set values; only the slot given
        // none may come back empty.
        fields.codes[CodeNoAnswer] = code(-1);
        fields.codes[CodeDontKnow] = code(0);
        fields.codes[CodeNote1] = code(98.5);
        fields.codes[CodeNote2] = none;
        fields.memos[0] = "メモ一";
        fields.memos[1] = "メモ二";
        fields.codes[CodeSecondNote1] = code(77);
        fields.memos[2] = "二回目";
        fields.firstBids = {100, 200};
        fields.acceptedBids = {200, -1};
        fields.refusedBids = {-1, 100};
        fields.bidKinds = 9;
        ASSERT_TRUE(StoreWtpScreenFields(m_calc, format, fields));
        // Fields are stored only under the data set's own format. The remainder makes 3 wrap to 0,
        // so each format is tried with a different valid one.
        EXPECT_FALSE(StoreWtpScreenFields(m_calc, (format + 1) % 4, fields));

        WtpScreenFields back;
        ASSERT_TRUE(LoadWtpScreenFields(m_calc, format, back));
        EXPECT_EQ(back.unit, "千円");
        EXPECT_EQ(m_calc.GetAttribute(0)->GetUnit(), "千円");
        EXPECT_EQ(back.codes[CodeNoAnswer].GetValue(), -1);
        EXPECT_TRUE(back.codes[CodeDontKnow].IsSet());
        EXPECT_EQ(back.codes[CodeDontKnow].GetValue(), 0);
        EXPECT_EQ(back.codes[CodeNote1].GetValue(), 98.5);
        EXPECT_FALSE(back.codes[CodeNote2].IsSet());
        EXPECT_EQ(back.memos[0], "メモ一");
        EXPECT_EQ(back.memos[1], "メモ二");
        // The second question's code and memo are kept in format 3 only; the other formats drop
        // them without failing the store.
        EXPECT_EQ(back.codes[CodeSecondNote1].IsSet(), format == 3);
        EXPECT_EQ(back.memos[2], format == 3 ? "二回目" : "");
        EXPECT_EQ(back.firstBids,
                  format >= 1 ? (std::vector<double>{100, 200}) : std::vector<double>{});
        // Format 0 has no bids, so the 9 is not kept and the load gives 7 again.
        EXPECT_EQ(back.bidKinds, format >= 1 ? 9 : 7);
        if (format == 3) {
            EXPECT_EQ(back.acceptedBids, (std::vector<double>{200, -1}));
            EXPECT_EQ(back.refusedBids, (std::vector<double>{-1, 100}));
        }
        // The reserved attribute was rebuilt: card amounts or first bids, then the codes.
        const CPersonalAttribute &answer = *m_calc.GetAttribute(0);
        // The three codes that are set follow the bid items, and the empty note 2 adds no item.
        // With two bids that makes five items: no answer at index 2 and the 98.5 of note 1 at
        // index 4.
        const int bidItems = format >= 1 ? 2 : 1;
        EXPECT_EQ(answer.GetItemCount(), bidItems + 3);
        EXPECT_EQ(answer.GetItemLabelAt(bidItems), "無回答");
        EXPECT_EQ(answer.GetItemCode(bidItems + 2), 98.5);
    }
}

TEST_F(WtpFields, AClearedCodeStaysClearedAndTheRowCountIsNeverBelowTheBids)
{
    m_calc.SetWtpType(3);
    // The cast is unchecked and holds only because format 3 was set just before. The reference is
    // used again after the store, which therefore has to work on this same object.
    auto &twice = static_cast<CWtpDouble &>(*m_calc.GetWtp());
    twice.SetNoteCodeAt(1, 5);
    twice.SetSecondNoteCodeAt(1, 6);
    WtpScreenFields fields;
    ASSERT_TRUE(LoadWtpScreenFields(m_calc, 3, fields));
    EXPECT_TRUE(fields.codes[CodeSecondNote2].IsSet());
    // Both codes were set in the data set beforehand, so the store has to remove them and not
    // merely skip the empty fields.
    fields.codes[CodeNote2] = none;
    fields.codes[CodeSecondNote2] = none;
    fields.firstBids = {1, 2, 3};
    fields.acceptedBids = {2, 3, -1};
    fields.refusedBids = {-1, 1, 2};
    // Fewer rows than the three bids given above; the row count becomes 3, so no bid is cut off.
    fields.bidKinds = 2;
    ASSERT_TRUE(StoreWtpScreenFields(m_calc, 3, fields));
    EXPECT_FALSE(twice.HasNoteCode2());
    EXPECT_FALSE(twice.HasSecondNoteCode2());
    EXPECT_EQ(twice.GetBidRowCount(), 3);
    // No answer format: nothing is read or written.
    CBXRCalc empty;
    EXPECT_FALSE(LoadWtpScreenFields(empty, -1, fields));
    EXPECT_FALSE(StoreWtpScreenFields(empty, -1, fields));
}

} // namespace
