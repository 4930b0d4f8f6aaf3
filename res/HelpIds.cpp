#include "res/HelpIds.h"

#include <algorithm>

namespace {

std::vector<unsigned> sorted(std::vector<unsigned> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

#define BXR_HELP_CONTROL(templateId, controlId) ((templateId##u << 16) | controlId##u),
#define BXR_HELP_COMMAND(commandId) (0x10000u + commandId##u),

const std::vector<unsigned> &HelpTopicIds()
{
    static const std::vector<unsigned> ids = sorted({
#include "res/HelpTopicIds.inc"
    });
    return ids;
}

const std::vector<unsigned> &HelpPopupIds()
{
    static const std::vector<unsigned> ids = sorted({
#include "res/HelpPopupIds.inc"
    });
    return ids;
}

#undef BXR_HELP_CONTROL
#undef BXR_HELP_COMMAND

bool IsHelpTopicId(unsigned contextId)
{
    const std::vector<unsigned> &ids = HelpTopicIds();
    return std::binary_search(ids.begin(), ids.end(), contextId);
}

bool IsHelpPopupId(unsigned contextId)
{
    const std::vector<unsigned> &ids = HelpPopupIds();
    return std::binary_search(ids.begin(), ids.end(), contextId);
}
