#pragma once

#include <string>
#include <vector>

// The common file dialogs: the seam through which core asks for a file name. The Qt frame
// installs its service at start-up; tests install a scripted fake. Texts are code page 932,
// paths use '/'.

struct FileDialogFilter
{
    std::string description; // "CSVファイル形式"
    std::string pattern;     // "*.csv"
};

struct FileDialogRequest
{
    enum class Mode { Open, Save };

    Mode mode = Mode::Open;
    std::string title;
    std::vector<FileDialogFilter> filters;
    // Appended, after a point, to a chosen name that has no extension; empty for none.
    std::string defaultExtension;
    // The folder shown first; empty for the dialog's own choice.
    std::string initialFolder;
    // The text the file-name box starts with.
    std::string fileName;
    // Open: only an existing file in an existing folder is accepted.
    bool mustExist = false;
    // Save: ask before an existing file is replaced.
    bool confirmOverwrite = false;
    // The text of the accept button; empty keeps the dialog's own ("開く", "保存").
    std::string acceptText;
};

class FileDialogService
{
public:
    virtual ~FileDialogService() = default;
    // Shows the modal dialog. True with the chosen full path when the user accepted, false (path
    // untouched) on Cancel.
    virtual bool getFileName(const FileDialogRequest &request, std::string &path) = 0;
};

// The installed service; when none is installed, a service that cancels every dialog. Never null.
FileDialogService &fileDialogService();
// Installs `service` (not owned; null restores the cancelling default) and returns the previous
// one (null when it was the default).
FileDialogService *installFileDialogService(FileDialogService *service);
