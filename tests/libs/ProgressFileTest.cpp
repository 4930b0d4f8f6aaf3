#include "libs/common/MaximumLikelihoodFit.h"
#include "libs/common/ProgressFile.h"
#include "tests/libs/FitFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

TEST(ProgressFile, NumbersReadBackExactly)
{
    EXPECT_EQ(ProgressFile::number(1.5), "1.5");
    EXPECT_EQ(ProgressFile::number(-2e-7), "-2e-07");
    EXPECT_EQ(ProgressFile::number(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(ProgressFile::number(1.0 / 0.0), "inf");
    EXPECT_EQ(ProgressFile::number(-1.0 / 0.0), "-inf");
    EXPECT_EQ(ProgressFile::number(std::nan("")), "nan");
}

TEST(ProgressFile, OpenRefusesBadPaths)
{
    TempFolder folder;
    ProgressFile file;
    const std::string good = folder.file("a.txt");
    const std::string withNul = good + std::string(1, '\0') + "x";
    EXPECT_FALSE(file.open(nullptr, 5));
    EXPECT_FALSE(file.open(good.data(), 0));
    EXPECT_FALSE(file.open(withNul.data(), static_cast<int>(withNul.size())));
    EXPECT_FALSE(file.open(folder.file("missing/a.txt").c_str(), 30));
    EXPECT_FALSE(file.close());

    // The length, not a terminator, ends the path.
    const std::string longer = good + "ignored";
    ASSERT_TRUE(file.open(longer.data(), static_cast<int>(good.size())));
    file.writeLine("a\tb");
    file.writeLine("");
    EXPECT_TRUE(file.close());
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "a\tb\r\n\r\n");
}

TEST(ProgressFile, WriteFailureIsReportedAtClose)
{
    ProgressFile file;
    const char path[] = "/dev/full";
    ASSERT_TRUE(file.open(path, sizeof path - 1));
    file.writeLine("line");
    EXPECT_FALSE(file.close());
}

TEST(NameBlock, NamesAreTrimmedAndBounded)
{
    std::string block(1200, ' ');
    const std::string full(30, 'x');
    block.replace(0, 3, "abc");
    block.replace(30, 30, full);
    // A double-byte name whose trail byte is a letter keeps every byte.
    block.replace(60, 4, "\x83\x41\x83\x43");
    const std::vector<std::string> names = readNameBlock(block.data(), 1200, 4);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0], "abc");
    EXPECT_EQ(names[1], full);
    EXPECT_EQ(names[2], "\x83\x41\x83\x43");
    EXPECT_EQ(names[3], "");
    // A short block gives empty names past its end.
    const std::vector<std::string> shortBlock = readNameBlock(block.data(), 45, 3);
    EXPECT_EQ(shortBlock[1], std::string(15, 'x'));
    EXPECT_EQ(shortBlock[2], "");
}

TEST(FitOptions, MalformedOptionsAreRefused)
{
    const double good[41] = {3, 1, 500, 1, 1, 1e-7, 1e-11};
    FitOptions o;
    ASSERT_TRUE(readFitOptions(good, o));
    EXPECT_EQ(o.parameterCount, 3);
    EXPECT_TRUE(o.constant);
    struct Case
    {
        const char *name;
        int cell;
        double value;
    };
    const Case cases[] = {
        {"no parameter", 0, 0},        {"41 parameters", 0, 41},
        {"fractional count", 0, 2.5},  {"scale 0", 1, 0},
        {"negative scale", 1, -2},     {"constant flag 2", 4, 2},
        {"fractional limit", 2, 10.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        double cells[41];
        std::copy(good, good + 41, cells);
        cells[c.cell] = c.value;
        EXPECT_FALSE(readFitOptions(cells, o));
    }
}

} // namespace
