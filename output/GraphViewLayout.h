#pragma once

#include "platform/core/DrawingContext.h"

#include <string>
#include <vector>

// The graph window's arithmetic, free of widgets: where the list, buttons, scroll bars and view
// go on a client area, how a scroll code moves an offset, and which block of the selected graph
// the view shows. All values are pixels in client coordinates.

// What the window measures once at initialisation, from its template's placement.
struct GraphViewMetrics
{
    int gapBelowList = 0;     // client bottom - list bottom
    int initialListWidth = 0; // the list is never narrower
    int saveOffset = 0;       // client bottom - top of the save (and close) button
    int printOffset = 0;      // client bottom - top of the print button
    int vBarWidth = 0;
    int hBarHeight = 0;
};

struct GraphViewLayout
{
    Rect list;      // left, top, right, bottom
    int saveY = 0;  // new top of the save and close buttons
    int printY = 0; // new top of the print button
    Rect vBar;
    Rect hBar;
    Rect view; // where the graph is shown: inside the 1-pixel frame
};

// The layout of a client area of width x height with the list's top-left corner where it stands
// and its column `columnWidth` wide: list width max(column + 24, initial width), the view 8
// pixels to its right, the bars along the right and bottom edges, the view shrunk by 1 pixel
// on every side for its frame.
GraphViewLayout layoutGraphView(const GraphViewMetrics &metrics, int clientWidth, int clientHeight,
                                Point listTopLeft, int columnWidth);

// Width and height of a rectangle (negative when it is inverted).
inline int rectWidth(const Rect &r)
{
    return r.right - r.left;
}
inline int rectHeight(const Rect &r)
{
    return r.bottom - r.top;
}

// Scroll codes of a scroll-bar message, with the Windows values.
enum ScrollCode {
    SbLineUp = 0,
    SbLineDown = 1,
    SbPageUp = 2,
    SbPageDown = 3,
    SbThumbPosition = 4,
    SbThumbTrack = 5,
    SbTop = 6,
    SbBottom = 7,
};

// The offset after a scroll code: line -16 / +16, page -64 / +64, thumb codes the reported
// position, top 0, bottom the maximum, any other code unchanged; then clamped to 0 .. maximum.
int scrolledOffset(int offset, int code, int thumbPosition, int maximum);

// One scroll bar of the view: enabled with range 0 .. maximum when the graph is larger than the
// view along the bar, else disabled (maximum 0).
struct ScrollBarState
{
    bool enabled = false;
    int maximum = 0;
};
ScrollBarState scrollBarFor(int graphExtent, int viewExtent);

// The block of the graph copied to the view's top-left corner: from (xOffset, yOffset) of the
// graph, min(graph, view) wide and high.
struct GraphBlock
{
    Point source;
    Size size;
};
GraphBlock shownBlock(Size graph, const Rect &view, int xOffset, int yOffset);

// Whether a stored window placement (left, top, right, bottom) may be used: a positive size and
// some overlap with one of the screens. Otherwise the window keeps its template's placement.
bool placementUsable(const Rect &placement, const std::vector<Rect> &screens);

// The file name the save dialog proposes for a graph (code page 932, no extension): the name with
// "/" and NUL bytes replaced by "_", cut at a character boundary so that its UTF-8 form followed
// by ".bmp" fits a file name of 255 bytes.
std::string proposedBitmapName(const std::string &graphName);
