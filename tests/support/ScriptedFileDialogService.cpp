#include "tests/support/ScriptedFileDialogService.h"

#include "platform/core/Cp932.h"

#include <gtest/gtest.h>

ScriptedFileDialogService::ScriptedFileDialogService()
    : m_previous(installFileDialogService(this))
{
}

ScriptedFileDialogService::~ScriptedFileDialogService()
{
    installFileDialogService(m_previous);
    for (const auto &a : m_queue) {
        ADD_FAILURE() << "scripted file dialog was not shown: "
                      << (a.accept ? cp932ToUtf8Lossy(a.path) : std::string("(cancel)"));
    }
}

ScriptedFileDialogService &ScriptedFileDialogService::choose(std::string path)
{
    m_queue.push_back({true, std::move(path)});
    return *this;
}

ScriptedFileDialogService &ScriptedFileDialogService::cancel()
{
    m_queue.push_back({false, {}});
    return *this;
}

bool ScriptedFileDialogService::getFileName(const FileDialogRequest &request, std::string &path)
{
    m_requests.push_back(request);
    if (m_queue.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << cp932ToUtf8Lossy(request.title);
        return false;
    }
    const Answer a = m_queue.front();
    m_queue.pop_front();
    if (a.accept) {
        path = a.path;
    }
    return a.accept;
}
