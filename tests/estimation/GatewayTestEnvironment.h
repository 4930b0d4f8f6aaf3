#pragma once

#include "tests/support/IsolatedProfile.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// Per-user folders of one test: an isolated home (progress files) and a private runtime folder
// (lock files), so tests running side by side never share a lock. Restores XDG_RUNTIME_DIR;
// the folders go with the isolated profile.
class GatewayTestEnvironment
{
public:
    GatewayTestEnvironment()
    {
        std::filesystem::create_directories(runtimeFolder());
        std::filesystem::permissions(runtimeFolder(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        if (const char *old = std::getenv("XDG_RUNTIME_DIR"))
            m_savedRuntime = old;
        ::setenv("XDG_RUNTIME_DIR", runtimeFolder().c_str(), 1);
    }

    ~GatewayTestEnvironment()
    {
        if (m_savedRuntime)
            ::setenv("XDG_RUNTIME_DIR", m_savedRuntime->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }

    GatewayTestEnvironment(const GatewayTestEnvironment &) = delete;
    GatewayTestEnvironment &operator=(const GatewayTestEnvironment &) = delete;

    std::filesystem::path root() const { return m_profile.root(); }
    std::filesystem::path runtimeFolder() const { return m_profile.root() / "runtime"; }

private:
    IsolatedProfile m_profile;
    std::optional<std::string> m_savedRuntime;
};
