#include "common/AppServices.h"

#include "common/BXRApp.h"
#include "platform/core/FsPath.h"
#include "platform/core/KeyState.h"
#include "platform/core/MessageService.h"
#include "platform/core/ProfileStore.h"
#include "platform/core/StatusSink.h"
#include "res/StringTable.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

ProfileStore fallbackStore()
{
    return ProfileStore(ProfileStore::defaultPath("Orvik", "BXR"));
}

int showBox(MessageKind kind, const char *text, unsigned helpContext)
{
    return messageService().showMessage(kind, text != nullptr ? text : "", helpContext);
}

int showBoxById(MessageKind kind, unsigned id)
{
    return messageService().showMessage(kind, LoadResString(id), id);
}

bool isDirectory(const std::filesystem::path &p)
{
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The running program's file; empty when /proc/self/exe cannot be read.
std::filesystem::path programFile()
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : p;
}

// XDG_DOCUMENTS_DIR of the user-dirs file: "$HOME/..." or an absolute path, in quotes.
std::filesystem::path xdgDocumentsDir(const std::filesystem::path &home)
{
    const std::filesystem::path config = ProfileStore::configHome();
    if (config.empty())
        return {};
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_DOCUMENTS_DIR=";
        std::size_t b = line.find_first_not_of(" \t");
        if (b == std::string::npos || line.compare(b, key.size(), key) != 0)
            continue;
        std::string value = line.substr(b + key.size());
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
            value.pop_back();
        if (value.size() < 2 || value.front() != '"' || value.back() != '"')
            return {};
        value = value.substr(1, value.size() - 2);
        if (value.compare(0, 5, "$HOME") == 0) {
            if (home.empty())
                return {};
            value = home.native() + value.substr(5);
        }
        if (value.empty() || value[0] != '/')
            return {};
        // "$HOME/" is how the file says "no documents folder of its own".
        while (value.size() > 1 && value.back() == '/')
            value.pop_back();
        return std::filesystem::path(value);
    }
    return {};
}

// Creates the folder; true when it was made or already is a folder (a file of that name is not).
bool makeFolder(const std::string &cp932Path)
{
    std::filesystem::path p;
    if (!toFsPath(cp932Path, p))
        return false;
    if (::mkdir(p.c_str(), 0755) == 0)
        return true;
    return errno == EEXIST && isDirectory(p);
}

std::string joinFolder(const std::string &folder, const char *name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + '/' + name;
}

} // namespace

int GetAppProfileInt(const char *section, const char *entry, int defaultValue)
{
    if (CBXRApp *app = CBXRApp::current())
        return app->GetProfileInt(section, entry, defaultValue);
    if (section == nullptr || entry == nullptr)
        return defaultValue;
    return fallbackStore().readInt(section, entry).value_or(defaultValue);
}

std::string GetAppProfileString(const char *section, const char *entry, const char *defaultValue)
{
    if (CBXRApp *app = CBXRApp::current())
        return app->GetProfileString(section, entry, defaultValue);
    const std::string fallback = defaultValue != nullptr ? defaultValue : "";
    if (section == nullptr || entry == nullptr)
        return fallback;
    return fallbackStore().readString(section, entry).value_or(fallback);
}

bool WriteAppProfileInt(const char *section, const char *entry, int value)
{
    if (CBXRApp *app = CBXRApp::current())
        return app->WriteProfileInt(section, entry, value);
    return section != nullptr && entry != nullptr
           && fallbackStore().writeInt(section, entry, value);
}

bool WriteAppProfileString(const char *section, const char *entry, const char *value)
{
    if (CBXRApp *app = CBXRApp::current())
        return app->WriteProfileString(section, entry, value);
    if (section == nullptr || entry == nullptr)
        return false;
    ProfileStore store = fallbackStore();
    if (value == nullptr)
        return !store.hasEntry(section, entry) || store.removeEntry(section, entry);
    return store.writeString(section, entry, value);
}

std::string BuildFileErrorMessage(const std::string &fileName, int operation, int cause)
{
    std::string text = fileName;
    switch (operation) {
    case FileErrorOpen: text += LoadResString(IdsFileErrorOpen); break;
    case FileErrorRead: text += LoadResString(IdsFileErrorRead); break;
    case FileErrorCreate: text += LoadResString(IdsFileErrorCreate); break;
    case FileErrorSave: text += LoadResString(IdsFileErrorSave); break;
    case FileErrorDamaged: text += LoadResString(IdsFileErrorDamaged); break;
    default: break;
    }
    switch (cause) {
    case FileCauseNotFound: text += LoadResString(IdsFileCauseNotFound); break;
    case FileCauseBadPath: text += LoadResString(IdsFileCauseBadPath); break;
    case FileCauseAccessDenied: text += LoadResString(IdsFileCauseAccessDenied); break;
    case FileCauseSharingViolation: text += LoadResString(IdsFileCauseSharingViolation); break;
    case FileCauseDiskFull: text += LoadResString(IdsFileCauseDiskFull); break;
    default: break;
    }
    return text;
}

int FileErrorCauseFromErrno(int errnoValue, const std::string &path)
{
    switch (errnoValue) {
    case ENOENT: {
        std::filesystem::path p;
        if (!toFsPath(path, p))
            return FileCauseNotFound;
        const std::filesystem::path parent = p.parent_path();
        return isDirectory(parent.empty() ? std::filesystem::path(".") : parent) ? FileCauseNotFound
                                                                                 : FileCauseBadPath;
    }
    case ENOTDIR: return FileCauseBadPath;
    case EACCES:
    case EPERM:
    case EROFS: return FileCauseAccessDenied;
    case ENOSPC:
    case EDQUOT: return FileCauseDiskFull;
    case ETXTBSY: return FileCauseSharingViolation;
    default: return FileCauseNone;
    }
}

int AskYesNo(unsigned stringId) { return showBoxById(MessageKind::YesNo, stringId); }
int AskYesNo(const char *text) { return showBox(MessageKind::YesNo, text, 0); }
int AskYesNo(std::string text) { return AskYesNo(text.c_str()); }
int AskYesNoDefaultNo(unsigned stringId) { return showBoxById(MessageKind::YesNoDefaultNo, stringId); }
int AskYesNoDefaultNo(const char *text) { return showBox(MessageKind::YesNoDefaultNo, text, 0); }
int AskYesNoDefaultNo(std::string text) { return AskYesNoDefaultNo(text.c_str()); }
int AskYesNoCancel(unsigned stringId) { return showBoxById(MessageKind::YesNoCancel, stringId); }
int AskYesNoCancel(const char *text) { return showBox(MessageKind::YesNoCancel, text, 0); }
int AskYesNoCancel(std::string text) { return AskYesNoCancel(text.c_str()); }
int ShowWarning(unsigned stringId) { return showBoxById(MessageKind::Warning, stringId); }
int ShowWarning(const char *text) { return showBox(MessageKind::Warning, text, 0); }
int ShowWarning(std::string text) { return ShowWarning(text.c_str()); }
int ShowInformation(unsigned stringId) { return showBoxById(MessageKind::Information, stringId); }
int ShowInformation(const char *text) { return showBox(MessageKind::Information, text, 0); }
int ShowInformation(std::string text) { return ShowInformation(text.c_str()); }
int ShowPlainMessage(const char *text) { return showBox(MessageKind::Plain, text, 0); }
int ShowPlainMessage(std::string text) { return ShowPlainMessage(text.c_str()); }

int BeepWarning()
{
    messageService().beep();
    return 1;
}

int IsCtrlDown() { return keyState().isDown(ModifierKey::Ctrl) ? 0x8000 : 0; }
int IsShiftDown() { return keyState().isDown(ModifierKey::Shift) ? 0x8000 : 0; }
int IsAltDown() { return keyState().isDown(ModifierKey::Alt) ? 0x8000 : 0; }

bool IsEnoughFreeSpace(double freeBytes, std::uint32_t neededBytes)
{
    return static_cast<double>(neededBytes) + 1024.0 <= freeBytes;
}

bool HasEnoughDiskSpace(const std::string &path, std::uint32_t neededBytes)
{
    return IsEnoughFreeSpace(GetDiskFreeBytes(path), neededBytes);
}

double GetDiskFreeBytes(const std::string &path)
{
    std::filesystem::path p;
    if (!toFsPath(path, p))
        return 0.0;
    // The file may not exist yet: ask about the nearest folder that does.
    struct stat st;
    while (!p.empty() && ::stat(p.c_str(), &st) != 0) {
        const std::filesystem::path parent = p.parent_path();
        if (parent == p)
            break;
        p = parent;
    }
    if (p.empty())
        p = ".";
    struct statvfs vfs;
    if (::statvfs(p.c_str(), &vfs) != 0)
        return 0.0;
    return static_cast<double>(vfs.f_bavail) * static_cast<double>(vfs.f_frsize);
}

bool IsIdInList(const int *ids, int count, int id)
{
    if (ids == nullptr)
        return false;
    for (int i = 0; i < count; ++i) {
        if (ids[i] == id)
            return true;
    }
    return false;
}

std::string GetProgramFolder()
{
    const std::filesystem::path file = programFile();
    std::string folder;
    if (file.empty() || !fromFsPath(file.parent_path(), folder))
        return {};
    return folder;
}

std::string GetDocumentsFolder()
{
    const char *homeEnv = std::getenv("HOME");
    const std::filesystem::path home = homeEnv != nullptr ? homeEnv : "";
    std::string out;
    const std::filesystem::path xdg = xdgDocumentsDir(home);
    if (!xdg.empty() && isDirectory(xdg) && fromFsPath(xdg, out))
        return out;
    if (home.empty())
        return {};
    if (isDirectory(home / "Documents") && fromFsPath(home / "Documents", out))
        return out;
    return fromFsPath(home, out) ? out : std::string();
}

std::string GetProgressFileFolder()
{
    std::string result = GetDocumentsFolder();
    while (result.size() > 1 && result.back() == '/')
        result.pop_back();
    const std::string product = joinFolder(result, "Bexoran");
    if (!makeFolder(product))
        return result;
    result = product;
    const std::string progress = joinFolder(product, "途中経過");
    if (makeFolder(progress))
        result = progress;
    return result;
}

void ShowStatusText(std::string text)
{
    CBXRApp *app = CBXRApp::current();
    if (app != nullptr && app->statusSink() != nullptr)
        app->statusSink()->showStatusText(text);
}

FileVersionInfo::FileVersionInfo(const char *path)
{
    SetPath(path != nullptr ? path : "");
    Load();
}

void FileVersionInfo::SetPath(const std::string &path)
{
    // No length limit: a program folder may lie deeper than the old 260 bytes.
    m_path = path;
}

int FileVersionInfo::Load()
{
    m_hasInfo = false;
    m_ms = m_ls = 0;
    std::filesystem::path p;
    const std::filesystem::path self = programFile();
    if (self.empty() || !toFsPath(m_path, p))
        return 0;
    std::error_code ec;
    // Only the running program carries a version: the project's own.
    if (!std::filesystem::equivalent(p, self, ec) || ec)
        return 0;
    return LoadFromText(BXR_VERSION_TEXT);
}

int FileVersionInfo::LoadFromText(const std::string &versionText)
{
    m_hasInfo = false;
    m_ms = m_ls = 0;
    std::uint32_t parts[4] = {0, 0, 0, 0};
    const char *p = versionText.data();
    const char *end = p + versionText.size();
    for (int i = 0; i < 4; ++i) {
        unsigned value = 0;
        const auto r = std::from_chars(p, end, value);
        if (r.ec != std::errc() || value > 0xFFFF)
            return 0;
        parts[i] = value;
        p = r.ptr;
        if (p == end)
            break;
        if (*p != '.' || i == 3)
            return 0;
        ++p;
    }
    if (p != end)
        return 0;
    m_ms = (parts[0] << 16) | parts[1];
    m_ls = (parts[2] << 16) | parts[3];
    m_hasInfo = true;
    return 1;
}

void FileVersionInfo::GetFileVersion(std::uint32_t &mostSignificant,
                                     std::uint32_t &leastSignificant) const
{
    mostSignificant = m_hasInfo ? m_ms : 0;
    leastSignificant = m_hasInfo ? m_ls : 0;
}

std::uint16_t FileVersionInfo::GetMajor() const { return m_hasInfo ? static_cast<std::uint16_t>(m_ms >> 16) : 0; }
std::uint16_t FileVersionInfo::GetMinor() const { return m_hasInfo ? static_cast<std::uint16_t>(m_ms & 0xFFFF) : 0; }
std::uint16_t FileVersionInfo::GetBuild() const { return m_hasInfo ? static_cast<std::uint16_t>(m_ls >> 16) : 0; }
std::uint16_t FileVersionInfo::GetRevision() const { return m_hasInfo ? static_cast<std::uint16_t>(m_ls & 0xFFFF) : 0; }

std::string FileVersionInfo::GetVersionString() const
{
    return std::to_string(GetMajor()) + '.' + std::to_string(GetMinor()) + '.'
           + std::to_string(GetBuild()) + '.' + std::to_string(GetRevision());
}

void GetModuleVersion(FileVersionInfo &info)
{
    std::string path;
    if (!fromFsPath(programFile(), path))
        path.clear();
    info.SetPath(path);
    info.Load();
}
