#include "platform/qt/QtText.h"

#include <gtest/gtest.h>

TEST(QtText, ConvertsCodePage932BothWays)
{
    QString q = toQString("支払意思額");
    EXPECT_EQ(q, QString::fromUtf8("\xE6\x94\xAF\xE6\x89\x95\xE6\x84\x8F\xE6\x80\x9D\xE9\xA1\x8D"));
    std::string back;
    ASSERT_TRUE(fromQString(q, back));
    EXPECT_EQ(back, "支払意思額");
}

TEST(QtText, RefusesWhatCodePage932CannotHold)
{
    std::string out = "unchanged";
    EXPECT_FALSE(fromQString(QString::fromUtf8("\xE2\x82\xAC"), out));
    EXPECT_EQ(out, "unchanged");
    QString q;
    EXPECT_FALSE(toQString("\x81", q));
    EXPECT_EQ(toQString("a\x81"), QString::fromUtf8("a\xEF\xBF\xBD"));
}
