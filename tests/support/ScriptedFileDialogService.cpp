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
    if (!m_script.empty())
        ADD_FAILURE() << m_script.size() << " scripted file dialog(s) were never shown";
}

ScriptedFileDialogService &ScriptedFileDialogService::choose(std::string path, int filterIndex)
{
    m_script.push_back({true, std::move(path), filterIndex});
    return *this;
}

ScriptedFileDialogService &ScriptedFileDialogService::cancel()
{
    m_script.push_back({});
    return *this;
}

FileDialogResult ScriptedFileDialogService::run(const FileDialogRequest &request)
{
    m_requests.push_back(request);
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected file dialog: " << cp932ToUtf8Lossy(request.title);
        return {};
    }
    FileDialogResult r = m_script.front();
    m_script.pop_front();
    return r;
}
