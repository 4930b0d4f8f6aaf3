/*
 * Checks how command line arguments become a file name and a maintenance flag, and how a path's
 * extension selects the kind of file. Both tests are tables run through one loop, with the case's
 * name or path in the trace so that a failure can be placed.
 */
#include "app/core/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One argument list and the three results expected from it.
struct Case
{
    const char *name;
    std::vector<std::string> args; // UTF-8, as the system passes them
    std::string fileName;          // expected, code page 932
    int maintenance;
    bool bad;
};

// A leading slash is ambiguous: /M and /m are switches, while /x is a path. Relative names are
// joined to /home/u and their dots resolved, so ../x/./c.bxo gives /home/x/c.bxo. A name that
// cannot be converted sets the bad flag and leaves the file name empty, even when a good name
// follows.
TEST(CommandLine, SwitchesFileNamesAndFolders)
{
    const Case cases[] = {
        {"nothing", {}, "", 0, false},
        {"absolute data set", {"/data/a.bxr"}, "/data/a.bxr", 0, false},
        {"relative name", {"b.bxr"}, "/home/u/b.bxr", 0, false},
        {"relative with dots", {"../x/./c.bxo"}, "/home/x/c.bxo", 0, false},
        {"hyphen M", {"-M", "/d/a.bxr"}, "/d/a.bxr", 1, false},
        {"hyphen m", {"-m"}, "", 1, false},
        {"slash M whole", {"/M", "/d/a.bxr", "/d/b.bxr"}, "/d/a.bxr", 1, false},
        {"slash m whole", {"/m"}, "", 1, false},
        {"other switch", {"-x", "/d/a.bxr"}, "/d/a.bxr", 0, false},
        {"long switch", {"-Maint"}, "", 0, false},
        {"slash x is a path", {"/x"}, "/x", 0, false},
        {"first name wins", {"/d/first.bxr", "/d/second.bxr"}, "/d/first.bxr", 0, false},
        {"japanese name", {u8"/d/調査.bxr"}, "/d/調査.bxr", 0, false},
        {"name code page 932 cannot hold", {"/d/\xc3\xa9t\xc3\xa9.bxr", "/d/ok.bxr"}, "", 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case keeps one case's flags out of the next.
        CBxrCommandLineInfo info;
        ParseCommandLine(c.args, "/home/u", info);
        EXPECT_EQ(info.m_strFileName, c.fileName);
        EXPECT_EQ(info.m_maintenance, c.maintenance);
        EXPECT_EQ(info.m_badFileName, c.bad);
    }
}

// Only the last extension counts, in lower case: x.tar.bxr is a data set, while DATA.BXR, a dot in
// a folder name and a trailing slash give None.
TEST(CommandLine, TheExtensionDecidesExactly)
{
    struct Kind
    {
        const char *path;
        CommandLineFile kind;
    };
    const Kind cases[] = {
        {"/d/data.bxr", CommandLineFile::DataSet},  {"/d/DATA.BXR", CommandLineFile::None},
        {"/d/result.bxo", CommandLineFile::Output}, {"/d/result.xls", CommandLineFile::None},
        {"/d/a.b/file", CommandLineFile::None},     {"/d/a.bxr/", CommandLineFile::None},
        {"/d/x.tar.bxr", CommandLineFile::DataSet}, {"", CommandLineFile::None},
    };
    for (const Kind &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ClassifyCommandLineFile(c.path), c.kind);
    }
}

} // namespace
