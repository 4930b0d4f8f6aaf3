#include "output/LibraryNameBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string repeat(const std::string &s, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

} // namespace

TEST(LibraryNameBlock, FieldsOfThirtyBytes)
{
    struct Case
    {
        const char *name;
        std::string input;
        std::string field;
    };
    const Case cases[] = {
        {"short name padded", "定数項", "定数項" + std::string(24, ' ')},
        {"exactly 30 bytes", std::string(30, 'x'), std::string(30, 'x')},
        {"ASCII cut at 30", std::string(31, 'y'), std::string(30, 'y')},
        // 'a' then fifteen two-byte characters is 31 bytes: the one across byte 30 goes.
        {"double-byte character across the cut", "a" + repeat("あ", 15),
         "a" + repeat("あ", 14) + " "},
        // 表 has the trail byte 0x5C; fifteen of them fit exactly.
        {"trail byte of a backslash's value", repeat("表", 16), repeat("表", 15)},
        {"empty name", "", std::string(30, ' ')},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string block = BuildLibraryNameBlock({c.input});
        EXPECT_EQ(block, c.field);
    }
}

TEST(LibraryNameBlock, KeepsTheFirstFortyNamesInOrder)
{
    std::vector<std::string> names;
    for (int i = 0; i < 41; ++i)
        names.push_back("v" + std::to_string(i));
    const std::string block = BuildLibraryNameBlock(names);
    ASSERT_EQ(block.size(), 1200u);
    EXPECT_EQ(block.substr(0, 30), "v0" + std::string(28, ' '));
    EXPECT_EQ(block.substr(39 * 30, 30), "v39" + std::string(27, ' '));
    EXPECT_EQ(block.find("v40"), std::string::npos);

    names.resize(3);
    EXPECT_EQ(BuildLibraryNameBlock(names).size(), 90u);
    EXPECT_EQ(BuildLibraryNameBlock({}), "");
}

TEST(LibraryNameBlock, BufferIsTwelveHundredBytesOfBlanksAndNames)
{
    const std::string buffer = MakeLibraryNameBuffer({"シグマ", "定数項"});
    ASSERT_EQ(buffer.size(), 1200u);
    EXPECT_EQ(buffer.substr(0, 60), BuildLibraryNameBlock({"シグマ", "定数項"}));
    EXPECT_EQ(buffer.substr(60), std::string(1140, ' '));
    EXPECT_EQ(MakeLibraryNameBuffer({}), std::string(1200, ' '));
}
