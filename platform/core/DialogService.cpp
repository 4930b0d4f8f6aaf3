#include "platform/core/DialogService.h"

#include "platform/core/MessageService.h"

#include <typeinfo>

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

int RunOnRecordCopy(DialogRecord &record, const std::function<int(DialogRecord &edited)> &show)
{
    const std::unique_ptr<DialogRecord> copy = record.CloneForDialog();
    if (copy == nullptr)
        return show(record);
    DialogRecord &edited = *copy;
    if (typeid(edited) != typeid(record))
        return show(record);
    const int result = show(edited);
    if (result == IDOK)
        record.AssignFromDialog(edited);
    return result;
}
