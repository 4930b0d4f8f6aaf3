#include "output/MainFrameViews.h"

namespace {

MainFrameViews *g_frame = nullptr;

} // namespace

int GetCurrentViewIndex()
{
    return g_frame != nullptr ? g_frame->GetCurrentViewIndex() : -1;
}

MainFrameViews *installMainFrameViews(MainFrameViews *frame)
{
    MainFrameViews *previous = g_frame;
    g_frame = frame;
    return previous;
}
