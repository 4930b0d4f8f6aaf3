#include "common/MbString.h"

#include <gtest/gtest.h>

TEST(StringTable, LoadsTextsById)
{
    EXPECT_EQ(LoadResString(IdsFileErrorOpen), "を開けません。");
    EXPECT_EQ(LoadResString(33053), "共有違反です。");
    EXPECT_EQ(LoadResString(1), "");
    CMbString s = "old";
    EXPECT_TRUE(s.LoadResString(IdsFileCauseDiskFull));
    EXPECT_EQ(s, "ディスクがいっぱいです。");
    EXPECT_FALSE(s.LoadResString(0));
    EXPECT_EQ(s, "");
}
