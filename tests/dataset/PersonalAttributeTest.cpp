#include "dataset/PersonalAttribute.h"
#include "dataset/Population.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// An attribute of the kind with one record; items: for kind 2 the placeholder "数値" (code 0)
// first, then code 5 (clear) and code 9 (excluded); for kinds 0 and 1 codes 0 (only when
// zeroIsCode), 5 and 9 (excluded).
CPersonalAttribute makeAttribute(int kind, bool zeroIsCode)
{
    CPersonalAttribute a("年齢", 1, "歳", kind, 0, -1);
    if (kind == CPersonalAttribute::Quantity)
        a.AddItem("数値", 0.0, 0, 0.0);
    else if (zeroIsCode)
        a.AddItem("なし", 0.0, 0, 0.0);
    a.AddItem("五", 5.0, 0, 50.0);
    a.AddItem("九", 9.0, 1, 90.0);
    return a;
}

TEST(PersonalAttribute, ValidValueOverKindEmptyZeroPlaceholderAndExclusion)
{
    enum Input { Empty, Zero, Code, ExcludedCode, NoCode };
    struct Case
    {
        const char *name;
        int kind;
        bool zeroIsCode;
        Input input;
        bool usable;
    };
    const Case cases[] = {
        {"quality, empty", 0, true, Empty, false},
        {"quality, 0 as a code", 0, true, Zero, true},
        {"quality, 0 without such a code", 0, false, Zero, false},
        {"quality, clear code", 0, false, Code, true},
        {"quality, excluded code", 0, false, ExcludedCode, false},
        {"quality, no item's code", 0, false, NoCode, false},
        {"quantity choices, empty", 1, true, Empty, false},
        {"quantity choices, 0 as a code", 1, true, Zero, true},
        {"quantity choices, 0 without such a code", 1, false, Zero, false},
        {"quantity choices, clear code", 1, false, Code, true},
        {"quantity choices, excluded code", 1, false, ExcludedCode, false},
        {"quantity choices, no item's code", 1, false, NoCode, false},
        {"quantity, empty", 2, false, Empty, false},
        // The placeholder's code 0 is skipped by the search: 0 is a plain number.
        {"quantity, 0 equal to the placeholder's code", 2, false, Zero, true},
        {"quantity, clear special code", 2, false, Code, true},
        {"quantity, excluded special code", 2, false, ExcludedCode, false},
        {"quantity, plain number", 2, false, NoCode, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CPersonalAttribute a = makeAttribute(c.kind, c.zeroIsCode);
        const double stored[] = {0.0, 0.0, 5.0, 9.0, 7.25};
        if (c.input != Empty)
            a.SetInputValue(0, stored[c.input]);
        double value = -1.0;
        EXPECT_EQ(a.GetValidValue(0, value), c.usable);
        EXPECT_EQ(value, stored[c.input]);
    }
}

TEST(PersonalAttribute, ValidValueOfUnknownKindIsNeverUsable)
{
    CPersonalAttribute a("x", 1, "", 3, 0, -1);
    a.SetInputValue(0, 1.0);
    double value = 0.0;
    EXPECT_FALSE(a.GetValidValue(0, value));
}

TEST(PersonalAttribute, ItemLookupsByCode)
{
    CPersonalAttribute quantity = makeAttribute(CPersonalAttribute::Quantity, false);
    EXPECT_EQ(quantity.FindItem(0.0), -1); // the placeholder is no code
    EXPECT_EQ(quantity.FindItem(5.0), 1);
    EXPECT_EQ(quantity.GetItemLabel(9.0), "九");
    EXPECT_EQ(quantity.GetItemLabel(4.0), "");
    EXPECT_EQ(quantity.GetItemValue(5.0), 50.0);
    EXPECT_EQ(quantity.GetItemValue(0.0), 0.0);
    // GetValueOfCode searches from item 0 whatever the kind.
    quantity.SetItemValueAt(0, 12.0);
    EXPECT_EQ(quantity.GetValueOfCode(0.0), 12.0);
    EXPECT_EQ(quantity.GetItemValue(0.0), 0.0);

    CPersonalAttribute choices = makeAttribute(CPersonalAttribute::QuantityChoices, true);
    EXPECT_EQ(choices.FindItem(0.0), 0);
    EXPECT_EQ(choices.GetValueOfCode(9.0), 90.0);
    EXPECT_EQ(choices.GetValueOfCode(3.0), 0.0);
    // An empty code stays 0 and is still found by its stored value.
    choices.InsertItem(0);
    EXPECT_FALSE(choices.HasItemCodeAt(0));
    EXPECT_EQ(choices.FindItem(0.0), 0);
}

TEST(PersonalAttribute, SummaryCountsUsableValues)
{
    CPersonalAttribute a("x", 3, "", CPersonalAttribute::Quantity, 0, -1);
    a.SetInputValue(1, 5.0);
    a.SetInputValue(2, 7.0);
    int usable = -1, unusable = -1;
    double mean = -1, lo = -1, hi = -1;
    ASSERT_TRUE(a.GetSummary(usable, unusable, mean, lo, hi));
    EXPECT_EQ(usable, 2);
    EXPECT_EQ(unusable, 1);
    EXPECT_EQ(mean, 6.0);
    EXPECT_EQ(lo, 5.0);
    EXPECT_EQ(hi, 7.0);

    CPersonalAttribute none("x", 0, "", CPersonalAttribute::Quantity, 0, -1);
    EXPECT_FALSE(none.GetSummary(usable, unusable, mean, lo, hi));
    EXPECT_EQ(usable + unusable, 0);
    EXPECT_EQ(mean, 0.0);

    // Values present but none usable: counts filled, the mean stays a number.
    CPersonalAttribute empty("x", 2, "", CPersonalAttribute::Quantity, 0, -1);
    EXPECT_TRUE(empty.GetSummary(usable, unusable, mean, lo, hi));
    EXPECT_EQ(usable, 0);
    EXPECT_EQ(unusable, 2);
    EXPECT_EQ(mean, 0.0);
}

TEST(PersonalAttribute, AppendInputDataCutsAtTheLimit)
{
    std::vector<CInputData> many(20000);
    for (size_t i = 0; i < many.size(); ++i)
        many[i].Set(static_cast<double>(i));

    CPersonalAttribute a;
    EXPECT_EQ(a.AppendInputData(many), CPersonalAttribute::MaxValueCount);
    double v = 0.0;
    ASSERT_TRUE(a.GetInputValue(CPersonalAttribute::MaxValueCount - 1, v));
    EXPECT_EQ(v, 16383.0);
    EXPECT_EQ(a.AppendInputData(many), CPersonalAttribute::MaxValueCount);
    ASSERT_TRUE(a.GetInputValue(CPersonalAttribute::MaxValueCount - 1, v));
    EXPECT_EQ(v, 16383.0);

    // Appending an attribute's own values doubles them.
    CPersonalAttribute b("b", 0, "", 2, 0, -1);
    b.AppendInputData(std::vector<CInputData>{CInputData(1.0), CInputData()});
    EXPECT_EQ(b.AppendInputData(b.GetInputData()), 4);
    EXPECT_TRUE(b.GetInputValue(2, v));
    EXPECT_EQ(v, 1.0);
    EXPECT_FALSE(b.GetInputValue(3, v));

    b.RestoreInputData(std::vector<CInputData>{CInputData(8.0)});
    EXPECT_EQ(b.GetRecordCount(), 1);
    b.SetRecordCount(3);
    EXPECT_FALSE(b.GetInputValue(2, v));
    EXPECT_EQ(v, 0.0);
}

TEST(PersonalAttribute, LockedWordHalvesAreIndependent)
{
    CPersonalAttribute a;
    a.SetLockedItemsEditable(1);
    a.AddItem("a", 1.0, 0, 0.0);
    a.AddItem("b", 2.0, 0, 0.0);
    a.LockItems();
    EXPECT_EQ(a.GetLockedItemCount(), 2);
    EXPECT_EQ(a.GetLockedItemsEditable(), 1);
    EXPECT_EQ(a.GetLockedWord(), 0x00010002);
    a.SetLockedItemCount(0x1FFFF); // only the low half is taken
    EXPECT_EQ(a.GetLockedItemCount(), 0xFFFF);
    EXPECT_EQ(a.GetLockedItemsEditable(), 1);
    a.SetLockedItemsEditable(0);
    EXPECT_EQ(a.GetLockedWord(), 0xFFFF);
}

TEST(PersonalAttribute, ConstructorsAndNamedCopy)
{
    const CPersonalAttribute empty;
    EXPECT_EQ(empty.GetReservedAnswerFlag(), 0);
    EXPECT_EQ(empty.GetKind(), 0);
    EXPECT_FALSE(empty.HasMin());
    EXPECT_FALSE(empty.HasMax());
    EXPECT_EQ(empty.GetDecimals(), -1);
    EXPECT_FALSE(empty.HasDecimals());
    EXPECT_EQ(empty.IsEditable(), 1);
    EXPECT_EQ(empty.GetLockedWord(), 0);
    EXPECT_EQ(empty.GetItemCount() + empty.GetRecordCount(), 0);

    CPersonalAttribute answer("支払意思額回答", 2, "円", 2, 1, 3);
    answer.SetMin(0.0);
    answer.SetMax(9999.0);
    answer.AddItem("支払意思額", 0.0, 0, 0.0);
    answer.LockItems();
    answer.SetNotEditable();
    answer.SetInputValue(1, 300.0);

    const CPersonalAttribute copy("複写", answer);
    EXPECT_EQ(copy.GetName(), "複写");
    EXPECT_EQ(copy.GetReservedAnswerFlag(), 0);
    EXPECT_EQ(copy.GetKind(), 2);
    EXPECT_EQ(copy.GetUnit(), "円");
    EXPECT_EQ(copy.GetMin(), 0.0);
    EXPECT_TRUE(copy.HasMin());
    EXPECT_EQ(copy.GetMax(), 9999.0);
    EXPECT_EQ(copy.GetDecimals(), 3);
    EXPECT_EQ(copy.GetItemCount(), 1);
    EXPECT_EQ(copy.GetLockedItemCount(), 1);
    EXPECT_EQ(copy.IsEditable(), 0);
    double v = 0.0;
    EXPECT_TRUE(copy.GetInputValue(1, v));
    EXPECT_EQ(v, 300.0);

    const CPersonalAttribute plain(answer);
    EXPECT_EQ(plain.GetReservedAnswerFlag(), 1);
}

TEST(PersonalAttribute, ItemListEditing)
{
    CPersonalAttribute a;
    a.AddItem("a", 1.0, 0, 10.0);
    a.AddItem("b", 2.0, 1, 20.0);
    EXPECT_EQ(a.AppendItems(a.GetItems()), 2);
    ASSERT_EQ(a.GetItemCount(), 4);
    EXPECT_EQ(a.GetItemLabelAt(3), "b");
    EXPECT_EQ(a.GetItemExcludeAt(3), 1);
    a.RemoveItemAt(0);
    EXPECT_EQ(a.GetItemLabelAt(0), "b");
    a.SetItemCount(5);
    EXPECT_EQ(a.GetItemLabelAt(4), "");
    EXPECT_FALSE(a.HasItemValueAt(4));
    a.SetItemCount(1);
    EXPECT_EQ(a.GetItemCount(), 1);
    a.RemoveAllItems();
    EXPECT_EQ(a.GetItemCount(), 0);
}

TEST(Population, ClassesAndCopies)
{
    CPopulation p("年齢分布", "人", "国勢調査", "メモ");
    EXPECT_EQ(p.AddClass("20代", 0.0), 0);
    EXPECT_TRUE(p.HasClassFrequency(0)); // also for 0
    p.InsertClass(0, "10代", 12.0);
    p.InsertClass(4, "50代", 7.0); // beyond the end: empty classes fill the gap
    ASSERT_EQ(p.GetClassCount(), 5);
    EXPECT_EQ(p.GetClassName(0), "10代");
    EXPECT_EQ(p.GetClassName(1), "20代");
    EXPECT_FALSE(p.HasClassFrequency(2));
    EXPECT_FALSE(p.HasClassFrequency(3));
    EXPECT_EQ(p.GetClassFrequency(4), 7.0);

    const CPopulation copy("別名", p);
    EXPECT_EQ(copy.GetName(), "別名");
    EXPECT_EQ(copy.GetUnit(), "人");
    EXPECT_EQ(copy.GetSource(), "国勢調査");
    EXPECT_EQ(copy.GetMemo(), "メモ");
    EXPECT_EQ(copy.GetClassCount(), 5);

    CPopulation empty;
    empty.SetSource("出典");
    EXPECT_EQ(empty.GetSource(), "出典");
    EXPECT_EQ(empty.GetName(), "");
    EXPECT_EQ(empty.GetClassCount(), 0);
}

} // namespace
