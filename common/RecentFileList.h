#pragma once

#include <string>
#include <vector>

class ProfileStore;

// The recent-file list of the File menu: at most `size` paths (code page 932), the newest first,
// kept in the profile section "Recent File List" as "File1", "File2", ... Adding a path that is
// listed moves it to the top (paths compare byte for byte). Every change is written at once, so
// a second instance sees it; a failed write keeps the list in memory.
class RecentFileList
{
public:
    static constexpr const char *Section = "Recent File List";

    explicit RecentFileList(int size = 4)
        : m_size(size)
    {}

    int size() const { return m_size; }
    const std::vector<std::string> &paths() const { return m_paths; }

    // Reads the entries "File1" to "File<size>"; empty and missing entries are skipped.
    void ReadList(const ProfileStore &profile);
    // Writes the entries; false when the store could not be written.
    bool WriteList(ProfileStore &profile) const;
    // Puts the path at the top (an empty path is ignored) and writes the list.
    void Add(const std::string &path, ProfileStore &profile);

private:
    int m_size;
    std::vector<std::string> m_paths;
};
