#!/usr/bin/env python3
"""Writes statistics.txt: reference values of Python's statistics module (exact rational
arithmetic, rounded once) for the data set's statistics routines. The correlation of a y longer
than x, which the statistics module does not define, is computed in exact rationals as well.

Each case is a block of lines "key value..." ended by "end"; numbers are written with repr, which
reads back to the same double. Run: python3 make_statistics.py > statistics.txt
"""
import statistics
from decimal import Decimal, getcontext
from fractions import Fraction

CASES = [
    ("small integers", [2, 4, 4, 4, 5, 5, 7, 9], [1, 3, 2, 5, 4, 6, 8, 7]),
    ("decimals", [0.1, 0.2, 0.3, 0.4, 1.5, 2.25], [3.5, 1.25, 0.75, 2.0, 9.5, 4.125]),
    ("negative and mixed", [-3.5, 12.0, -0.25, 7.75, 0.0, -8.0, 5.5],
     [10.0, -2.0, 3.0, -1.5, 4.0, 12.5, -6.25]),
    ("large offset", [1e9 + 1, 1e9 + 2, 1e9 + 4, 1e9 + 8, 1e9 + 16],
     [5.0, 4.0, 3.5, 1.0, -2.0]),
    ("wtp amounts", [500, 1000, 1000, 2000, 3000, 500, 10000, 250, 750, 1500, 2000, 5000],
     [23, 35, 41, 52, 38, 29, 61, 33, 47, 44, 50, 58]),
    ("two values", [3.0, 8.0], [1.0, -1.0]),
    ("one value", [42.5], None),
    # y longer than x: the mean of y is taken over all of y, the sums over the elements of x.
    ("y longer than x", [1.0, 2.0, 3.0, 5.0], [2.0, 4.0, 7.0, 6.0, 100.0, -3.5]),
]


def correlation_over_x(x, y):
    """r = (Sxy / n) / (sqrt(Syy / n) * sqrt(Sxx / n)) with the mean of y over all of y and the
    sums over the n elements of x, in exact rationals, rounded once."""
    n = len(x)
    fx = [Fraction(v) for v in x]
    fy = [Fraction(v) for v in y]
    mx = sum(fx) / n
    my = sum(fy) / len(fy)
    sxy = sum((fy[i] - my) * (fx[i] - mx) for i in range(n))
    sxx = sum((fx[i] - mx) ** 2 for i in range(n))
    syy = sum((fy[i] - my) ** 2 for i in range(n))
    getcontext().prec = 60
    r = Decimal(sxy.numerator) / Decimal(sxy.denominator) / (
        Decimal(sxx.numerator * syy.numerator) / Decimal(sxx.denominator * syy.denominator)).sqrt()
    return float(r)


def line(key, values):
    return key + " " + " ".join(repr(float(v)) for v in values)


def main():
    for name, x, y in CASES:
        print("case " + name)
        print(line("x", x))
        mean = float(statistics.mean(x))
        print(line("mean", [mean]))
        print(line("min", [min(x)]))
        print(line("max", [max(x)]))
        print(line("stdev", [statistics.stdev(x)]) if len(x) > 1 else "stdev nan")
        print(line("pstdev", [statistics.pstdev(x)]))
        if len(x) > 1:
            sd = statistics.stdev(x)
            print(line("z", [(v - mean) / sd for v in x]))
        if y is not None:
            print(line("y", y))
            if len(y) == len(x):
                r = statistics.correlation(x, y)
            else:
                r = correlation_over_x(x, y)
            print(line("correlation", [r]))
        print("end")


if __name__ == "__main__":
    main()
