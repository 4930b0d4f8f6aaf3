#include "tests/support/IsolatedProfile.h"

#include <cstdlib>
#include <system_error>

#include <gtest/gtest.h>

namespace {

void save(const char *name, bool &had, std::string &value)
{
    const char *v = std::getenv(name);
    had = v != nullptr;
    value = had ? v : "";
}

void restore(const char *name, bool had, const std::string &value)
{
    if (had)
        ::setenv(name, value.c_str(), 1);
    else
        ::unsetenv(name);
}

} // namespace

IsolatedProfile::IsolatedProfile()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "bxr-profile-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary folder";
        return;
    }
    m_root = pattern;
    std::error_code ec;
    std::filesystem::create_directories(configHome(), ec);
    std::filesystem::create_directories(home(), ec);
    save("XDG_CONFIG_HOME", m_config.had, m_config.value);
    save("HOME", m_home.had, m_home.value);
    ::setenv("XDG_CONFIG_HOME", configHome().c_str(), 1);
    ::setenv("HOME", home().c_str(), 1);
}

IsolatedProfile::~IsolatedProfile()
{
    if (m_root.empty())
        return;
    restore("XDG_CONFIG_HOME", m_config.had, m_config.value);
    restore("HOME", m_home.had, m_home.value);
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
}
