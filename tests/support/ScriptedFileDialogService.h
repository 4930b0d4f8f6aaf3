#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/FileDialogService.h"

// A file-dialog service for tests: answers the dialogs from a queue (a path, or Cancel) and
// records every request. A dialog shown while the queue is empty is a test failure (answered with
// Cancel). Installs itself on construction and restores the previous service on destruction; the
// destructor also fails the test when answers were never used.
class ScriptedFileDialogService : public FileDialogService
{
public:
    ScriptedFileDialogService();
    ~ScriptedFileDialogService() override;
    ScriptedFileDialogService(const ScriptedFileDialogService &) = delete;
    ScriptedFileDialogService &operator=(const ScriptedFileDialogService &) = delete;

    // The next dialog is accepted with this path (code page 932).
    ScriptedFileDialogService &choose(std::string path);
    // The next dialog is cancelled.
    ScriptedFileDialogService &cancel();

    const std::vector<FileDialogRequest> &requests() const { return m_requests; }
    std::size_t pending() const { return m_queue.size(); }

    bool getFileName(const FileDialogRequest &request, std::string &path) override;

private:
    struct Answer
    {
        bool accept;
        std::string path;
    };
    std::deque<Answer> m_queue;
    std::vector<FileDialogRequest> m_requests;
    FileDialogService *m_previous;
};
