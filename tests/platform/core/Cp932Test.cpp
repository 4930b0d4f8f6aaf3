#include "platform/core/Cp932.h"
#include "platform/core/FsPath.h"

#include <gtest/gtest.h>

TEST(Cp932, ExecutionCharsetIsCodePage932)
{
    const std::string s = "表";
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(s[0]), 0x95);
    EXPECT_EQ(static_cast<unsigned char>(s[1]), 0x5C);
}

TEST(Cp932, RoundTripsThroughUtf8)
{
    struct Case {
        const char *name;
        std::string cp932;
        std::string utf8;
    };
    const Case cases[] = {
        {"ascii with backslash and tilde", "a\\b~", "a\\b~"},
        {"trail byte 0x5C", "\x95\x5C", "\xE8\xA1\xA8"},
        {"half-width katakana", "\xB1", "\xEF\xBD\xB1"},
        {"NEC special", "\x87\x40", "\xE2\x91\xA0"},
        {"windows-only 0x80", "\x80", "\xC2\x80"},
        {"windows-only 0xA0 between letters", "a\xA0" "b", "a\xEF\xA3\xB0" "b"},
        {"windows-only 0xFD..0xFF", "\xFD\xFE\xFF", "\xEF\xA3\xB1\xEF\xA3\xB2\xEF\xA3\xB3"},
        {"0xA0 as a trail byte", "\x81\xA0", "\xE2\x96\xA1"},
        {"empty", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string utf8;
        ASSERT_TRUE(cp932ToUtf8(c.cp932, utf8));
        EXPECT_EQ(utf8, c.utf8);
        std::string back;
        ASSERT_TRUE(utf8ToCp932(utf8, back));
        EXPECT_EQ(back, c.cp932);
    }
}

TEST(Cp932, RefusesWhatItCannotConvert)
{
    struct Case {
        const char *name;
        std::string input;
        bool fromCp932;
    };
    const Case cases[] = {
        {"lead byte at the end", "a\x81", true},
        {"lead byte with a control trail", "\x81\x0A", true},
        {"unmappable character (euro sign)", "\xE2\x82\xAC", false},
        {"emoji outside the BMP", "\xF0\x9F\x98\x80", false},
        {"invalid UTF-8", "\xC3", false},
        {"overlong UTF-8", "\xC0\xAF", false},
        {"UTF-8 surrogate", "\xED\xA0\x80", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string out = "unchanged";
        bool ok = c.fromCp932 ? cp932ToUtf8(c.input, out) : utf8ToCp932(c.input, out);
        EXPECT_FALSE(ok);
        EXPECT_EQ(out, "unchanged");
    }
}

TEST(Cp932, Utf16RoundTripOfEveryDoubleByteCharacter)
{
    // Every pair that decodes must encode back to the same bytes, except the few characters
    // that Windows maps twice (NEC and IBM extensions share code points).
    int decoded = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            std::u16string wide;
            if (!cp932ToUtf16(bytes, wide))
                continue;
            ++decoded;
            ASSERT_EQ(wide.size(), 1u);
            std::string back;
            ASSERT_TRUE(utf16ToCp932(wide, back)) << lead << " " << trail;
            std::u16string again;
            ASSERT_TRUE(cp932ToUtf16(back, again));
            EXPECT_EQ(again, wide);
        }
    }
    EXPECT_GT(decoded, 7000);
}

TEST(Cp932, LossyShowsReplacementCharacter)
{
    EXPECT_EQ(cp932ToUtf8Lossy("a\x81"), "a\xEF\xBF\xBD");
    EXPECT_EQ(cp932ToUtf8Lossy("表"), "\xE8\xA1\xA8");
}

TEST(FsPath, ConvertsBothWays)
{
    std::filesystem::path p;
    ASSERT_TRUE(toFsPath("/tmp/途中経過/a.txt", p));
    EXPECT_EQ(p.native(), "/tmp/\xE9\x80\x94\xE4\xB8\xAD\xE7\xB5\x8C\xE9\x81\x8E/a.txt");
    std::string back;
    ASSERT_TRUE(fromFsPath(p, back));
    EXPECT_EQ(back, "/tmp/途中経過/a.txt");
    EXPECT_FALSE(fromFsPath(std::filesystem::path("/tmp/\xE2\x82\xAC"), back));
    EXPECT_EQ(back, "/tmp/途中経過/a.txt");
}
