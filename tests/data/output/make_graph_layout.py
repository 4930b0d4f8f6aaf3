#!/usr/bin/env python3
"""Works out, from the graph template's layout and paint rules, the margins, steps, origin, label
texts and places, grid lines and legend of the graphs that tests/output/GraphTemplateTest.cpp
checks. Text metrics are those of the recording drawing context with a font of height 15: a
single-byte character is 7 pixels wide, a double-byte one 15, every text 15 high. Prints the
numbers; the test holds them as literals."""

W, H = 640, 480


def width(text):
    return sum(15 if ord(ch) > 127 else 7 for ch in text)


def fmt(form, value):
    # Only the formats the cases use; printfFormat refuses %d with a double, and %s.
    if form in ("", "%d", "%s"):
        return None
    return form % value


def layout(c):
    ys = max(1, c["ys"])
    xs = max(1, c["xs"])
    dy = c["ymax"] / ys
    dx = c["xmax"] / xs
    if c["yf"] == "" or c["ym"] == 0:
        left = 26 if not c["labels"] else max(width(t) for t in c["labels"]) + 36
    else:
        texts = [fmt(c["yf"], c["ymin"] + k * dy) for k in range(ys)]
        left = max([width(t) for t in texts if t] + [0]) + 36
    if not c["notes"] and not c["xt"]:
        right = 26
    else:
        widest = max([width(n) + 50 for n in c["notes"]] + [0])
        if c["xt"]:
            widest = max(widest, width(c["xt"]))
        right = widest + 36
    pw = W - left - right
    xstep = pw / (xs + 0.5 if c["xh"] else xs)
    top = 26 if not c["yt"] else 15 + 36
    staggered = False
    if c["xf"] == "" or c["xm"] == 0:
        bottom = 26
    else:
        texts = [t for t in (fmt(c["xf"], c["xmin"] + k * dx) for k in range(xs)) if t]
        widest = max([width(t) for t in texts] + [0])
        tallest = 15 if texts else 0
        if widest > xstep:
            bottom, staggered = 2 * tallest + 36, True
        else:
            bottom = tallest + 36
    ph = H - top - bottom
    ystep = ph / (ys + 0.5 if c["yh"] else ys)
    ox, oy = left, H - bottom
    print(c["name"])
    print("  margins left %d right %d top %d bottom %d" % (left, right, top, bottom))
    print("  plot %d x %d, x step %r, y step %r, origin (%d, %d), staggered %s"
          % (pw, ph, xstep, ystep, ox, oy, staggered))

    texts = []
    if c["yt"]:
        texts.append((c["yt"], left, 26))
    if c["xm"] & 3:
        at_lines = c["xm"] & 1
        half = 0 if at_lines else int(xstep / 2)
        for i in range(xs + 1 if at_lines else xs):
            t = fmt(c["xf"], c["xmin"] + (i if at_lines else i + 1) * dx)
            if t:
                centre = ox + int(i * xstep) + half
                texts.append((t, centre - width(t) // 2,
                              oy + 10 + (15 if staggered and i % 2 == 1 else 0)))
    if c["xt"]:
        texts.append((c["xt"], ox + pw + 10, oy - 15))
    if c["notes"]:
        n = len(c["notes"])
        maxw, maxh = max(width(t) for t in c["notes"]), 15
        x0 = ox + pw + 10
        y0 = first = oy - ph // 2 - (n * (maxh + 4) + 16) // 2
        for note in c["notes"]:
            print("  note box (%d, %d)-(%d, %d); line of a 2-pixel pen at y %d"
                  % (x0 + 10, y0 + 10, x0 + 30, y0 + maxh + 10, y0 + maxh // 2 - 1 + 10))
            texts.append((note, x0 + 40, y0 + 10))
            y0 += maxh + 4
        print("  legend frame (%d, %d)-(%d, %d)"
              % (x0, first, x0 + maxw + 50, first + n * maxh + 4 * n + 16))
    if c["ym"] & 3:
        at_lines = c["ym"] & 1
        half = 0 if at_lines else int(ystep / 2)
        v = c["ymin"]
        for i in range(ys + 1 if at_lines else ys):
            if i < len(c["labels"]) and c["yf"] == "":
                t = c["labels"][i]
            elif at_lines:
                t = fmt(c["yf"], v)
                v += dy
            else:
                v += dy
                t = fmt(c["yf"], v)
            if t:
                texts.append((t, left - 10 - width(t), oy - int(i * ystep) - half - 7))
    for t in texts:
        print("  text %s at (%d, %d)" % t)
    print("  y step lines", [oy - int(i * ystep) for i in range(1, ys + 1)])
    print("  x step lines", [ox + int(i * xstep) for i in range(1, xs + 1)])


BASE = dict(ymax=1, ymin=0, xmax=1000, xmin=0, ys=1, xs=1, yt="", xt="", yf="", xf="", ym=0,
            xm=0, yh=False, xh=False, notes=[], labels=[])


def case(**fields):
    c = dict(BASE)
    c.update(fields)
    layout(c)


ACCEPTANCE = dict(ys=10, xs=4, yt="(受諾率)", yf="%.1f", xf="%.0f", ym=1, xm=1, xh=True)
case(name="acceptance curve, half x step", **ACCEPTANCE)
case(name="band chart with legend boxes", ymax=2, ys=2, xmax=100, xs=5,
     labels=["当調査", "母集団"], xf="%.0f%%", ym=2, xm=1, notes=["区分1", "区分2", "区分3"])
case(name="frequency bars, ten classes", ymax=20, ys=10, xmax=10, xs=10, yt="(度数)", yf="%.0f",
     xf="区分%.0f", ym=1, xm=2)
case(name="frequency bars, 25 classes", ymax=260, ys=10, xmax=25, xs=25, yt="(度数)", yf="%.0f",
     xf="%.0f", xt="(区分)", ym=1, xm=2)
case(name="staggered x labels", xmax=12e6, xs=12, xf="%.0f", xm=1)
case(name="legend line of a pen and an x title", xt="(円)", notes=["上限推定値"], **ACCEPTANCE)
case(name="step counts below 1, refused formats", ys=0, xs=-3, yf="%d", ym=1, xf="%s", xm=1)
