#!/usr/bin/env python3
"""Reference cases for FormatNumber and RoundWithFormat, computed with Python's decimal module.

Rule: a double's digits are its exact binary value correctly rounded to 17 significant digits
(half to even, as any correct conversion does); shown numbers round that 17-digit value half away
from zero. n = 0..15 gives exactly n decimals; n < 0 the shortest text of 15 significant digits;
n > 15 fifteen decimals cut (not rounded) from the 15 significant digits.

Writes format_number.txt:  F <value repr> <n> <text>   and   R <value repr> <n> <result repr> <format>
Run: python3 make_format_number.py > format_number.txt
"""
import math
import random
from decimal import Decimal, ROUND_HALF_EVEN, ROUND_HALF_UP, getcontext

getcontext().prec = 2000


def seventeen(x):
    """|x| correctly rounded to 17 significant digits, as a Decimal."""
    d = abs(Decimal(x))
    if d == 0:
        return Decimal(0)
    quantum = Decimal(1).scaleb(d.adjusted() - 16)
    r = d.quantize(quantum, rounding=ROUND_HALF_EVEN)
    return r


def format_number(x, n):
    if math.isinf(x):
        return "-inf" if x < 0 else "inf"
    if math.isnan(x):
        return "nan"
    sign = "-" if x < 0 else ""
    d17 = seventeen(x)
    if 0 <= n <= 15:
        q = d17.quantize(Decimal(1).scaleb(-n), rounding=ROUND_HALF_UP)
        return sign + format(q, "f")
    if d17 == 0:
        text = "0." + "0" * 15
    else:
        quantum = Decimal(1).scaleb(d17.adjusted() - 14)
        r = d17.quantize(quantum, rounding=ROUND_HALF_UP)
        if r.adjusted() != d17.adjusted():  # the carry added a digit: keep 15 significant
            r = r.quantize(Decimal(1).scaleb(r.adjusted() - 14), rounding=ROUND_HALF_UP)
        text = format(r, "f")
        if "." not in text:
            text += "."
    if n < 0:
        if "." in text:
            text = text.rstrip("0").rstrip(".")
        return sign + text
    whole, frac = text.split(".")
    return sign + whole + "." + (frac + "0" * 15)[:15]


def count_decimals_shortest(x):
    text = format_number(x, -1)
    return len(text.split(".")[1]) if "." in text else 0


def round_with_format(x, n):
    wanted = n + 1 if n != 0 else 2
    shown = count_decimals_shortest(x)
    if shown > wanted:
        result = float(format_number(x, wanted))
    else:
        result = x
        wanted = shown
    fmt = "0" + ("." + "0" * wanted if wanted > 0 else "")
    return result, fmt


def nextafter(x, toward):
    return math.nextafter(x, toward)


fixed_cases = [
    # exact halves (binary exact), rounding half away from zero
    (0.125, 2), (2.5, 0), (-2.5, 0), (0.5, 0), (1.5, 0), (-0.5, 0), (34.5, 0), (34.5, 2),
    (0.375, 2), (-0.375, 2), (1.0625, 3), (4.5, 0), (1e15 + 0.5, 0),
    # the 17-digit string ends in a half although the double lies below it: rounds up
    (1.115, 2), (1.005, 2), (0.285, 2), (1.0000000000000005, 15), (2.675, 2),
    # just below and just above an exact half
    (nextafter(0.125, 0), 2), (nextafter(0.125, 1), 2), (nextafter(2.5, 0), 0),
    (nextafter(2.5, 3), 0), (nextafter(-2.5, 0), 0), (0.12499999999999999, 2),
    (0.44999999999999996, 1), (0.45, 1), (0.45000000000000001, 1),
    # negative values rounding to zero keep their sign
    (-0.001, 2), (-0.004, 2), (-0.4, 0), (-1e-20, 5), (-0.0049999, 2),
    # zeros
    (0.0, 0), (0.0, 2), (-0.0, 2), (0.0, -1), (0.0, 16),
    # shortest form, n < 0
    (0.1, -1), (100.0, -1), (0.00123, -1), (-0.5, -1), (1e20, -1), (1 / 3, -1), (2 / 3, -1),
    (0.1 + 0.2, -1), (1e-10, -1), (9.9999999999999995, -1), (999999999999999.9, -1),
    (123456789012345678.0, -1), (1.5, -2), (-1234.5678, -7), (0.000123456789012345678, -1),
    # n > 15
    (123.456, 20), (0.000123, 16), (1 / 3, 16), (1e20, 16), (123456789012345.0, 16), (1e-20, 16),
    # very large and very small magnitudes
    (1e22, 2), (1.7976931348623157e308, 0), (1.7976931348623157e308, -1), (1e300, 3),
    (5e-324, 15), (5e-324, -1), (1e-15, 15), (4.9999999999999999e-16, 15), (5e-16, 15),
    (2.2250738585072014e-308, -1), (-1e-300, 3),
    # carries through nines
    (9.995, 2), (99.95, 1), (0.9999999, 3), (-999.9996, 3), (9.5, 0),
    # non-finite values
    (math.inf, 2), (-math.inf, -1), (math.nan, 2),
]

round_cases = [
    (3.14159, 0), (2.5, 0), (7.0, 3), (1.23456, 2), (0.125, 1), (1.005, 2), (2.675, 2),
    (-0.0001, 2), (123.0, -1), (0.1, -1), (12.3456, -1), (1e-7, 3), (1 / 3, 5), (2 / 3, 15),
    (-1234.56789, 1), (0.0, 0), (1e20, 2), (0.5, 0),
]

rng = random.Random(20261231)
for _ in range(400):
    exponent = rng.randint(-20, 20)
    value = rng.uniform(-1, 1) * 10.0 ** exponent
    if rng.random() < 0.3:  # values with few decimals make halves and short texts likely
        value = round(value * 1000) / 1000 + rng.choice([0, 0.0005, -0.0005, 0.005])
    fixed_cases.append((value, rng.randint(-2, 17)))
for _ in range(150):
    value = rng.uniform(-1000, 1000)
    if rng.random() < 0.5:
        value = round(value, rng.randint(0, 6))
    round_cases.append((value, rng.randint(-1, 7)))

print("# made by make_format_number.py; do not edit")
for value, n in fixed_cases:
    print("F\t%r\t%d\t%s" % (value, n, format_number(value, n)))
for value, n in round_cases:
    result, fmt = round_with_format(value, n)
    print("R\t%r\t%d\t%r\t%s" % (value, n, result, fmt))
