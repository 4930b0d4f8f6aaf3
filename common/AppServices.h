#pragma once

#include <cstdint>
#include <string>

// Services through which every part of the program reaches the application and the system in
// the same way. All texts are code page 932; paths use '/'. All functions run on the UI thread.

// --- Profile (settings) -------------------------------------------------------------------
// Through the current application object's profile store (CBXRApp); when there is none, through
// the store at ProfileStore::defaultPath("Orvik", "BXR"). Section and entry names are compared
// without case.

// The stored integer, or `defaultValue` when the entry is missing or holds text.
int GetAppProfileInt(const char *section, const char *entry, int defaultValue);
// The stored text, or `defaultValue` (null reads as empty) when missing or holding an integer.
std::string GetAppProfileString(const char *section, const char *entry, const char *defaultValue);
// True when written. WriteAppProfileString with a null value removes the entry (true when it
// is gone).
bool WriteAppProfileInt(const char *section, const char *entry, int value);
bool WriteAppProfileString(const char *section, const char *entry, const char *value);

// --- File-error texts ---------------------------------------------------------------------
// Operations.
constexpr int FileErrorOpen = 0;
constexpr int FileErrorRead = 1;
constexpr int FileErrorCreate = 2;
constexpr int FileErrorSave = 3;
constexpr int FileErrorDamaged = 4;
// Causes (the values of the framework's file exception).
constexpr int FileCauseNone = 0;
constexpr int FileCauseNotFound = 2;
constexpr int FileCauseBadPath = 3;
constexpr int FileCauseAccessDenied = 5;
constexpr int FileCauseSharingViolation = 11;
constexpr int FileCauseDiskFull = 13;

// The file name, then the operation's text, then the cause's text, with nothing between them.
// An operation or cause outside the tables adds no text.
std::string BuildFileErrorMessage(const std::string &fileName, int operation, int cause);
// The cause for an errno value from an operation on `path`: ENOENT is FileCauseBadPath when the
// parent folder does not exist, else FileCauseNotFound; ENOTDIR is FileCauseBadPath; EACCES,
// EPERM, EROFS are FileCauseAccessDenied; ENOSPC, EDQUOT are FileCauseDiskFull; ETXTBSY is
// FileCauseSharingViolation; anything else is FileCauseNone.
int FileErrorCauseFromErrno(int errnoValue, const std::string &path);

// --- Message boxes ------------------------------------------------------------------------
// Through the installed MessageService (platform/core/MessageService.h), captioned with the
// application's name. Each returns IDOK, IDYES, IDNO or IDCANCEL. The id form shows the string
// table's text of the id with the id as help context; the text form has help context 0; the
// string form passes its characters to the text form.
int AskYesNo(unsigned stringId);
int AskYesNo(const char *text);
int AskYesNo(std::string text);
int AskYesNoDefaultNo(unsigned stringId);
int AskYesNoDefaultNo(const char *text);
int AskYesNoDefaultNo(std::string text);
int AskYesNoCancel(unsigned stringId);
int AskYesNoCancel(const char *text);
int AskYesNoCancel(std::string text);
int ShowWarning(unsigned stringId);
int ShowWarning(const char *text);
int ShowWarning(std::string text);
int ShowInformation(unsigned stringId);
int ShowInformation(const char *text);
int ShowInformation(std::string text);
// A box with the OK button and no icon.
int ShowPlainMessage(const char *text);
int ShowPlainMessage(std::string text);
// The warning beep; returns non-zero (the system call's success).
int BeepWarning();

// --- Key state ----------------------------------------------------------------------------
// 0x8000 while the key is held (the asynchronous state, platform/core/KeyState.h), else 0.
int IsCtrlDown();
int IsShiftDown();
int IsAltDown();

// --- Disk space ---------------------------------------------------------------------------
// True when needed + 1024 <= the free bytes of the path's file system, computed in double.
bool HasEnoughDiskSpace(const std::string &path, std::uint32_t neededBytes);
// The same test on a known figure of free bytes.
bool IsEnoughFreeSpace(double freeBytes, std::uint32_t neededBytes);
// Bytes available to the caller (f_bavail x f_frsize) on the file system of the nearest existing
// folder of the path (the path itself, else its parents, else the current folder for a relative
// path); 0 when that fails.
double GetDiskFreeBytes(const std::string &path);

// --- Control ids --------------------------------------------------------------------------
// True when `id` occurs among the first `count` elements of `ids`.
bool IsIdInList(const int *ids, int count, int id);

// --- Folders ------------------------------------------------------------------------------
// The folder of the running program (/proc/self/exe), no trailing '/'; empty when it cannot be
// read or converted.
std::string GetProgramFolder();
// XDG_DOCUMENTS_DIR from $XDG_CONFIG_HOME/user-dirs.dirs (else ~/.config/user-dirs.dirs) when it
// names an existing folder, else $HOME/Documents when it is a folder, else $HOME, else empty.
std::string GetDocumentsFolder();
// The per-user folder for progress files: <documents>/Bexoran/途中経過, each level created when
// missing. Never fails: when "途中経過" cannot be created (or a file has its name) the result is
// <documents>/Bexoran, when "Bexoran" cannot be, the documents folder; with no documents folder
// the folders are made relative to the current folder. No trailing '/'.
std::string GetProgressFileFolder();

// --- Status bar ---------------------------------------------------------------------------
// Shows the text in the first pane of the main frame's status bar through the application's
// status sink; does nothing when there is no application or no sink.
void ShowStatusText(std::string text);

// --- Module version -----------------------------------------------------------------------
// The version of a program file: four unsigned 16-bit numbers. Only the running program carries
// a version (the project's version, padded with zeros to four numbers); any other file has none.
class FileVersionInfo
{
public:
    FileVersionInfo() = default;
    // Copies the path (code page 932, any length) and loads its version.
    explicit FileVersionInfo(const char *path);

    // Non-zero when version information was found for the path.
    int Load();
    // Reads the version from a text of up to four dot-separated numbers 0 to 65535 ("1.2" is
    // 1.2.0.0); non-zero on success, else the object has no version information.
    int LoadFromText(const std::string &versionText);

    void SetPath(const std::string &path);
    const std::string &GetPath() const { return m_path; }
    bool HasFixedInfo() const { return m_hasInfo; }

    // The two 32-bit version words, or 0 and 0.
    void GetFileVersion(std::uint32_t &mostSignificant, std::uint32_t &leastSignificant) const;
    std::uint16_t GetMajor() const;
    std::uint16_t GetMinor() const;
    std::uint16_t GetBuild() const;
    std::uint16_t GetRevision() const;
    // "major.minor.build.revision"; "0.0.0.0" without version information.
    std::string GetVersionString() const;

private:
    std::string m_path;
    bool m_hasInfo = false;
    std::uint32_t m_ms = 0;
    std::uint32_t m_ls = 0;
};

// Fills the object's path with the running program's file and loads its version.
void GetModuleVersion(FileVersionInfo &info);
