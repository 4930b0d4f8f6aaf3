"""How the spreadsheet shows result cells, written from the rules of the number text and of the
workbook dump, for the golden result sheets of make_runner_fixtures.py. Independent of the program.

A sheet is built from the same objects a result holds (text, integer, number, border), then dumped
as the canonical text: one line per written cell in row-major order with its content, the text a
number shows where that differs, and the formats that differ from the default.
"""
from decimal import Decimal, ROUND_HALF_UP
import math
import re


def _d17(v):
    """The value's decimal expansion to 17 significant digits, as a Decimal."""
    return Decimal("%.16e" % v)


def format_number(v, n):
    """FormatNumber: n >= 0 exactly n decimals, n < 0 the shortest form of 15 significant
    digits; rounding half away from zero on the 17-digit expansion; no exponent."""
    if math.isnan(v):
        return "nan"
    if math.isinf(v):
        return "inf" if v > 0 else "-inf"
    d = _d17(v)
    if n >= 0:
        n = min(n, 15)
        q = d.quantize(Decimal(1).scaleb(-n), rounding=ROUND_HALF_UP)
        text = format(q, "f")
        if v == 0:
            text = text.lstrip("-")
        return text
    if d == 0:
        return "0"
    q = d.quantize(Decimal(1).scaleb(d.adjusted() - 14), rounding=ROUND_HALF_UP)
    text = format(q, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def count_decimals(v):
    text = format_number(v, -1)
    return len(text) - text.index(".") - 1 if "." in text else 0


def max_decimals(values):
    return max([count_decimals(v) for v in values] + [0])


def round_with_format(v, n):
    """RoundWithFormat: (rounded value, number format)."""
    wanted = n + 1 if n != 0 else 2
    shown = count_decimals(v)
    result = v
    if shown > wanted:
        result = float(format_number(v, wanted))
    else:
        wanted = shown
    return result, "0" + ("." + "0" * wanted if wanted > 0 else "")


def make_number_format(v):
    d = count_decimals(v)
    return "0" if d == 0 else "0." + "0" * d


def to_chars(v):
    """std::to_chars(double): the shortest digits, fixed or scientific, whichever is shorter
    (fixed on a tie)."""
    if v == 0:
        return "-0" if math.copysign(1, v) < 0 else "0"
    r = repr(v)
    sign = "-" if v < 0 else ""
    d = Decimal(r.lstrip("-"))
    sig = d.normalize()
    digits = str(sig.as_tuple().digits and "".join(map(str, sig.as_tuple().digits)))
    exp = sig.adjusted()
    sci = digits[0] + ("." + digits[1:] if len(digits) > 1 else "") + "e" + (
        "-" if exp < 0 else "+") + "%02d" % abs(exp)
    fixed = format(sig, "f")
    if "." in fixed:
        fixed = fixed.rstrip("0").rstrip(".")
    return sign + (fixed if len(fixed) <= len(sci) else sci)


def scientific_text(v, decimals):
    if v == 0:
        return "0." + "0" * decimals + "E+00" if decimals else "0E+00"
    d = _d17(abs(v))
    q = Decimal(format(d, ".%de" % decimals)) if False else None
    e = d.adjusted()
    m = (d.scaleb(-e)).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
    if m >= 10:
        m = (m / 10).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
        e += 1
    return ("-" if v < 0 else "") + format(m, "f") + ("E-" if e < 0 else "E+") + "%02d" % abs(e)


def format_cell_number(v, fmt):
    if not math.isfinite(v):
        return ""
    m = re.fullmatch(r"0(?:\.(0+))?", fmt)
    if m:
        return format_number(v, len(m.group(1) or ""))
    m = re.fullmatch(r"0(?:\.(0+))?E\+00", fmt)
    if m:
        return scientific_text(v, len(m.group(1) or ""))
    return format_number(v, -1)


def parse_decimal(text):
    """ParseDecimal: sign, digits (commas skipped), point and fraction; None when not."""
    m = re.fullmatch(r"[+-]?[0-9,]*(\.[0-9,]*)?", text)
    if not m or not re.search(r"[0-9]", text):
        return None
    return float(text.replace(",", ""))


def parse_typed(text):
    t = text.strip(" \t")
    if re.fullmatch(r"[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?", t):
        return float(t)
    return None


H = {0: None, 1: 3, 2: 2, 3: 4}


class Sheet:
    def __init__(self):
        self.cells = {}  # (row, col) -> dict

    def _cell(self, row, col):
        return self.cells.setdefault((row, col), {"kind": "empty", "format": "", "font": 11,
                                                  "h": None, "top": None})

    def _style(self, c, alignment, font):
        if H[alignment] is not None:
            c["h"] = H[alignment]
        c["font"] = font

    def text(self, col, row, text, alignment=0, font=11, as_text=False):
        c = self._cell(row, col)
        self._style(c, alignment, font)
        if as_text:
            c["kind"], c["value"] = "text", text
            return
        v = parse_decimal(text)
        if v is not None:
            c["format"] = make_number_format(v)
            c["kind"], c["value"] = "number", v
            return
        v = parse_typed(text)
        if v is not None:
            c["kind"], c["value"] = "number", v
        else:
            c["kind"], c["value"] = "text", text

    def int(self, col, row, value):
        c = self._cell(row, col)
        self._style(c, 0, 11)
        c["kind"], c["value"] = "number", float(value)

    def double(self, col, row, value, fmt, approx=False):
        """approx: the value is a reference figure the test compares with a tolerance."""
        if not math.isfinite(value):
            return
        c = self._cell(row, col)
        c["format"] = fmt
        self._style(c, 0, 11)
        c["kind"], c["value"] = "number", value

    def rounded(self, col, row, value, decimals):
        if not math.isfinite(value):
            return
        r, fmt = round_with_format(value, decimals)
        self.double(col, row, r, fmt)

    def border(self, row, first, count, style):
        for col in range(first, first + count):
            self._cell(row, col)["top"] = 2 if style == 1 else 1

    def dump(self):
        out = ['sheet 1 "Sheet1" 65536x256']
        for (row, col) in sorted(self.cells):
            c = self.cells[(row, col)]
            line = "  R%dC%d " % (row, col)
            if c["kind"] == "number":
                line += to_chars(c["value"])
                shown = format_cell_number(c["value"], c["format"])
                if shown != to_chars(c["value"]):
                    line += ' shown="%s"' % shown
            elif c["kind"] == "text":
                line += '"%s"' % c["value"]
            else:
                line += "empty"
            if c["format"]:
                line += ' format="%s"' % c["format"]
            if c["font"] != 11:
                line += " font=%d" % c["font"]
            if c["h"] is not None:
                line += " h=%d" % c["h"]
            if c["top"] is not None:
                line += " top=%d/#000000" % c["top"]
            out.append(line)
        return "\n".join(out) + "\n"
