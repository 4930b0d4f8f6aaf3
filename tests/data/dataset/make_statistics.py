#!/usr/bin/env python3
"""Writes statistics.txt: reference values of Python's statistics module (exact rational
arithmetic, rounded once) for the data set's statistics routines.

Each case is a block of lines "key value..." ended by "end"; numbers are written with repr, which
reads back to the same double. Run: python3 make_statistics.py > statistics.txt
"""
import statistics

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
]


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
            print(line("correlation", [statistics.correlation(x, y)]))
        print("end")


if __name__ == "__main__":
    main()
