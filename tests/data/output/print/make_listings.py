#!/usr/bin/env python3
"""Writes the golden line listings of the data-set printout, one per fixture data set.

Run from this folder: python3 make_listings.py. For each data set of
../../dataset/make_bxr.py (free, card, single, double, none) it lays out every section of the
printout by the printing rules, on a printer of 600 pixels per inch with 4800 x 6600 printable
pixels and the test recorder's text metrics (a double-byte character is as wide as the font is
high), and writes <name>.txt: one line per text written, "page<TAB>line<TAB>text", pages counted
from 1 in the order they reach the printer, lines from 0 at the top margin. Texts are UTF-8 here.

Written from the rules alone; it shares nothing with the program but the data-set descriptions.
"""
import datetime
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "dataset"))
import make_bxr  # noqa: E402

# --- the page ------------------------------------------------------------------------------
DPI = 600
WIDTH, HEIGHT = 4800, 6600
LEFT = int(DPI * 0.2)
TOP = int(DPI * 0.2)
FONT = int(DPI * 0.14583333333333334)
LINE_HEIGHT = int(FONT * 1.2)
LINES = (HEIGHT - 2 * TOP) // LINE_HEIGHT
TEN_CELLS = 5 * FONT  # "１２３４５": five double-byte characters of the recorder
COLUMNS = (WIDTH - 2 * LEFT) * 10 // TEN_CELLS
assert (LEFT, FONT, LINE_HEIGHT, LINES, COLUMNS) == (120, 87, 104, 61, 104)


# --- code page 932 text ----------------------------------------------------------------------
def enc(s):
    return s.encode("cp932") if isinstance(s, str) else s


def is_lead(b):
    return 0x81 <= b <= 0x9F or 0xE0 <= b <= 0xFC


def chars(b):
    """The characters of a cp932 byte string, each as bytes."""
    out, i = [], 0
    while i < len(b):
        n = 2 if is_lead(b[i]) and i + 1 < len(b) else 1
        out.append(b[i:i + n])
        i += n
    return out


def padded(b, width):
    """The leading characters that fit in width bytes, blank-padded to exactly width bytes."""
    out = b""
    for c in chars(b):
        if len(out) + len(c) > width:
            break
        out += c
    return out + b" " * (width - len(out))


def cut_left(b, count):
    """(head, rest): at most count bytes, never splitting a character."""
    head = b""
    for c in chars(b):
        if len(head) + len(c) > count:
            break
        head += c
    return head, b[len(head):]


def fit(text, n):
    b = enc(text)
    if len(b) > n:
        return padded(b, n - 2) + "･･".encode("cp932")
    return padded(b, n)


# --- numbers and dates -------------------------------------------------------------------------
def number(x):
    """Shortest form of 15 significant digits, no exponent (the fixtures hold small numbers)."""
    t = "%.15g" % x
    assert "e" not in t
    return t


def opt(x):
    return "" if x is None else number(x)


def amount(x):
    return "" if x is None or x < 0 else number(x)


def date_parts(d):
    status, days = d
    if status != 0:
        return (-1, -1, -1)
    day = datetime.date(1899, 12, 30) + datetime.timedelta(days=int(days))
    return (day.year, day.month, day.day)


def date_text(d):
    return "%d年%d月%d日" % date_parts(d)


# --- the job -----------------------------------------------------------------------------------
class Job:
    def __init__(self, file_name):
        self.file_name = file_name
        self.listing = []  # (page, line, bytes)
        self.pages_written = 0
        self.page_open = False  # something was written on the current page
        self.header = b""
        self.page_number = 0
        self.width = 0

    def write(self, line, text):
        if not self.page_open:
            self.pages_written += 1
            self.page_open = True
        if text:
            self.listing.append((self.pages_written, line, enc(text)))

    def end_page(self):
        self.page_open = False

    def footer(self):
        self.page_number += 1
        t = b"Page %d" % self.page_number
        self.write(LINES - 1, b" " * max(COLUMNS // 2 - len(t), 0) + t)

    def next_line(self, line):
        line += 1
        if line >= LINES - 4:
            self.footer()
            self.end_page()
            line = 0
        return line

    def print_line(self, text, line):
        if line == 0:
            self.write(0, self.header)
            line = 2
        self.write(line, text)
        return self.next_line(line)

    def heading(self, text, line):
        return self.next_line(self.print_line(text, line))

    def field(self, label, value, line, w=30):
        room = COLUMNS - w
        text = b"  " + padded(enc(label), w - 4) + b"  "
        value = enc(value)
        while True:
            head, value = cut_left(value, room)
            line = self.print_line(text + head, line)
            if not value:
                return line
            text = b" " * w

    def number_field(self, label, x, line):
        return self.field(label, opt(x), line)

    def section(self, suffix, refused, body):
        assert not refused
        self.header = enc(self.file_name) + enc(suffix)
        self.page_number = 0
        line = body(0)
        if line != 0:
            self.footer()
            self.end_page()
        # A begun page that holds nothing never reaches the printer.
        self.page_open = False

    # rows
    def head(self, a, b):
        return b"  " + fit(a, 10) + fit(b, self.width - 2)

    def cell(self, t):
        return fit(t, self.width - 2)


def num(i):
    return "%4d" % i


WTP_NAMES = {0: "自由回答式", 1: "支払カード式", 2: "一段階二肢選択式", 3: "二段階二肢選択式"}


def payment(o):
    m = o["paymentMethod"]
    if m == 0:
        return "一括払い"
    if m == 1:
        return "年払い  %d年" % o["paymentYears"]
    if m == 2:
        if o["paymentYears"] != 0:
            return "月払い  %d年%d月" % (o["paymentYears"], o["paymentMonths"])
        return "月払い  %d月" % o["paymentMonths"]
    if m == 3:
        return "その他" + o["paymentOther"]
    return ""


def basic_data(job, ds):
    o = ds["overview"]

    def body(line):
        f = job.field
        line = job.heading("１) 調査概要", line)
        line = f("調査名", o["surveyName"], line)
        line = f("調査主体名", o["surveyOrganisation"], line)
        line = f("調査実施期間", date_text(o["periodFrom"]) + " ～ " + date_text(o["periodTo"]), line)
        line = job.next_line(line)
        line = job.heading("２) 調査の形式", line)
        line = f("調査方法", o["surveyMethod"], line)
        line = f("回答形式", WTP_NAMES.get(ds["type"], ""), line)
        line = f("支払手段", o["paymentVehicle"], line)
        line = f("支払方法", payment(o), line)
        line = job.next_line(line)
        line = job.heading("３) 母集団", line)
        line = f("母集団の対象地域", o["populationArea"], line)
        unit = {0: "人", 1: "世帯"}.get(o["populationUnit"], "")
        size = "%d%s" % (int(o["populationSize"]), unit)
        line = f("母集団の大きさ", "%s  %d年%d月%d日時点" % ((size,) + date_parts(o["populationDate"])),
                 line)
        line = f("メモ", o["populationMemo"], line)
        line = job.next_line(line)
        line = job.heading("４) 標本抽出", line)
        line = f("抽出方法", o["samplingMethod"], line)
        line = f("抽出原簿", o["samplingFrame"], line)
        line = f("必要回収数", "%d" % int(o["requiredResponses"]), line)
        line = f("予想回収率", number(o["expectedRate"]), line)
        rate = o["expectedRate"]
        draws = "" if rate <= 0 else "%d" % -(-int(o["requiredResponses"]) * 100 // int(rate))
        assert rate == int(rate)
        line = f("必要抽出数", draws, line)
        line = f("実際の抽出数", "%d" % int(o["drawnCount"]), line)
        line = f("メモ", o["samplingMemo"], line)
        line = job.next_line(line)
        line = job.heading("５) 回収状況", line)
        line = f("実際に回収された標本数", "%d" % int(o["collectedCount"]), line)
        line = f("入力に用いる標本数", "%d" % int(o["inputSampleCount"]), line)
        return line

    job.width = 0
    job.section("  基礎データ", COLUMNS < 35, body)


def notes(job, codes, line):
    for k, label in enumerate(("備考１コード", "備考２コード")):
        code, memo = codes["notes"][k]
        line = job.number_field(label, code, line)
        line = job.field("　　　　メモ", memo, line)
    return line


def amount_table(job, amounts, line):
    line = job.print_line(job.head("番号", "提示額"), line)
    for i, a in enumerate(amounts):
        line = job.print_line(job.head(num(i + 1), amount(a)), line)
    return job.next_line(line)


def wtp_settings(job, ds):
    t, wtp = ds["type"], ds["wtp"]

    def body(line):
        if wtp is None:
            return line
        c = wtp["codes"]
        if t == 0:
            line = job.heading("自由回答式の支払意思額とコード設定", line)
            line = job.field("支払意思額の単位", wtp["unit"], line)
            line = job.next_line(line)
        elif t in (1, 2):
            title = "支払カード式の提示額とコード設定" if t == 1 else "一段階二股選択式の提示額とコード設定"
            line = job.heading(title, line)
            line = job.field("提示額の単位", wtp["unit"], line)
            line = job.next_line(line)
            line = amount_table(job, wtp["amounts"], line)
        if t in (0, 1):
            line = job.heading("入力コードの設定", line)
            line = job.number_field("無回答コード", c["noAnswer"], line)
            line = job.number_field("わかならいコード", c["dontKnow"], line)
            return notes(job, c, line)
        if t == 2:
            line = job.heading("入力コードの設定", line)
            return notes(job, c, line)
        line = job.heading("二段階二股選択式の提示額とコード設定", line)
        line = job.field("提示額の単位", wtp["unit"], line)
        line = job.next_line(line)
        row4 = lambda a, b, c_, d: job.head(a, b) + b"  " + job.cell(c_) + b"  " + job.cell(d)
        line = job.print_line(row4("", "初回提示額", "二回目提示額", ""), line)
        line = job.print_line(row4("番号", "提示額", "初回受諾", "初回拒否"), line)
        for i, a in enumerate(wtp["amounts"]):
            line = job.print_line(row4(num(i + 1), amount(a), amount(wtp["accepted"][i]),
                                       amount(wtp["refused"][i])), line)
        line = job.next_line(line)
        line = job.heading("初回入力コードの設定", line)
        line = notes(job, c, line)
        line = job.next_line(line)
        line = job.heading("二回目入力コードの設定", line)
        return notes(job, wtp["secondCodes"], line)

    job.width = (COLUMNS - 12) // 3
    job.section("  支払意思額", job.width < 10, body)


def attributes(job, ds):
    def items(a, line, with_values):
        line = job.next_line(line)
        if with_values:
            top = job.head("項目番号", "項目名") + b"  " + job.cell("コード") + b"  " + job.cell("代表値")
            line = job.print_line(top + b"  " + enc("計算時除外"), line)
        else:
            line = job.print_line(job.head("項目番号", "項目名") + b"  " + job.cell("コード") + b"  "
                                  + enc("計算時除外"), line)
        for i, (code, value, label, exclude) in enumerate(a.get("items", [])):
            mark = "×" if exclude else ""
            if with_values:
                row = (job.head(num(i + 1), label) + b"  " + job.cell(opt(code)) + b"  "
                       + job.cell(opt(value)) + b"  " + enc(mark))
            elif i == 0 and a.get("kind", 0) == 2:
                row = job.head(num(1), label) + b"  " + job.cell("数値を入力") + b"  "
            else:
                row = job.head(num(i + 1), label) + b"  " + job.cell(opt(code)) + b"  " + enc(mark)
            line = job.print_line(row, line)
        return line

    def body(line):
        line = job.print_line("回答および個人情報に関する設定", line)
        for a in ds["attributes"]:
            line = job.next_line(line)
            line = job.field("属性名", a["name"], line)
            line = job.field("データの単位", a.get("unit", ""), line)
            kind = a.get("kind", 0)
            if kind == 0:
                line = job.field("データの種類", "質を示す選択肢", line)
                line = items(a, line, False)
            elif kind == 1:
                line = job.field("データの種類", "数量を示す選択肢", line)
                line = items(a, line, True)
            elif kind == 2:
                line = job.field("データの種類", "数量", line)
                line = job.field("最大値", opt(a.get("max")), line)
                line = job.field("最小値", opt(a.get("min")), line)
                line = job.field("小数点以下の桁数", "%d" % a.get("decimals", -1), line)
                line = items(a, line, False)
            else:
                line = job.field("データの種類", "", line)
        return line

    job.width = (COLUMNS - 24) // 3
    job.section("  個人情報", job.width < 10, body)


def populations(job, ds):
    def body(line):
        line = job.print_line("母集団に関する統計", line)
        for p in ds["populations"]:
            line = job.next_line(line)
            line = job.field("統計名", p["name"], line)
            line = job.field("度数単位", p["unit"], line)
            line = job.field("出展", p["source"], line)
            line = job.field("メモ", p["memo"], line)
            line = job.next_line(line)
            row3 = lambda a, b, c: job.head(a, b) + b"  " + job.cell(c) + b"  "
            line = job.print_line(row3("階級番号", "階級名", "度数"), line)
            for i, (freq, name) in enumerate(p["classes"]):
                line = job.print_line(row3(num(i + 1), name, opt(freq)), line)
        return line

    job.width = (COLUMNS - 24) // 2
    job.section("  母集団統計", job.width < 10, body)


def listing(name, ds):
    job = Job(name + ".bxr")
    basic_data(job, ds)
    wtp_settings(job, ds)
    attributes(job, ds)
    populations(job, ds)
    return job.listing


def main():
    for name in ("free", "card", "single", "double", "none"):
        rows = listing(name, getattr(make_bxr, name)())
        with open(os.path.join(HERE, name + ".txt"), "w", encoding="utf-8", newline="\n") as f:
            for page, line, text in rows:
                f.write("%d\t%d\t%s\n" % (page, line, text.decode("cp932")))


if __name__ == "__main__":
    main()
