#!/usr/bin/env python3
"""Reference pixel segments of the logistic and Weibull acceptance curves on the 640 x 480
acceptance graph, from the curve formulas and the sampling and mapping rules:
  logistic P(x) = 1 / (1 + exp(-(c + b x))), x replaced by ln x in the log form;
  Weibull  P(x) = exp(-exp((ln x - m) / s)), s = sigma or sigma squared;
  x runs 0, d, 2d, ... while x + d <= X; the first point's height comes from 1e-20 where ln x
  is taken; a point maps to column 57 + trunc(x / X * (557 / 4.5 * 4)) and row
  429 - trunc(p / 1.0 * 378).
The plot (origin (57, 429), 557 x 378, x step 557 / 4.5) is the graph template's layout for
these graphs with the recording context's 15-pixel font: left margin "0.0" 21 + 36, right 26,
top "(受諾率)" 15 + 36, bottom 15 + 36, half an x step of room (see
tests/data/output/make_graph_layout.py).
Run: python3 acceptance_curves.py > acceptance_curves.txt
"""
import math

ORIGIN_X, ORIGIN_Y, HEIGHT = 57, 429, 378
X_WIDTH = 557 / 4.5 * 4


def logistic(b, c, log_form):
    def p(x):
        v = math.log(x) if log_form else x
        return 1.0 / (1.0 + math.exp(-(c + b * v)))
    return p


def weibull(sigma, m, squared):
    s = sigma * sigma if squared else sigma
    return lambda x: math.exp(-math.exp((math.log(x) - m) / s))


def segments(p, log_of_bid, X, d):
    out = []
    x = 0.0
    while True:
        nxt = x + d
        if not nxt > x or nxt > X:
            break
        start = 1e-20 if x == 0.0 and log_of_bid else x
        pts = []
        for xx, pp in ((x, p(start)), (nxt, p(nxt))):
            pts += [ORIGIN_X + int(xx / X * X_WIDTH), ORIGIN_Y - int(pp / 1.0 * HEIGHT)]
        out.append(pts)
        x = nxt
    return out


CASES = [
    ("logistic", logistic(-0.004, 2.0, False), False, 1000.0),
    ("logistic-log", logistic(-0.05, -1.0, True), True, 1000.0),
    ("weibull", weibull(0.8, 6.5, False), True, 1000.0),
    ("weibull-squared", weibull(0.8, 6.5, True), True, 1000.0),
    # d = 1 adds up exactly to X: 200 segments.
    ("logistic-exact-sum", logistic(-0.02, 2.0, False), False, 200.0),
    # d = 0.005 summed 200 times passes 1.0: the last segment is dropped.
    ("logistic-overshooting-sum", logistic(-4.0, 2.0, False), False, 1.0),
]

for name, p, log_of_bid, X in CASES:
    segs = segments(p, log_of_bid, X, X / 200)
    print("case", name, len(segs))
    for s in segs:
        print(*s)
