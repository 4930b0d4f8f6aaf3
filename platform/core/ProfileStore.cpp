#include "platform/core/ProfileStore.h"

#include "platform/core/Cp932.h"
#include "platform/core/FsPath.h"
#include "platform/core/SafeFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

unsigned char foldAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string trimBlanks(const std::string &s)
{
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// Escapes a UTF-8 name so that it survives the line syntax and the trimming of lines.
std::string escapeName(const std::string &name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool edge = i == 0 || i + 1 == name.size();
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '=': out += "\\="; break;
        case ']': out += "\\]"; break;
        case '"': out += "\\\""; break;
        case ' ': out += edge ? "\\s" : " "; break;
        case '[':
        case ';':
            if (i == 0)
                out += '\\';
            out += c;
            break;
        default: out += c;
        }
    }
    return out;
}

std::string escapeValue(const std::string &text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '"': out += "\\\""; break;
        default: out += c;
        }
    }
    out += '"';
    return out;
}

// Reads escaped text from `s` at `pos` until an unescaped `stop` (or the end when stop is 0).
// Leaves pos at the stop character. False on an unknown escape or a missing stop character.
bool unescapeUntil(const std::string &s, std::size_t &pos, char stop, std::string &out)
{
    out.clear();
    while (pos < s.size()) {
        const char c = s[pos];
        if (stop != 0 && c == stop)
            return true;
        if (c != '\\') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 >= s.size())
            return false;
        const char e = s[pos + 1];
        switch (e) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 's': out += ' '; break;
        case '"':
        case '=':
        case '[':
        case ']':
        case ';': out += e; break;
        default: return false;
        }
        pos += 2;
    }
    return stop == 0;
}

bool parseInt(const std::string &s, int &out)
{
    if (s.empty())
        return false;
    std::size_t digits = s[0] == '-' ? 1 : 0;
    if (digits == s.size())
        return false;
    for (std::size_t i = digits; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
    }
    int value = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return false;
    out = value;
    return true;
}

ProfileStore::Section *findSection(ProfileStore::Content &c, const std::string &name)
{
    for (auto &s : c.sections) {
        if (ProfileStore::namesEqual(s.name, name))
            return &s;
    }
    return nullptr;
}

const ProfileStore::Section *findSection(const ProfileStore::Content &c, const std::string &name)
{
    return findSection(const_cast<ProfileStore::Content &>(c), name);
}

ProfileStore::Entry *findEntry(ProfileStore::Section &s, const std::string &name)
{
    for (auto &e : s.entries) {
        if (ProfileStore::namesEqual(e.name, name))
            return &e;
    }
    return nullptr;
}

ProfileStore::Section &sectionFor(ProfileStore::Content &c, const std::string &name)
{
    if (auto *s = findSection(c, name))
        return *s;
    c.sections.push_back({name, {}});
    return c.sections.back();
}

// Reads the whole file; true with empty text when it does not exist.
bool readFile(const std::filesystem::path &file, std::string &out, bool &exists)
{
    out.clear();
    exists = false;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR;
    exists = true;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

// An exclusive lock on a separate lock file, released when the object goes.
class FileLock
{
public:
    explicit FileLock(const std::filesystem::path &lockFile)
    {
        m_fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_fd < 0)
            return;
        // Another instance holds the lock only for one write; wait a few seconds at most.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR)
                || std::chrono::steady_clock::now() >= deadline) {
                ::close(m_fd);
                m_fd = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~FileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;
    bool locked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

bool toUtf8(const std::string &cp932, std::string &out)
{
    return cp932ToUtf8(cp932, out);
}

} // namespace

ProfileStore::ProfileStore(std::filesystem::path file)
    : m_file(std::move(file))
{
}

std::filesystem::path ProfileStore::configHome()
{
    const char *xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return std::filesystem::path(xdg);
    const char *home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return std::filesystem::path(home) / ".config";
    return {};
}

std::filesystem::path ProfileStore::defaultPath(const std::string &company, const std::string &product)
{
    const std::filesystem::path base = configHome();
    std::filesystem::path c;
    std::filesystem::path p;
    if (base.empty() || !toFsPath(company, c) || !toFsPath(product + ".ini", p))
        return {};
    return base / c / p;
}

bool ProfileStore::namesEqual(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (isLeadByte(ca) && i + 1 < a.size()) {
            // A double-byte character is compared as it is, trail byte included.
            if (ca != cb || a[i + 1] != b[i + 1])
                return false;
            ++i;
            continue;
        }
        if (foldAscii(ca) != foldAscii(cb))
            return false;
    }
    return true;
}

ProfileStore::Content ProfileStore::parse(const std::string &utf8Text)
{
    Content content;
    Section *current = nullptr;
    bool inDamagedSection = false;
    std::size_t start = 0;
    // An editor may have put a byte-order mark before the first header.
    if (utf8Text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        start = 3;
    while (start < utf8Text.size()) {
        std::size_t end = utf8Text.find('\n', start);
        if (end == std::string::npos)
            end = utf8Text.size();
        std::string line = utf8Text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        line = trimBlanks(line);
        if (line.empty() || line[0] == ';')
            continue;

        if (line[0] == '[') {
            std::size_t pos = 1;
            std::string name;
            std::string cp932;
            if (unescapeUntil(line, pos, ']', name) && pos + 1 == line.size()
                && utf8ToCp932(name, cp932)) {
                current = &sectionFor(content, cp932);
                inDamagedSection = false;
            } else {
                // Entries below a damaged header belong to no section we could name.
                current = nullptr;
                inDamagedSection = true;
            }
            continue;
        }
        if (inDamagedSection)
            continue;

        std::size_t pos = 0;
        std::string ignored;
        if (!unescapeUntil(line, pos, '=', ignored))
            continue;
        // Blanks next to '=' are layout; blanks of the name itself are escaped.
        const std::string rawName = trimBlanks(line.substr(0, pos));
        std::size_t namePos = 0;
        std::string nameUtf8;
        if (!unescapeUntil(rawName, namePos, 0, nameUtf8))
            continue;
        const std::string rawValue = trimBlanks(line.substr(pos + 1));

        Value value;
        if (!rawValue.empty() && rawValue[0] == '"') {
            std::size_t vpos = 1;
            std::string text;
            if (!unescapeUntil(rawValue, vpos, '"', text) || vpos + 1 != rawValue.size())
                continue;
            if (!utf8ToCp932(text, value.text))
                continue;
        } else if (parseInt(rawValue, value.intValue)) {
            value.isInt = true;
        } else if (!utf8ToCp932(rawValue, value.text)) {
            continue;
        }
        std::string name;
        if (!utf8ToCp932(nameUtf8, name))
            continue;
        if (current == nullptr)
            current = &sectionFor(content, std::string());
        if (findEntry(*current, name) == nullptr)
            current->entries.push_back({name, value});
    }
    return content;
}

bool ProfileStore::serialize(const Content &content, std::string &utf8Text)
{
    std::string out;
    std::string name;
    std::string text;
    // Entries of the unnamed section must come before the first header.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto &section : content.sections) {
            if (section.name.empty() != (pass == 0))
                continue;
            if (pass == 1) {
                if (!toUtf8(section.name, name))
                    return false;
                if (!out.empty())
                    out += '\n';
                out += '[' + escapeName(name) + "]\n";
            }
            for (const auto &entry : section.entries) {
                if (!toUtf8(entry.name, name))
                    return false;
                out += escapeName(name);
                out += '=';
                if (entry.value.isInt) {
                    out += std::to_string(entry.value.intValue);
                } else {
                    if (!toUtf8(entry.value.text, text))
                        return false;
                    out += escapeValue(text);
                }
                out += '\n';
            }
        }
    }
    utf8Text = std::move(out);
    return true;
}

bool ProfileStore::exists() const
{
    struct stat st;
    return !m_file.empty() && ::stat(m_file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

const ProfileStore::Content *ProfileStore::load() const
{
    if (m_file.empty())
        return nullptr;
    struct stat st;
    if (::stat(m_file.c_str(), &st) != 0) {
        m_cache = Content();
        m_cacheValid = false;
        return &m_cache;
    }
    const std::int64_t stamp[4] = {static_cast<std::int64_t>(st.st_ino),
                                   static_cast<std::int64_t>(st.st_size),
                                   static_cast<std::int64_t>(st.st_mtim.tv_sec),
                                   static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
    if (m_cacheValid && std::equal(stamp, stamp + 4, m_cacheStamp))
        return &m_cache;
    std::string text;
    bool exists = false;
    if (!readFile(m_file, text, exists))
        return nullptr;
    m_cache = parse(text);
    m_cacheValid = true;
    std::copy(stamp, stamp + 4, m_cacheStamp);
    return &m_cache;
}

const ProfileStore::Entry *ProfileStore::lookup(const std::string &section,
                                                const std::string &entry) const
{
    const Content *c = load();
    const Section *s = c == nullptr ? nullptr : findSection(*c, section);
    return s == nullptr ? nullptr : findEntry(const_cast<Section &>(*s), entry);
}

std::optional<int> ProfileStore::readInt(const std::string &section, const std::string &entry) const
{
    const Entry *e = lookup(section, entry);
    if (e == nullptr || !e->value.isInt)
        return std::nullopt;
    return e->value.intValue;
}

std::optional<std::string> ProfileStore::readString(const std::string &section,
                                                    const std::string &entry) const
{
    const Entry *e = lookup(section, entry);
    if (e == nullptr || e->value.isInt)
        return std::nullopt;
    return e->value.text;
}

bool ProfileStore::hasEntry(const std::string &section, const std::string &entry) const
{
    return lookup(section, entry) != nullptr;
}

bool ProfileStore::hasSection(const std::string &section) const
{
    const Content *c = load();
    return c != nullptr && findSection(*c, section) != nullptr;
}

std::vector<std::string> ProfileStore::sectionNames() const
{
    std::vector<std::string> names;
    if (const Content *c = load()) {
        for (const auto &s : c->sections)
            names.push_back(s.name);
    }
    return names;
}

template <typename Change>
bool ProfileStore::modify(Change change)
{
    if (m_file.empty())
        return false;
    std::error_code ec;
    std::filesystem::create_directories(m_file.parent_path(), ec);
    if (ec)
        return false;
    FileLock lock(m_file.native() + ".lock");
    if (!lock.locked())
        return false;
    // Re-read under the lock: another instance may have written since our last read.
    std::string text;
    bool exists = false;
    if (!readFile(m_file, text, exists))
        return false;
    Content content = parse(text);
    if (!change(content))
        return false;
    m_cacheValid = false;
    // The file is replaced through a synced temporary file; its mode and a link to it are kept.
    return serialize(content, text) && SafeFileWriter().writePath(m_file, text).ok;
}

bool ProfileStore::writeInt(const std::string &section, const std::string &entry, int value)
{
    Value v;
    v.isInt = true;
    v.intValue = value;
    return writeValue(section, entry, v);
}

bool ProfileStore::writeString(const std::string &section, const std::string &entry,
                               const std::string &value)
{
    std::string check;
    if (!cp932ToUtf8(section, check) || !cp932ToUtf8(entry, check) || !cp932ToUtf8(value, check))
        return false;
    Value v;
    v.text = value;
    return writeValue(section, entry, v);
}

bool ProfileStore::writeValue(const std::string &section, const std::string &entry,
                              const Value &value)
{
    return modify([&](Content &c) {
        Section &s = sectionFor(c, section);
        if (Entry *e = findEntry(s, entry))
            e->value = value;
        else
            s.entries.push_back({entry, value});
        return true;
    });
}

bool ProfileStore::createSection(const std::string &section)
{
    if (hasSection(section))
        return true;
    return modify([&](Content &c) {
        sectionFor(c, section);
        return true;
    });
}

bool ProfileStore::removeEntry(const std::string &section, const std::string &entry)
{
    return modify([&](Content &c) {
        Section *s = findSection(c, section);
        if (s == nullptr)
            return false;
        for (auto it = s->entries.begin(); it != s->entries.end(); ++it) {
            if (namesEqual(it->name, entry)) {
                s->entries.erase(it);
                return true;
            }
        }
        return false;
    });
}

bool ProfileStore::removeSection(const std::string &section)
{
    return modify([&](Content &c) {
        for (auto it = c.sections.begin(); it != c.sections.end(); ++it) {
            if (namesEqual(it->name, section)) {
                c.sections.erase(it);
                return true;
            }
        }
        return false;
    });
}

bool ProfileStore::createFile()
{
    if (exists())
        return true;
    return modify([](Content &) { return true; });
}
