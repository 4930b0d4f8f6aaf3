#include "common/MbString.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

bool isLeadValue(int b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Trail positions found by reading the text forward from its start: the definition the backward
// count of IsMbTrailByte must agree with.
std::vector<bool> forwardTrails(const std::string &t)
{
    std::vector<bool> trail(t.size(), false);
    for (std::size_t i = 0; i < t.size();) {
        if (isLeadValue(static_cast<unsigned char>(t[i])) && i + 1 < t.size()) {
            trail[i + 1] = true;
            i += 2;
        } else {
            i += 1;
        }
    }
    return trail;
}

std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int b : list)
        s += static_cast<char>(b);
    return s;
}

// A double-byte character whose trail byte is a backslash ("表") and one whose trail byte is the
// letter 'a' (0x83 0x61).
const std::string Hyo = "表";
const std::string TrailA = "\x83"
                           "a";

} // namespace

TEST(MbString, LeadByteValuesAreThoseOfCodePage932)
{
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(IsMbLeadByteValue(static_cast<unsigned char>(b)), isLeadValue(b));
    }
    ASSERT_EQ(Hyo, bytes({0x95, 0x5C}));
}

TEST(MbString, LeadAndTrailOverEveryBytePair)
{
    // Every pair alone, and after a prefix that is a single byte, a lead byte, or a lead byte
    // whose trail has a lead-byte value: the backward count must match a forward reading.
    const std::vector<std::string> prefixes = {
        "",           "a", "\\", bytes({0x81}), bytes({0x81, 0x81}), bytes({0xE0}), bytes({0xA0}),
        bytes({0xFD})};
    for (const std::string &prefix : prefixes) {
        for (int b1 = 1; b1 < 256; ++b1) {
            for (int b2 = 1; b2 < 256; ++b2) {
                const std::string t = prefix + bytes({b1, b2});
                const std::vector<bool> trail = forwardTrails(t);
                const int n = static_cast<int>(t.size());
                for (int p = 0; p < n; ++p) {
                    if (IsMbTrailByte(t, p) != trail[p] || IsMbTrailByte(t.c_str(), p) != trail[p])
                        FAIL() << "trail " << prefix.size() << " " << b1 << " " << b2 << " at "
                               << p;
                    const bool lead = p + 1 < n && trail[p + 1];
                    if (IsMbLeadByte(t, p) != lead)
                        FAIL() << "lead " << prefix.size() << " " << b1 << " " << b2 << " at " << p;
                }
                const int lastStart = trail[n - 1] ? n - 2 : n - 1;
                const MbChar last
                    = trail[n - 1]
                          ? static_cast<MbChar>(static_cast<unsigned char>(t[n - 2]) * 256 + b2)
                          : static_cast<MbChar>(b2);
                if (GetLastMbChar(t) != last || GetMbCharAt(t, lastStart) != last)
                    FAIL() << "last " << prefix.size() << " " << b1 << " " << b2;
                if (prefix.empty()) {
                    const MbChar first = isLeadValue(b1) ? static_cast<MbChar>(b1 * 256 + b2)
                                                         : static_cast<MbChar>(b1);
                    if (GetMbChar(t) != first || GetMbChar(t.c_str()) != first)
                        FAIL() << "first " << b1 << " " << b2;
                }
            }
        }
    }
}

TEST(MbString, CharacterAccess)
{
    EXPECT_FALSE(IsMbTrailByte(Hyo, 0));
    EXPECT_TRUE(IsMbTrailByte(Hyo, 1));
    EXPECT_FALSE(IsMbTrailByte(Hyo, 2));
    EXPECT_FALSE(IsMbTrailByte(Hyo, -1));
    EXPECT_FALSE(IsMbLeadByte("", 0));
    EXPECT_FALSE(IsMbLeadByte("a\x81", 1)); // a lead byte ending the text is not reported
    EXPECT_EQ(GetMbChar(""), 0);
    EXPECT_EQ(GetMbChar("\x81"), 0x81); // lead byte before the terminator
    EXPECT_EQ(GetMbCharAt(Hyo, 0), 0x955C);
    EXPECT_EQ(GetMbCharAt(Hyo, 1), 0x5C); // on a trail byte: that byte alone
    EXPECT_EQ(GetMbCharAt(Hyo, 2), 0);
    EXPECT_EQ(GetLastMbChar("a" + Hyo), 0x955C);
    EXPECT_EQ(GetLastMbChar("ab"), 'b');
    EXPECT_EQ(GetLastMbChar(""), 0);
}

TEST(MbString, PutInsertAppendDelete)
{
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(PutMbChar(buffer, sizeof buffer, 0, 0x955C), 2);
    EXPECT_EQ(PutMbChar(buffer, sizeof buffer, 2, 'q'), 1);
    EXPECT_EQ(PutMbChar(buffer, sizeof buffer, -1, 'q'), 0);
    EXPECT_EQ(PutMbChar(buffer, sizeof buffer, 7, 0x955C), 0); // would pass the capacity
    EXPECT_EQ(std::string(buffer), Hyo + "qxxxx");

    char text[6] = "ab";
    EXPECT_EQ(InsertMbChar(text, sizeof text, 1, 0x955C), 2);
    EXPECT_EQ(std::string(text), "a" + Hyo + "b");
    EXPECT_EQ(AppendMbChar(text, sizeof text, 'c'), 1);
    EXPECT_EQ(std::string(text), "a" + Hyo + "bc");
    EXPECT_EQ(AppendMbChar(text, sizeof text, 'd'), 0); // no room for it and the terminator
    EXPECT_EQ(AppendMbChar(text, sizeof text, 0), 0);
    EXPECT_EQ(InsertMbChar(text, sizeof text, -1, 'z'), 0);
    EXPECT_EQ(DeleteMbCharAt(text, 1), 0x955C);
    EXPECT_EQ(std::string(text), "abc");
    EXPECT_EQ(DeleteMbCharAt(text, 3), 0);
    EXPECT_EQ(DeleteMbCharAt(text, -1), 0);

    char small[4] = "abc";
    // The tail that no longer fits is cut, at a character boundary, and terminated.
    EXPECT_EQ(InsertMbChar(small, sizeof small, 0, 'z'), 1);
    EXPECT_EQ(std::string(small), "zab");
    char smallHyo[5] = "a\x95\x5C"
                       "b";
    EXPECT_EQ(InsertMbChar(smallHyo, sizeof smallHyo, 0, 'z'), 1);
    EXPECT_EQ(std::string(smallHyo), "za" + Hyo);
    char tight[5] = "abcd";
    EXPECT_EQ(InsertMbChar(tight, sizeof tight, 3, 0x955C), 0); // the character itself does not fit
    EXPECT_EQ(std::string(tight), "abcd");

    std::string s = "a" + TrailA;
    EXPECT_EQ(InsertMbChar(s, 3, 0x955C), 2);
    EXPECT_EQ(s, "a" + TrailA + Hyo);
    EXPECT_EQ(DeleteMbCharAt(s, 1), 0x8361);
    EXPECT_EQ(s, "a" + Hyo);
    EXPECT_EQ(AppendMbChar(s, 'z'), 1);
    EXPECT_EQ(RemoveLastMbChar(s), 'z');
    EXPECT_EQ(RemoveLastMbChar(s), 0x955C);
    EXPECT_EQ(s, "a");
    s = Hyo + "x";
    EXPECT_EQ(RemoveFirstMbChar(s), 0x955C);
    EXPECT_EQ(RemoveFirstMbChar(s), 'x');
    EXPECT_EQ(RemoveFirstMbChar(s), 0);
    EXPECT_EQ(RemoveLastMbChar(s), 0);
    EXPECT_EQ(s, "");
}

TEST(MbString, TrailingBytes)
{
    struct Case
    {
        const char *name;
        std::string text;
        int removed;
        std::string after;
    };
    const Case newlines[] = {
        {"CR LF EOF", "ab\r\n\x1A", 3, "ab"},
        {"none", "ab", 0, "ab"},
        {"only newlines", "\n\n", 2, ""},
        {"inner newline kept", "a\nb\r", 1, "a\nb"},
    };
    for (const Case &c : newlines) {
        SCOPED_TRACE(c.name);
        std::string s = c.text;
        EXPECT_EQ(StripTrailingNewlines(s), c.removed);
        EXPECT_EQ(s, c.after);
        std::vector<char> buffer(c.text.begin(), c.text.end());
        buffer.push_back('\0');
        EXPECT_EQ(StripTrailingNewlines(buffer.data()), c.removed);
        EXPECT_EQ(std::string(buffer.data()), c.after);
    }
    const Case leads[] = {
        {"lone lead byte", "ab\x82", 0x82, "ab"},
        {"two letters", "ab", 0, "ab"},
        {"complete character with lead-valued trail", bytes({0x81, 0x81}), 0, bytes({0x81, 0x81})},
        {"character then lone lead", bytes({0x81, 0x81, 0x81}), 0x81, bytes({0x81, 0x81})},
        {"empty", "", 0, ""},
    };
    for (const Case &c : leads) {
        SCOPED_TRACE(c.name);
        std::string s = c.text;
        EXPECT_EQ(RemoveTrailingLeadByte(s), c.removed);
        EXPECT_EQ(s, c.after);
        std::vector<char> buffer(c.text.begin(), c.text.end());
        buffer.push_back('\0');
        EXPECT_EQ(RemoveTrailingLeadByte(buffer.data()), c.removed);
        EXPECT_EQ(std::string(buffer.data()), c.after);
    }
}

TEST(MbString, SetsAndTrimming)
{
    const std::string fullWidthBlank = bytes({0x81, 0x40});
    EXPECT_TRUE(IsCharInSet(0x8140));
    EXPECT_TRUE(IsCharInSet(0xA0));
    EXPECT_FALSE(IsCharInSet('a'));
    const MbChar slashes[] = {'/', 0x955C, 0};
    EXPECT_TRUE(IsCharInSet(0x955C, slashes));
    EXPECT_FALSE(IsCharInSet(' ', slashes));

    const std::string text = "a" + Hyo + "\\b";
    const MbChar backslash[] = {'\\', 0};
    EXPECT_EQ(FindCharInSet(text.c_str(), backslash), text.c_str() + 3); // not the trail of 表
    EXPECT_EQ(FindCharInSet("abc", backslash), nullptr);
    EXPECT_EQ(FindCharInSet("abc", nullptr), nullptr);

    struct Case
    {
        const char *name;
        std::string text;
        std::string left;
        std::string right;
    };
    const Case cases[] = {
        {"every default blank",
         std::string(" \xA0\t") + fullWidthBlank
             + "\n\r\x1A"
               "x"
             + fullWidthBlank + " ",
         "x" + fullWidthBlank + " ",
         std::string(" \xA0\t") + fullWidthBlank
             + "\n\r\x1A"
               "x"},
        {"blanks only", "  \t ", "", ""},
        {"empty", "", "", ""},
        // 0xA0 is a blank alone but not as the trail byte of 0x81 0xA0
        {"trail byte 0xA0", bytes({0x81, 0xA0}) + " ", bytes({0x81, 0xA0}) + " ",
         bytes({0x81, 0xA0})},
        {"no blanks", "ab", "ab", "ab"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string left = c.text;
        TrimLeftSet(left);
        EXPECT_EQ(left, c.left);
        std::string right = c.text;
        TrimRightSet(right);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(std::string(TrimLeftSet(c.text.c_str())), c.left);
        EXPECT_EQ(TrimRightSet(c.text.c_str()) - c.text.c_str(), static_cast<long>(c.right.size()));
    }
    // A set that holds a double-byte character trims only that character.
    std::string s = Hyo + Hyo + "\\";
    const MbChar hyoOnly[] = {0x955C, 0};
    TrimRightSet(s, hyoOnly);
    EXPECT_EQ(s, Hyo + Hyo + "\\");
    TrimLeftSet(s, hyoOnly);
    EXPECT_EQ(s, "\\");
}

TEST(MbString, CutToken)
{
    struct Case
    {
        const char *name;
        std::string text;
        std::string token;
        std::string rest;
    };
    const MbChar commaBlank[] = {',', ' ', 0};
    const Case cases[] = {
        {"leading delimiters skipped", "  ab cd", "ab", " cd"},
        {"double-byte token", Hyo + TrailA + " x", Hyo + TrailA, " x"},
        {"no delimiter", "abc", "abc", ""},
        {"empty", "", "", ""},
        {"delimiters only", "   ", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string token, source = c.text;
        CutToken(token, source);
        EXPECT_EQ(token, c.token);
        EXPECT_EQ(source, c.rest);
        char out[16];
        const char *rest = CutToken(out, sizeof out, c.text.c_str());
        EXPECT_EQ(std::string(out), c.token);
        ASSERT_NE(rest, nullptr);
        EXPECT_EQ(std::string(rest), c.rest);
    }
    // A second call skips the delimiter the first one stopped at.
    CMbString s = "a,b, c";
    EXPECT_EQ(s.CutToken(commaBlank), "a");
    EXPECT_EQ(s, ",b, c");
    EXPECT_EQ(s.CutToken(commaBlank), "b");
    EXPECT_EQ(s.CutToken(commaBlank), "c");
    EXPECT_EQ(s, "");
    char out[4];
    EXPECT_EQ(CutToken(nullptr, 4, "a"), nullptr);
    EXPECT_EQ(CutToken(out, sizeof out, nullptr), nullptr);
    EXPECT_STREQ(out, "");
    // A token longer than the output is cut at a character boundary.
    const std::string longer = "a" + Hyo + Hyo;
    EXPECT_EQ(std::string(CutToken(out, sizeof out, longer.c_str())), "");
    EXPECT_EQ(std::string(out), "a" + Hyo);
}

TEST(MbString, GetLastToken)
{
    struct Case
    {
        const char *name;
        std::string text;
        std::string token;
        std::string before;
    };
    const Case cases[] = {
        {"trailing delimiters", "ab cd  ", "cd", "ab "},
        {"one token", "abc", "abc", ""},
        {"double-byte last token", "x " + Hyo + TrailA, Hyo + TrailA, "x "},
        {"empty", "", "", ""},
        {"delimiters only", "  ", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string token, source = c.text;
        GetLastToken(token, source);
        EXPECT_EQ(token, c.token);
        EXPECT_EQ(source, c.before);
        char out[16];
        const char *start = GetLastToken(out, sizeof out, c.text.c_str());
        EXPECT_EQ(std::string(out), c.token);
        EXPECT_EQ(start - c.text.c_str(), static_cast<long>(c.before.size()));
    }
    // 0x5C as a trail byte is not a delimiter backslash.
    const MbChar backslash[] = {'\\', 0};
    CMbString path = "a\\" + Hyo + Hyo;
    EXPECT_EQ(path.GetLastToken(backslash), Hyo + Hyo);
    EXPECT_EQ(path, "a\\");
}

TEST(MbString, CutLeftRightMid)
{
    const std::string fourBytes = bytes({0x61, 0x62, 0x8A, 0xBF});
    struct Case
    {
        const char *name;
        std::string text;
        int count;
        std::string part;
        bool hasRest;
        std::string rest;
    };
    const Case left[] = {
        {"cut before a double-byte character", fourBytes, 3, "ab", true, bytes({0x8A, 0xBF})},
        {"whole text", fourBytes, 4, fourBytes, false, ""},
        {"more than the text", fourBytes, 9, fourBytes, false, ""},
        {"zero", fourBytes, 0, "", true, fourBytes},
        {"negative", fourBytes, -2, "", true, fourBytes},
        {"trail 0x5C", Hyo + Hyo, 3, Hyo, true, Hyo},
        {"empty", "", 2, "", false, ""},
    };
    for (const Case &c : left) {
        SCOPED_TRACE(c.name);
        std::string part, source = c.text;
        CutLeft(part, source, c.count);
        EXPECT_EQ(part, c.part);
        EXPECT_EQ(source, c.rest);
        char out[16];
        const char *rest = CutLeft(out, sizeof out, c.text.c_str(), c.count);
        EXPECT_EQ(std::string(out), c.part);
        EXPECT_EQ(rest != nullptr, c.hasRest);
        if (rest) {
            EXPECT_EQ(std::string(rest), c.rest);
        }
    }

    const Case right[] = {
        // rest here: what the source keeps
        {"split character moves right", "a" + Hyo + "b", 3, Hyo + "b", true, "a"},
        {"start on a trail byte", "a" + Hyo + "b", 2, "b", true, "a" + Hyo},
        {"more than the text", "ab", 5, "ab", true, ""},
        {"zero keeps the source", "ab", 0, "", true, "ab"},
    };
    for (const Case &c : right) {
        SCOPED_TRACE(c.name);
        std::string part, source = c.text;
        MbRight(part, source, c.count);
        EXPECT_EQ(part, c.part);
        EXPECT_EQ(source, c.rest);
        char out[16];
        const char *start = MbRight(out, sizeof out, c.text.c_str(), c.count);
        EXPECT_EQ(std::string(out), c.part);
        EXPECT_EQ(std::string(start), c.part.empty() ? c.text : c.part);
    }

    struct MidCase
    {
        const char *name;
        std::string text;
        int position;
        int count;
        std::string part;
        const char *rest; // nullptr: no rest
    };
    const std::string text = "a" + Hyo + TrailA + "z";
    const MidCase mid[] = {
        {"from a character start", text, 1, 4, Hyo + TrailA, "z"},
        {"from a trail byte", text, 2, 3, TrailA, "z"},
        {"split at the right end", text, 1, 3, Hyo, nullptr},
        {"to the end", text, 3, 10, TrailA + "z", nullptr},
        {"negative position", text, -1, 2, "", nullptr},
        {"zero count", text, 1, 0, "", nullptr},
        {"beyond the end", text, 6, 2, "", nullptr},
    };
    for (const MidCase &c : mid) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MbMid(c.text, c.position, c.count), c.part);
        char out[16];
        const char *rest = MbMid(out, sizeof out, c.text.c_str(), c.position, c.count);
        EXPECT_EQ(std::string(out), c.part);
        if (c.rest) {
            EXPECT_EQ(std::string(rest ? rest : "(none)"), c.rest);
        }
    }
    // The rest of a part ending inside the text, and the start for an empty request.
    EXPECT_EQ(MbMid(nullptr, 0, text.c_str(), 1, 3), nullptr);
    char out[16];
    EXPECT_EQ(std::string(MbMid(out, sizeof out, text.c_str(), 1, 3)), TrailA + "z");
    EXPECT_EQ(MbMid(out, sizeof out, text.c_str(), -1, 3), text.c_str());
    EXPECT_EQ(MbMid(out, sizeof out, text.c_str(), 6, 3), nullptr);
}

TEST(MbString, MbMidPadded)
{
    const std::string twoKanji = bytes({0x8A, 0xBF, 0x8E, 0x9A});
    struct Case
    {
        const char *name;
        std::string text;
        int position;
        int width;
        std::string part;
    };
    const Case cases[] = {
        {"split halves at both ends become blanks", twoKanji, 1, 2, "  "},
        {"split half at the left", twoKanji, 1, 3, " " + bytes({0x8E, 0x9A})},
        {"character dropped at the right", twoKanji, 0, 3, bytes({0x8A, 0xBF}) + " "},
        {"padded", "ab", 0, 5, "ab   "},
        {"beyond the end", "ab", 7, 3, "   "},
        {"negative position", "ab", -1, 2, "  "},
        {"width 0", "ab", 0, 0, ""},
        {"exact", Hyo + "x", 0, 3, Hyo + "x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MbMidPadded(c.text, c.position, c.width), c.part);
        char out[16];
        MbMidPadded(out, sizeof out, c.text.c_str(), c.position, c.width);
        EXPECT_EQ(std::string(out), c.part);
    }
}

TEST(MbString, CutCsvField)
{
    struct Case
    {
        const char *name;
        std::string text;
        std::string field;
        std::string rest;
    };
    const Case cases[] = {
        {"blanks around the field", " a , b", "a", " b"},
        {"leading comma", ",x", "", "x"},
        {"last field", "  last  ", "last", ""},
        {"double-byte field", Hyo + TrailA + ",2", Hyo + TrailA, "2"},
        {"quotes have no meaning", "\"a,b\"", "\"a", "b\""},
        {"empty", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string field, source = c.text;
        CutCsvField(field, source);
        EXPECT_EQ(field, c.field);
        EXPECT_EQ(source, c.rest);
        char out[16];
        EXPECT_EQ(std::string(CutCsvField(out, sizeof out, c.text.c_str())), c.rest);
        EXPECT_EQ(std::string(out), c.field);
    }
}

TEST(MbString, StripQuotes)
{
    struct Case
    {
        const char *name;
        std::string text;
        std::string after;
    };
    const Case cases[] = {
        {"quoted", "\"ab\"", "ab"},
        {"lone quote", "\"", ""},
        {"two quotes", "\"\"", ""},
        {"quote at the start only", "\"ab", "\"ab"},
        {"quote at the end only", "ab\"", "ab\""},
        {"empty", "", ""},
        {"double-byte inside", "\"" + Hyo + "\"", Hyo},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string s = c.text;
        StripQuotes(s);
        EXPECT_EQ(s, c.after);
        std::vector<char> buffer(c.text.begin(), c.text.end());
        buffer.push_back('\0');
        EXPECT_EQ(std::string(StripQuotes(buffer.data())), c.after);
    }
}

TEST(MbString, LookupAndComparison)
{
    const char *const versions[] = {"1.00", "0.05", nullptr};
    EXPECT_EQ(IndexOfString("0.05", versions), 1);
    EXPECT_EQ(IndexOfString(std::string("1.00"), versions), 0);
    EXPECT_EQ(IndexOfString("1.0", versions), -1);
    EXPECT_EQ(IndexOfStringInArray("b", {"a", "b", "b"}), 1);
    EXPECT_EQ(IndexOfStringInArray("c", {"a", "b"}), -1);
    EXPECT_TRUE(EqualsOneChar("\"", '"'));
    EXPECT_FALSE(EqualsOneChar("\"\"", '"'));
    EXPECT_FALSE(EqualsOneChar("", '"'));

    struct Case
    {
        const char *name;
        std::string text;
        std::string part;
        bool starts, ends, startsNoCase, endsNoCase;
    };
    const Case cases[] = {
        {"empty part", "abc", "", true, true, true, true},
        {"part longer", "ab", "abc", false, false, false, false},
        {"case differs", "Data.BXR", "data", false, false, true, false},
        {"extension", "a.BXR", ".bxr", false, false, false, true},
        {"exact", "ab", "ab", true, true, true, true},
        // trail bytes that are letters are compared exactly, never folded
        {"letter trail bytes", bytes({0x83, 0x61}), bytes({0x83, 0x41}), false, false, false,
         false},
        {"double-byte equal", Hyo + "X", Hyo + "x", false, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StartsWith(c.text, c.part), c.starts);
        EXPECT_EQ(EndsWith(c.text, c.part), c.ends);
        EXPECT_EQ(StartsWithNoCase(c.text, c.part), c.startsNoCase);
        EXPECT_EQ(EndsWithNoCase(c.text, c.part), c.endsNoCase);
    }

    EXPECT_EQ(FindLast("aaa", "aa"), 1);
    EXPECT_EQ(FindLast("abc", ""), 3);
    EXPECT_EQ(FindLast("abc", "x"), -1);
    EXPECT_EQ(FindLast("a\\b\\c", "\\"), 3);
    EXPECT_EQ(FindLast("a\\" + Hyo, "\\"), 1); // the trail byte of 表 is no backslash
}

TEST(MbString, ClassMembersWorkOnTheObject)
{
    CMbString s = " ab" + Hyo + " ";
    s.TrimLeftSet();
    s.TrimRightSet();
    EXPECT_EQ(s, "ab" + Hyo);
    EXPECT_EQ(s.MbMid(1, 2), "b");
    EXPECT_EQ(s.MbMidPadded(1, 2), "b ");
    EXPECT_EQ(s, "ab" + Hyo);
    EXPECT_EQ(s.CutLeft(1), "a");
    EXPECT_EQ(s, "b" + Hyo);
    EXPECT_EQ(s.MbRight(2), Hyo);
    EXPECT_EQ(s, "b");
    EXPECT_EQ(s.AppendMbChar(0x955C), 2);
    EXPECT_EQ(s.RemoveLastMbChar(), 0x955C);
    EXPECT_EQ(s.InsertMbChar(0, 'x'), 1);
    EXPECT_EQ(s.DeleteMbCharAt(1), 'b');
    EXPECT_EQ(s.RemoveFirstMbChar(), 'x');
    EXPECT_TRUE(s.empty());
    s = "x,y";
    EXPECT_EQ(s.CutCsvField(), "x");
    EXPECT_EQ(s, "y");
    s = "\"q\"\r\n";
    EXPECT_EQ(s.StripTrailingNewlines(), 2);
    s.StripQuotes();
    EXPECT_EQ(s, "q");
    s = "ab\x82";
    EXPECT_EQ(s.RemoveTrailingLeadByte(), 0x82);
    EXPECT_TRUE(s.StartsWith("a") && s.EndsWith("b") && s.StartsWithNoCase("A")
                && s.EndsWithNoCase("B"));
    EXPECT_EQ(s.FindLast("b"), 1);
    EXPECT_EQ(s.IndexOfStringInArray({"x", "ab"}), 1);
    EXPECT_EQ(s.Delete(0, 1), 1);
    EXPECT_EQ(s, "b");
    CMbString words = "one two";
    EXPECT_EQ(words.GetLastToken(), "two");
    EXPECT_EQ(words, "one ");

    std::string text = "abc";
    char *p = GetWritableBuffer(text);
    p[1] = 'X';
    EXPECT_EQ(text, "aXc");
    EXPECT_EQ(p[3], '\0');
}
