/*
 * Checks how a willingness-to-pay format's bids and special codes become the answer attributes at
 * the front of a data set's attribute list. The fixture tests start from a new data set, change
 * the format reached through GetWtp, call RebuildWtpAnswerAttributes and then read the attributes
 * back item by item. That order matters: the expected items reflect the format as it stood at the
 * last rebuild. They also look at what a rebuild must leave alone, such as recorded values, edited
 * response codes and the user's own attributes. The later tests build format objects directly,
 * without a data set, to check bid rows and code accessors.
 */
#include "dataset/BXRCalc.h"
#include "dataset/WtpCard.h"
#include "dataset/WtpDouble.h"
#include "dataset/WtpFree.h"
#include "dataset/WtpSingle.h"

#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ItemView
{
    // One expected item. Special-code and response items are written with value 0, because their
    // code carries no amount.
    std::string label;
    double code;
    double value;
};

// Compares the whole item list in order. Doubles are compared exactly, which works here because
// the whole numbers are stored and read back without arithmetic.
void expectItems(const CPersonalAttribute &a, const std::vector<ItemView> &items)
{
    // A wrong count ends this helper before an index runs past the shorter list. The ASSERT
    // returns from the helper alone, so the calling test goes on.
    ASSERT_EQ(a.GetItemCount(), static_cast<int>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        const int k = static_cast<int>(i);
        EXPECT_EQ(a.GetItemLabelAt(k), items[i].label);
        EXPECT_TRUE(a.HasItemCodeAt(k));
        EXPECT_EQ(a.GetItemCode(k), items[i].code);
        // Presence is checked apart from the number: an item such as わからない must have a value that
        // is set and equal to 0.
        EXPECT_TRUE(a.HasItemValueAt(k));
        EXPECT_EQ(a.GetItemValueAt(k), items[i].value);
        EXPECT_EQ(a.GetItemExcludeAt(k), 0);
    }
}

class WtpFormat : public ::testing::Test
{
protected:
    // Members are built in declaration order, so the profile and the clock exist before m_calc and
    // are destroyed after it. Keep m_calc last.
    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 2, 1, 9, 30};
    CBXRCalc m_calc;

    void SetUp() override { m_calc.NewDataSet(); }
};

TEST_F(WtpFormat, PaymentCardAnswerAttribute)
{
    m_calc.SetWtpType(CBXRCalc::WtpCard);
    // The static_cast does no check at run time; it is valid because SetWtpType has just chosen
    // the payment card. Choosing another type later would call for a new reference.
    auto &card = static_cast<CWtpCard &>(*m_calc.GetWtp());
    card.SetUnit("円");
    card.SetBids({100.0, 500.0, 1000.0});
    card.SetDontKnowCode(99.0);
    m_calc.RebuildWtpAnswerAttributes();

    ASSERT_EQ(m_calc.GetAttributeCount(), 1);
    const CPersonalAttribute &a = *m_calc.GetAttribute(0);
    EXPECT_EQ(a.GetName(), "支払意思額回答");
    EXPECT_EQ(a.GetUnit(), "円");
    EXPECT_EQ(a.GetKind(), CPersonalAttribute::QuantityChoices);
    EXPECT_EQ(a.GetReservedAnswerFlag(), 1);
    // A bid serves as label, code and value at once: 500 gives "500", 500, 500. The don't-know
    // item follows the bids with its own code 99 and value 0.
    expectItems(
        a, {{"100", 100, 100}, {"500", 500, 500}, {"1000", 1000, 1000}, {"わからない", 99, 0}});
    EXPECT_EQ(a.GetLockedItemCount(), 4);
    EXPECT_EQ(a.GetLockedItemsEditable(), 0);
    EXPECT_EQ(a.IsEditable(), 0);
}

TEST_F(WtpFormat, SpecialCodeItemsFollowTheirOrder)
{
    CWtpBase &format = *m_calc.GetWtp();
    // The codes are set in the reverse of the expected item order, so the order checked below
    // cannot come from the order of the calls.
    format.SetNoteCodeAt(1, 98.0);
    format.SetNoteCodeAt(0, 97.0);
    format.SetDontKnowCode(96.0);
    format.SetNoAnswerCode(95.0);
    m_calc.RebuildWtpAnswerAttributes();
    const CPersonalAttribute &a = *m_calc.GetAttribute(0);
    expectItems(a, {{"支払意思額", 0, 0},
                    {"無回答", 95, 0},
                    {"わからない", 96, 0},
                    {"備考1", 97, 0},
                    {"備考2", 98, 0}});
    EXPECT_EQ(a.GetLockedItemCount(), 5);
    EXPECT_EQ(a.IsEditable(), 1);

    // Clearing a code drops its item at the next rebuild. The remaining note keeps the label 備考2
    // although it is now the only note.
    format.ClearDontKnowCode();
    format.ClearNoteCodeAt(0);
    m_calc.RebuildWtpAnswerAttributes();
    // The attribute is fetched again, so this check does not depend on the earlier reference
    // outliving the rebuild.
    expectItems(*m_calc.GetAttribute(0),
                {{"支払意思額", 0, 0}, {"無回答", 95, 0}, {"備考2", 98, 0}});
}

TEST_F(WtpFormat, FreeAnswerRebuildKeepsValuesAndAddsTheNoAnswerItem)
{
    m_calc.InsertAttribute(1, "年齢", "歳", CPersonalAttribute::Quantity, 0);
    m_calc.SetRecordCount(3);
    // The arguments are attribute, record, value. Attribute 0 gets records 0 and 2, and record 1
    // stays empty so that the rebuild can be seen to keep the gap too.
    m_calc.SetInputValue(0, 0, 1200.0);
    m_calc.SetInputValue(0, 2, 77.0);
    m_calc.SetInputValue(1, 1, 40.0);

    m_calc.GetWtp()->SetNoAnswerCode(-9.0);
    m_calc.RebuildWtpAnswerAttributes();

    ASSERT_EQ(m_calc.GetAttributeCount(), 2);
    const CPersonalAttribute &a = *m_calc.GetAttribute(0);
    expectItems(a, {{"支払意思額", 0, 0}, {"無回答", -9, 0}});
    double v = 0.0;
    EXPECT_TRUE(a.GetInputValue(0, v));
    EXPECT_EQ(v, 1200.0);
    // An empty record is reported by the return value, so v is not looked at here.
    EXPECT_FALSE(a.GetInputValue(1, v));
    // A value that matches no item any more is kept all the same.
    EXPECT_TRUE(a.GetInputValue(2, v));
    EXPECT_EQ(v, 77.0);
    EXPECT_TRUE(m_calc.GetAttribute(1)->GetInputValue(1, v));
    EXPECT_EQ(v, 40.0);
}

TEST_F(WtpFormat, SingleBoundedRebuildKeepsUserResponseCodes)
{
    m_calc.InsertAttribute(1, "性別", "", CPersonalAttribute::QualityChoices, 0);
    m_calc.InsertAttribute(2, "年齢", "", CPersonalAttribute::Quantity, 0);
    m_calc.SetWtpType(CBXRCalc::WtpSingle);
    // The single-bounded format needs two answer attributes where the former format had one, so
    // the user's attributes move from positions 1 and 2 to 2 and 3.
    ASSERT_EQ(m_calc.GetAttributeCount(), 4);
    EXPECT_EQ(m_calc.GetAttribute(0)->GetName(), "提示額");
    EXPECT_EQ(m_calc.GetAttribute(1)->GetName(), "提示結果");
    EXPECT_EQ(m_calc.GetAttribute(2)->GetName(), "性別");
    EXPECT_EQ(m_calc.GetAttribute(3)->GetName(), "年齢");

    CPersonalAttribute &response = *m_calc.GetAttribute(1);
    EXPECT_EQ(response.GetKind(), CPersonalAttribute::QualityChoices);
    EXPECT_EQ(response.GetUnit(), "");
    expectItems(response,
                {{"受諾", 1, 0}, {"拒否", 2, 0}, {"わからない", 3, 0}, {"無回答", -1, 0}});
    // The locked count is three of the four items, and the locked items may be edited, unlike the
    // bid items of a payment card.
    EXPECT_EQ(response.GetLockedItemCount(), 3);
    EXPECT_EQ(response.GetLockedItemsEditable(), 1);
    EXPECT_EQ(response.IsEditable(), 1);

    m_calc.SetRecordCount(2);
    m_calc.SetInputValue(0, 0, 500.0);
    m_calc.SetInputValue(1, 0, 9.0);
    m_calc.SetInputValue(2, 1, 1.0);
    // The accept code changes from 1 to 9 on the attribute itself, not in the format. The rebuild
    // has to carry it over, or the 9 recorded above would match no item.
    response.SetItemCodeAt(0, 9.0);
    static_cast<CWtpCard &>(*m_calc.GetWtp()).SetBids({500.0, 1000.0});
    m_calc.RebuildWtpAnswerAttributes();

    expectItems(*m_calc.GetAttribute(0), {{"500", 500, 500}, {"1000", 1000, 1000}});
    expectItems(*m_calc.GetAttribute(1),
                {{"受諾", 9, 0}, {"拒否", 2, 0}, {"わからない", 3, 0}, {"無回答", -1, 0}});
    double v = 0.0;
    EXPECT_TRUE(m_calc.GetAttribute(0)->GetInputValue(0, v));
    EXPECT_EQ(v, 500.0);
    EXPECT_TRUE(m_calc.GetAttribute(1)->GetInputValue(0, v));
    EXPECT_EQ(v, 9.0);
    EXPECT_TRUE(m_calc.GetAttribute(2)->GetInputValue(1, v));
    EXPECT_EQ(m_calc.GetAttribute(2)->GetName(), "性別");
    EXPECT_EQ(m_calc.GetAttribute(3)->GetName(), "年齢");
}

TEST_F(WtpFormat, ResponseCodesOfAShortResponseAttributeFallBackToDefaults)
{
    m_calc.SetWtpType(CBXRCalc::WtpSingle);
    CPersonalAttribute &response = *m_calc.GetAttribute(1);
    // Two items are left, so the rebuild finds codes 5 and 6 for the first two responses and has
    // to supply 3 and -1 for the others.
    response.SetItemCount(2);
    response.SetItemCodeAt(0, 5.0);
    response.SetItemCodeAt(1, 6.0);
    m_calc.RebuildWtpAnswerAttributes();
    expectItems(*m_calc.GetAttribute(1),
                {{"受諾", 5, 0}, {"拒否", 6, 0}, {"わからない", 3, 0}, {"無回答", -1, 0}});

    double codes[4] = {0, 0, 0, 0};
    // With no attribute to read from, all four codes are the defaults. The array starts at zeros,
    // so each expected number must have been written by the call.
    CWtpSingle::ReadResponseCodes(nullptr, codes);
    EXPECT_EQ(codes[0], 1.0);
    EXPECT_EQ(codes[1], 2.0);
    EXPECT_EQ(codes[2], 3.0);
    EXPECT_EQ(codes[3], -1.0);
}

TEST_F(WtpFormat, DoubleBoundedAttributesAndSecondBids)
{
    m_calc.SetWtpType(CBXRCalc::WtpDouble);
    auto &format = static_cast<CWtpDouble &>(*m_calc.GetWtp());
    format.SetUnit("円");
    // The arrays are first bids, second bids after acceptance and second bids after refusal. Row 0
    // therefore offers 500, then 1000 if accepted or 250 if refused.
    format.SetBids({500.0, 1000.0}, {1000.0, 2000.0}, {250.0, 500.0});
    format.SetSecondNoteCodeAt(1, 88.0);
    format.GetSecondInputCodes().m_noAnswerCode.Set(77.0); // gives no item
    format.SetNoAnswerCode(99.0);
    // Edits the second response alone; the refusal code 20 must still be there after the rebuild.
    m_calc.GetAttribute(3)->SetItemCodeAt(1, 20.0);
    m_calc.RebuildWtpAnswerAttributes();

    ASSERT_EQ(m_calc.GetAttributeCount(), 4);
    const char *names[] = {"初回提示額", "初回提示結果", "二回目提示額", "二回目提示結果"};
    // Bids stand at even positions and responses at odd ones, so kind, editability and unit
    // alternate.
    const int kinds[] = {1, 0, 1, 0};
    const int editable[] = {0, 1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(m_calc.GetAttribute(i)->GetName(), names[i]);
        EXPECT_EQ(m_calc.GetAttribute(i)->GetKind(), kinds[i]);
        EXPECT_EQ(m_calc.GetAttribute(i)->IsEditable(), editable[i]);
        EXPECT_EQ(m_calc.GetAttribute(i)->GetReservedAnswerFlag(), 1);
        EXPECT_EQ(m_calc.GetAttribute(i)->GetUnit(), i % 2 == 0 ? "円" : "");
    }
    expectItems(*m_calc.GetAttribute(0),
                {{"500", 500, 500}, {"1000", 1000, 1000}, {"無回答", 99, 0}});
    // Both second-bid arrays merge into one ascending list: {1000, 2000} and {250, 500} give 250,
    // 500, 1000, 2000. The second question's note comes after them.
    expectItems(*m_calc.GetAttribute(2), {{"250", 250, 250},
                                          {"500", 500, 500},
                                          {"1000", 1000, 1000},
                                          {"2000", 2000, 2000},
                                          {"備考2", 88, 0}});
    EXPECT_EQ(m_calc.GetAttribute(2)->GetLockedItemCount(), 5);
    expectItems(*m_calc.GetAttribute(3),
                {{"受諾", 1, 0}, {"拒否", 20, 0}, {"わからない", 3, 0}, {"無回答", -1, 0}});
}

TEST(WtpBids, SetBidsGrowsShrinksAndBoundsTheRowCount)
{
    CWtpCard card;
    EXPECT_EQ(card.GetBidRowCount(), 0);
    // The requested row count is remembered apart from the amounts, and the larger of the two is
    // reported: 6 with two amounts, 8 with eight, and 6 again with none.
    card.SetBidRowCount(6);
    card.SetBids({100.0, 200.0});
    EXPECT_EQ(card.GetAmountCount(), 2);
    EXPECT_EQ(card.GetBidRowCount(), 6);
    card.SetBids({1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0});
    EXPECT_EQ(card.GetAmountCount(), 8);
    EXPECT_EQ(card.GetAmountAt(7), 8.0);
    EXPECT_EQ(card.GetBidRowCount(), 8); // never fewer rows than amounts
    card.SetBids({});
    EXPECT_EQ(card.GetAmountCount(), 0);
    EXPECT_EQ(card.GetBidRowCount(), 6);
    card.SetBids({10.0, 20.0, 30.0});
    card.SetBidRowCount(1);
    EXPECT_EQ(card.GetBidRowCount(), 3);

    CWtpDouble format;
    format.SetBids({1, 2, 3, 4, 5}, {6, 7, 8, 9}, {10, 11, 12, 13, 14, 15});
    // Lengths 5, 4 and 6 are cut to the shortest, 4, so index 3 is the last row: 4, 9 and 13.
    EXPECT_EQ(format.GetAmountCount(), 4);
    EXPECT_EQ(format.GetSecondBidsIfAccepted().size(), 4u);
    EXPECT_EQ(format.GetSecondBidsIfRefused().size(), 4u);
    EXPECT_EQ(format.GetAmountAt(3), 4.0);
    EXPECT_EQ(format.GetSecondBidIfAcceptedAt(3), 9.0);
    EXPECT_EQ(format.GetSecondBidIfRefusedAt(3), 13.0);
    format.SetBids({1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(format.GetAmountCount(), 6);
}

// The one-array form reached through the payment-card class on a double-bounded object: the
// three arrays of one bid row must keep one length, or the second-bid walks read past the ends.
TEST(WtpBids, FirstBidsAloneKeepTheDoubleBoundedRowsInStep)
{
    CWtpDouble format;
    format.SetBids({100, 200, 300}, {200, 300, -1}, {-1, 100, 200});
    CWtpCard &asCard = format;
    asCard.SetBids({100, 200});
    EXPECT_EQ(format.GetAmounts(), (std::vector<double>{100, 200}));
    EXPECT_EQ(format.GetSecondBidsIfAccepted(), (std::vector<double>{200, 300}));
    EXPECT_EQ(format.GetSecondBidsIfRefused(), (std::vector<double>{-1, 100}));
    // Growing back to four rows fills the second bids with -1. The refusal bid 200 of the old
    // third row does not return, since shrinking dropped it.
    asCard.SetBids({100, 200, 300, 400});
    EXPECT_EQ(format.GetSecondBidsIfAccepted(), (std::vector<double>{200, 300, -1, -1}));
    EXPECT_EQ(format.GetSecondBidsIfRefused(), (std::vector<double>{-1, 100, -1, -1}));
}

TEST(WtpCodes, AccessorsOfTheInputCodes)
{
    CWtpDouble format;
    EXPECT_FALSE(format.HasNoAnswerCode());
    EXPECT_FALSE(format.HasNoteCode1());
    format.SetNoteCodeAt(0, 0.0);
    EXPECT_TRUE(format.HasNoteCode1()); // 0 is a code, not an empty one
    EXPECT_EQ(format.GetNoteCode1(), 0.0);
    // The At accessors count from 0 and the numbered names from 1, so index 1 is note 2.
    format.SetNoteTextAt(1, "備考の説明");
    EXPECT_EQ(format.GetNoteText2(), "備考の説明");
    format.SetSecondNoteCodeAt(0, 7.0);
    format.SetSecondNoteTextAt(0, "二回目");
    EXPECT_TRUE(format.HasSecondNoteCode1());
    EXPECT_EQ(format.GetSecondNoteCode1(), 7.0);
    EXPECT_EQ(format.GetSecondNoteText1(), "二回目");
    format.ClearSecondNoteCodeAt(0);
    EXPECT_FALSE(format.HasSecondNoteCodeAt(0));
    format.SetSecondNoteCodeAt(0, 7.0);
    format.SetSecondNoteCodeAt(1, 8.0);
    format.ClearSecondNoteCode2();
    EXPECT_TRUE(format.HasSecondNoteCode1());
    EXPECT_FALSE(format.HasSecondNoteCode2());
    format.ClearSecondNoteCode1();
    EXPECT_FALSE(format.HasSecondNoteCode1());
    // A cleared code reads as 0, the same as a real code 0; the Has accessor tells them apart.
    EXPECT_EQ(format.GetSecondNoteCodeAt(0), 0.0);
    EXPECT_FALSE(format.HasNoteCode1() && format.HasSecondNoteCode1());
}

} // namespace
