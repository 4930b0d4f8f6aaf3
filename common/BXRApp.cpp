#include "common/BXRApp.h"

#include <utility>

namespace {

CBXRApp *g_current = nullptr;

} // namespace

CBXRApp::CBXRApp(std::string appName)
    : m_appName(std::move(appName))
    , m_profile(ProfileStore::defaultPath(m_company, m_profileName))
    , m_previous(g_current)
{
    g_current = this;
}

CBXRApp::~CBXRApp()
{
    if (g_current == this)
        g_current = m_previous;
}

CBXRApp *CBXRApp::current()
{
    return g_current;
}

void CBXRApp::SetRegistryKey(const std::string &company, const std::string &profileName)
{
    m_company = company;
    m_profileName = profileName;
    m_profile = ProfileStore(ProfileStore::defaultPath(company, profileName));
}

void CBXRApp::setProfilePath(const std::filesystem::path &file)
{
    m_profile = ProfileStore(file);
}

int CBXRApp::GetProfileInt(const char *section, const char *entry, int defaultValue) const
{
    if (section == nullptr || entry == nullptr)
        return defaultValue;
    return m_profile.readInt(section, entry).value_or(defaultValue);
}

std::string CBXRApp::GetProfileString(const char *section, const char *entry,
                                      const char *defaultValue) const
{
    const std::string fallback = defaultValue != nullptr ? defaultValue : "";
    if (section == nullptr || entry == nullptr)
        return fallback;
    return m_profile.readString(section, entry).value_or(fallback);
}

bool CBXRApp::WriteProfileInt(const char *section, const char *entry, int value)
{
    return section != nullptr && entry != nullptr && m_profile.writeInt(section, entry, value);
}

bool CBXRApp::WriteProfileString(const char *section, const char *entry, const char *value)
{
    if (section == nullptr || entry == nullptr)
        return false;
    // As the framework does, a null value removes the entry.
    if (value == nullptr)
        return !m_profile.hasEntry(section, entry) || m_profile.removeEntry(section, entry);
    return m_profile.writeString(section, entry, value);
}

std::string CBXRApp::TakeDataSetFileName()
{
    return std::exchange(m_dataSetFileName, std::string());
}

void CBXRApp::LoadStdProfileSettings(int count)
{
    m_recentFiles = RecentFileList(count);
    m_recentFiles.ReadList(m_profile);
}

void CBXRApp::AddToRecentFileList(const std::string &path)
{
    m_recentFiles.Add(path, m_profile);
}
