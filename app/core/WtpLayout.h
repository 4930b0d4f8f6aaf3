#pragma once

// The arithmetic of the bid screens' layout, in pixels. The bid group widens with the sum of its
// grid's column widths, but only into the width the screen has beyond its design width; the code
// groups take the rest (on the double-bounded screen split in two halves at `mid`).
struct WtpLayoutOffsets
{
    int grow = 0; // added to the bid group's and the grid's width
    int dx = 0;   // the client width beyond the design width (never negative)
    int dy = 0;   // the client height beyond the design height (never negative)
    int mid = 0;  // grow + (dx - grow) / 2: where the second code group starts to move
};

// extra = columnWidthSum + 24 - gridDesignWidth (0 when not positive); dx = clientWidth -
// designWidth (0 when negative); grow = min(extra, dx); dy likewise from the heights.
WtpLayoutOffsets ComputeWtpLayout(int columnWidthSum, int gridDesignWidth, int clientWidth,
                                  int clientHeight, int designWidth, int designHeight);

// Where the two headings over the double-bounded grid go, horizontally, in the coordinates of
// the grid's parent: "初回" over the first-bid column, "二回目提示額" over the two second-bid
// columns up to the grid's right edge. Widths are never negative.
struct BidHeadingPlacement
{
    int firstLeft = 0;
    int firstWidth = 0;
    int secondLeft = 0;
    int secondWidth = 0;
};

BidHeadingPlacement PlaceBidHeadings(int gridLeft, int gridWidth, int column0Width,
                                     int column1Width);
