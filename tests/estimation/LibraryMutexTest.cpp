#include "estimation/LibraryMutex.h"
#include "tests/estimation/GatewayTestEnvironment.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

const std::string LibraryFile = "BxrNormal.so";
const char BusyText[] = "BxrNormal.so が他の統計処理からアクセスされています。\n"
                        "他の統計処理が終わってからやり直してください。";

// Another instance of the program, played by a child process that holds the lock until it is
// told to go (or, with holdFor, for that long).
class LockHolder
{
public:
    explicit LockHolder(const std::string &lockPath,
                        std::chrono::milliseconds holdFor = std::chrono::milliseconds::zero())
    {
        int ready[2], go[2];
        if (::pipe(ready) != 0 || ::pipe(go) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
            const char ok = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? 1 : 0;
            if (::write(ready[1], &ok, 1) != 1)
                ::_exit(2);
            if (holdFor > std::chrono::milliseconds::zero()) {
                std::this_thread::sleep_for(holdFor);
            } else {
                char c;
                while (::read(go[0], &c, 1) > 0) {
                }
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(go[0]);
        m_go = go[1];
        char ok = 0;
        m_holding = ::read(ready[0], &ok, 1) == 1 && ok == 1;
        ::close(ready[0]);
    }

    ~LockHolder()
    {
        release();
        wait();
    }

    bool holding() const { return m_holding; }

    // Ends the child normally, which closes its lock file.
    void release()
    {
        if (m_go >= 0) {
            ::close(m_go);
            m_go = -1;
        }
    }

    void kill()
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGKILL);
        wait();
    }

    void wait()
    {
        if (m_pid > 0) {
            int status = 0;
            ::waitpid(m_pid, &status, 0);
            m_pid = -1;
        }
    }

private:
    pid_t m_pid = -1;
    int m_go = -1;
    bool m_holding = false;
};

double elapsedMs(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

} // namespace

TEST(LibraryMutex, LockFileIsNamedAfterTheTitleInTheRuntimeFolder)
{
    GatewayTestEnvironment env;
    EXPECT_EQ(LibraryLockFolder(), env.runtimeFolder().string());
    EXPECT_EQ(LibraryLockFilePath(LibraryFile),
              (env.runtimeFolder() / "Orvik_Bexoran_BxrNormal").string());
    EXPECT_EQ(libraryLockDeadline(), 60000ms);
}

TEST(LibraryMutex, TakesAndReleasesAFreeLock)
{
    GatewayTestEnvironment env;
    ScriptedMessageService messages;
    LibraryMutexHandle handle;
    ASSERT_TRUE(LockLibraryMutex(handle, LibraryFile));
    EXPECT_GE(handle.fd, 0);
    EXPECT_TRUE(std::filesystem::exists(LibraryLockFilePath(LibraryFile)));
    // While held, a second take (another open file description) fails.
    {
        ScopedLibraryLockDeadline shortWait(20ms);
        messages.expect(MessageKind::Warning, IDOK, BusyText);
        LibraryMutexHandle second;
        EXPECT_FALSE(LockLibraryMutex(second, LibraryFile));
        EXPECT_EQ(second.fd, -1);
    }
    ReleaseLibraryMutex(handle);
    EXPECT_EQ(handle.fd, -1);
    ReleaseLibraryMutex(handle); // a released handle is left alone
    LibraryMutexHandle again;
    ASSERT_TRUE(LockLibraryMutex(again, LibraryFile));
    ReleaseLibraryMutex(again);
}

TEST(LibraryMutex, HeldByAnotherProcessGivesBusyMessageAfterDeadline)
{
    GatewayTestEnvironment env;
    LockHolder holder(LibraryLockFilePath(LibraryFile));
    ASSERT_TRUE(holder.holding());
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK, BusyText);
    ScopedLibraryLockDeadline shortWait(300ms);
    LibraryMutexHandle handle;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(LockLibraryMutex(handle, LibraryFile));
    EXPECT_GE(elapsedMs(start), 300.0);
    EXPECT_EQ(handle.fd, -1);
}

TEST(LibraryMutex, FreedWhileWaitingIsTakenAtTheNextTry)
{
    GatewayTestEnvironment env;
    const auto start = std::chrono::steady_clock::now();
    LockHolder holder(LibraryLockFilePath(LibraryFile), 250ms);
    ASSERT_TRUE(holder.holding());
    ScriptedMessageService messages;
    ScopedLibraryLockDeadline longWait(20000ms);
    LibraryMutexHandle handle;
    ASSERT_TRUE(LockLibraryMutex(handle, LibraryFile));
    const double waited = elapsedMs(start);
    EXPECT_GE(waited, 240.0);
    EXPECT_LT(waited, 2000.0); // the holder's 250 ms plus its exit, not the deadline
    ReleaseLibraryMutex(handle);
}

TEST(LibraryMutex, KilledHolderFreesTheLockAtOnce)
{
    GatewayTestEnvironment env;
    LockHolder holder(LibraryLockFilePath(LibraryFile));
    ASSERT_TRUE(holder.holding());
    holder.kill();
    ScriptedMessageService messages;
    ScopedLibraryLockDeadline noWait(0ms);
    LibraryMutexHandle handle;
    EXPECT_TRUE(LockLibraryMutex(handle, LibraryFile));
    ReleaseLibraryMutex(handle);
}

TEST(LibraryMutex, DoesNotFollowALinkPlantedAsTheLockFile)
{
    GatewayTestEnvironment env;
    const auto target = env.root() / "target";
    {
        std::FILE *f = std::fopen(target.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    std::filesystem::create_symlink(target, LibraryLockFilePath(LibraryFile));
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK, BusyText);
    ScopedLibraryLockDeadline shortWait(30ms);
    LibraryMutexHandle handle;
    EXPECT_FALSE(LockLibraryMutex(handle, LibraryFile));
}

TEST(LibraryMutex, FallsBackToAPrivateFolderUnderTmp)
{
    GatewayTestEnvironment env;
    ::unsetenv("XDG_RUNTIME_DIR");
    const std::string expected = "/tmp/bexoran-" + std::to_string(::geteuid());
    ASSERT_EQ(LibraryLockFolder(), expected);
    struct stat st;
    ASSERT_EQ(::lstat(expected.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    // A relative runtime folder is not trusted either.
    ::setenv("XDG_RUNTIME_DIR", "relative/run", 1);
    EXPECT_EQ(LibraryLockFolder(), expected);
}

TEST(LibraryMutex, RuntimeFolderOpenToOthersIsNotUsed)
{
    GatewayTestEnvironment env;
    const std::string fallback = "/tmp/bexoran-" + std::to_string(::geteuid());
    // A shared folder such as /tmp: another user's lock file there could never be opened.
    const auto shared = env.root() / "shared";
    std::filesystem::create_directories(shared);
    std::filesystem::permissions(shared, std::filesystem::perms::all,
                                 std::filesystem::perm_options::replace);
    ::setenv("XDG_RUNTIME_DIR", shared.c_str(), 1);
    EXPECT_EQ(LibraryLockFolder(), fallback);
    // A missing runtime folder is created private and used.
    const auto fresh = env.root() / "fresh";
    ::setenv("XDG_RUNTIME_DIR", fresh.c_str(), 1);
    EXPECT_EQ(LibraryLockFolder(), fresh.string());
    struct stat st;
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}
