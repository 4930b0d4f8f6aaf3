#include "platform/core/SafeFileWriter.h"

#include "platform/core/FsPath.h"

#include <cerrno>
#include <chrono>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Follows symbolic links, so the file that is replaced is the one the link names. A dangling link
// resolves to the file it would create.
int resolveLinks(fs::path &path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode))
            return 0;
        std::error_code ec;
        const fs::path next = fs::read_symlink(path, ec);
        if (ec)
            return ec.value();
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return ELOOP;
}

class Fd
{
public:
    Fd() = default;
    ~Fd() { close(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;

    void reset(int fd) { close(); m_fd = fd; }
    int get() const { return m_fd; }
    int close()
    {
        if (m_fd < 0)
            return 0;
        const int r = ::close(m_fd);
        m_fd = -1;
        return r == 0 ? 0 : errno;
    }

private:
    int m_fd = -1;
};

int writeAll(int fd, std::string_view bytes)
{
    const char *p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

bool linksUnsupported(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EXDEV
        || error == EMLINK;
}

// A name no other writer uses; O_EXCL settles any remaining race. Only the head of the target's
// name is kept, so that a target whose name is near the file system's limit still gets one.
fs::path temporaryName(const fs::path &target, unsigned attempt)
{
    constexpr std::size_t KeptNameBytes = 64;
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    std::string name = "." + target.filename().string().substr(0, KeptNameBytes) + "."
        + std::to_string(getpid()) + "-"
        + std::to_string(static_cast<unsigned long long>(ticks) % 1000000007ull) + "-"
        + std::to_string(attempt) + ".tmp";
    return target.parent_path() / name;
}

} // namespace

SafeFileWriter::Result SafeFileWriter::write(const std::string &path, std::string_view bytes,
                                             const std::string &backupPath) const
{
    fs::path target;
    fs::path backup;
    // An unconvertible backup name leaves `backup` empty and fails at the backup step.
    if (!backupPath.empty() && !toFsPath(backupPath, backup))
        backup.clear();
    const bool converted = toFsPath(path, target);
    return writeFile(converted ? target : fs::path(), bytes, backup, !backupPath.empty());
}

SafeFileWriter::Result SafeFileWriter::writePath(const fs::path &path, std::string_view bytes,
                                                 const fs::path &backupPath) const
{
    return writeFile(path, bytes, backupPath, !backupPath.empty());
}

SafeFileWriter::Result SafeFileWriter::writeFile(fs::path target, std::string_view bytes,
                                                 const fs::path &backup, bool wantBackup) const
{
    Result result;
    auto failAt = [&result](Step step, int error) {
        result.ok = false;
        result.step = step;
        result.error = error;
        return result;
    };

    if (int e = fault(Step::Resolve))
        return failAt(Step::Resolve, e);
    if (target.filename().empty())
        return failAt(Step::Resolve, EINVAL);
    if (int e = resolveLinks(target))
        return failAt(Step::Resolve, e);
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    if (target.parent_path().empty())
        target = folder / target;

    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return failAt(Step::Resolve, errno);

    Fd fd;
    fs::path temp;
    if (int e = fault(Step::Create))
        return failAt(Step::Create, e);
    for (unsigned attempt = 0;; ++attempt) {
        temp = temporaryName(target, attempt);
        // 0666 lets the umask decide a new file's mode, as creating the target itself would.
        fd.reset(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.get() >= 0)
            break;
        if (errno != EEXIST || attempt >= 100)
            return failAt(Step::Create, errno);
    }
    auto failAndRemove = [&](Step step, int error) {
        fd.close();
        ::unlink(temp.c_str());
        return failAt(step, error);
    };
    if (exists && ::fchmod(fd.get(), old.st_mode & 07777) != 0)
        return failAndRemove(Step::Create, errno);

    int e = fault(Step::Write);
    if (!e)
        e = writeAll(fd.get(), bytes);
    if (e)
        return failAndRemove(Step::Write, e);
    e = fault(Step::Sync);
    if (!e && ::fsync(fd.get()) != 0)
        e = errno;
    if (e)
        return failAndRemove(Step::Sync, e);
    e = fault(Step::Close);
    if (!e)
        e = fd.close();
    if (e)
        return failAndRemove(Step::Close, e);

    bool movedToBackup = false;
    bool linkedBackup = false;
    if (exists && wantBackup) {
        if (backup.empty())
            return failAndRemove(Step::Backup, EINVAL);
        e = fault(Step::Backup);
        if (!e) {
            if (::link(target.c_str(), backup.c_str()) == 0)
                linkedBackup = true;
            else
                e = errno;
        }
        if (e && linksUnsupported(e)) {
            // The former way: move the file aside, never over an existing backup. A failure here
            // only costs the backup.
            struct stat st;
            if (::lstat(backup.c_str(), &st) != 0 && errno == ENOENT
                && ::rename(target.c_str(), backup.c_str()) == 0)
                movedToBackup = true;
            e = 0;
        }
        if (e && e != EEXIST)
            return failAndRemove(Step::Backup, e);
    }

    e = fault(Step::Rename);
    if (!e && ::rename(temp.c_str(), target.c_str()) != 0)
        e = errno;
    if (e) {
        // Leave the folder as it was: the old file back in place, no new backup.
        if (movedToBackup)
            ::rename(backup.c_str(), target.c_str());
        if (linkedBackup)
            ::unlink(backup.c_str());
        return failAndRemove(Step::Rename, e);
    }

    e = fault(Step::SyncFolder);
    if (!e) {
        Fd dir;
        dir.reset(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() < 0 || ::fsync(dir.get()) != 0)
            e = errno;
    }
    if (e)
        return failAt(Step::SyncFolder, e);
    return result;
}
