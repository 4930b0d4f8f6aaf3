#!/usr/bin/env python3
"""Pixels of GDI's one-pixel lines, by the incremental Bresenham walk of the graphics device
interface: the end point is left out and the octants 3, 5, 6 and 8 (numbered clockwise from +x
with y pointing down) take a bias of 1, which settles the exact half-pixel ties.

Prints the C++ tables of QtDrawingContextTest: the tie cases and a dashed rectangle outline."""


def octant(dx, dy):
    if dy > 0:
        if dx > 0:
            return 1 if dx > dy else 2
        return 4 if -dx > dy else 3
    if dx < 0:
        return 5 if -dx > -dy else 6
    return 8 if dx > -dy else 7


def line(x1, y1, x2, y2):
    dx, dy = x2 - x1, y2 - y1
    bias = 1 if octant(dx, dy) in (3, 5, 6, 8) else 0
    xadd = -1 if dx < 0 else 1
    yadd = -1 if dy < 0 else 1
    dx, dy = abs(dx), abs(dy)
    pts = []
    if dx > dy:
        err = 2 * dy - dx
        for _ in range(dx):
            pts.append((x1, y1))
            if err + bias > 0:
                y1 += yadd
                err += 2 * dy - 2 * dx
            else:
                err += 2 * dy
            x1 += xadd
    else:
        err = 2 * dx - dy
        for _ in range(dy):
            pts.append((x1, y1))
            if err + bias > 0:
                x1 += xadd
                err += 2 * dx - 2 * dy
            else:
                err += 2 * dx
            y1 += yadd
    return pts


CASES = [(4, 1), (1, 4), (-1, 4), (-4, 1), (-4, -1), (-1, -4), (1, -4), (4, -1)]
for dx, dy in CASES:
    pts = line(100, 100, 100 + dx, 100 + dy)
    body = ", ".join("{%d, %d}" % p for p in pts)
    print('        {"octant %d", {100, 100}, {%d, %d}, {%s}},' % (octant(dx, dy), 100 + dx, 100 + dy, body))

# A line that starts left of the bitmap: only x >= 0 is painted.
pts = [p for p in line(-4, 10, 4, 11) if p[0] >= 0]
print('        {"clipped at the left edge", {-4, 10}, {4, 11}, {%s}},'
      % ", ".join("{%d, %d}" % p for p in pts))

# Rectangle(10, 20, 20, 27) with a PS_DASH pen (18 on, 6 off): GDI strokes the outline
# anti-clockwise from the top-right pixel, (right - 1, top), as one closed figure, so the
# pattern runs on across the corners. Prints the pixels that get the pen colour.
DASH = [18, 6]


def on(phase):
    at = phase % sum(DASH)
    for i, run in enumerate(DASH):
        if at < run:
            return i % 2 == 0
        at -= run
    return True


left, top, right, bottom = 10, 20, 20, 27
corners = [(right - 1, top), (left, top), (left, bottom - 1), (right - 1, bottom - 1),
           (right - 1, top)]
phase = 0
dashed = []
for a, b in zip(corners, corners[1:]):
    for p in line(a[0], a[1], b[0], b[1]):
        if on(phase):
            dashed.append(p)
        phase += 1
print("    const std::vector<Point> dashed = {%s};" % ", ".join("{%d, %d}" % p for p in dashed))
