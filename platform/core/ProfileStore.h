#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A typed settings store (integer and text values in named sections) kept in one UTF-8 ini file.
//
// File format, one item per line (LF; a CR before the LF is ignored):
//   [section]          a section header
//   entry=123          an integer value (optional '-', decimal digits, within int32)
//   entry="text"       a text value
//   ; comment          ignored, as are blank lines
// Entries before the first header belong to the section with the empty name. In names and in
// quoted texts a backslash escapes: \\ backslash, \n line feed, \r carriage return, \t tab, \s
// blank, \" quote, \= equals sign, \[ and \] brackets, \; semicolon. Names escape '=' and ']', a
// leading '[' or ';' and blanks at either end, so every name survives the trimming of lines.
// An unquoted value that is not an integer is read as text. A damaged line (bad escape, bad
// UTF-8, unterminated quote, no '=') is skipped; the rest of the file is still read. A UTF-8
// byte-order mark at the start is passed over.
//
// Section and entry names are compared without case, folding the ASCII letters of single-byte
// characters only (never the trail byte of a double-byte character).
//
// All texts in this interface are code page 932; the file holds UTF-8. A text that cannot be
// converted is refused by the write functions.
//
// Every write takes an exclusive lock on "<file>.lock" (a separate file that is never replaced),
// re-reads the file, changes one item, writes a temporary file in the same folder, syncs it and
// renames it over the file (SafeFileWriter: the file keeps its mode, and when it is a symbolic
// link the file the link names is replaced). So two running instances never lose each other's
// values, and the file always holds either the old or the new content. Reads re-read the file
// when it changed on disk (a stat check), so a value written by another instance is seen on the
// next read.
class ProfileStore
{
public:
    explicit ProfileStore(std::filesystem::path file);

    // $XDG_CONFIG_HOME (else $HOME/.config) / company / product ".ini". Names are code page 932.
    // Returns an empty path when no configuration folder can be found.
    static std::filesystem::path defaultPath(const std::string &company, const std::string &product);
    // $XDG_CONFIG_HOME, else $HOME/.config, else empty.
    static std::filesystem::path configHome();

    const std::filesystem::path &path() const { return m_file; }

    // The file exists (it may be empty).
    bool exists() const;

    // The stored integer; none when missing, stored as text, or the file cannot be read.
    std::optional<int> readInt(const std::string &section, const std::string &entry) const;
    // The stored text; none when missing, stored as an integer, or the file cannot be read.
    std::optional<std::string> readString(const std::string &section, const std::string &entry) const;
    // True when the entry exists with either type.
    bool hasEntry(const std::string &section, const std::string &entry) const;
    // True when the section exists (a header, or at least one entry).
    bool hasSection(const std::string &section) const;
    // The section names in file order (the empty name first when it has entries).
    std::vector<std::string> sectionNames() const;

    // All writes create the folder and the file when missing; false when the folder, the lock,
    // the temporary file, the sync or the rename fails, or a text cannot be converted. A write
    // replaces an entry of either type; the section and entry keep the spelling they first had.
    [[nodiscard]] bool writeInt(const std::string &section, const std::string &entry, int value);
    [[nodiscard]] bool writeString(const std::string &section, const std::string &entry,
                                   const std::string &value);
    // Adds an empty section header when the section is missing.
    [[nodiscard]] bool createSection(const std::string &section);
    // True when the entry existed and was removed.
    [[nodiscard]] bool removeEntry(const std::string &section, const std::string &entry);
    // True when the section existed and was removed with all its entries.
    [[nodiscard]] bool removeSection(const std::string &section);
    // Creates the folder and an empty file when missing; false on failure.
    [[nodiscard]] bool createFile();

    // Names compared the way the store compares them (exposed for the registry key mapping).
    static bool namesEqual(const std::string &a, const std::string &b);

    struct Value
    {
        bool isInt = false;
        int intValue = 0;
        std::string text;  // code page 932
    };
    struct Entry
    {
        std::string name;
        Value value;
    };
    struct Section
    {
        std::string name;
        std::vector<Entry> entries;
    };
    struct Content
    {
        std::vector<Section> sections;
    };

    // Parsing and writing of the file format, exposed for tests and tools.
    static Content parse(const std::string &utf8Text);
    [[nodiscard]] static bool serialize(const Content &content, std::string &utf8Text);

private:
    const Content *load() const;
    // The entry as the store now holds it; null when the file, the section or the entry is missing.
    const Entry *lookup(const std::string &section, const std::string &entry) const;
    template <typename Change>
    bool modify(Change change);
    // Sets one entry, adding its section and the entry where they are missing.
    bool writeValue(const std::string &section, const std::string &entry, const Value &value);

    std::filesystem::path m_file;
    mutable Content m_cache;
    mutable bool m_cacheValid = false;
    mutable std::int64_t m_cacheStamp[4] = {0, 0, 0, 0};
};
