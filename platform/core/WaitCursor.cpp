#include "platform/core/WaitCursor.h"

namespace {

BusyIndicator *g_indicator = nullptr;
int g_depth = 0;

} // namespace

BusyIndicator *installBusyIndicator(BusyIndicator *indicator)
{
    BusyIndicator *previous = g_indicator;
    if (previous != nullptr && g_depth > 0)
        previous->setBusy(false);
    g_indicator = indicator;
    if (indicator != nullptr && g_depth > 0)
        indicator->setBusy(true);
    return previous;
}

int waitCursorDepth()
{
    return g_depth;
}

CWaitCursor::CWaitCursor()
{
    if (g_depth++ == 0 && g_indicator != nullptr)
        g_indicator->setBusy(true);
}

CWaitCursor::~CWaitCursor()
{
    if (--g_depth == 0 && g_indicator != nullptr)
        g_indicator->setBusy(false);
}
