#!/usr/bin/env python3
"""Golden result sheets of the statistical reports, written from the reports' sheet layouts
and from reference numbers computed by R (reference.R).

Independent of the program: the data sets are read from report_fixtures.txt, the counted values,
classes and counts are worked out here from the rules (usable values, exclusion conditions,
division classes), R computes mean, sd, the n-divisor deviation, cor and chisq.test, and the
cells are rendered as the spreadsheet control shows them (a text that reads as a decimal becomes
a number in the format of its decimals; numbers round half away from zero on 17 digits).

  python3 make_report_goldens.py vectors     writes reference_vectors.txt for R
  Rscript reference.R                        writes reference.txt
  python3 make_report_goldens.py goldens     writes report_goldens.txt (code page 932)
(make_goldens.sh runs all three.)
"""
import contextlib
import io
import math
import os
import re
import sys
from decimal import Decimal, ROUND_HALF_UP

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "common"))
with contextlib.redirect_stdout(io.StringIO()):
    import make_format_number as fmt  # FormatNumber and RoundWithFormat of the number helpers

format_number = fmt.format_number
round_with_format = fmt.round_with_format
seventeen = fmt.seventeen

RESERVED = {0: ["支払意思額回答"], 1: ["支払意思額回答"], 2: ["提示額", "提示結果"],
            3: ["初回提示額", "初回提示結果", "二回目提示額", "二回目提示結果"]}


# ---------------------------------------------------------------------------------------------
# Fixture
def number(text):
    return float(text)


def parse_date(text):
    if text == "invalid":
        return (-1, -1, -1)
    y, m, d = text.split("-")
    return (int(y), int(m), int(d))


class Attribute:
    def __init__(self, name, kind, unit, records):
        self.name, self.kind, self.unit = name, kind, unit
        self.items = []  # (label, code, value, exclude)
        self.values = [None] * records


class DataSet:
    def __init__(self, name, wtp_type):
        self.name, self.type = name, wtp_type
        self.survey = ("", "")
        self.period = ((-1, -1, -1), (-1, -1, -1))
        self.form = ("", "")
        self.payment = (0, 0, 0, "", 0)
        self.population = ("", 0.0, 0, (-1, -1, -1), "")
        self.sampling = ("", "", "")
        self.counts = (0.0, 100.0, 0.0, 0.0)
        self.unit, self.notes = "", [None, None]
        self.bids, self.accepted, self.refused, self.second_notes = [], [], [], [None, None]
        self.records = 0
        self.statistics = []  # (name, unit, source, memo, [(class name, frequency)])
        self.attributes = [Attribute(n, -1, "", 0) for n in RESERVED.get(wtp_type, [])]

    def attribute(self, name):
        for a in self.attributes:
            if a.name == name:
                return a
        raise KeyError(name)

    def index(self, name):
        return [a.name for a in self.attributes].index(name)


def read_fixture(path):
    datasets, runs, current = {}, [], None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        f = line.split("\t")
        get = lambda i: f[i] if i < len(f) else ""
        key = f[0]
        if key == "dataset":
            current = DataSet(f[1], int(f[2]))
            datasets[f[1]] = current
        elif key == "end":
            current = None
        elif key == "run":
            settings = []
            for field in f[4:]:
                k, _, v = field.partition("=")
                settings.append((k, v))
            runs.append((f[1], f[2], f[3], settings))
        elif key == "survey":
            current.survey = (get(1), get(2))
        elif key == "period":
            current.period = (parse_date(f[1]), parse_date(f[2]))
        elif key == "form":
            current.form = (get(1), get(2))
        elif key == "payment":
            current.payment = (int(f[1]), int(f[2]), int(f[3]), get(4), int(f[5]))
        elif key == "population":
            current.population = (get(1), number(f[2]), int(f[3]), parse_date(f[4]), get(5))
        elif key == "sampling":
            current.sampling = (get(1), get(2), get(3))
        elif key == "counts":
            current.counts = tuple(number(x) for x in f[1:5])
        elif key == "wtp":
            current.unit = get(1)
            current.notes = [None if f[2 + i] == "-" else number(f[2 + i]) for i in range(2)]
        elif key == "bids":
            current.bids = [number(x) for x in f[1].split(",")]
        elif key == "second":
            current.accepted = [number(x) for x in f[1].split(",")]
            current.refused = [number(x) for x in f[2].split(",")]
            current.second_notes = [None if f[3 + i] == "-" else number(f[3 + i]) for i in range(2)]
        elif key == "records":
            current.records = int(f[1])
            for a in current.attributes:
                a.values = [None] * current.records
        elif key == "attribute":
            current.attributes.append(Attribute(f[1], int(f[2]), get(3), current.records))
        elif key == "item":
            current.attributes[-1].items.append((f[1], number(f[2]), number(f[3]), int(f[4])))
        elif key == "values":
            a = current.attribute(f[1])
            a.values = [None if v == "-" else number(v) for v in f[2].split(" ")]
        elif key == "statistic":
            current.statistics.append((f[1], get(2), get(3), get(4), []))
        elif key == "class":
            current.statistics[-1][4].append((f[1], number(f[2])))
        else:
            raise ValueError(line)
    return datasets, runs


def setting(settings, key, default=""):
    for k, v in settings:
        if k == key:
            return v
    return default


def settings_all(settings, key):
    return [v for k, v in settings if k == key]


# ---------------------------------------------------------------------------------------------
# Values: an attribute's usable values (the data set's rules), exclusion conditions
def find_item(a, x):
    start = 1 if a.kind == 2 else 0
    for i in range(start, len(a.items)):
        if a.items[i][1] == x:
            return i
    return -1


def usable(a, record):
    """The record's value when it is usable, else None. Not finite: unusable."""
    x = a.values[record]
    if x is None or not math.isfinite(x):
        return None
    k = find_item(a, x)
    if a.kind in (0, 1):
        return x if k >= 0 and a.items[k][3] == 0 else None
    if a.kind == 2:
        return x if k < 0 or a.items[k][3] == 0 else None
    return None


def representative(a, x):
    for item in a.items:
        if item[1] == x:
            return item[2]
    return 0.0


def leading_decimal(piece):
    m = re.match(r"[ \t]*([-+]?)(\d*)(\.(\d*))?", piece)
    digits = (m.group(2) or "") + (m.group(4) or "")
    if not digits:
        return None
    return float(m.group(0).strip() if not m.group(0).strip().startswith("+")
                 else m.group(0).strip()[1:])


def parse_condition(spec):
    cond = {"list": "", "lower": "", "upper": "", "lowerkind": 2, "upperkind": 2}
    for field in spec.split("|"):
        k, _, v = field.partition("=")
        cond[k] = int(v) if k.endswith("kind") else v
    values = []
    for piece in cond["list"].split(","):
        if piece:
            v = leading_decimal(piece)
            if v is not None:
                values.append(v)
    def decimal(text):
        return float(text.replace(",", "")) if re.fullmatch(r"[-+]?[\d,]*\.?\d*", text) and re.search(r"\d", text) else 0.0
    return values, decimal(cond["lower"]), decimal(cond["upper"]), cond["lowerkind"], cond["upperkind"]


def excluded(x, cond):
    if cond is None:
        return False
    values, lower, upper, lk, uk = cond
    if x in values:
        return True
    if lk not in (0, 1) and uk not in (0, 1):
        return False
    if lk == 0 and x < lower or lk == 1 and x <= lower:
        return False
    if uk == 0 and x > upper or uk == 1 and x >= upper:
        return False
    return True


def conditions_of(ds, settings):
    out = {}
    for spec in settings_all(settings, "exclude"):
        name, _, body = spec.partition(":")
        out[ds.index(name)] = parse_condition(body)
    return out


def counted_values(ds, index, cond, item_value):
    a = ds.attributes[index]
    out = []
    for r in range(ds.records):
        x = usable(a, r)
        if x is None or excluded(x, cond):
            out.append(None)
        else:
            out.append(representative(a, x) if a.kind == 1 and item_value else x)
    return out


# ---------------------------------------------------------------------------------------------
# Divisions
def shown_bound(v):
    return float(format_number(v, -1))


def cut_two(text):
    if "." not in text:
        return text
    whole, frac = text.split(".")
    return whole + "." + (frac + "00")[:2]


LOWER_TEXTS = ["以上", "より大きい", "設定せず"]
UPPER_TEXTS = ["以下", "未満", "設定せず"]


class Range:
    def __init__(self, lo, hi, lk, uk):
        self.lo, self.hi, self.lk, self.uk = lo, hi, lk, uk

    def label(self, a):
        text = ""
        if self.lk in (0, 1):
            text += format_number(self.lo, -1) + LOWER_TEXTS[self.lk]
        if self.uk in (0, 1):
            text += format_number(self.hi, -1) + UPPER_TEXTS[self.uk]
        return text

    def contains(self, x):
        if self.lk == 0 and x < self.lo or self.lk == 1 and x <= self.lo:
            return False
        if self.uk == 0 and x > self.hi or self.uk == 1 and x >= self.hi:
            return False
        return True


class Codes:
    def __init__(self, codes):
        self.codes = codes

    def label(self, a):
        return ",".join(item_label(a, c) for c in self.codes)

    def contains(self, x):
        return x in self.codes


def item_label(a, code):
    k = find_item(a, code)
    return a.items[k][0] if k >= 0 else ""


def equal_width(n, u, l, maximum, minimum):
    w = float(cut_two(format_number((maximum - minimum) / n, -1)))
    last_lower = shown_bound(maximum - w)
    classes, bound = [], minimum
    for j in range(n):
        lk = 0 if j == 0 else l
        uk = 0 if j == n - 1 else u
        lo = bound
        if n == 1:
            hi = maximum
        elif j == n - 1:
            lo, hi = last_lower, maximum
        elif j == n - 2:
            hi = last_lower
        else:
            hi = shown_bound(bound + w)
        classes.append(Range(lo, hi, lk, uk))
        bound = hi
    return classes


def usable_values(a):
    return [x for x in (usable(a, r) for r in range(len(a.values))) if x is not None]


def default_classes(a):
    if a.kind == 2:
        distinct = sorted(set(usable_values(a)))
        if len(distinct) > 10:
            return equal_width(10, 0, 1, distinct[-1], distinct[0])
        if len(distinct) < 2:
            return [Range(0.0, 0.0, 0, 0), Range(0.0, 0.0, 0, 0)]
        return [Range(v, distinct[i + 1], 0, 1) if i + 1 < len(distinct) else Range(v, 0.0, 0, 2)
                for i, v in enumerate(distinct)]
    if len(a.items) < 2:
        return [Codes([0.0]), Codes([0.0])]
    return [Codes([item[1]]) for item in a.items if item[3] == 0]


def classes_of(a, spec):
    if spec == "default":
        return default_classes(a)
    kind, _, body = spec.partition(":")
    if kind == "equal":
        n, u, l = (int(x) for x in body.split(","))
        values = usable_values(a)
        return equal_width(n, u, l, max(values), min(values))
    out = []
    for c in body.split("/"):
        p = [float(x) for x in c.split(",")]
        out.append(Codes(p) if kind == "codes" else Range(p[0], p[1], int(p[2]), int(p[3])))
    return out


def classify(a, classes, record):
    x = usable(a, record)
    if x is None:
        return -1
    for i, c in enumerate(classes):
        if c.contains(x):
            return i
    return -1


# ---------------------------------------------------------------------------------------------
# The sheet as the spreadsheet control shows it
def decimal_text(text):
    """ParseDecimal: sign, digits with commas, optional fraction; the value or None."""
    if not re.fullmatch(r"[-+]?[\d,]*(\.[\d,]*)?", text) or not re.search(r"\d", text):
        return None
    return float(text.replace(",", ""))


def typed_number(text):
    t = text.strip(" \t")
    if re.fullmatch(r"[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?", t):
        return float(t)
    return None


def count_decimals(v):
    text = format_number(v, -1)
    return len(text.split(".")[1]) if "." in text else 0


def make_number_format(v):
    d = count_decimals(v)
    return "0" if d == 0 else "0." + "0" * d


def to_chars(v):
    """std::to_chars(double): the shortest round-trip digits, fixed or scientific, the shorter
    of the two (fixed on a tie)."""
    if v == 0:
        return "-0" if math.copysign(1, v) < 0 else "0"
    r = repr(v)
    sign = "-" if r.startswith("-") else ""
    d = Decimal(r.lstrip("-"))
    digits = str(d.as_tuple().digits and "".join(map(str, d.as_tuple().digits))).lstrip("0") or "0"
    digits = digits.rstrip("0") or "0"
    exponent = d.adjusted()
    fixed = format(Decimal(r.lstrip("-")).normalize(), "f")
    mantissa = digits[0] + ("." + digits[1:] if len(digits) > 1 else "")
    sci = mantissa + ("e+" if exponent >= 0 else "e-") + "%02d" % abs(exponent)
    return sign + (fixed if len(fixed) <= len(sci) else sci)


def cell_shown(v, number_format):
    if number_format == "":
        return format_number(v, -1)
    if number_format.endswith("%"):
        decimals = len(number_format) - 3 if "." in number_format else 0
        q = seventeen(v).scaleb(2).quantize(Decimal(1).scaleb(-decimals), rounding=ROUND_HALF_UP)
        return ("-" if v < 0 else "") + format(q, "f") + "%"
    decimals = len(number_format) - 2 if "." in number_format else 0
    return format_number(v, decimals)


class Sheet:
    def __init__(self):
        self.cells = {}

    def cell(self, row, col):
        return self.cells.setdefault((row, col), {"kind": "empty", "format": "", "font": 11,
                                                   "h": None, "top": None})

    def _format(self, row, col, alignment, font):
        if alignment in (1, 2, 3):
            self.cell(row, col)["h"] = {1: 3, 2: 2, 3: 4}[alignment]
        if font != 11:
            self.cell(row, col)["font"] = font

    def text(self, col, row, text, alignment=0, as_text=False, font=11):
        self._format(row, col, alignment, font)
        value = None if as_text else decimal_text(text)
        if value is not None:
            c = self.cell(row, col)
            c.update(kind="number", value=value, format=make_number_format(value))
            return
        if not as_text:
            value = typed_number(text)
            if value is not None:
                self.cell(row, col).update(kind="number", value=value)
                return
        if text == "":
            c = self.cells.get((row, col))
            if c is not None:
                c["kind"] = "empty"
            return
        self.cell(row, col).update(kind="text", text=text)

    def name(self, col, row, text, alignment=0):
        self.text(col, row, text, alignment, as_text=True)

    def heading(self, row, name):
        self.text(1, row, "** " + name + " **", font=12)

    def integer(self, col, row, value, alignment=0):
        self._format(row, col, alignment, 11)
        self.cell(row, col).update(kind="number", value=float(value))

    def number(self, col, row, value, number_format, alignment=0):
        if value is None or not math.isfinite(value):
            return
        c = self.cell(row, col)
        c["format"] = number_format
        self._format(row, col, alignment, 11)
        c.update(kind="number", value=value)

    def share(self, col, row, numerator, denominator):
        if denominator == 0:
            return
        self.number(col, row, numerator / denominator, "0.0%")

    def border(self, row, col, columns, style):
        for c in range(col, col + columns):
            self.cell(row, c)["top"] = 2 if style == 1 else 1

    def dump(self):
        out = ['sheet 1 "Sheet1" 65536x256']
        for (row, col) in sorted(self.cells):
            c = self.cells[(row, col)]
            attrs = ""
            if c["format"]:
                attrs += ' format="%s"' % c["format"]
            if c["font"] != 11:
                attrs += " font=%d" % c["font"]
            if c["h"] is not None:
                attrs += " h=%d" % c["h"]
            if c["top"] is not None:
                attrs += " top=%d/#000000" % c["top"]
            if c["kind"] == "empty" and not attrs:
                continue
            if c["kind"] == "number":
                content = to_chars(c["value"])
                shown = cell_shown(c["value"], c["format"])
                if shown != content:
                    content += ' shown="%s"' % shown
            elif c["kind"] == "text":
                content = '"%s"' % c["text"]
            else:
                content = "empty"
            out.append("  R%dC%d %s%s" % (row, col, content, attrs))
        return "\n".join(out) + "\n"


def counting_status(sheet, row, total, counted, col=2):
    sheet.integer(col, row, total)
    sheet.integer(col + 1, row, counted)
    sheet.integer(col + 2, row, total - counted)
    sheet.share(col, row + 1, total, total)
    sheet.share(col + 1, row + 1, counted, total)
    sheet.share(col + 2, row + 1, total - counted, total)


def status_table(sheet, row, total, counted):
    sheet.border(row, 2, 3, 1)
    for col, text in ((2, "全数"), (3, "集計対象数"), (4, "除外数")):
        sheet.text(col, row, text, 1)
    sheet.border(row + 1, 2, 3, 0)
    counting_status(sheet, row + 1, total, counted)
    sheet.border(row + 3, 2, 3, 1)


# ---------------------------------------------------------------------------------------------
# Reports
def date_text(d, suffix):
    return "%d 年 %d 月 %d 日%s" % (d[0], d[1], d[2], suffix)


def grouped(n):
    return ("-" if n < 0 else "") + "{:,}".format(abs(n))


def basic_report(ds, settings, ref, run=None):
    s = Sheet()
    s.heading(1, "調査概要")
    s.text(1, 3, "調　査　名　　　： " + ds.survey[0])
    s.text(1, 4, "調査主体名　　： " + ds.survey[1])
    s.text(1, 5, "調査実施期間 ： " + date_text(ds.period[0], " ～ ") + date_text(ds.period[1], ""))
    s.text(1, 7, "調査の形式 ：")
    s.text(2, 8, "調査方法"); s.name(3, 8, ds.form[0])
    s.text(2, 9, "回答形式")
    s.text(3, 9, {0: "自由回答式", 1: "支払カード式", 2: "一段階二肢選択式", 3: "二段階二肢選択式"}.get(ds.type, ""))
    s.text(2, 10, "支払手段"); s.name(3, 10, ds.form[1])
    s.text(2, 11, "支払方法")
    method, years, months, other, no_period = ds.payment
    s.text(3, 11, ["一括払い", "年払い", "月払い", "その他"][method] if 0 <= method <= 3 else "")
    k = 11
    if method in (1, 2):
        if no_period == 1:
            period = "設定なし"
        elif method == 2:
            period = "%d年　%dカ月" % (years, months) if years or months else "設定なし"
        else:
            period = "%d年" % years if years else "設定なし"
        s.text(3, 12, "支払期間："); s.text(4, 12, period); k = 12
    elif method == 3:
        s.name(3, 12, other); k = 12
    area, size, unit, pdate, memo = ds.population
    unit_name = {0: "人", 1: "世帯"}.get(unit, "")
    s.text(1, k + 2, "母　集　団 ：")
    s.text(2, k + 3, "対象地域"); s.name(3, k + 3, area)
    s.text(2, k + 4, "大きさ"); s.text(3, k + 4, grouped(int(size)) + unit_name)
    s.text(2, k + 5, "基準時点"); s.text(3, k + 5, date_text(pdate, "時点"))
    m = k + 7
    if memo:
        s.text(2, k + 7, "注）　" + memo); m = k + 9
    method_text, frame, smemo = ds.sampling
    required, rate, drawn, collected = ds.counts
    s.text(1, m, "標　本　抽　出 ：")
    s.text(2, m + 1, "抽出単位："); s.text(3, m + 1, unit_name)
    s.text(2, m + 2, "抽出方法："); s.name(3, m + 2, method_text)
    s.text(2, m + 3, "抽出原簿："); s.name(3, m + 3, frame)
    s.text(2, m + 4, "予想回収率："); s.text(3, m + 4, format_number(rate, -1) + "％")
    s.border(m + 6, 2, 3, 1)
    for col, text in ((2, "必要回収数"), (3, "必要抽出数"), (4, "実際の抽出数")):
        s.text(col, m + 6, text, 1)
    s.border(m + 7, 2, 3, 0)
    s.text(2, m + 7, "%d票" % int(required), 3)
    if rate > 0:  # rounded up: required x 100 / rate
        s.text(3, m + 7, "%d票" % math.ceil(Decimal(repr(required)) * 100 / Decimal(repr(rate))), 3)
    s.text(4, m + 7, "%d票" % int(drawn), 3)
    s.border(m + 8, 2, 3, 1)
    row = m + 10
    if smemo:
        s.text(2, m + 9, "注）　" + smemo); row = m + 12
    c = row
    s.heading(c, "調査票の回収状況")
    s.text(1, c + 2, "調査票の回収状況 ：")
    t = c + 4
    if ds.type not in (0, 1, 2, 3):
        return s
    records = ds.records
    if required and rate and drawn and collected:
        expected = math.trunc(rate / 100 * drawn + 0.5)
        s.border(t, 2, 5, 1)
        for col, text in ((3, "調査対象数"), (4, "予想回収数"), (5, "必要回収数"), (6, "実際の回収数")):
            s.text(col, t, text, 1)
        s.border(t + 1, 2, 5, 0)
        s.text(2, t + 1, "票数")
        s.number(3, t + 1, drawn, "0"); s.number(4, t + 1, float(expected), "0")
        s.number(5, t + 1, required, "0"); s.integer(6, t + 1, records)
        s.text(2, t + 2, "回収率"); s.text(3, t + 2, "-", 3)
        s.share(4, t + 2, expected, drawn); s.share(5, t + 2, required, drawn)
        s.share(6, t + 2, records, drawn)
        s.border(t + 3, 2, 5, 1)
        row = t + 5
        if required > records:
            s.text(2, t + 4, "注意：必要回収数を得られませんでした。"); row = t + 6
    else:
        s.border(t, 2, 2, 1); s.text(3, t, "実際の回収数", 1)
        s.border(t + 1, 2, 2, 0); s.text(2, t + 1, "票数"); s.integer(3, t + 1, records)
        s.border(t + 2, 2, 2, 1)
        s.text(2, t + 3, "注意：回収率等を計算するには、入力画面の「標本抽出」「回収状況」欄を")
        s.text(2, t + 4, "　　　　うめてください。")
        row = t + 6
    def count_with(name, value):
        a = ds.attribute(name)
        return sum(1 for v in a.values if v is not None and v == value)
    def bid_rows(u, bids, notes, name):
        s.border(u, 2, 2, 0)
        total, r = 0, u
        for bid in bids:
            n = count_with(name, bid)
            s.text(2, r, format_number(bid, -1)); s.integer(3, r, n); total += n; r += 1
        for i, code in enumerate(notes):
            if code is not None:
                n = count_with(name, code)
                s.text(2, r, ["備考１", "備考２"][i], 3); s.integer(3, r, n); total += n; r += 1
        s.border(r, 2, 2, 0); s.text(2, r, "合　計", 1); s.integer(3, r, total)
        s.border(r + 1, 2, 2, 1)
        return r + 3
    if ds.type in (2, 3) and ds.bids:
        b = row
        s.text(1, b, "提示金額ごとの回収状況：")
        s.border(b + 2, 2, 2, 1)
        s.text(2, b + 2, "初回提示額" if ds.type == 3 else "提示額", 1)
        s.text(3, b + 2, "実際の回収数", 1)
        u = b + 3
        if ds.unit:
            s.text(2, b + 3, "(" + ds.unit + ")", 1); u = b + 4
        row = bid_rows(u, [x for x in ds.bids if x >= 0], ds.notes,
                       "初回提示額" if ds.type == 3 else "提示額")
    if ds.type == 3:
        w = row
        listed = []
        for x in ds.accepted:
            if x >= 0 and x not in listed:
                listed.append(x)
        for x in ds.refused:
            if x < 0 or x in listed:
                continue
            at = next((i for i, y in enumerate(listed) if y > x), len(listed))
            listed.insert(at, x)
        s.border(w, 2, 2, 1); s.text(2, w, "二回目提示額", 1); s.text(3, w, "実際の回収数", 1)
        u = w + 1
        if ds.unit:
            s.text(2, w + 1, "　　(" + ds.unit + ")"); u = w + 2
        bid_rows(u, listed, ds.second_notes, "二回目提示額")
    return s


def means_report(ds, settings, ref, run):
    s = Sheet()
    s.heading(1, "属性概要")
    mode = int(setting(settings, "mode", "0"))
    if mode == 1:
        chosen = [i for i, a in enumerate(ds.attributes) if a.kind in (1, 2)]
        conds = {}
    else:
        chosen = [ds.index(n) for n in setting(settings, "choose").split(",")]
        conds = conditions_of(ds, settings)
    row = 3
    for index in chosen:
        a = ds.attributes[index]
        values = [v for v in counted_values(ds, index, conds.get(index), True) if v is not None]
        n = len(values)
        s.text(1, row, "属性名："); s.name(2, row + 1, a.name)
        s.text(1, row + 3, "集計状況：")
        status_table(s, row + 4, ds.records, n)
        if a.kind in (1, 2):
            key = "%s/%s" % (run, a.name)
            mean, sd, sdn, lo, hi = ref["mean"][key], ref["sd"][key], ref["sdn"][key], ref["min"][key], ref["max"][key]
            decimals = max([count_decimals(v) for v in values], default=0)
            s.text(1, row + 8, "基本統計：")
            if a.unit:
                s.text(3, row + 9, "(単位：" + a.unit + ")", 3)
            s.border(row + 10, 2, 2, 1)
            s.text(2, row + 10, "最小値"); s.text(3, row + 10, format_number(lo, -1))
            s.text(2, row + 11, "最大値"); s.text(3, row + 11, format_number(hi, -1))
            for k, (label, stat) in enumerate((("平均値", mean), ("不偏標準偏差", sd), ("標準偏差", sdn))):
                s.text(2, row + 12 + k, label)
                if stat is not None:
                    shown, f = round_with_format(stat, decimals)
                    s.number(3, row + 12 + k, shown, f)
            s.border(row + 15, 2, 2, 1)
            row += 17
        else:
            s.text(1, row + 8, "　　注意：")
            s.text(2, row + 9, "種類が「質を示す選択肢」である属性については、")
            s.text(2, row + 10, "平均値・標準偏差等は計算されません。")
            row += 12
    return s


def correlation_pairs(ds, settings):
    first, second = ds.index(setting(settings, "first")), ds.index(setting(settings, "second"))
    conds = conditions_of(ds, settings)
    x = counted_values(ds, first, conds.get(first), True)
    y = counted_values(ds, second, conds.get(second), True)
    return first, second, x, y


def correlation_report(ds, settings, ref, run):
    first, second, x, y = correlation_pairs(ds, settings)
    pairs = sum(1 for a, b in zip(x, y) if a is not None and b is not None)
    c1 = sum(1 for a in x if a is not None)
    c2 = sum(1 for b in y if b is not None)
    s = Sheet()
    s.heading(1, "相関係数")
    s.text(1, 3, "属性１： "); s.name(2, 4, ds.attributes[first].name)
    s.text(1, 5, "属性２： "); s.name(2, 6, ds.attributes[second].name)
    s.text(1, 8, "集計状況： ")
    s.border(9, 2, 5, 1)
    for col, text in ((2, "属性名"), (4, "全数"), (5, "集計対象数"), (6, "除外数")):
        s.text(col, 9, text, 1)
    s.border(10, 2, 5, 0); s.name(2, 10, ds.attributes[first].name)
    counting_status(s, 10, ds.records, c1, 4)
    s.border(12, 2, 5, 0); s.name(2, 12, ds.attributes[second].name)
    counting_status(s, 12, ds.records, c2, 4)
    s.border(14, 2, 5, 1)
    s.text(1, 15, "標本相関係数：")
    s.border(16, 2, 2, 1); s.text(2, 16, "集計対象数"); s.integer(3, 16, pairs)
    r = ref["cor"].get(run)
    s.text(2, 17, "標本相関係数"); s.number(3, 17, 0.0 if r is None else r, "0.000")
    s.border(18, 2, 2, 1)
    s.text(2, 19, "注意：いずれか１つの属性でも除外対象とされたデータは集計に")
    s.text(2, 20, "　　　 含まれません。")
    return s


def class_rows(s, row, a, classes, counts, n, prefix, with_counts):
    for i, c in enumerate(classes):
        s.text(2, row, prefix + str(i + 1))
        if with_counts:
            s.integer(6, row, counts[i]); s.share(7, row, counts[i], n)
        if a.kind == 2:
            s.text(3, row, c.label(a), 2); s.text(5, row, "―", 1); row += 1
            continue
        for code in c.codes:
            s.text(3, row, item_label(a, code), 2, as_text=True); s.number(5, row, code, "0")
            row += 1
        if not c.codes:
            row += 1
    return row


def frequency_report(ds, settings, ref, run):
    s = Sheet()
    mode = int(setting(settings, "mode", "0"))
    if mode == 1:
        divisions = {i: default_classes(a) for i, a in enumerate(ds.attributes)}
    else:
        specs = {}
        for spec in settings_all(settings, "class"):
            name, _, body = spec.partition(":")
            specs[ds.index(name)] = body
        divisions = {}
        for name in setting(settings, "choose").split(","):
            i = ds.index(name)
            divisions[i] = classes_of(ds.attributes[i], specs.get(i, "default"))
    row = 1
    for i, a in enumerate(ds.attributes):
        if i not in divisions:
            continue
        classes = divisions[i]
        counts = [0] * len(classes)
        for r in range(ds.records):
            k = classify(a, classes, r)
            if k >= 0:
                counts[k] += 1
        n = sum(counts)
        if n > 0:
            s.heading(row, "度数分布")
            s.text(1, row + 2, "属性名："); s.name(2, row + 3, a.name)
            s.text(1, row + 5, "集計状況：")
            status_table(s, row + 6, ds.records, n)
            s.text(1, row + 10, "度数分布表：")
            if a.unit:
                s.text(2, row + 11, "項目の単位：" + a.unit)
            s.border(row + 12, 2, 6, 1)
            for col, text, align in ((2, "区分", 1), (3, "　　区分に含まれる項目名", 0), (5, "コード", 1),
                                     (6, "度数", 1), (7, "比率", 1)):
                s.text(col, row + 12, text, align)
            s.border(row + 13, 2, 6, 0)
            u = class_rows(s, row + 13, a, classes, counts, n, "区分 ", True)
            s.border(u, 2, 6, 0); s.text(2, u, "合計", 1); s.integer(6, u, n)
            s.number(7, u, 1.0, "0.0%")
            s.border(u + 1, 2, 6, 1)
            row = u + 3
        row += 1
    return s


def cross_counts(ds, settings):
    first, second = ds.index(setting(settings, "first")), ds.index(setting(settings, "second"))
    a, b = ds.attributes[first], ds.attributes[second]
    rows, cols = classes_of(a, setting(settings, "rows")), classes_of(b, setting(settings, "columns"))
    table = [[0] * len(cols) for _ in rows]
    for r in range(ds.records):
        i = classify(a, rows, r)
        if i < 0:
            continue
        j = classify(b, cols, r)
        if j >= 0:
            table[i][j] += 1
    return first, second, rows, cols, table


def independence_section(s, row, level, statistic, df, p, low):
    s.border(row, 2, 2, 1)
    s.text(2, row, "カイ二乗値"); s.number(3, row, statistic, "0.00")
    s.text(2, row + 1, "自由度"); s.integer(3, row + 1, df)
    s.text(2, row + 2, "ｐ値"); s.number(3, row + 2, p, "0.00")
    s.border(row + 3, 2, 2, 1)
    row += 4
    s.text(2, row, "カテゴリー分けを行われた２つの属性は有意水準%d％で" % int(level * 100))
    s.text(2, row + 1, "関連性があると認められます。" if level >= p else "関連性があるとは認められません。")
    if low:
        s.text(2, row + 2, "注意：度数が少ないセルがあるため、検定の精度が低いです。")


def crosstab_report(ds, settings, ref, run):
    first, second, rows, cols, table = cross_counts(ds, settings)
    a, b = ds.attributes[first], ds.attributes[second]
    s = Sheet()
    s.heading(1, "クロス集計")
    s.text(1, 3, "属性１："); s.name(2, 4, a.name)
    s.text(1, 5, "属性２："); s.name(2, 6, b.name)
    s.text(1, 8, "集計状況：")
    s.border(10, 2, 5, 1)
    for col, text, align in ((2, "　　　　　　　属性名", 0), (4, "全数", 1), (5, "集計対象数", 1), (6, "除外数", 1)):
        s.text(col, 10, text, align)
    for k, (r0, attr) in enumerate(((11, a), (13, b))):
        s.border(r0, 2, 5, 0); s.name(2, r0, attr.name)
        unusable = sum(1 for r in range(ds.records) if usable(attr, r) is None)
        counting_status(s, r0, ds.records, ds.records - unusable, 4)
    s.border(15, 2, 5, 1)
    row = 17
    n = sum(map(sum, table))
    if n == 0:
        return s
    row_totals = [sum(r) for r in table]
    col_totals = [sum(table[i][j] for i in range(len(rows))) for j in range(len(cols))]
    s.text(1, row, "クロス表："); s.text(1, row + 1, "縦軸："); s.name(2, row + 2, a.name)
    s.text(1, row + 3, "横軸："); s.name(2, row + 4, b.name)
    t = row + 6
    C = len(cols)
    blocks = (C - 1) // 5 + 1
    last = C % 5 or 5
    plan = [(blk, blk * 5, 5 if blk < blocks - 1 else last, blk == blocks - 1 and last < 5)
            for blk in range(blocks)]
    if last == 5:
        plan.append((blocks, C, 0, True))
    for blk, firstcol, classes, with_total in plan:
        width = classes + 1 + (1 if with_total else 0)
        s.border(t, 2, width, 1)
        for k in range(1, width):
            s.text(k + 2, t, "合　計" if with_total and k == width - 1 else "区分2-%d" % (blk * 5 + k), 1)
        s.border(t + 1, 2, width, 0)
        r = t + 1
        for i in range(len(rows)):
            s.text(2, r, "区分1-%d" % (i + 1))
            for k in range(classes):
                j = firstcol + k
                cnt = table[i][j]
                s.integer(3 + k, r, cnt)
                s.number(3 + k, r + 1, cnt / row_totals[i] if row_totals[i] else 0.0, "0.0%")
                s.number(3 + k, r + 2, cnt / col_totals[j] if col_totals[j] else 0.0, "0.0%")
            if with_total:
                s.integer(3 + classes, r, row_totals[i]); s.number(3 + classes, r + 1, 1.0, "0.0%")
                s.share(3 + classes, r + 2, row_totals[i], n)
            r += 3
            s.border(r, 2, width, 0)
        s.text(2, r, "合　計", 1)
        for k in range(classes):
            j = firstcol + k
            s.integer(3 + k, r, col_totals[j]); s.share(3 + k, r + 1, col_totals[j], n)
            s.number(3 + k, r + 2, 1.0, "0.0%")
        if with_total:
            s.integer(3 + classes, r, n); s.number(3 + classes, r + 1, 1.0, "0.0%")
            s.number(3 + classes, r + 2, 1.0, "0.0%")
        s.border(r + 3, 2, width, 1)
        t = r + 5
    s.text(2, t, "注意：いずれか１つの属性でも対象外とされたデータは集計に")
    s.text(2, t + 1, "　　　 含まれません。")
    s.text(2, t + 2, "　　　 上段：度数、中段：横比率、下段：縦比率")
    row = t + 5
    for attr, classes, title, prefix in ((a, rows, "縦軸の区分と項目名の対応：", "区分 1-"),
                                         (b, cols, "横軸の区分と項目名の対応：", "区分 2-")):
        s.text(1, row, title); s.text(1, row + 1, "属性名："); s.name(2, row + 2, attr.name)
        s.border(row + 4, 2, 4, 1)
        s.text(2, row + 4, "区分", 1); s.text(3, row + 4, "　　　　　　　項目名"); s.text(5, row + 4, "コード", 1)
        s.border(row + 5, 2, 4, 0)
        nxt = class_rows(s, row + 5, attr, classes, None, None, prefix, False)
        s.border(nxt, 2, 4, 1)
        row = nxt + 1
    if setting(settings, "test") != "1":
        return s
    if 0 in row_totals or 0 in col_totals:
        s.text(1, row, "注意：いずれかの属性に度数が０の区分があるため、カイ二乗独立性検定はできません。")
        return s
    s.text(1, row, "カイ二乗独立性検定：")
    expected = [row_totals[i] * col_totals[j] / n for i in range(len(rows)) for j in range(C)]
    low = any(e <= 5 for e in expected)
    level = [0.01, 0.05, 0.1][int(setting(settings, "level"))]
    statistic, p = ref["chisq"][run], ref["p"][run]
    independence_section(s, row + 2, level, statistic, (len(rows) - 1) * (C - 1), p, low)
    return s


def independence_report(ds, settings, ref, run):
    s = Sheet()
    level = [0.01, 0.05, 0.1][int(setting(settings, "level"))]
    independence_section(s, 1, level, float(setting(settings, "statistic")), int(setting(settings, "df")),
                         float(setting(settings, "p")), setting(settings, "low") == "1")
    return s


# ---------------------------------------------------------------------------------------------
def write_vectors(datasets, runs, path):
    """The counted values for R: one line per vector, 'NA' for a value that is not counted."""
    with open(path, "w", encoding="utf-8") as out:
        for run, report, name, settings in runs:
            ds = datasets[name]
            if report == "means":
                mode = int(setting(settings, "mode", "0"))
                chosen = ([i for i, a in enumerate(ds.attributes) if a.kind in (1, 2)] if mode == 1
                          else [ds.index(n) for n in setting(settings, "choose").split(",")])
                conds = {} if mode == 1 else conditions_of(ds, settings)
                for i in chosen:
                    if ds.attributes[i].kind in (1, 2):
                        v = counted_values(ds, i, conds.get(i), True)
                        out.write("means\t%s/%s\t%s\n" % (run, ds.attributes[i].name,
                                                         " ".join("NA" if x is None else repr(x) for x in v)))
            elif report == "correlation":
                _, _, x, y = correlation_pairs(ds, settings)
                pairs = [(a, b) for a, b in zip(x, y) if a is not None and b is not None]
                out.write("cor\t%s\t%s\t%s\n" % (run, " ".join(repr(a) for a, _ in pairs) or "-",
                                                 " ".join(repr(b) for _, b in pairs) or "-"))
            elif report == "crosstab":
                _, _, rows, cols, table = cross_counts(ds, settings)
                out.write("chisq\t%s\t%d\t%s\n" % (run, len(cols),
                                                   " ".join(str(c) for r in table for c in r)))


def read_reference(path):
    ref = {k: {} for k in ("mean", "sd", "sdn", "min", "max", "cor", "chisq", "p")}
    for line in open(path, encoding="utf-8"):
        kind, key, value = line.rstrip("\n").split("\t")
        ref[kind][key] = None if value in ("NA", "NaN") else float(value)
    return ref


def main():
    datasets, runs = read_fixture(os.path.join(HERE, "report_fixtures.txt"))
    if sys.argv[1:] == ["vectors"]:
        write_vectors(datasets, runs, os.path.join(HERE, "reference_vectors.txt"))
        return
    ref = read_reference(os.path.join(HERE, "reference.txt"))
    writers = {"basic": basic_report, "means": means_report, "correlation": correlation_report,
               "frequency": frequency_report, "crosstab": crosstab_report,
               "independence": independence_report}
    out = ["# made by make_report_goldens.py from report_fixtures.txt and reference.txt; do not edit"]
    for run, report, name, settings in runs:
        sheet = writers[report](datasets[name], settings, ref, run)
        out.append("== " + run)
        out.append(sheet.dump().rstrip("\n"))
    with open(os.path.join(HERE, "report_goldens.txt"), "w", encoding="cp932", newline="\n") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
