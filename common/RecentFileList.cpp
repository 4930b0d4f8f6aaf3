#include "common/RecentFileList.h"

#include "platform/core/ProfileStore.h"

#include <algorithm>

namespace {

std::string entryName(int index)
{
    return "File" + std::to_string(index + 1);
}

} // namespace

void RecentFileList::ReadList(const ProfileStore &profile)
{
    m_paths.clear();
    for (int i = 0; i < m_size; ++i) {
        const auto path = profile.readString(Section, entryName(i));
        if (path && !path->empty()
            && std::find(m_paths.begin(), m_paths.end(), *path) == m_paths.end())
            m_paths.push_back(*path);
    }
}

bool RecentFileList::WriteList(ProfileStore &profile) const
{
    bool ok = true;
    for (int i = 0; i < m_size; ++i) {
        const std::string name = entryName(i);
        if (i < static_cast<int>(m_paths.size()))
            ok = profile.writeString(Section, name, m_paths[i]) && ok;
        else if (profile.hasEntry(Section, name))
            ok = profile.removeEntry(Section, name) && ok;
    }
    return ok;
}

void RecentFileList::Add(const std::string &path, ProfileStore &profile)
{
    if (path.empty())
        return;
    m_paths.erase(std::remove(m_paths.begin(), m_paths.end(), path), m_paths.end());
    m_paths.insert(m_paths.begin(), path);
    if (static_cast<int>(m_paths.size()) > m_size)
        m_paths.resize(m_size);
    WriteList(profile);
}
