#pragma once

#include <string>
#include <vector>

// File dialogs (open and save): the seam through which core asks for a file name. The Qt frame
// installs a QFileDialog service; tests install a scripted one. Texts and paths are code page
// 932; paths use '/'.

struct FileFilter
{
    std::string description;  // shown as given, e.g. "BXRﾃﾞｰﾀｾｯﾄﾌｧｲﾙ(*.bxr)"
    std::string pattern;      // one or more patterns separated by ';', e.g. "*.bxr"
};

struct FileDialogRequest
{
    enum Mode { Open, Save };
    Mode mode = Open;
    std::string title;  // empty: the system's default title
    std::vector<FileFilter> filters;
    std::string defaultExtension;  // without the point, appended when the name has none
    std::string initialFolder;     // no trailing '/' needed; empty: the current folder
    std::string fileName;          // pre-filled name (a file name or a full path)
    bool mustExist = false;         // accept only an existing file in an existing folder
    bool confirmOverwrite = false;  // ask before an existing file is replaced (save)
    std::string okButtonText;       // empty: the dialog's own text
};

struct FileDialogResult
{
    bool accepted = false;  // false: cancelled
    std::string path;       // full path of the chosen file when accepted
    int filterIndex = 0;    // index of the filter chosen
};

class FileDialogService
{
public:
    virtual ~FileDialogService() = default;
    virtual FileDialogResult run(const FileDialogRequest &request) = 0;
};

// The installed service; without one every dialog is cancelled. Never null.
FileDialogService &fileDialogService();
// Installs `service` (not owned; null restores the default) and returns the previous one.
FileDialogService *installFileDialogService(FileDialogService *service);
