#!/usr/bin/env python3
"""Writes cell_text_cases.txt: the text a spreadsheet cell shows for a value in a number format.

Independent of the program: the value's 17 significant digits (Python's correctly rounded
conversion) are rounded half away from zero with the decimal module. Each line holds the value
(shortest round-trip form), the format and the expected text, separated by tabs.
"""
from decimal import Decimal, ROUND_HALF_UP, getcontext
import os
import re

getcontext().prec = 800

VALUES = [0.125, 2.5, -2.5, 2.675, 1 / 3, 0.00125, 1234.5, -0.001, 1e20, 1e-7, 123456789.123,
          0.5, 0.045, 99.995, 9.995, 0.0995, 5e9, 0.0, -0.5, 1.005, 0.999999, 123.456, 7.0,
          -1234.5678, 1e-300, 6.02214076e23, 0.0001234]
FORMATS = ["0", "0.0", "0.00", "0.000", "0.000000000000000", "0%", "0.0%", "0.00%",
           "0E+00", "0.0E+00", "0.00E+00", "0.000E+00", "General", "", "#,##0", "0.", "abc"]


def digits17(v):
    return Decimal("%.16e" % abs(v))


def fixed(v, decimals, shift=0):
    d = digits17(v).scaleb(shift).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    return ("-" if v < 0 else "") + "{:f}".format(d)


def scientific(v, decimals):
    if v == 0:
        mantissa, exponent = "0" + ("." + "0" * decimals if decimals else ""), 0
    else:
        d = digits17(v)
        exponent = d.adjusted()
        m = d.scaleb(-exponent).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
        if m >= 10:
            exponent += 1
            m = d.scaleb(-exponent).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
        mantissa = "{:f}".format(m)
    sign = "-" if v < 0 else ""
    return "%s%sE%s%02d" % (sign, mantissa, "-" if exponent < 0 else "+", abs(exponent))


def general(v):
    if v == 0:
        return "0"
    d = digits17(v)
    q = d.quantize(Decimal(1).scaleb(d.adjusted() - 14), rounding=ROUND_HALF_UP)
    text = "{:f}".format(q)
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return ("-" if v < 0 else "") + text


def expected(v, f):
    m = re.fullmatch(r"0(?:\.(0+))?(%|E\+(0+))?", f)
    decimals = len(m.group(1)) if m and m.group(1) else 0
    if not m or decimals > 15:
        return general(v)
    if m.group(2) == "%":
        return fixed(v, decimals, 2) + "%"
    if m.group(2):
        return scientific(v, decimals)
    return fixed(v, decimals)


with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "cell_text_cases.txt"), "w") as out:
    for v in VALUES:
        for f in FORMATS:
            out.write("%r\t%s\t%s\n" % (v, f, expected(v, f)))
