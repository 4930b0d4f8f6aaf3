#include "platform/core/Archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

std::string bytesOf(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

std::uint64_t bitsOf(double d)
{
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

} // namespace

TEST(Archive, StoresNumbersLittleEndian)
{
    Archive ar;
    EXPECT_TRUE(ar.isStoring());
    ar.writeInt32(-2);
    ar.writeUInt32(0x01020304u);
    ar.writeDouble(1.0);
    ar.writeOptional(1, -0.0);
    ar.writeDate(2, 0.5);
    EXPECT_EQ(ar.storedBytes(),
              bytesOf({0xFE, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01,
                       0, 0, 0, 0, 0, 0, 0xF0, 0x3F,
                       1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80,
                       2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xE0, 0x3F}));
}

TEST(Archive, DoublesSurviveBitForBit)
{
    const double values[] = {-0.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::denorm_min(), 1e308};
    Archive out;
    for (double v : values)
        out.writeDouble(v);
    // A NaN with a payload the hardware would not produce itself.
    out.writeBytes(bytesOf({0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0xFF}));
    const std::string stored = out.storedBytes();

    Archive in(stored);
    for (double v : values) {
        double d = 0;
        ASSERT_TRUE(in.readDouble(d, "value"));
        EXPECT_EQ(bitsOf(d), bitsOf(v));
    }
    double payload = 0;
    ASSERT_TRUE(in.readDouble(payload, "payload"));
    EXPECT_EQ(bitsOf(payload), 0xFFF8000000000001u);
    EXPECT_TRUE(in.atEnd());
}

TEST(Archive, TextLengthPrefixes)
{
    struct Case {
        const char *name;
        std::size_t length;
        std::string prefix;
    };
    const Case cases[] = {
        {"empty", 0, bytesOf({0x00})},
        {"254 bytes", 254, bytesOf({0xFE})},
        {"255 bytes", 255, bytesOf({0xFF, 0xFF, 0x00})},
        {"65533 bytes", 65533, bytesOf({0xFF, 0xFD, 0xFF})},
        {"65534 bytes", 65534, bytesOf({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {"70000 bytes", 70000, bytesOf({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text(c.length, 'x');
        Archive out;
        out.writeText(text);
        ASSERT_EQ(out.storedBytes().size(), c.prefix.size() + c.length);
        EXPECT_EQ(out.storedBytes().substr(0, c.prefix.size()), c.prefix);

        Archive in(out.storedBytes());
        std::string back;
        ASSERT_TRUE(in.readText(back, "text"));
        EXPECT_EQ(back, text);
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(Archive, ReadsEveryFormTheFrameworkWrites)
{
    struct Case {
        const char *name;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"one-byte length with code page 932", bytesOf({0x02, 0x95, 0x5C}), "表"},
        {"uint16 length below 255", bytesOf({0xFF, 0x03, 0x00, 'a', 'b', 'c'}), "abc"},
        {"uint32 length", bytesOf({0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 'a', 'b'}), "ab"},
        {"64-bit length", bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0, 0, 0,
                                   'o', 'k'}),
         "ok"},
        {"UTF-16 with one-byte length",
         bytesOf({0xFF, 0xFE, 0xFF, 0x02, 'A', 0x00, 0x68, 0x88}), "A表"},
        {"UTF-16 with uint16 length",
         bytesOf({0xFF, 0xFE, 0xFF, 0xFF, 0x01, 0x00, 0x42, 0x30}), "\x82\xA0"},
        {"UTF-16 with uint32 length",
         bytesOf({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0, 0, 0, 'z', 0}), "z"},
        {"UTF-16 character outside code page 932",
         bytesOf({0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 0xAC, 0x20, 'b', 0}), "a?b"},
        {"UTF-16 surrogate pair is one character",
         bytesOf({0xFF, 0xFE, 0xFF, 0x03, 0x3D, 0xD8, 0x00, 0xDE, 'c', 0}), "?c"},
        {"UTF-16 lone surrogates",
         bytesOf({0xFF, 0xFE, 0xFF, 0x03, 0x00, 0xDC, 'd', 0, 0x00, 0xD8}), "?d?"},
        {"UTF-16 Windows-only character beside one outside code page 932",
         bytesOf({0xFF, 0xFE, 0xFF, 0x03, 0xF0, 0xF8, 0xAC, 0x20, 0x42, 0x30}), "\xA0?\x82\xA0"},
        {"UTF-16 empty", bytesOf({0xFF, 0xFE, 0xFF, 0x00}), ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Archive in(c.bytes);
        std::string text = "unchanged";
        ASSERT_TRUE(in.readText(text, "text")) << in.failure();
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(in.atEnd());
    }
}

TEST(Archive, RefusesLengthsAndCountsBeyondTheBytesLeft)
{
    struct Case {
        const char *name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty input", ""},
        {"one-byte length past the end", bytesOf({0x05, 'a', 'b'})},
        {"uint16 length cut", bytesOf({0xFF, 0x10})},
        {"uint32 length past the end", bytesOf({0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40, 'a'})},
        {"64-bit length of 2^63", bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0,
                                           0, 0x80})},
        {"64-bit length of 2^64-1", bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                             0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"UTF-16 units counted twice", bytesOf({0xFF, 0xFE, 0xFF, 0x02, 'a', 0, 'b'})},
        {"UTF-16 marker without length", bytesOf({0xFF, 0xFE, 0xFF})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Archive in(c.bytes);
        std::string text = "unchanged";
        EXPECT_FALSE(in.readText(text, "name"));
        EXPECT_EQ(text, "unchanged");
        EXPECT_TRUE(in.failed());
        EXPECT_NE(in.failure().find("name"), std::string::npos) << in.failure();
    }
}

TEST(Archive, CountsAreCheckedBeforeUse)
{
    struct Case {
        const char *name;
        std::string bytes;
        std::size_t itemBytes;
        bool ok;
    };
    const Case cases[] = {
        {"zero", bytesOf({0, 0, 0, 0}), 12, true},
        {"two items that fit", bytesOf({2, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}), 4, true},
        {"three items that do not fit", bytesOf({3, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}), 4, false},
        {"negative", bytesOf({0xFF, 0xFF, 0xFF, 0xFF}), 1, false},
        {"above the limit", bytesOf({0x01, 0x40, 0, 0, 0}), 0, false},
        {"cut", bytesOf({1, 0}), 1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Archive in(c.bytes);
        std::int32_t n = -99;
        EXPECT_EQ(in.readCount(n, c.itemBytes, 16384, "count"), c.ok) << in.failure();
        if (!c.ok) {
            EXPECT_EQ(n, -99);
        }
    }
}

TEST(Archive, FailureIsStickyAndNamesTheOffset)
{
    const std::string bytes = bytesOf({1, 0, 0, 0, 2, 0});
    Archive in(bytes);
    std::int32_t a = 0, b = 7;
    double d = 0;
    ASSERT_TRUE(in.readInt32(a, "first"));
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(in.readInt32(b, "second"));
    EXPECT_EQ(b, 7);
    EXPECT_EQ(in.failure(), "offset 4: second: file ends early");
    std::string raw;
    EXPECT_FALSE(in.readBytes(0, raw, "after"));
    EXPECT_EQ(in.failure(), "offset 4: second: file ends early");

    // Offsets count from the start of the file the bytes came from.
    Archive inFile(bytes, 11);
    ASSERT_TRUE(inFile.readInt32(a, "first"));
    EXPECT_FALSE(inFile.readDouble(d, "second"));
    EXPECT_EQ(inFile.failure(), "offset 15: second: file ends early");
}

TEST(Archive, OptionalAndDateRoundTrip)
{
    Archive out;
    out.writeOptional(0, 3.5);
    out.writeDate(1, 45000.25);
    Archive in(out.storedBytes());
    std::int32_t set = 5;
    double v = 0, d = 0;
    std::int32_t status = 0;
    ASSERT_TRUE(in.readOptional(set, v, "optional"));
    ASSERT_TRUE(in.readDate(status, d, "date"));
    EXPECT_EQ(set, 0);
    EXPECT_EQ(v, 3.5);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(d, 45000.25);

    // A flag other than 0 and 1 comes back as stored.
    const std::string flagged = bytesOf({7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Archive in2(flagged);
    ASSERT_TRUE(in2.readOptional(set, v, "optional"));
    EXPECT_EQ(set, 7);
}
