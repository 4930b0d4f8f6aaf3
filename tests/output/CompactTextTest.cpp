#include "output/CompactText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// Texts on both sides of the in-place limit, with a NUL inside and double-byte characters.
const std::string Samples[] = {
    "",
    "a",
    std::string(14, 'x'),
    std::string(15, 'y'),
    std::string(16, 'z'),
    std::string("nul\0inside", 10),
    std::string("long nul\0inside beyond fifteen", 30),
    "平均値の標準誤差と信頼区間",
};

void expectHolds(const CompactText &t, const std::string &s)
{
    EXPECT_EQ(t.size(), s.size());
    EXPECT_EQ(t.empty(), s.empty());
    EXPECT_EQ(t.str(), s);
    EXPECT_EQ(t.view(), std::string_view(s));
    EXPECT_EQ(t.c_str()[t.size()], '\0');
    EXPECT_TRUE(t == s);
    EXPECT_FALSE(t != s);
}

TEST(CompactText, KeepsEveryTextWhateverItsLength)
{
    for (const std::string &s : Samples) {
        SCOPED_TRACE(s.size());
        CompactText t(s);
        expectHolds(t, s);

        CompactText copy(t);
        expectHolds(copy, s);
        expectHolds(t, s);

        CompactText moved(std::move(copy));
        expectHolds(moved, s);
        EXPECT_TRUE(copy.empty());

        // Every change of length in place and on the heap, both ways.
        for (const std::string &other : Samples) {
            CompactText u(other);
            u = t;
            expectHolds(u, s);
            u = other;
            expectHolds(u, other);
            CompactText w(other);
            w = std::move(u);
            expectHolds(w, other);
            EXPECT_TRUE(u.empty());
        }
    }
}

TEST(CompactText, AssignsFromItsOwnBytes)
{
    for (const std::string &s : Samples) {
        SCOPED_TRACE(s.size());
        CompactText t(s);
        t = t;
        expectHolds(t, s);
        // A part of itself, which may lie in its own bytes or in the block it frees.
        t.assign(t.view().substr(t.size() / 2));
        expectHolds(t, s.substr(s.size() / 2));
        CompactText whole(s);
        whole.assign(whole.view());
        expectHolds(whole, s);
    }
}

TEST(CompactText, ComparesAsItsBytes)
{
    const CompactText a("abc"), b("abd"), longer(std::string(20, 'a'));
    EXPECT_TRUE(a == "abc");
    EXPECT_TRUE("abc" == a);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(longer < a);
    EXPECT_TRUE(a != std::string("ab"));
    EXPECT_TRUE(std::string("abc") == a);
    EXPECT_FALSE(CompactText("a\0b") == std::string("a\0b", 3)); // a C text stops at its NUL
    EXPECT_TRUE(CompactText(std::string("a\0b", 3)) == std::string("a\0b", 3));
}

} // namespace
