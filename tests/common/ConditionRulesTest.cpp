#include "common/ConditionRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

ConditionRecord integerBox(std::int64_t lo, std::int64_t hi, int allowEmpty = 0)
{
    ConditionRecord r;
    r.mode = ConditionModeInteger;
    r.allowEmpty = allowEmpty;
    r.int64Min = lo;
    r.int64Max = hi;
    return NormalizeCondition(r);
}

ConditionRecord realBox(int decimals, int decimalsSet)
{
    ConditionRecord r;
    r.mode = ConditionModeReal;
    r.allowEmpty = 0;
    r.decimals = decimals;
    r.decimalsSet = decimalsSet;
    return NormalizeCondition(r);
}

} // namespace

TEST(ConditionRecord, NormalisationByMode)
{
    {
        SCOPED_TRACE("integer range given reversed, value outside it");
        ConditionRecord g;
        g.mode = ConditionModeInteger;
        g.allowEmpty = 0;
        g.int64Min = 60;
        g.int64Max = 1;
        g.int64Value = 99;
        g.hasInt64 = 1;
        const ConditionRecord r = NormalizeCondition(g);
        EXPECT_EQ(r.int64Min, 1);
        EXPECT_EQ(r.int64Max, 60);
        EXPECT_EQ(r.int64Value, 60);
        EXPECT_EQ(r.text, "60");
        EXPECT_EQ(r.minLength, 1);
        EXPECT_EQ(r.maxLength, 2);
    }
    {
        SCOPED_TRACE("integer range cut to 15 digits; allow empty without value shows nothing");
        ConditionRecord g;
        g.mode = ConditionModeInteger;
        g.int64Min = std::numeric_limits<std::int64_t>::min();
        g.int64Max = std::numeric_limits<std::int64_t>::max();
        const ConditionRecord r = NormalizeCondition(g);
        EXPECT_EQ(r.int64Min, -999999999999999);
        EXPECT_EQ(r.int64Max, 999999999999999);
        EXPECT_EQ(r.text, "");
        EXPECT_EQ(r.minLength, 0);
        EXPECT_EQ(r.maxLength, 16); // "-999999999999999"
    }
    {
        SCOPED_TRACE("real: decimals capped at 308, value raised to the minimum");
        ConditionRecord g;
        g.mode = ConditionModeReal;
        g.decimals = 500;
        g.hasDouble = 1;
        g.doubleValue = -3;
        g.hasDoubleMin = 1;
        g.doubleMin = 0.5;
        const ConditionRecord r = NormalizeCondition(g);
        EXPECT_EQ(r.decimals, 308);
        EXPECT_EQ(r.doubleValue, 0.5);
        EXPECT_EQ(r.text, "0.5");
        EXPECT_EQ(r.maxLength, 325);
        EXPECT_EQ(r.minLength, 0);
    }
    {
        SCOPED_TRACE("real: negative decimals are -1; set decimals format the value; not empty");
        ConditionRecord g;
        g.mode = ConditionModeReal;
        g.allowEmpty = 0;
        g.decimals = -7;
        ConditionRecord r = NormalizeCondition(g);
        EXPECT_EQ(r.decimals, -1);
        EXPECT_EQ(r.text, "0");
        EXPECT_EQ(r.minLength, 1);
        g.decimals = 2;
        g.decimalsSet = 1;
        g.hasDouble = 1;
        g.doubleValue = 1.5;
        r = NormalizeCondition(g);
        EXPECT_EQ(r.text, "1.50");
    }
    {
        SCOPED_TRACE("text modes: lengths ordered, minimum 0 allows empty; unknown mode is text");
        ConditionRecord g;
        g.mode = 9;
        g.allowEmpty = 0;
        g.text = "abc";
        g.minLength = 12;
        g.maxLength = 10;
        ConditionRecord r = NormalizeCondition(g);
        EXPECT_EQ(r.mode, ConditionModeText);
        EXPECT_EQ(r.text, "abc");
        EXPECT_EQ(r.minLength, 10);
        EXPECT_EQ(r.maxLength, 12);
        EXPECT_EQ(r.allowEmpty, 0);
        g.minLength = -4;
        r = NormalizeCondition(g);
        EXPECT_EQ(r.minLength, 0);
        EXPECT_EQ(r.allowEmpty, 1);
    }
}

TEST(ConditionRecord, SettersOnlyWhereTheModeApplies)
{
    ConditionRecord r = integerBox(0, 11);
    EXPECT_FALSE(ConditionSetDoubleRange(r, 0, 1));
    EXPECT_FALSE(ConditionSetDecimals(r, 2, 1));
    EXPECT_FALSE(ConditionSetLimitText(r, 3));
    EXPECT_TRUE(ConditionSetIntRange64(r, 5, 2));
    r = NormalizeCondition(r);
    EXPECT_EQ(r.int64Min, 2);
    EXPECT_EQ(r.text, "2");
    // Same mode: nothing to do; integer to real resets the range.
    EXPECT_FALSE(ConditionSetMode(r, ConditionModeInteger, 1));
    EXPECT_TRUE(ConditionSetMode(r, ConditionModeReal, 1));
    r = NormalizeCondition(r);
    EXPECT_EQ(r.text, "");
    EXPECT_EQ(r.int64Min, 0);
    EXPECT_TRUE(ConditionSetDecimals(r, 400, 1));
    EXPECT_EQ(r.decimals, 325);
    EXPECT_EQ(NormalizeCondition(r).decimals, 308);
    EXPECT_TRUE(ConditionSetDecimals(r, -3, 0));
    EXPECT_EQ(r.decimals, -1);
    // Between text modes only the mode changes.
    ConditionRecord t;
    t.text = "ab";
    t.allowEmpty = 0;
    EXPECT_TRUE(ConditionSetMode(t, ConditionModeLetters, 1));
    EXPECT_EQ(t.text, "ab");
    EXPECT_EQ(t.allowEmpty, 0);
    // A numeric text set by the program becomes the value the box shows.
    ConditionRecord n = integerBox(0, 100);
    ConditionSetText(n, "42");
    EXPECT_EQ(NormalizeCondition(n).text, "42");
    ConditionSetText(n, "420");
    EXPECT_EQ(NormalizeCondition(n).text, "100");
    EXPECT_EQ(ConditionClearedText(n), "0");
    EXPECT_EQ(ConditionClearedText(integerBox(0, 1, 1)), "");
}

TEST(ConditionRecord, ReadingClampsToTheRange)
{
    struct Case
    {
        const char *text;
        std::int64_t int64;
        int intValue;
    };
    ConditionRecord r = integerBox(-5, 3000000000LL);
    const Case cases[] = {
        {"", 0, 0},
        {"12ab", 12, 12},
        {"-9", -5, -5},
        {"2500000000", 2500000000LL, 2147483647},
        {"99999999999999999999999", 3000000000LL, 2147483647},
        {" +7", 7, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        r.text = c.text;
        EXPECT_EQ(ConditionInt64(r), c.int64);
        EXPECT_EQ(ConditionInt(r), c.intValue);
    }
    EXPECT_EQ(ReadInt64Text("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ReadInt64Text("-99999999999999999999"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ReadInt64Text("9223372036854775808"), std::numeric_limits<std::int64_t>::max());

    ConditionRecord d = realBox(-1, 0);
    ASSERT_TRUE(ConditionSetDoubleRange(d, 1, 100));
    d.text = "250.5x";
    EXPECT_EQ(ConditionDouble(d), 100);
    d.text = "";
    EXPECT_EQ(ConditionDouble(d), 1);
}

TEST(ConditionRules, Keystrokes)
{
    ConditionRecord negInt = integerBox(-10, 10);
    ConditionRecord posInt = integerBox(1, 60);
    ConditionRecord real2 = realBox(2, 1);
    ConditionRecord real = realBox(-1, 0);
    ConditionRecord realNonNeg = real;
    ASSERT_TRUE(ConditionSetDoubleRange(realNonNeg, 0, 5));
    ConditionRecord noDecimals = realBox(0, 1);
    ConditionRecord letters;
    letters.mode = ConditionModeLetters;
    ConditionRecord alnum;
    alnum.mode = ConditionModeAlnum;
    ConditionRecord text;
    const unsigned kanji = 0x8ABF; // 漢
    const std::string decimals309 = "0." + std::string(309, '1');

    struct Case
    {
        const char *name;
        const ConditionRecord *record;
        const char *after;
        unsigned ch;
        bool accepted;
        const char *message;
    };
    const Case cases[] = {
        {"'-' with a negative minimum", &negInt, "-", '-', true, ""},
        {"second '-'", &negInt, "--", '-', false, ""},
        {"'-' after a digit", &negInt, "5-", '-', false, ""},
        {"'-' without a negative minimum", &posInt, "-", '-', false, ""},
        {"integer letter", &posInt, "a", 'a', false, ""},
        {"integer point", &posInt, "1.", '.', false, ""},
        {"backspace passes", &posInt, "", 0x08, true, ""},
        {"real third decimal", &real2, "1.234", '4', false, "小数点以下は 2 桁までです。"},
        {"real second decimal", &real2, "1.23", '3', true, ""},
        {"sixteenth significant digit", &real, "1234567890123456", '6', false, ""},
        {"sixteenth digit 0 is not significant", &real, "1234567890123450", '0', true, ""},
        {"1 and fifteen zeros", &real, "1000000000000000", '0', true, ""},
        {"leading zeros not significant", &real, "0.000123456789012345", '5', true, ""},
        {"309th decimal without limit", &real, decimals309.c_str(), '1', false,
         "小数点以下は 308 桁までです。"},
        {"'-' with a minimum of 0", &realNonNeg, "-", '-', false, ""},
        {"'-' in a real box", &real, "-", '-', true, ""},
        {"two points", &real, "1.2.", '.', false, ""},
        {"point with decimals 0", &noDecimals, "1.", '.', false, ""},
        {"letters: digit", &letters, "a1", '1', false, ""},
        {"letters: double-byte", &letters, "\x8A\xBF", kanji, false, ""},
        {"letters: letter", &letters, "aZ", 'Z', true, ""},
        {"alnum: digit", &alnum, "a1", '1', true, ""},
        {"alnum: double-byte", &alnum, "\x8A\xBF", kanji, false, ""},
        {"text: double-byte", &text, "\x8A\xBF", kanji, true, ""},
        {"text: digit", &text, "1", '1', true, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CharRuling r = RuleTypedCharacter(*c.record, c.after, c.ch);
        EXPECT_EQ(r.accepted, c.accepted);
        EXPECT_EQ(r.message, c.message);
    }
}

TEST(ConditionRules, ValidationTexts)
{
    ConditionRecord range = integerBox(1, 60);
    ConditionRecord emptyOk = integerBox(1, 60, 1);
    ConditionRecord real2 = realBox(2, 1);
    ConditionRecord bounded = realBox(-1, 0);
    ASSERT_TRUE(ConditionSetDoubleRange(bounded, 0.5, 1e20));
    ConditionRecord minText;
    minText.minLength = 4;
    minText.maxLength = 10;
    minText.allowEmpty = 0;
    minText = NormalizeCondition(minText);

    struct Case
    {
        const char *name;
        ConditionRecord record;
        const char *text;
        bool valid;
        const char *message;
        const char *textAfter;
    };
    const Case cases[] = {
        {"integer below", range, "0", false, "1 以上の整数を入力してください。", "0"},
        {"integer above", range, "61", false, "60 以下の整数を入力してください。", "61"},
        {"integer empty", range, "", false, "整数を入力してください。", ""},
        {"integer empty allowed", emptyOk, "", true, "", ""},
        {"integer in range", range, "60", true, "", "60"},
        {"real padded to the decimals", real2, "1.5", true, "", "1.50"},
        {"real cut to the decimals", real2, "1.567", true, "", "1.56"},
        {"real without point stays", real2, "3", true, "", "3"},
        {"real empty", real2, "", false, "数値を入力してください。", ""},
        {"real not a number", real2, "abc", false, "実数値として有効では有りません。", "abc"},
        {"real lone minus", real2, "-", false, "実数値として有効では有りません。", "-"},
        {"real trailing zeros dropped", bounded, "2.500", true, "", "2.5"},
        {"real below", bounded, "0.25", false, "0.5 以上の数値を入力してください。", "0.25"},
        {"real above", bounded, "1e21", false,
         "100000000000000000000 以下の数値を入力してください。", "1e21"},
        {"text too short", minText, "abc", false, "半角換算で 4 文字以上入力してください。", "abc"},
        {"double-byte counts two", minText, "\x8A\xBF\x8A\xBF", true, "", "\x8A\xBF\x8A\xBF"},
        {"text empty without allow empty", minText, "", false,
         "半角換算で 4 文字以上入力してください。", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ConditionRecord r = c.record;
        r.text = c.text;
        std::string message = "stale";
        EXPECT_EQ(ValidateCondition(r, message), c.valid);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(r.text, c.textAfter);
    }
}
