#pragma once

#include <filesystem>
#include <string>

// Points the per-user folders at a fresh temporary folder for one test: XDG_CONFIG_HOME is
// <temp>/config and HOME is <temp>/home (both created), XDG_DOCUMENTS_DIR and the user-dirs file
// are left out, so the profile store and the progress-file folder of the code under test live
// in the temporary folder. Restores the variables and removes the folder on destruction.
class IsolatedProfile
{
public:
    IsolatedProfile();
    ~IsolatedProfile();
    IsolatedProfile(const IsolatedProfile &) = delete;
    IsolatedProfile &operator=(const IsolatedProfile &) = delete;

    const std::filesystem::path &root() const { return m_root; }
    std::filesystem::path configHome() const { return m_root / "config"; }
    std::filesystem::path home() const { return m_root / "home"; }
    // The application's store file: <config>/Orvik/BXR.ini.
    std::filesystem::path profileFile() const { return configHome() / "Orvik" / "BXR.ini"; }

private:
    struct Saved
    {
        bool had = false;
        std::string value;
    };
    std::filesystem::path m_root;
    Saved m_config;
    Saved m_home;
};
