#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Replaces a file so that at every moment the target holds either its old or its new content:
// the bytes go to a temporary file in the target's folder, which is synced and renamed over the
// target; then the folder is synced. A symlinked target is resolved first, so the link stays and
// its target file is replaced. A new file gets mode 0666 less the umask, a replaced one keeps its
// mode.
//
// With a backup path (taken as given, not resolved), the current file is first hard-linked to it. An existing backup is kept
// (never replaced); where the file system has no hard links, the current file is renamed to the
// backup path instead, again only when no backup exists, and put back if the final rename fails.
//
// Paths are code-page-932 texts with '/' separators.
class SafeFileWriter
{
public:
    enum class Step { Resolve, Create, Write, Sync, Close, Backup, Rename, SyncFolder };

    struct Result
    {
        bool ok = true;
        Step step = Step::Resolve; // the step that failed
        int error = 0;             // errno of the failure
    };

    // Test seam: called before each step; a non-zero return is taken as that step's errno.
    using FaultHook = std::function<int(Step)>;

    SafeFileWriter() = default;
    explicit SafeFileWriter(FaultHook hook) : m_hook(std::move(hook)) {}

    // Writes `bytes` to `path`, with a backup at `backupPath` when it is not empty. On failure the
    // temporary file is removed and the target is unchanged, except after a failed SyncFolder,
    // where the target already holds the new bytes but their durability is not known.
    [[nodiscard]] Result write(const std::string &path, std::string_view bytes,
                               const std::string &backupPath = std::string()) const;
    // The same on file-system paths, for files whose folder need not have a code-page-932 name
    // (the per-user configuration). An empty backup path makes no backup.
    [[nodiscard]] Result writePath(const std::filesystem::path &path, std::string_view bytes,
                                   const std::filesystem::path &backupPath = {}) const;

private:
    int fault(Step step) const { return m_hook ? m_hook(step) : 0; }
    Result writeFile(std::filesystem::path target, std::string_view bytes,
                     const std::filesystem::path &backup, bool wantBackup) const;

    FaultHook m_hook;
};
