#include "platform/core/HelpService.h"

namespace {

HelpService *g_installed = nullptr;

} // namespace

void RequestHelp(unsigned contextId, unsigned command, const HelpRecord &record)
{
    if (g_installed != nullptr)
        g_installed->winHelp(contextId, command, record);
}

HelpService *installHelpService(HelpService *service)
{
    HelpService *previous = g_installed;
    g_installed = service;
    return previous;
}

unsigned HelpContextId(unsigned templateId, int controlId)
{
    if (controlId == 57670)
        return 57670;
    return (templateId << 16) | static_cast<unsigned>(controlId);
}

unsigned HelpButtonTopic(unsigned templateId)
{
    return 0x20000u + templateId;
}
