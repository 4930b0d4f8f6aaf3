#include "platform/core/FileDialogService.h"

namespace {

class CancellingFileDialogService : public FileDialogService
{
public:
    bool getFileName(const FileDialogRequest &, std::string &) override { return false; }
};

CancellingFileDialogService g_cancelling;
FileDialogService *g_installed = nullptr;

} // namespace

FileDialogService &fileDialogService()
{
    return g_installed ? *g_installed : g_cancelling;
}

FileDialogService *installFileDialogService(FileDialogService *service)
{
    FileDialogService *previous = g_installed;
    g_installed = service;
    return previous;
}
