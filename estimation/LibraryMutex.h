#pragma once

#include <chrono>
#include <string>

// The lock that serialises one computation library between all running instances of the
// program: an exclusive flock on the file "Orvik_Bexoran_<title>" in the lock folder. The kernel
// frees it when its holder closes it, exits or crashes, so a killed holder never blocks others.

// A held lock: the open lock file, or -1.
struct LibraryMutexHandle
{
    int fd = -1;
};

// Takes the lock of the library (file name "<title>.so", code page 932; the lock is named after
// the title). Tries at once, then every few milliseconds until the deadline
// (libraryLockDeadline(), 60 seconds) has passed; the caller's thread blocks meanwhile and a
// waiting instance keeps no file open between tries. Returns true with the handle set, or false
// after showing the busy message (ShowLibraryBusy), with the handle untouched.
[[nodiscard]] bool LockLibraryMutex(LibraryMutexHandle &handle, const std::string &libraryFileName);

// Releases and closes a held lock and resets the handle; does nothing for a handle of -1.
void ReleaseLibraryMutex(LibraryMutexHandle &handle);

// The folder of the lock files, as file-system bytes: $XDG_RUNTIME_DIR when it is set to an
// absolute path of a folder owned by the user and closed to others, else /tmp/bexoran-<uid>.
// Created with mode 0700 when missing; the /tmp folder is used only when it is a real folder
// (not a link) owned by the user, and is closed to others (mode 0700) when it was not.
// Empty when there is no usable folder; then every try to lock fails.
std::string LibraryLockFolder();

// The path of a library's lock file in the lock folder; empty when there is no lock folder.
std::string LibraryLockFilePath(const std::string &libraryFileName);

// How long LockLibraryMutex keeps trying: 60000 ms unless replaced by a ScopedLibraryLockDeadline.
std::chrono::milliseconds libraryLockDeadline();

// Replaces the deadline while the object lives (tests, which cannot wait a minute).
class ScopedLibraryLockDeadline
{
public:
    explicit ScopedLibraryLockDeadline(std::chrono::milliseconds deadline);
    ~ScopedLibraryLockDeadline();
    ScopedLibraryLockDeadline(const ScopedLibraryLockDeadline &) = delete;
    ScopedLibraryLockDeadline &operator=(const ScopedLibraryLockDeadline &) = delete;

private:
    std::chrono::milliseconds m_previous;
};
