#include "common/PathText.h"

#include "common/MbString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>

namespace {
const std::string Hyo = "表"; // 0x95 0x5C: its trail byte has the value of a backslash
}

TEST(PathText, Separators)
{
    struct Case
    {
        const char *name;
        std::string path;
        std::string added;
        std::string removed;
    };
    const Case cases[] = {
        {"empty", "", "", ""},
        {"plain folder", "/data", "/data/", "/data"},
        {"trailing separator", "/data/", "/data/", "/data"},
        {"root", "/", "/", "/"},
        {"two trailing separators", "/data//", "/data//", "/data/"},
        {"double-byte trail 0x5C", "/" + Hyo, "/" + Hyo + "/", "/" + Hyo},
        {"backslash is a name character", "a\\", "a\\/", "a\\"},
        {"colon is a name character", "c:", "c:/", "c:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string added = c.path;
        AddBackslash(added);
        EXPECT_EQ(added, c.added);
        std::string removed = c.path;
        RemoveTrailingSlash(removed);
        EXPECT_EQ(removed, c.removed);
        char buffer[32];
        std::strcpy(buffer, c.path.c_str());
        AddBackslash(buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer), c.added);
        std::strcpy(buffer, c.path.c_str());
        RemoveTrailingSlash(buffer);
        EXPECT_EQ(std::string(buffer), c.removed);
    }
    char full[3] = "ab";
    AddBackslash(full, sizeof full); // no room: unchanged
    EXPECT_STREQ(full, "ab");
}

TEST(PathText, MakePath)
{
    const std::string folder = "/data", name = "a", ext = "txt", dotExt = ".txt", empty;
    EXPECT_EQ(MakePath(folder, name, ext), "/data/a.txt");
    EXPECT_EQ(MakePath(folder, name, dotExt), "/data/a.txt");
    EXPECT_EQ(MakePath(std::string("/data/"), name, ext), "/data/a.txt");
    EXPECT_EQ(MakePath(nullptr, name, ext), "a.txt");
    EXPECT_EQ(MakePath(empty, name, ext), "a.txt");
    EXPECT_EQ(MakePath(folder, name, nullptr), "/data/a");
    EXPECT_EQ(MakePath(folder, name, empty), "/data/a");
    EXPECT_EQ(MakePath(folder, nullptr, ext), "/data/.txt");
    EXPECT_EQ(MakePath(nullptr, nullptr, nullptr), "");
    EXPECT_EQ(MakePath(Hyo, name, ext), Hyo + "/a.txt");

    char out[16];
    EXPECT_EQ(MakePath(out, sizeof out, "/data", "a", "txt"), out);
    EXPECT_STREQ(out, "/data/a.txt");
    MakePath(out, sizeof out, nullptr, "a", "");
    EXPECT_STREQ(out, "a");
    char small[5];
    MakePath(small, sizeof small, "/d", Hyo.c_str(), "x"); // "/d/表.x" cut before 表
    EXPECT_EQ(std::string(small), "/d/");
    char fits[6];
    MakePath(fits, sizeof fits, "/d", Hyo.c_str(), "x");
    EXPECT_EQ(std::string(fits), "/d/" + Hyo);
    EXPECT_EQ(MakePath(nullptr, 4, "a", "b", "c"), nullptr);

    CMbString path;
    path.MakePath(folder, name, ext);
    EXPECT_EQ(path, "/data/a.txt");
    path.MakePath(nullptr, name, ext);
    EXPECT_EQ(path, "a.txt");
    path.MakePath(folder, nullptr, ext);
    EXPECT_EQ(path, "/data/.txt");
    path.MakePath(folder, name, nullptr);
    EXPECT_EQ(path, "/data/a");
}

TEST(PathText, Splitting)
{
    struct Case
    {
        const char *name;
        std::string path;
        std::string directory, title, extension, fileName, withoutExtension;
    };
    const Case cases[] = {
        {"full path", "/data/a.bxr", "/data", "a", "bxr", "a.bxr", "/data/a"},
        {"file in the root", "/a.bxr", "/", "a", "bxr", "a.bxr", "/a"},
        {"no folder", "a.bxr", "a.bxr", "a", "bxr", "a.bxr", "a"},
        {"point in a folder name", "/dir.x/file", "/dir.x", "file", "", "file", "/dir.x/file"},
        {"two points", "a.b.c", "a.b.c", "a.b", "c", "a.b.c", "a.b"},
        {"trailing point", "/d/name.", "/d", "name", "", "name", "/d/name."},
        {"trailing separator", "/d/", "/d", "", "", "", "/d/"},
        {"double-byte names", "/" + Hyo + "/" + Hyo + ".txt", "/" + Hyo, Hyo, "txt", Hyo + ".txt",
         "/" + Hyo + "/" + Hyo},
        {"backslash is not a separator", "a\\b.txt", "a\\b.txt", "a\\b", "txt", "a\\b.txt", "a\\b"},
        {"empty", "", "", "", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetPathDirectory(c.path), c.directory);
        EXPECT_EQ(GetPathTitle(c.path), c.title);
        EXPECT_EQ(GetPathExtension(c.path), c.extension);
        EXPECT_EQ(GetPathFileName(c.path), c.fileName);
        EXPECT_EQ(RemovePathExtension(c.path), c.withoutExtension);
        const CMbString path = c.path;
        EXPECT_EQ(path.GetPathDirectory(), c.directory);
        EXPECT_EQ(path.GetPathTitle(), c.title);
        EXPECT_EQ(path.GetPathExtension(), c.extension);
        EXPECT_EQ(path.GetPathFileName(), c.fileName);
        EXPECT_EQ(path.RemovePathExtension(), c.withoutExtension);
    }
}

TEST(PathText, ParseUnsignedAndInt)
{
    struct Case
    {
        const char *name;
        std::string text;
        bool unsignedOk;
        unsigned int unsignedValue;
        bool intOk;
        int intValue;
    };
    // A failed ParseUnsigned keeps what it read; a failed ParseInt leaves its value (here 7).
    const Case cases[] = {
        {"thousands separator", "1,000", true, 1000, true, 1000},
        {"commas anywhere", ",1,,2,", true, 12, true, 12},
        {"commas only", ",,", true, 0, true, 0},
        {"letter", "12a3", false, 12, false, 7},
        {"empty", "", false, 99, false, 7},
        {"negative", "-42", false, 0, true, -42},
        {"plus sign", "+42", false, 0, false, 7},
        {"minus alone", "-", false, 0, false, 7},
        {"largest unsigned", "4294967295", true, 4294967295u, false, 7},
        {"unsigned overflow", "4294967296", false, 429496729, false, 7},
        {"largest int", "2147483647", true, 2147483647u, true, INT_MAX},
        {"int overflow", "2147483648", true, 2147483648u, false, 7},
        {"smallest int", "-2147483648", false, 0, true, INT_MIN},
        {"below the smallest int", "-2147483649", false, 0, false, 7},
        {"blank", " 1", false, 0, false, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unsigned int u = 99;
        EXPECT_EQ(ParseUnsigned(c.text, u), c.unsignedOk);
        EXPECT_EQ(u, c.unsignedValue);
        int i = 7;
        EXPECT_EQ(ParseInt(c.text, i), c.intOk);
        EXPECT_EQ(i, c.intValue);
        int j = 7;
        EXPECT_EQ(CMbString(c.text).ParseInt(j), c.intOk);
        EXPECT_EQ(j, c.intValue);
    }
}

TEST(PathText, ParseDecimal)
{
    struct Case
    {
        const char *name;
        std::string text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"comma and fraction", "1,234.5", true, 1234.5},
        {"minus and point", "-.25", true, -0.25},
        {"plus", "+3", true, 3.0},
        {"correctly rounded, not 3 * 0.1", "0.3", true, 0.3},
        {"a comma in the fraction takes a decimal place", "0.1,5", true, 0.105},
        {"commas on both sides of the point", "1,2,3.4,5", true, 123.405},
        {"comma first in the fraction", "0.,1", true, 0.01},
        {"trailing comma of the fraction", "1.5,", true, 1.5},
        {"trailing point", "5.", true, 5.0},
        {"beyond 32 bits", "12345678901", true, 12345678901.0},
        {"many digits rounded once", "0.1000000000000000055511151231257827", true, 0.1},
        {"exponent", "1e3", false, 0.0},
        {"second point", "1.2.3", false, 0.0},
        {"minus alone", "-", false, 0.0},
        {"plus alone", "+", false, 0.0},
        {"point alone", ".", false, 0.0},
        {"comma alone", ",", false, 0.0},
        {"empty", "", false, 0.0},
        {"two signs", "--1", false, 0.0},
        {"blank", " 1", false, 0.0},
        {"beyond the double range", "1" + std::string(400, '0'), false, 0.0},
        {"below the smallest double", "0." + std::string(400, '0') + "1", true, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        double v = 42.0;
        EXPECT_EQ(ParseDecimal(c.text, v), c.ok);
        EXPECT_EQ(v, c.value);
    }
    double minusZero = 1.0;
    ASSERT_TRUE(ParseDecimal("-0", minusZero));
    EXPECT_TRUE(std::signbit(minusZero));
}

TEST(PathText, ParseHex)
{
    struct Case
    {
        const char *name;
        std::string text;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {"upper case", "1F", true, 31},
        {"lower case", "1f", true, 31},
        {"full-width digit and capital", "\x82\x50\x82\x65", true, 31},
        {"full-width small letter", "\x82\x86", true, 15},
        {"full-width zero", "\x82\x4F", true, 0},
        {"not a digit", "1G", false, 0},
        {"full-width G", "\x82\x66", false, 0},
        {"32 bits", "FFFFFFFF", true, -1},
        {"beyond 32 bits", "100000000", false, 0},
        {"leading zeros do not overflow", "000000001", true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int v = 7;
        EXPECT_EQ(ParseHex(c.text, v), c.ok);
        EXPECT_EQ(v, c.value);
        int w = 7;
        EXPECT_EQ(ParseHex(c.text.c_str(), w), c.ok);
        EXPECT_EQ(w, c.value);
    }
    int v = 7;
    EXPECT_FALSE(ParseHex("", v));
    EXPECT_FALSE(ParseHex(static_cast<const char *>(nullptr), v));
    EXPECT_EQ(v, 7);
}

TEST(PathText, IntegerText)
{
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(IntToString(INT_MIN), "-2147483648");
    EXPECT_EQ(IntToStringWidth(42, 5), "   42");
    EXPECT_EQ(IntToStringWidth(-42, 5), "  -42");
    EXPECT_EQ(IntToStringWidth(123456, 3), "123456");
    EXPECT_EQ(IntToStringZeroPad(-42, 5), "-0042");
    EXPECT_EQ(IntToStringZeroPad(42, 5), "00042");
    EXPECT_EQ(IntToStringZeroPad(42, 0), "42");
    CMbString s;
    s.SetInt(-7);
    EXPECT_EQ(s, "-7");
    s.SetIntWidth(7, 3);
    EXPECT_EQ(s, "  7");
    s.SetIntZeroPad(7, 3);
    EXPECT_EQ(s, "007");
    unsigned int u = 0;
    EXPECT_TRUE(CMbString("1,5").ParseUnsigned(u));
    EXPECT_EQ(u, 15u);
    double d = 0;
    EXPECT_TRUE(CMbString("1.5").ParseDecimal(d));
    EXPECT_EQ(d, 1.5);
}
