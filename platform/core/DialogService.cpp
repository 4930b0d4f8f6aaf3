#include "platform/core/DialogService.h"

#include "platform/core/MessageService.h"

namespace {

class CancellingDialogService : public DialogService
{
public:
    int runDialog(unsigned, DialogRecord &, const DialogOkHandler &) override { return IDCANCEL; }
};

CancellingDialogService g_cancelling;
DialogService *g_installed = nullptr;

} // namespace

DialogService &dialogService()
{
    return g_installed != nullptr ? *g_installed : g_cancelling;
}

DialogService *installDialogService(DialogService *service)
{
    DialogService *previous = g_installed;
    g_installed = service;
    return previous;
}
