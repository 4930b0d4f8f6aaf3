#include "platform/core/SafeFileWriter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class SafeFileWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "bxr-safe-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
        m_oldUmask = umask(022);
    }
    void TearDown() override
    {
        umask(m_oldUmask);
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    std::string pathOf(const char *name) const { return (m_dir / name).string(); }

    static std::string contentOf(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void put(const std::string &path, const std::string &bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::set<std::string> names() const
    {
        std::set<std::string> result;
        for (const auto &entry : fs::directory_iterator(m_dir))
            result.insert(entry.path().filename().string());
        return result;
    }
    static mode_t modeOf(const std::string &path)
    {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }

    fs::path m_dir;
    mode_t m_oldUmask = 0;
};

SafeFileWriter failingAt(SafeFileWriter::Step failing, int error)
{
    return SafeFileWriter([failing, error](SafeFileWriter::Step step) {
        return step == failing ? error : 0;
    });
}

} // namespace

TEST_F(SafeFileWriterTest, NewFileGetsItsBytesAndTheUmaskMode)
{
    const std::string target = pathOf("new.bxr");
    ASSERT_TRUE(SafeFileWriter().write(target, "abc", pathOf("new.bak")).ok);
    EXPECT_EQ(contentOf(target), "abc");
    EXPECT_EQ(modeOf(target), 0644u);
    EXPECT_EQ(names(), (std::set<std::string>{"new.bxr"}));

    umask(077);
    const std::string second = pathOf("private.bxr");
    ASSERT_TRUE(SafeFileWriter().write(second, "").ok);
    EXPECT_EQ(contentOf(second), "");
    EXPECT_EQ(modeOf(second), 0600u);
}

TEST_F(SafeFileWriterTest, TargetWithTheLongestNameIsWritten)
{
    // 255 bytes, the usual limit of a name: the temporary file must not need more.
    const std::string stem(251, 'n');
    const std::string target = pathOf((stem + ".bxr").c_str());
    put(target, "old");
    ASSERT_EQ(contentOf(target), "old");
    ASSERT_TRUE(SafeFileWriter().write(target, "new", pathOf((stem + ".bak").c_str())).ok);
    EXPECT_EQ(contentOf(target), "new");
    EXPECT_EQ(contentOf(pathOf((stem + ".bak").c_str())), "old");
    EXPECT_EQ(names(), (std::set<std::string>{stem + ".bxr", stem + ".bak"}));
}

TEST_F(SafeFileWriterTest, ReplacedFileKeepsItsModeAndGetsABackupLink)
{
    const std::string target = pathOf("a.bxr");
    put(target, "old");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    struct stat before;
    ASSERT_EQ(stat(target.c_str(), &before), 0);

    ASSERT_TRUE(SafeFileWriter().write(target, "new", pathOf("a.bak")).ok);
    EXPECT_EQ(contentOf(target), "new");
    EXPECT_EQ(modeOf(target), 0640u);
    EXPECT_EQ(contentOf(pathOf("a.bak")), "old");
    struct stat bak;
    ASSERT_EQ(stat(pathOf("a.bak").c_str(), &bak), 0);
    EXPECT_EQ(bak.st_ino, before.st_ino);
    EXPECT_EQ(names(), (std::set<std::string>{"a.bxr", "a.bak"}));
}

TEST_F(SafeFileWriterTest, ExistingBackupIsKept)
{
    struct Case {
        const char *name;
        int linkError; // 0: real link; else links are reported unsupported
    };
    const Case cases[] = {{"with hard links", 0}, {"without hard links", EPERM}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = pathOf("a.bxr");
        put(target, "old");
        put(pathOf("a.bak"), "older");
        ASSERT_TRUE(failingAt(SafeFileWriter::Step::Backup, c.linkError)
                        .write(target, "new", pathOf("a.bak"))
                        .ok);
        EXPECT_EQ(contentOf(target), "new");
        EXPECT_EQ(contentOf(pathOf("a.bak")), "older");
        EXPECT_EQ(names(), (std::set<std::string>{"a.bxr", "a.bak"}));
    }
}

TEST_F(SafeFileWriterTest, WithoutHardLinksTheOldFileIsMovedToTheBackup)
{
    const std::string target = pathOf("a.bxr");
    put(target, "old");
    ASSERT_TRUE(failingAt(SafeFileWriter::Step::Backup, EOPNOTSUPP)
                    .write(target, "new", pathOf("a.bak"))
                    .ok);
    EXPECT_EQ(contentOf(target), "new");
    EXPECT_EQ(contentOf(pathOf("a.bak")), "old");
}

TEST_F(SafeFileWriterTest, FailureAtAnyStepLeavesTheOldFileAndNoTemporary)
{
    using Step = SafeFileWriter::Step;
    struct Case {
        const char *name;
        Step step;
        int error;
    };
    const Case cases[] = {
        {"resolve", Step::Resolve, EACCES}, {"create", Step::Create, EACCES},
        {"write", Step::Write, ENOSPC},     {"sync", Step::Sync, EIO},
        {"close", Step::Close, EIO},        {"link", Step::Backup, EIO},
        {"rename", Step::Rename, EACCES},
    };
    for (bool oldBackup : {false, true}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + (oldBackup ? " with a backup" : " without a backup"));
            const std::string target = pathOf("a.bxr");
            put(target, "old bytes");
            std::set<std::string> expected{"a.bxr"};
            if (oldBackup) {
                put(pathOf("a.bak"), "backup");
                expected.insert("a.bak");
            } else {
                fs::remove(pathOf("a.bak"));
            }
            const SafeFileWriter::Result r =
                failingAt(c.step, c.error).write(target, "new bytes", pathOf("a.bak"));
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.step, c.step);
            EXPECT_EQ(r.error, c.error);
            EXPECT_EQ(contentOf(target), "old bytes");
            EXPECT_EQ(names(), expected);
            if (oldBackup) {
                EXPECT_EQ(contentOf(pathOf("a.bak")), "backup");
            }
        }
    }
}

TEST_F(SafeFileWriterTest, FailedRenameAfterMovingAsidePutsTheFileBack)
{
    const std::string target = pathOf("a.bxr");
    put(target, "old");
    SafeFileWriter writer([](SafeFileWriter::Step step) {
        if (step == SafeFileWriter::Step::Backup)
            return EPERM;
        return step == SafeFileWriter::Step::Rename ? EIO : 0;
    });
    EXPECT_FALSE(writer.write(target, "new", pathOf("a.bak")).ok);
    EXPECT_EQ(contentOf(target), "old");
    EXPECT_EQ(names(), (std::set<std::string>{"a.bxr"}));
}

TEST_F(SafeFileWriterTest, FailedFolderSyncIsReportedAfterTheReplacement)
{
    const std::string target = pathOf("a.bxr");
    put(target, "old");
    const SafeFileWriter::Result r =
        failingAt(SafeFileWriter::Step::SyncFolder, EIO).write(target, "new", pathOf("a.bak"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.step, SafeFileWriter::Step::SyncFolder);
    EXPECT_EQ(contentOf(target), "new");
    EXPECT_EQ(contentOf(pathOf("a.bak")), "old");
    EXPECT_EQ(names(), (std::set<std::string>{"a.bxr", "a.bak"}));
}

TEST_F(SafeFileWriterTest, SymlinkedTargetReplacesTheFileItNames)
{
    fs::create_directory(m_dir / "real");
    const std::string real = (m_dir / "real" / "data.bxr").string();
    put(real, "old");
    fs::create_symlink("real/data.bxr", m_dir / "link.bxr");
    ASSERT_TRUE(SafeFileWriter().write(pathOf("link.bxr"), "new").ok);
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.bxr"));
    EXPECT_EQ(contentOf(real), "new");
}

TEST_F(SafeFileWriterTest, MissingFolderFailsAtCreate)
{
    const SafeFileWriter::Result r = SafeFileWriter().write(pathOf("no/such/a.bxr"), "x");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.step, SafeFileWriter::Step::Create);
    EXPECT_EQ(r.error, ENOENT);
}
