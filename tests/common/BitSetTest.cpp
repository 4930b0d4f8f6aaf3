#include "common/BitSet.h"

#include <gtest/gtest.h>

TEST(BitSet, BitsLiveInThirtyTwoBitWords)
{
    BitSet bits(33);
    EXPECT_EQ(bits.GetLastIndex(), 32);
    EXPECT_EQ(bits.GetWordCount(), 2);
    EXPECT_FALSE(bits.SetBit(32));
    EXPECT_TRUE(bits.SetBit(32));
    EXPECT_EQ(bits.GetWord(0), 0u);
    EXPECT_EQ(bits.GetWord(1), 1u);
    EXPECT_TRUE(bits.SetBit(32) && bits.Test(32));

    EXPECT_FALSE(bits.Set(31, 1));
    EXPECT_EQ(bits.GetWord(0), 0x80000000u);
    // Any value but 1 clears.
    EXPECT_TRUE(bits.Set(31, 2));
    EXPECT_FALSE(bits.Test(31));
    EXPECT_TRUE(bits.ClearBit(32));
    EXPECT_FALSE(bits.ClearBit(32));
}

TEST(BitSet, IndexesOutsideTheSetDoNothing)
{
    BitSet bits(10);
    for (const int index : {-1, 10, 32, 1 << 30}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(bits.SetBit(index));
        EXPECT_FALSE(bits.Test(index));
        EXPECT_FALSE(bits.ClearBit(index));
    }
    EXPECT_EQ(bits.GetWord(0), 0u);
    BitSet empty;
    EXPECT_EQ(empty.GetLastIndex(), -1);
    EXPECT_FALSE(empty.SetBit(0));
}

TEST(BitSet, ResizeKeepsBitsAndNeverExposesStaleOnes)
{
    BitSet bits(40);
    bits.SetAll();
    // Bits beyond the last index stay clear.
    EXPECT_EQ(bits.GetWord(0), 0xFFFFFFFFu);
    EXPECT_EQ(bits.GetWord(1), 0xFFu);

    bits.Resize(70);
    EXPECT_EQ(bits.GetWordCount(), 3);
    EXPECT_TRUE(bits.Test(39));
    EXPECT_FALSE(bits.Test(40));
    EXPECT_FALSE(bits.Test(69));

    // Shrinking clears what falls off, so growing again shows clear bits.
    bits.SetAll();
    bits.Resize(5);
    EXPECT_EQ(bits.GetWordCount(), 1);
    EXPECT_EQ(bits.GetWord(0), 0x1Fu);
    bits.Resize(64);
    EXPECT_TRUE(bits.Test(4));
    EXPECT_FALSE(bits.Test(5));
    EXPECT_FALSE(bits.Test(63));

    bits.ClearAll();
    EXPECT_FALSE(bits.Test(4));

    bits.Resize(0);
    EXPECT_EQ(bits.GetLastIndex(), -1);
    EXPECT_EQ(bits.GetWordCount(), 0);
    bits.Resize(-3);
    EXPECT_EQ(bits.GetLastIndex(), -1);
}
