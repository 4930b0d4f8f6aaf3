#include "estimation/LibraryMutex.h"

#include "common/PathText.h"
#include "estimation/LibraryMessages.h"

#include <cerrno>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds DefaultDeadline{60000};
// Between tries: short enough that a freed lock is taken at once, long enough not to spin.
constexpr std::chrono::milliseconds RetryPause{2};
constexpr const char LockPrefix[] = "Orvik_Bexoran_";

std::chrono::milliseconds g_deadline = DefaultDeadline;

// A folder of our own: a real folder, not a link, owned by us, closed to everyone else. A folder
// of ours that others may enter is closed first.
bool makePrivateFolder(const std::string &path)
{
    ::mkdir(path.c_str(), 0700);
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    return (st.st_mode & 077) == 0 || ::chmod(path.c_str(), 0700) == 0;
}

// The runtime folder is used only when it is ours and closed to others, as it should be: in a
// shared folder (XDG_RUNTIME_DIR=/tmp) another user's lock file would block us for good.
bool ensureFolder(const std::string &path)
{
    if (::mkdir(path.c_str(), 0700) == 0)
        return true;
    struct stat st;
    return errno == EEXIST && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)
           && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// Opens the lock file without following a link and takes the lock without waiting; -1 when
// the file cannot be opened or another instance holds it.
int tryLock(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return fd;
    ::close(fd);
    return -1;
}

} // namespace

std::string LibraryLockFolder()
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') {
        const std::string folder = runtime;
        if (ensureFolder(folder))
            return folder;
    }
    const std::string fallback = "/tmp/bexoran-" + std::to_string(::geteuid());
    return makePrivateFolder(fallback) ? fallback : std::string();
}

std::string LibraryLockFilePath(const std::string &libraryFileName)
{
    const std::string folder = LibraryLockFolder();
    if (folder.empty())
        return {};
    return folder + "/" + LockPrefix + GetPathTitle(libraryFileName);
}

bool LockLibraryMutex(LibraryMutexHandle &handle, const std::string &libraryFileName)
{
    const std::string path = LibraryLockFilePath(libraryFileName);
    const auto deadline = std::chrono::steady_clock::now() + g_deadline;
    for (;;) {
        const int fd = path.empty() ? -1 : tryLock(path);
        if (fd >= 0) {
            handle.fd = fd;
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(RetryPause);
    }
    ShowLibraryBusy(libraryFileName);
    return false;
}

void ReleaseLibraryMutex(LibraryMutexHandle &handle)
{
    if (handle.fd < 0)
        return;
    ::flock(handle.fd, LOCK_UN);
    ::close(handle.fd);
    handle.fd = -1;
}

std::chrono::milliseconds libraryLockDeadline()
{
    return g_deadline;
}

ScopedLibraryLockDeadline::ScopedLibraryLockDeadline(std::chrono::milliseconds deadline)
    : m_previous(g_deadline)
{
    g_deadline = deadline;
}

ScopedLibraryLockDeadline::~ScopedLibraryLockDeadline()
{
    g_deadline = m_previous;
}
