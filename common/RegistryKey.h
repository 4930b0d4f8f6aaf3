#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ProfileStore.h"

// Direct access to one settings key, over the same ini stores as the application's profile.
//
// Mapping of a key path onto files and sections:
// - the root is a folder; RegistryKey::CurrentUser() is ProfileStore::configHome();
// - the base is a sub-folder of the root, except that the base "software" (any case) below the
//   current user's root is the root itself;
// - every level but the last is a further sub-folder; the last level is the file "<level>.ini".
//   So RegistryKey("Orvik", "BXR") is the application's own store;
// - values of the key path itself are the entries of the section with the empty name;
// - a sub-key is the section of that name; a sub-key of a sub-key is written "a\\b" and is the
//   section of that name (so "a" has sub-keys when a section starts with "a\\").
// REG_DWORD is the store's integer and REG_SZ its text; there is no expandable text.
// Names and values are code page 932.
class RegistryKey
{
public:
    // An opened key: the store and the section of the key.
    struct Handle
    {
        ProfileStore store;
        std::string section;
    };

    // Root: the current user's folder, base "software", levels company and product.
    RegistryKey(const std::string &company, const std::string &product);
    // Any root and base; the levels end at the first empty text.
    RegistryKey(std::filesystem::path root, const std::string &base,
                std::initializer_list<const char *> levels);

    static std::filesystem::path CurrentUser();

    // The store file of the key path; empty when the path names no file (no level).
    std::filesystem::path FilePath() const;

    // The key path when its folders and file exist; none otherwise.
    std::optional<Handle> OpenKeyPath() const;
    // Opens the key path, creating the level folders and the file; the root and base folder must
    // exist, except the current user's "software" base, which is created like the application's
    // profile folder. None when a step fails.
    std::optional<Handle> CreateKeyPath() const;
    // The sub-key when it exists.
    std::optional<Handle> OpenSubKey(const std::string &name) const;
    // The sub-key, created (with the key path) when missing.
    std::optional<Handle> CreateSubKey(const std::string &name) const;

    // False when the key path does not exist; true for an empty or null value name when it
    // exists; otherwise whether the value exists (either type).
    bool ValueExists(const char *valueName) const;

    // The integer value, or the default when missing or stored as text. The form without a
    // sub-key only opens existing keys; the form with one creates the key path and sub-key.
    int GetInt(const char *valueName, int defaultValue) const;
    int GetInt(const char *subKey, const char *valueName, int defaultValue) const;
    // The text value, or the default (null reads as empty) when missing or stored as an integer.
    std::string GetString(const char *valueName, const char *defaultValue) const;
    std::string GetString(const char *subKey, const char *valueName, const char *defaultValue) const;

    // Write, creating the keys when missing; false when a key cannot be created or the write fails.
    bool SetInt(const char *valueName, int value);
    bool SetInt(const char *subKey, const char *valueName, int value);
    bool SetString(const char *valueName, const char *text);
    bool SetString(const char *subKey, const char *valueName, const char *text);

    // With a non-empty value name: deletes the value from the sub-key (opened or created first).
    // With a null or empty value name: deletes the sub-key itself, which must have no sub-keys.
    // True when the deletion succeeded.
    bool Delete(const char *subKey, const char *valueName);

private:
    // The base "software" below the current user's root, which is the root folder itself.
    bool baseIsRoot() const;
    std::optional<Handle> openSection(const std::string &section, bool create) const;

    std::filesystem::path m_root;
    std::string m_base;
    std::vector<std::string> m_levels;
};
