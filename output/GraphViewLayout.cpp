#include "output/GraphViewLayout.h"

#include "common/MbString.h"
#include "platform/core/Cp932.h"

#include <algorithm>

GraphViewLayout layoutGraphView(const GraphViewMetrics &metrics, int clientWidth, int clientHeight,
                                Point listTopLeft, int columnWidth)
{
    GraphViewLayout out;
    const int listWidth = std::max(columnWidth + 24, metrics.initialListWidth);
    const int l = listTopLeft.x;
    const int t = listTopLeft.y;
    out.list = {l, t, l + listWidth, t + clientHeight - t - metrics.gapBelowList};

    const int viewLeft = l + listWidth + 8;
    const int viewTop = t;
    out.saveY = clientHeight - metrics.saveOffset;
    out.printY = clientHeight - metrics.printOffset;

    out.vBar = {clientWidth - metrics.vBarWidth, viewTop, clientWidth,
                viewTop + clientHeight - viewTop - metrics.hBarHeight};
    out.hBar = {viewLeft, clientHeight - metrics.hBarHeight,
                viewLeft + clientWidth - viewLeft - metrics.vBarWidth, clientHeight};
    out.view = {viewLeft + 1, viewTop + 1, clientWidth - metrics.vBarWidth - 1,
                clientHeight - metrics.hBarHeight - 1};
    return out;
}

int scrolledOffset(int offset, int code, int thumbPosition, int maximum)
{
    int next = offset;
    switch (code) {
    case SbLineUp:
        next -= 16;
        break;
    case SbLineDown:
        next += 16;
        break;
    case SbPageUp:
        next -= 64;
        break;
    case SbPageDown:
        next += 64;
        break;
    case SbThumbPosition:
    case SbThumbTrack:
        next = thumbPosition;
        break;
    case SbTop:
        next = 0;
        break;
    case SbBottom:
        next = maximum;
        break;
    default:
        break;
    }
    return std::clamp(next, 0, std::max(maximum, 0));
}

ScrollBarState scrollBarFor(int graphExtent, int viewExtent)
{
    if (graphExtent > viewExtent)
        return {true, graphExtent - viewExtent};
    return {};
}

GraphBlock shownBlock(Size graph, const Rect &view, int xOffset, int yOffset)
{
    GraphBlock block;
    block.source = {xOffset, yOffset};
    block.size = {std::min(graph.cx, rectWidth(view)), std::min(graph.cy, rectHeight(view))};
    return block;
}

bool placementUsable(const Rect &placement, const std::vector<Rect> &screens)
{
    if (rectWidth(placement) <= 0 || rectHeight(placement) <= 0)
        return false;
    for (const Rect &screen : screens) {
        if (placement.left < screen.right && screen.left < placement.right
            && placement.top < screen.bottom && screen.top < placement.bottom)
            return true;
    }
    return false;
}

std::string proposedBitmapName(const std::string &graphName)
{
    // Trail bytes start at 0x40, so a "/" or NUL byte is always a character of its own.
    std::string name = graphName;
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), '\0', '_');
    constexpr std::size_t Limit = 255 - 4; // room for ".bmp"
    std::size_t utf8Length = 0;
    std::size_t at = 0;
    while (at < name.size()) {
        const std::size_t length = IsMbLeadByte(name, static_cast<int>(at)) ? 2 : 1;
        const std::string_view one(name.data() + at, length);
        std::string utf8;
        if (!cp932ToUtf8(one, utf8))
            utf8 = cp932ToUtf8Lossy(one);
        if (utf8Length + utf8.size() > Limit)
            break;
        utf8Length += utf8.size();
        at += length;
    }
    name.resize(at);
    return name;
}
