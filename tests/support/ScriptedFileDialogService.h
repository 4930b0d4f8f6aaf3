#pragma once

#include <deque>
#include <vector>

#include "platform/core/FileDialogService.h"

// File dialogs for tests: each dialog takes the next scripted result and the request is
// recorded. A dialog with no script left is a test failure and is cancelled. Installs itself
// on construction; the destructor restores the previous service and fails the test when
// scripted results were never used.
class ScriptedFileDialogService : public FileDialogService
{
public:
    ScriptedFileDialogService();
    ~ScriptedFileDialogService() override;
    ScriptedFileDialogService(const ScriptedFileDialogService &) = delete;
    ScriptedFileDialogService &operator=(const ScriptedFileDialogService &) = delete;

    // The next dialog is closed with OK and this path (code page 932).
    ScriptedFileDialogService &choose(std::string path, int filterIndex = 0);
    // The next dialog is cancelled.
    ScriptedFileDialogService &cancel();

    const std::vector<FileDialogRequest> &requests() const { return m_requests; }
    FileDialogResult run(const FileDialogRequest &request) override;

private:
    std::deque<FileDialogResult> m_script;
    std::vector<FileDialogRequest> m_requests;
    FileDialogService *m_previous;
};
