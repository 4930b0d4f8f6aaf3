#include "platform/core/MessageService.h"

namespace {

// Without a screen nobody can answer: take the button a user pressing Enter would get.
class SilentMessageService : public MessageService
{
public:
    int showMessage(MessageKind kind, const std::string &, unsigned) override
    {
        return defaultMessageResult(kind);
    }
    void beep() override {}
};

SilentMessageService g_silent;
MessageService *g_installed = nullptr;

} // namespace

int defaultMessageResult(MessageKind kind)
{
    switch (kind) {
    case MessageKind::YesNo:
    case MessageKind::YesNoCancel:
        return IDYES;
    case MessageKind::YesNoDefaultNo:
        return IDNO;
    case MessageKind::Warning:
    case MessageKind::Information:
    case MessageKind::Plain:
        break;
    }
    return IDOK;
}

MessageService &messageService()
{
    return g_installed != nullptr ? *g_installed : g_silent;
}

MessageService *installMessageService(MessageService *service)
{
    MessageService *previous = g_installed;
    g_installed = service;
    return previous;
}
