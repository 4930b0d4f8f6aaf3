/*
 * Checks adding, copying, moving, deleting, applying templates and changing the kind in the lists
 * of attributes and of population statistics. An edit object is attached to the list inside a
 * CBXRCalc and works on it directly, so the tests act through m_edit and read the result through
 * m_calc. SetCurrent() picks the entry that the commands for the current one work on. The rules
 * differ: the first attribute is fixed and 60 is the limit, while the statistics list may be
 * empty, holds five and lets its first entry move or go. Deletions are confirmed by scripted
 * answers.
 */
#include "app/core/AttributeListEdit.h"
#include "app/core/PopulationListEdit.h"
#include "dataset/BXRCalc.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A new data set (free answer: one reserved attribute) with three records.
class AttributeListEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_calc.NewDataSet();
        m_calc.SetRecordCount(3);
        m_calc.SetInputValue(0, 1, 500.0);
        // The edit needs a list before it can do anything; a detached one answers AddAttribute()
        // with -1.
        m_edit.Attach(&m_calc.GetAttributes());
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < m_calc.GetAttributeCount(); ++i)
            out.push_back(m_calc.GetAttribute(i)->GetName());
        return out;
    }

    // Members are built in this order and destroyed in reverse, so the profile exists before the
    // data set and outlives it, and the edit goes before the list it is attached to.
    IsolatedProfile m_profile;
    CBXRCalc m_calc;
    AttributeListEdit m_edit;
    ScriptedMessageService m_messages;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(AttributeListEditTest, AddCopyAndDeleteChangeTheDataSetListAtOnce)
{
    EXPECT_EQ(m_edit.AddAttribute(), 1);
    const CPersonalAttribute *added = m_calc.GetAttribute(1);
    EXPECT_EQ(added->GetName(), "属性名1");
    EXPECT_EQ(added->GetKind(), 2);
    EXPECT_EQ(added->GetReservedAnswerFlag(), 0);
    EXPECT_EQ(added->GetDecimals(), -1);
    // A new attribute must have as many values as the data set has records, or it would not line
    // up with the other attributes.
    EXPECT_EQ(added->GetRecordCount(), 3);
    ASSERT_EQ(added->GetItemCount(), 1);
    EXPECT_EQ(added->GetItemLabelAt(0), "数値");

    m_edit.SetCurrent(1);
    m_calc.GetAttribute(1)->SetInputValue(2, 7.0);
    EXPECT_EQ(m_edit.CopyCurrent(), 2);
    // The copy takes the values along, here the 7 of record 2, but not the name, which gets the
    // next free number.
    EXPECT_EQ(names(), (Names{"支払意思額回答", "属性名1", "属性名2"}));
    double v = 0;
    EXPECT_TRUE(m_calc.GetAttribute(2)->GetInputValue(2, v));
    EXPECT_EQ(v, 7.0);

    m_messages.expect(MessageKind::YesNoDefaultNo, IDNO, "属性名1 を削除しますか？");
    EXPECT_FALSE(m_edit.DeleteCurrent());
    EXPECT_EQ(m_calc.GetAttributeCount(), 3);
    m_messages.expect(MessageKind::YesNoDefaultNo, IDYES, "属性名1 を削除しますか？");
    EXPECT_TRUE(m_edit.DeleteCurrent());
    EXPECT_EQ(names(), (Names{"支払意思額回答", "属性名2"}));
    // The current index stays 1 after the deletion and now stands for the attribute that was at
    // index 2.
    EXPECT_EQ(m_edit.GetCurrent(), 1);

    // The first attribute is never deleted, and nothing is asked.
    m_edit.SetCurrent(0);
    EXPECT_FALSE(m_edit.DeleteCurrent());
    EXPECT_EQ(m_messages.shown().size(), 2u);
}

TEST_F(AttributeListEditTest, SixtyAttributesAreTheLimit)
{
    // The reserved attribute takes index 0, so 59 additions at indexes 1 to 59 fill the list to
    // 60. Copying is bound by the same limit.
    for (int k = 1; k < AttributeListEdit::MaxAttributes; ++k)
        ASSERT_EQ(m_edit.AddAttribute(), k);
    EXPECT_EQ(m_calc.GetAttribute(59)->GetName(), "属性名59");
    EXPECT_EQ(m_edit.AddAttribute(), -1);
    m_edit.SetCurrent(5);
    EXPECT_EQ(m_edit.CopyCurrent(), -1);
    EXPECT_EQ(m_calc.GetAttributeCount(), 60);

    AttributeListEdit detached;
    EXPECT_EQ(detached.AddAttribute(), -1);
    // An emptied list refuses additions too, although it is far below the limit.
    m_calc.GetAttributes().clear();
    EXPECT_EQ(m_edit.AddAttribute(), -1);
}

TEST_F(AttributeListEditTest, UniqueNamesTakeTheSmallestFreeNumber)
{
    m_edit.AddAttribute();
    m_edit.AddAttribute();
    m_edit.AddAttribute();
    // Renaming index 2 frees the number 2 while 1 and 3 stay taken, so the next name is 属性名2 and
    // not 属性名4.
    m_calc.GetAttribute(2)->SetName("年齢");
    EXPECT_EQ(m_edit.MakeUniqueName("属性名"), "属性名2");
    EXPECT_TRUE(m_edit.HasName("年齢"));
    // Whole names are compared, so the beginning of a name does not count as taken.
    EXPECT_FALSE(m_edit.HasName("年"));
    EXPECT_EQ(m_edit.MakeUniqueName("年齢"), "年齢1");
    // SetName() itself does not keep names unique, so the same name can occur twice, and
    // CountName() then gives 2.
    m_calc.GetAttribute(1)->SetName("年齢");
    EXPECT_EQ(m_edit.CountName("年齢"), 2);
}

TEST_F(AttributeListEditTest, ACopyOfAReservedAttributeIsOrdinaryWithItsItemsAndValues)
{
    m_calc.SetWtpType(CBXRCalc::WtpSingle);
    m_calc.SetRecordCount(2);
    m_calc.SetInputValue(1, 0, 1.0);
    // WtpSingle puts a reserved answer attribute with locked items at index 1. The reference is
    // read again after the copy, so it must still name that attribute once the list has grown.
    CPersonalAttribute &response = *m_calc.GetAttribute(1);
    ASSERT_NE(response.GetReservedAnswerFlag(), 0);
    ASSERT_GT(response.GetLockedItemCount(), 0);
    m_edit.Attach(&m_calc.GetAttributes());
    m_edit.SetCurrent(1);
    ASSERT_EQ(m_edit.CopyCurrent(), 2);
    const CPersonalAttribute &copy = *m_calc.GetAttribute(2);
    EXPECT_EQ(copy.GetReservedAnswerFlag(), 0);
    EXPECT_EQ(copy.GetName(), "属性名1");
    EXPECT_EQ(copy.GetItemCount(), response.GetItemCount());
    EXPECT_EQ(copy.GetItemLabelAt(0), response.GetItemLabelAt(0));
    // Only the reserved flag is reset in the copy. The lock on the items stays, with the same
    // count and the same editable setting as in the source.
    EXPECT_EQ(copy.GetLockedItemCount(), response.GetLockedItemCount());
    EXPECT_EQ(copy.GetLockedItemsEditable(), response.GetLockedItemsEditable());
    double v = 0;
    EXPECT_TRUE(copy.GetInputValue(0, v));
    EXPECT_EQ(v, 1.0);
    EXPECT_TRUE(m_edit.IsOrdinary(2));
    EXPECT_FALSE(m_edit.IsOrdinary(1));
}

TEST_F(AttributeListEditTest, MovesNeverReachIndexZero)
{
    m_calc.SetWtpType(CBXRCalc::WtpDouble);
    m_edit.Attach(&m_calc.GetAttributes());
    m_edit.AddAttribute();
    m_edit.AddAttribute();
    const Names start = names();
    // WtpDouble leaves four attributes, and the two added ones make the indexes run from 0 to 5.
    ASSERT_EQ(start.size(), 6u);
    struct Case
    {
        int current;
        bool up;
        int result;
    };
    // Each of these moves gives -1 and leaves the order alone: index 1 going up would reach index
    // 0, index 0 moves neither way, 5 is the last, and 6 and -1 name no attribute.
    const Case cases[] = {{1, true, -1}, {0, false, -1}, {5, false, -1},
                          {0, true, -1}, {6, true, -1},  {-1, false, -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.current);
        m_edit.SetCurrent(c.current);
        EXPECT_EQ(c.up ? m_edit.MoveCurrentUp() : m_edit.MoveCurrentDown(), c.result);
        EXPECT_EQ(names(), start);
    }
    m_edit.SetCurrent(4);
    EXPECT_EQ(m_edit.MoveCurrentDown(), 5);
    // The two neighbours change places and the current index goes with the moved attribute, so
    // moving up next restores the old order.
    EXPECT_EQ(names()[5], start[4]);
    EXPECT_EQ(names()[4], start[5]);
    EXPECT_EQ(m_edit.GetCurrent(), 5);
    EXPECT_EQ(m_edit.MoveCurrentUp(), 4);
    EXPECT_EQ(names(), start);
}

TEST_F(AttributeListEditTest, AKindChangeReplacesTheItemsAndEmptiesTheValues)
{
    m_edit.AddAttribute();
    CPersonalAttribute &a = *m_calc.GetAttribute(1);
    a.SetInputValue(0, 3.0);
    a.SetMax(5.0);
    a.SetMin(1.0);
    a.SetDecimals(2);
    a.AddItem("無回答", 99, 0, 0);
    // Index 0 is the reserved attribute and index 2, tried next, lies past the two attributes
    // there are, so both are refused.
    EXPECT_FALSE(m_edit.SetAttributeKind(0, 1));
    EXPECT_EQ(m_calc.GetAttribute(0)->GetKind(), 2);
    EXPECT_FALSE(m_edit.SetAttributeKind(2, 1));

    m_edit.SetCurrent(1);
    EXPECT_TRUE(m_edit.SetCurrentKind(0));
    EXPECT_EQ(a.GetKind(), 0);
    EXPECT_EQ(a.GetItemCount(), 0);
    // Kind 0 starts without items, so the earlier ones are gone. Going back to kind 2 makes one
    // new item 数値 with code 0 and does not bring 無回答 back.
    EXPECT_TRUE(m_edit.SetCurrentKind(2));
    ASSERT_EQ(a.GetItemCount(), 1);
    EXPECT_EQ(a.GetItemLabelAt(0), "数値");
    EXPECT_TRUE(a.HasItemCodeAt(0));
    EXPECT_TRUE(a.HasItemValueAt(0));
    EXPECT_EQ(a.GetItemCode(0), 0.0);
    // The values are emptied, not removed: the attribute still covers three records, each without
    // a value. The limits and the decimals checked below survive both changes.
    EXPECT_EQ(a.GetRecordCount(), 3);
    for (int r = 0; r < 3; ++r) {
        double v;
        EXPECT_FALSE(a.GetInputValue(r, v));
    }
    EXPECT_EQ(a.GetMax(), 5.0);
    EXPECT_EQ(a.GetMin(), 1.0);
    EXPECT_EQ(a.GetDecimals(), 2);
}

TEST_F(AttributeListEditTest, TemplatesTakeAndGiveTheDefinitionOnly)
{
    m_edit.AddAttribute();
    m_edit.AddAttribute();
    CPersonalAttribute &source = *m_calc.GetAttribute(1);
    source.SetName("性別");
    source.SetKind(0);
    source.SetUnit("人");
    source.SetMax(2);
    source.SetDecimals(3);
    source.RemoveAllItems();
    source.AddItem("男性", 1, 0, 0);
    source.AddItem("女性", 2, 1, 0);
    source.SetLockedItemCount(1);
    source.SetInputValue(0, 1);

    m_edit.SetCurrent(1);
    CPersonalAttribute t;
    // Name, kind, unit, maximum and items go into the template. The decimals become -1 instead of
    // 3, the lock of one item is dropped, and no records come along.
    m_edit.MakeTemplate(t);
    EXPECT_EQ(t.GetName(), "性別");
    EXPECT_EQ(t.GetKind(), 0);
    EXPECT_EQ(t.GetUnit(), "人");
    EXPECT_TRUE(t.HasMax());
    EXPECT_FALSE(t.HasMin());
    EXPECT_EQ(t.GetDecimals(), -1);
    EXPECT_EQ(t.GetLockedWord(), 0);
    EXPECT_EQ(t.GetRecordCount(), 0);
    ASSERT_EQ(t.GetItemCount(), 2);
    EXPECT_EQ(t.GetItemExcludeAt(1), 1);

    // Applied to another attribute: the taken name gets a number, the definition is replaced and
    // decimals, values and the reserved-answer flag stay.
    CPersonalAttribute &target = *m_calc.GetAttribute(2);
    target.SetMin(-1);
    target.SetDecimals(4);
    target.SetInputValue(1, 42);
    m_edit.SetCurrent(2);
    EXPECT_TRUE(m_edit.ApplyTemplate(t));
    EXPECT_EQ(target.GetName(), "性別1");
    EXPECT_EQ(target.GetKind(), 0);
    EXPECT_EQ(target.GetUnit(), "人");
    EXPECT_EQ(target.GetMax(), 2.0);
    // The template has no minimum, so the -1 set on the target is removed instead of kept.
    EXPECT_FALSE(target.HasMin());
    EXPECT_EQ(target.GetDecimals(), 4);
    EXPECT_EQ(target.GetItemCount(), 2);
    double v = 0;
    EXPECT_TRUE(target.GetInputValue(1, v));
    // The 42 stays although the new items only have the codes 1 and 2; applying a template does
    // not adapt the values.
    EXPECT_EQ(v, 42.0);
    // Applying again keeps the name it now has (it differs from the template's, which is taken).
    EXPECT_TRUE(m_edit.ApplyTemplate(t));
    // The second application renames the target once more. 性別 belongs to index 1 and 性別1 to the
    // target itself, so the smallest free number is 2.
    EXPECT_EQ(target.GetName(), "性別2");

    // Not onto a reserved attribute.
    m_edit.SetCurrent(0);
    const std::string before = m_calc.GetAttribute(0)->GetName();
    EXPECT_FALSE(m_edit.ApplyTemplate(t));
    EXPECT_EQ(m_calc.GetAttribute(0)->GetName(), before);
    EXPECT_EQ(m_calc.GetAttribute(0)->GetKind(), 2);
}

namespace {

// A new data set has no population statistics, so these tests start from an empty list, with no
// reserved first entry to protect.
class PopulationListEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_calc.NewDataSet();
        m_edit.Attach(&m_calc.GetPopulations());
    }

    IsolatedProfile m_profile;
    CBXRCalc m_calc;
    PopulationListEdit m_edit;
    ScriptedMessageService m_messages;
};

} // namespace

TEST_F(PopulationListEditTest, FiveStatisticsAnyOfWhichMayGo)
{
    EXPECT_EQ(m_edit.GetCount(), 0);
    EXPECT_EQ(m_edit.AddPopulation(), 0);
    EXPECT_EQ(m_calc.GetPopulation(0)->GetName(), "統計名1");
    m_calc.GetPopulation(0)->AddClass("男", 10);
    m_calc.GetPopulation(0)->SetSource("出典");
    m_edit.SetCurrent(0);
    EXPECT_EQ(m_edit.CopyCurrent(), 1);
    EXPECT_EQ(m_calc.GetPopulation(1)->GetName(), "統計名2");
    EXPECT_EQ(m_calc.GetPopulation(1)->GetSource(), "出典");
    // A copy takes the class frequencies along, here 10, whereas a template leaves them out.
    EXPECT_EQ(m_calc.GetPopulation(1)->GetClassFrequency(0), 10.0);
    EXPECT_EQ(m_edit.AddPopulation(), 2);
    EXPECT_EQ(m_edit.AddPopulation(), 3);
    EXPECT_EQ(m_edit.AddPopulation(), 4);
    EXPECT_EQ(m_edit.AddPopulation(), -1);
    EXPECT_EQ(m_edit.CopyCurrent(), -1);
    EXPECT_EQ(m_calc.GetPopulationCount(), 5);

    m_messages.expect(MessageKind::YesNoDefaultNo, IDYES, "統計名1 を削除しますか？");
    EXPECT_TRUE(m_edit.DeleteCurrent());
    EXPECT_EQ(m_calc.GetPopulationCount(), 4);
    EXPECT_EQ(m_calc.GetPopulation(0)->GetName(), "統計名2");
    // Each deletion moves the next entry to index 0, so four rounds at index 0 empty the list.
    // After that there is no current entry, and a further deletion returns false.
    for (int k = 0; k < 4; ++k) {
        m_edit.SetCurrent(0);
        m_messages.expect(MessageKind::YesNoDefaultNo, IDYES);
        EXPECT_TRUE(m_edit.DeleteCurrent());
    }
    EXPECT_EQ(m_calc.GetPopulationCount(), 0);
    EXPECT_EQ(m_edit.GetCurrentPopulation(), nullptr);
    EXPECT_FALSE(m_edit.DeleteCurrent());
}

TEST_F(PopulationListEditTest, TheFirstMovesDownAndTheSecondUp)
{
    m_edit.AddPopulation();
    m_edit.AddPopulation();
    // Index 0 is an ordinary place here, unlike in the attribute list. With two entries only
    // moving up from 0 and down from 1 are refused, and the current index follows 統計名1 to index 1
    // and back.
    m_edit.SetCurrent(0);
    EXPECT_EQ(m_edit.MoveCurrentUp(), -1);
    EXPECT_EQ(m_edit.MoveCurrentDown(), 1);
    EXPECT_EQ(m_calc.GetPopulation(1)->GetName(), "統計名1");
    EXPECT_EQ(m_edit.MoveCurrentDown(), -1);
    EXPECT_EQ(m_edit.MoveCurrentUp(), 0);
    EXPECT_EQ(m_calc.GetPopulation(0)->GetName(), "統計名1");
}

TEST_F(PopulationListEditTest, TemplatesCarryClassNamesWithoutFrequencies)
{
    m_edit.AddPopulation();
    m_edit.AddPopulation();
    CPopulation &source = *m_calc.GetPopulation(0);
    source.SetName("年齢別");
    source.SetUnit("人");
    source.SetSource("国勢調査");
    source.SetMemo("メモ");
    source.AddClass("20代", 120);
    source.AddClass("30代", 80);
    m_edit.SetCurrent(0);
    CPopulation t;
    m_edit.MakeTemplate(t);
    EXPECT_EQ(t.GetName(), "年齢別");
    ASSERT_EQ(t.GetClassCount(), 2);
    EXPECT_FALSE(t.HasClassFrequency(0));
    // Making the template leaves the source as it was: only the template's classes are without
    // frequencies.
    EXPECT_TRUE(source.HasClassFrequency(0));

    // A frequency the template file brought is not taken either.
    t.SetClassFrequency(1, 5);
    m_edit.SetCurrent(1);
    // Frequencies are dropped on applying as well as on making a template. The 5 set on class 1
    // therefore does not arrive, and 30代 comes over as a name alone.
    EXPECT_TRUE(m_edit.ApplyTemplate(t));
    const CPopulation &target = *m_calc.GetPopulation(1);
    EXPECT_EQ(target.GetName(), "年齢別1");
    EXPECT_EQ(target.GetUnit(), "人");
    EXPECT_EQ(target.GetSource(), "国勢調査");
    EXPECT_EQ(target.GetMemo(), "メモ");
    ASSERT_EQ(target.GetClassCount(), 2);
    EXPECT_EQ(target.GetClassName(1), "30代");
    EXPECT_FALSE(target.HasClassFrequency(0));
    EXPECT_FALSE(target.HasClassFrequency(1));
}
