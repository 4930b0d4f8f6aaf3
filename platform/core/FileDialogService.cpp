#include "platform/core/FileDialogService.h"

namespace {

// Without a screen nobody can choose a file.
class CancellingFileDialogService : public FileDialogService
{
public:
    FileDialogResult run(const FileDialogRequest &) override { return {}; }
};

CancellingFileDialogService g_cancelling;
FileDialogService *g_installed = nullptr;

} // namespace

FileDialogService &fileDialogService()
{
    return g_installed != nullptr ? *g_installed : g_cancelling;
}

FileDialogService *installFileDialogService(FileDialogService *service)
{
    FileDialogService *previous = g_installed;
    g_installed = service;
    return previous;
}
