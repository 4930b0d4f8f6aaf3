#include "common/RegistryKey.h"

#include "platform/core/FsPath.h"

#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace {

bool isDirectory(const std::filesystem::path &p)
{
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string orEmpty(const char *text)
{
    return text != nullptr ? text : "";
}

} // namespace

RegistryKey::RegistryKey(const std::string &company, const std::string &product)
    : m_root(CurrentUser())
    , m_base("software")
    , m_levels{company, product}
{
}

RegistryKey::RegistryKey(std::filesystem::path root, const std::string &base,
                         std::initializer_list<const char *> levels)
    : m_root(std::move(root))
    , m_base(base)
{
    for (const char *level : levels) {
        if (level == nullptr || level[0] == '\0')
            break;
        m_levels.emplace_back(level);
    }
}

std::filesystem::path RegistryKey::CurrentUser()
{
    return ProfileStore::configHome();
}

std::filesystem::path RegistryKey::FilePath() const
{
    if (m_root.empty() || m_levels.empty())
        return {};
    std::filesystem::path file = m_root;
    std::filesystem::path part;
    if (!baseIsRoot()) {
        if (m_base.empty() || !toFsPath(m_base, part))
            return {};
        file /= part;
    }
    for (std::size_t i = 0; i < m_levels.size(); ++i) {
        const std::string name = i + 1 < m_levels.size() ? m_levels[i] : m_levels[i] + ".ini";
        if (!toFsPath(name, part) || part.has_parent_path())
            return {};
        file /= part;
    }
    return file;
}

bool RegistryKey::baseIsRoot() const
{
    return m_root == CurrentUser() && ProfileStore::namesEqual(m_base, "software");
}

std::optional<RegistryKey::Handle> RegistryKey::OpenKeyPath() const
{
    const std::filesystem::path file = FilePath();
    if (file.empty())
        return std::nullopt;
    ProfileStore store(file);
    if (!store.exists())
        return std::nullopt;
    return Handle{std::move(store), std::string()};
}

std::optional<RegistryKey::Handle> RegistryKey::CreateKeyPath() const
{
    const std::filesystem::path file = FilePath();
    if (file.empty())
        return std::nullopt;
    // The root and the base must exist; the levels are created. The current user's software
    // key always exists, so its folder (the configuration folder) is made when missing, as
    // the application's profile does.
    if (!baseIsRoot()) {
        std::filesystem::path base = m_root;
        std::filesystem::path part;
        if (toFsPath(m_base, part))
            base /= part;
        if (!isDirectory(base))
            return std::nullopt;
    }
    ProfileStore store(file);
    if (!store.createFile())
        return std::nullopt;
    return Handle{std::move(store), std::string()};
}

std::optional<RegistryKey::Handle> RegistryKey::openSection(const std::string &section,
                                                            bool create) const
{
    std::optional<Handle> key = create ? CreateKeyPath() : OpenKeyPath();
    if (!key)
        return std::nullopt;
    if (section.empty())
        return key;
    if (!key->store.hasSection(section) && !(create && key->store.createSection(section)))
        return std::nullopt;
    key->section = section;
    return key;
}

std::optional<RegistryKey::Handle> RegistryKey::OpenSubKey(const std::string &name) const
{
    if (name.empty())
        return std::nullopt;
    return openSection(name, false);
}

std::optional<RegistryKey::Handle> RegistryKey::CreateSubKey(const std::string &name) const
{
    if (name.empty())
        return std::nullopt;
    return openSection(name, true);
}

bool RegistryKey::ValueExists(const char *valueName) const
{
    const std::optional<Handle> key = OpenKeyPath();
    if (!key)
        return false;
    if (valueName == nullptr || valueName[0] == '\0')
        return true;
    return key->store.hasEntry(std::string(), valueName);
}

int RegistryKey::GetInt(const char *valueName, int defaultValue) const
{
    const std::optional<Handle> key = openSection(std::string(), false);
    if (!key)
        return defaultValue;
    return key->store.readInt(key->section, orEmpty(valueName)).value_or(defaultValue);
}

int RegistryKey::GetInt(const char *subKey, const char *valueName, int defaultValue) const
{
    const std::optional<Handle> key = openSection(orEmpty(subKey), true);
    if (!key)
        return defaultValue;
    return key->store.readInt(key->section, orEmpty(valueName)).value_or(defaultValue);
}

std::string RegistryKey::GetString(const char *valueName, const char *defaultValue) const
{
    const std::optional<Handle> key = openSection(std::string(), false);
    if (!key)
        return orEmpty(defaultValue);
    return key->store.readString(key->section, orEmpty(valueName)).value_or(orEmpty(defaultValue));
}

std::string RegistryKey::GetString(const char *subKey, const char *valueName,
                                   const char *defaultValue) const
{
    const std::optional<Handle> key = openSection(orEmpty(subKey), true);
    if (!key)
        return orEmpty(defaultValue);
    return key->store.readString(key->section, orEmpty(valueName)).value_or(orEmpty(defaultValue));
}

bool RegistryKey::SetInt(const char *valueName, int value)
{
    return SetInt(nullptr, valueName, value);
}

bool RegistryKey::SetInt(const char *subKey, const char *valueName, int value)
{
    std::optional<Handle> key = openSection(orEmpty(subKey), true);
    return key && key->store.writeInt(key->section, orEmpty(valueName), value);
}

bool RegistryKey::SetString(const char *valueName, const char *text)
{
    return SetString(nullptr, valueName, text);
}

bool RegistryKey::SetString(const char *subKey, const char *valueName, const char *text)
{
    std::optional<Handle> key = openSection(orEmpty(subKey), true);
    return key && key->store.writeString(key->section, orEmpty(valueName), orEmpty(text));
}

bool RegistryKey::Delete(const char *subKey, const char *valueName)
{
    const std::string sub = orEmpty(subKey);
    if (valueName != nullptr && valueName[0] != '\0') {
        std::optional<Handle> key = openSection(sub, true);
        return key && key->store.removeEntry(key->section, valueName);
    }
    std::optional<Handle> key = OpenKeyPath();
    if (!key || sub.empty())
        return false;
    // A key with sub-keys of its own cannot be deleted.
    const std::string prefix = sub + '\\';
    for (const std::string &name : key->store.sectionNames()) {
        if (name.size() > prefix.size()
            && ProfileStore::namesEqual(name.substr(0, prefix.size()), prefix))
            return false;
    }
    return key->store.removeSection(sub);
}
