#!/usr/bin/env python3
"""Fixture and golden result sheets of the goodness-of-fit test, the population correction and
totals, the time series and the comparisons of two data sets.

Independent of the program: the data sets are defined here and written out as
figure_fixtures.txt (the format of report_fixtures.txt, read by tests/reports/ReportFixture.cpp);
counts, classes, samples, ranks and the population figures are worked out here from the sheets'
rules (make_report_goldens.py supplies the usable-value rules, the division classes and the
sheet model); R computes chisq.test, t.test, var.test, wilcox.test and the chi-square and normal
tail probabilities (figure_reference.R); with ties the U test's z comes from
scipy.stats.rankdata mid-ranks without tie correction.

  python3 make_figure_goldens.py fixtures   writes figure_fixtures.txt and figure_vectors.txt
  Rscript figure_reference.R                writes figure_reference.txt
  python3 make_figure_goldens.py goldens    writes figure_goldens.txt (code page 932)
(make_figure_goldens.sh runs all three; scipy is the system python's, /usr/bin/python3.)
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_report_goldens as base  # noqa: E402

Attribute, DataSet, Sheet = base.Attribute, base.DataSet, base.Sheet
format_number, round_with_format = base.format_number, base.round_with_format
Range, Codes = base.Range, base.Codes



def cell_shown(v, number_format):
    """The shown text of a number cell: the base's, and for "0.00E+00" (the test statistics) a
    mantissa in 1 to 10 rounded half away from zero on the value's 17 digits and a signed
    exponent of at least two digits."""
    if not number_format.endswith("E+00"):
        return plain_cell_shown(v, number_format)
    decimals = len(number_format.split("E")[0]) - 2 if "." in number_format else 0
    if v == 0:
        return "0" + ("." + "0" * decimals if decimals else "") + "E+00"
    d = base.seventeen(v)
    exponent = d.adjusted()
    quantum = base.Decimal(1).scaleb(-decimals)
    m = d.scaleb(-exponent).quantize(quantum, rounding=base.ROUND_HALF_UP)
    if m >= 10:
        exponent += 1
        m = d.scaleb(-exponent).quantize(quantum, rounding=base.ROUND_HALF_UP)
    return "%s%sE%s%02d" % ("-" if v < 0 else "", format(m, "f"), "-" if exponent < 0 else "+",
                            abs(exponent))


plain_cell_shown = base.cell_shown
base.cell_shown = cell_shown  # Sheet.dump looks the function up in the base module

Z = {0: 1.64485, 1: 1.95996, 2: 2.57583}
LEVEL_TEXT = {0: "90", 1: "95", 2: "99"}
SIGNIFICANCE = {0: 0.01, 1: 0.05, 2: 0.1}


# ---------------------------------------------------------------------------------------------
# Data sets
def attribute(ds, name, kind, unit, items, values):
    a = Attribute(name, kind, unit, ds.records)
    a.items = list(items)
    a.values = list(values)
    assert len(a.values) == ds.records, name
    ds.attributes.append(a)
    return a


def quantity(ds, name, unit, values):
    return attribute(ds, name, 2, unit, [("数値", 0.0, 0.0, 0)], values)


def survey_set():
    ds = DataSet("survey", -1)
    ds.records = 40
    ages = [23, 35.5, 41, 58, 62, 30, 45, None, 27, 33, 70, 51, 29, 38, 44, 57, 66, 24, 31, 48,
            53, 61, 36, 42, 27.5, 39, 59, 68, 22, 34, 46, 55, 63, float("nan"), 40, 50, 30, 20,
            75, 45.5]
    decade = [None if x is None or x != x else min(int(x // 10) - 1, 5) for x in ages]
    decade[7], decade[12], decade[20], decade[33] = 9, 7, None, 9
    attribute(ds, "年代", 0, "", [("20代", 1.0, 0.0, 0), ("30代", 2.0, 0.0, 0),
                                 ("40代", 3.0, 0.0, 0), ("50代", 4.0, 0.0, 0),
                                 ("60代以上", 5.0, 0.0, 0), ("不明", 9.0, 0.0, 1)],
              [None if d is None else float(d) for d in decade])
    quantity(ds, "年齢", "歳", [None if x is None else float(x) for x in ages])
    income = [1, 2, 3, 2, 3, 1, 2, 9, 1, 3, 2, None, 1, 2, 2, 3, 1, 2, 3, 1,
              2, 2, 3, 1, 1, 2, 3, 2, 1, 2, 3, 2, 1, 2, 9, 2, 3, 1, 2, 2]
    attribute(ds, "所得", 1, "万円", [("低", 1.0, 200.0, 0), ("中", 2.0, 500.0, 0),
                                   ("高", 3.0, 800.0, 0), ("無回答", 9.0, 0.0, 1)],
              [None if x is None else float(x) for x in income])
    ds.statistics = [
        ("年齢構成", "人", "01", "2020年",
         [("20～29歳", 120.0), ("30～39歳", 150.0), ("40～49歳", 180.0), ("50～59歳", 150.0),
          ("2020", 200.0)]),
        ("統計ゼロ", "人", "", "", [("A", 0.0), ("B", 0.0), ("C", 0.0)]),
        ("所得分布", "世帯", "家計調査", "", [("低所得", 300.0), ("中所得", 0.0), ("高所得", 200.5)]),
    ]
    return ds


def region_set():
    ds = DataSet("region", -1)
    ds.records = 20
    attribute(ds, "地域", 0, "", [("北", 1.0, 0.0, 0), ("中", 2.0, 0.0, 0), ("南", 3.0, 0.0, 0)],
              [1.0] * 6 + [2.0] * 6 + [3.0] * 8)
    ds.statistics = [
        ("均等", "人", "", "", [("a", 1.0), ("b", 1.0), ("c", 2.0)]),
        ("僅差", "人", "", "", [("a", 500010.0), ("b", 749995.0), ("c", 749995.0)]),
    ]
    return ds


def payment_set(name, method, years, months, no_period=0, size=0.0, unit=0):
    ds = DataSet(name, -1)
    ds.payment = (method, years, months, "", no_period)
    ds.population = ("", size, unit, (2024, 1, 1), "")
    return ds


def sample_set(name, columns, records):
    """A data set of quantity attributes (kind 2, no unit) with the given value lists."""
    ds = DataSet(name, -1)
    ds.records = records
    for column, values in columns:
        quantity(ds, column, "円", values + [None] * (records - len(values)))
    return ds


def choice_set(name, values):
    ds = DataSet(name, -1)
    ds.records = len(values)
    attribute(ds, "所得", 1, "万円", [("低", 1.0, 200.0, 0), ("中", 2.0, 500.0, 0),
                                   ("高", 3.0, 800.0, 0), ("無回答", 9.0, 0.0, 1)], values)
    return ds


def gauss_values(seed, n, mean, sd, decimals=1):
    rng = random.Random(seed)
    return [round(rng.gauss(mean, sd), decimals) for _ in range(n)]


def datasets():
    out = [survey_set(), region_set()]
    out += [payment_set("yearly3", 1, 3, 0), payment_set("monthly1", 2, 1, 0),
            payment_set("yearly5", 1, 5, 0), payment_set("yearly0", 1, 0, 0),
            payment_set("monthly26", 2, 2, 6), payment_set("lump", 0, 0, 0),
            payment_set("people", 0, 0, 0, size=123456.0, unit=1),
            payment_set("units", 0, 0, 0, size=800.0, unit=2)]
    # The comparisons: spread apart (both notes), alike and large, and the sample sizes 99/100.
    a = gauss_values(11, 30, 1000.0, 40.0)
    b = gauss_values(12, 40, 1040.0, 160.0)
    out.append(sample_set("spreadA", [("金額", a + [float("nan"), float("inf")])], 32))
    out.append(sample_set("spreadB", [("支払額", b)], 40))
    out.append(sample_set("alikeA", [("金額", gauss_values(21, 120, 500.0, 50.0))], 120))
    out.append(sample_set("alikeB", [("金額", gauss_values(22, 150, 510.0, 52.0, 2))], 150))
    out.append(sample_set("n99", [("金額", gauss_values(31, 99, 300.0, 30.0))], 99))
    out.append(sample_set("n100", [("金額", gauss_values(32, 100, 305.0, 31.0))], 100))
    # U test: without ties, with ties, and an attribute without a usable value.
    out.append(sample_set("rankA", [("得点", [12.5, 3.0, 8.25, 19.0, 7.0, 15.5, 1.5, 10.0, 4.75,
                                             13.0, 21.0, 6.5]),
                                    ("空", [])], 12))
    out.append(sample_set("rankB", [("得点", [9.0, 2.0, 14.0, 17.5, 11.0, 5.5, 16.0, 18.5, 20.0,
                                             22.5, 23.0, 0.5, 24.0, 25.5, 26.0])], 15))
    out.append(sample_set("tieA", [("得点", [1, 2, 2, 3, 5, 5, 5, 8, 9, 9, None, 12])], 12))
    out.append(choice_set("tieB", [1.0, 2.0, 2.0, 3.0, 1.0, 9.0, 2.0, None, 3.0, 3.0]))
    return out


# ---------------------------------------------------------------------------------------------
# Runs: (golden, report, data set, settings)
def runs():
    r = []
    add = lambda golden, report, ds, **kw: r.append((golden, report, ds, list(kw.items())))
    add("gof-choice", "goodness", "survey", attribute="年代", statistic="年齢構成",
        classes="codes:1/2/3/4,5", population="0/1/2/3,4", level="1")
    add("gof-quantity", "goodness", "survey", attribute="年齢", statistic="年齢構成",
        classes="ranges:20,30,0,1/30,40,0,1/40,50,0,1/50,0,0,2", population="0/1/2/3,4",
        level="0")
    add("gof-zero-class", "goodness", "survey", attribute="所得", statistic="所得分布",
        classes="codes:1/2/3", population="0/1/2", level="2")
    add("gof-total-zero", "goodness", "survey", attribute="年代", statistic="統計ゼロ",
        classes="codes:1,2/3,4,5", population="0/1,2", level="1")
    add("gof-expected-5", "goodness", "region", attribute="地域", statistic="均等",
        classes="codes:1/2/3", population="0/1/2", level="1")
    add("gof-expected-5.0001", "goodness", "region", attribute="地域", statistic="僅差",
        classes="codes:1/2/3", population="0/1/2", level="1")
    add("gof-p-equals-level", "fitresult", "region", statistic="3.841458820694124", df="1",
        p="0.05", level="1", low="0")
    add("gof-p-above-level", "fitresult", "region", statistic="3.8", df="1", p="0.0500001",
        level="1", low="1")

    add("revise-no-deviation", "revise", "lump", memo="", level="1",
        rows="100:1200:-|200:1500:-")
    add("revise-one-deviation", "revise", "lump", memo="地区別の推定", level="1",
        rows="100:1200:30|200:1500:-|50:900:-")
    add("revise-three-decimals", "revise", "lump", memo="", level="0",
        rows="10.5:12.345:0.125|20:13.5:0.25")
    add("revise-whole", "revise", "lump", memo="", level="2", rows="3:100:10|5:200:20")
    add("revise-blank-memo", "revise", "lump", memo="   ", level="1", rows="1:10:-|1:20:-")

    add("total-100", "total", "lump", mode="0", size="100", value="5", sd="0", level="1")
    add("total-interval", "total", "lump", mode="0", size="20", value="12.5", sd="3.25",
        level="1")
    add("total-decimals", "total", "lump", mode="0", size="3", value="0.123456", sd="0.01",
        level="0")
    add("total-preset", "total", "people", mode="1", estimate="5000,-1")
    add("total-preset-none", "total", "units", mode="1", estimate="none")
    add("total-preset-deviation", "total", "people", mode="1", estimate="1234.5,56.25")
    # With dialogs from the result report: the value and deviation edits start with the estimate.
    add("total-manual", "total", "people", mode="2", estimate="1234.5,56.25", size="5000",
        level="2")

    add("ts-yearly-start", "timeseries", "yearly3", mode="0", timing="0", rate="4", value="1000",
        sd="0", level="1")
    add("ts-yearly-middle", "timeseries", "yearly3", mode="0", timing="1", rate="4",
        value="1000", sd="0", level="1")
    add("ts-yearly-end", "timeseries", "yearly3", mode="0", timing="2", rate="4", value="1000",
        sd="100", level="1")
    add("ts-monthly-start", "timeseries", "monthly1", mode="0", timing="0", rate="4",
        value="500", sd="50", level="0")
    add("ts-monthly-end", "timeseries", "monthly1", mode="0", timing="2", rate="4", value="500",
        sd="0", level="2")
    add("ts-rate-0", "timeseries", "yearly5", mode="0", timing="1", rate="0", value="100",
        sd="0", level="1")
    add("ts-no-years", "timeseries", "yearly0", mode="0", timing="0", rate="4", value="100",
        sd="10", level="1")
    add("ts-lump", "timeseries", "lump", mode="0", timing="0", rate="4", value="100", sd="0",
        level="1")
    add("ts-preset", "timeseries", "monthly26", mode="1", estimate="1200.5,-1")
    add("ts-preset-deviation", "timeseries", "monthly26", mode="1", estimate="1200,150")
    add("ts-preset-none", "timeseries", "yearly3", mode="1", estimate="none")
    add("ts-manual", "timeseries", "monthly26", mode="2", estimate="1500,-1", timing="2",
        rate="3.5", level="0")
    add("ts-manual-deviation", "timeseries", "yearly3", mode="2", estimate="980.25,40",
        timing="1", rate="2", level="2")

    add("mean-both-notes", "mean", "spreadA", second="spreadB", attr1="金額", attr2="支払額",
        level="1")
    add("mean-no-notes", "mean", "alikeA", second="alikeB", attr1="金額", attr2="金額",
        level="2")
    add("mean-n99", "mean", "n99", second="alikeB", attr1="金額", attr2="金額", level="0")
    add("mean-n100", "mean", "n100", second="alikeB", attr1="金額", attr2="金額", level="1")
    add("mean-same-file", "mean", "n100", second="n100", attr1="金額", attr2="金額", level="1")
    # Library cells given: the Welch note at exactly 0.05 and not at 0.0501, p equal to a level.
    add("meansheet-welch-0.05", "meansheet", "n100", second="alikeB", attr1="金額",
        attr2="金額", level="1",
        results="1.5,0.05,1.4,248.9,0.16,1.45,210.3,0.148,1.6,99,149,0.05")
    add("meansheet-welch-0.0501", "meansheet", "n100", second="alikeB", attr1="金額",
        attr2="金額", level="2", results="-2,0.1,-2.1,248,0.04,-2.05,230,0.0415,1.3,99,149,0.0501")

    add("u-tie-free", "utest", "rankA", second="rankB", attr1="得点", attr2="得点", level="1")
    add("u-ties", "utest", "tieA", second="tieB", attr1="得点", attr2="所得", level="2")
    add("u-empty", "utest", "rankA", second="rankB", attr1="空", attr2="得点", level="1")

    add("lr-example", "likelihood", "lump", k1="3", k2="3", km="3", l1="-100", l2="-120",
        lm="-230", level="1")
    add("lr-equal", "likelihood", "lump", k1="2", k2="3", km="4", l1="-55.5", l2="-44.5",
        lm="-100", level="0")
    add("lr-decimals", "likelihood", "lump", k1="4", k2="5", km="6",
        l1="-123.456789012345678", l2="-98.7654321", lm="-230.25", level="2")

    add("tm-example", "turnbullmeans", "lump", m1="1200", s1="30", kind1="下限", m2="1000",
        s2="40", kind2="中位", level="1")
    add("tm-equal-means", "turnbullmeans", "lump", m1="10.5", s1="1.25", kind1="上限",
        m2="10.5", s2="1", kind2="上限", level="1")
    add("tm-negative", "turnbullmeans", "lump", m1="900.25", s1="55.5", kind1="下限",
        m2="1000", s2="60", kind2="下限", level="0")
    return r


def setting(settings, key, default=""):
    return base.setting(settings, key, default)


# ---------------------------------------------------------------------------------------------
# Writing the fixture
def text_of(v):
    if v is None:
        return "-"
    if v != v:
        return "nan"
    if math.isinf(v):
        return "inf" if v > 0 else "-inf"
    return repr(float(v))


def write_fixture(sets, run_list, path):
    out = ["# Made by make_figure_goldens.py; do not edit. The format of report_fixtures.txt."]
    for ds in sets:
        out.append("dataset\t%s\t%d" % (ds.name, ds.type))
        method, years, months, other, no_period = ds.payment
        out.append("payment\t%d\t%d\t%d\t%s\t%d" % (method, years, months, other, no_period))
        area, size, unit, date, memo = ds.population
        date_text = "invalid" if date[0] < 0 else "%d-%d-%d" % date
        out.append("population\t%s\t%s\t%d\t%s\t%s" % (area, repr(size), unit, date_text, memo))
        out.append("records\t%d" % ds.records)
        for a in ds.attributes:
            out.append("attribute\t%s\t%d\t%s" % (a.name, a.kind, a.unit))
            for label, code, value, exclude in a.items:
                out.append("item\t%s\t%s\t%s\t%d" % (label, repr(code), repr(value), exclude))
            if ds.records:
                out.append("values\t%s\t%s" % (a.name, " ".join(text_of(v) for v in a.values)))
        for name, unit, source, memo, classes in ds.statistics:
            out.append("statistic\t%s\t%s\t%s\t%s" % (name, unit, source, memo))
            for cname, frequency in classes:
                out.append("class\t%s\t%s" % (cname, repr(frequency)))
        out.append("end")
    for golden, report, name, settings in run_list:
        out.append("\t".join(["run", golden, report, name] + ["%s=%s" % kv for kv in settings]))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")


# ---------------------------------------------------------------------------------------------
# Goodness of fit
def statistic_of(ds, name):
    for s in ds.statistics:
        if s[0] == name:
            return s
    raise KeyError(name)


def fit_counts(ds, settings):
    a = ds.attribute(setting(settings, "attribute"))
    stat = statistic_of(ds, setting(settings, "statistic"))
    classes = base.classes_of(a, setting(settings, "classes"))
    pops = [[int(x) for x in c.split(",")] for c in setting(settings, "population").split("/")]
    observed = [0] * len(classes)
    counted = 0
    for r in range(ds.records):
        x = base.usable(a, r)
        if x is None:
            continue
        hits = [i for i, c in enumerate(classes) if c.contains(x)]
        for i in hits:
            observed[i] += 1
        counted += 1 if hits else 0
    freq = [f for _, f in stat[4]]
    expected_from = [sum(freq[j] for j in p) for p in pops]
    used = sorted(set(j for p in pops for j in p))
    return dict(a=a, stat=stat, classes=classes, pops=pops, N=ds.records, m=counted,
                O=observed, n=sum(observed), P=expected_from, F=sum(expected_from),
                T=sum(freq), U=sum(freq[j] for j in used))


def fit_statistic(c):
    if c["F"] == 0:
        return None
    low = False
    total = 0.0
    for o, p in zip(c["O"], c["P"]):
        e = c["n"] * p / c["F"]
        if e == 0:
            return None
        low = low or e <= 5
        total += (o - e) ** 2 / e
    return total, len(c["O"]) - 1, low


def fit_result_section(s, row, level, statistic, df, p, low):
    s.text(1, row, "カイ二乗適合度検定：")
    row += 2
    s.border(row, 2, 2, 1)
    s.text(2, row, "カイ二乗値"); s.number(3, row, statistic, "0.00")
    s.text(2, row + 1, "自由度"); s.integer(3, row + 1, df)
    s.text(2, row + 2, "ｐ値"); s.number(3, row + 2, p, "0.00")
    s.border(row + 3, 2, 2, 1)
    row += 4
    s.text(2, row, "カテゴリー分けを行われた２つの属性は有意水準%d％で母集団と" % int(level * 100))
    s.text(2, row + 1, "ずれがあると認められます。" if level >= p else "ずれがあるとは認められません。")
    if low:
        s.text(2, row + 2, "注意：度数が少ないセルがあるため、検定の精度が低いです。")


def number_text(s, col, row, v, alignment=0):
    if math.isfinite(v):
        s.text(col, row, format_number(v, -1), alignment)


def goodness_report(ds, settings, ref, run):
    c = fit_counts(ds, settings)
    a, stat = c["a"], c["stat"]
    s = Sheet()
    s.heading(1, "カイ二乗適合度検定")
    s.text(1, 3, "属性名："); s.name(2, 4, a.name)
    s.text(1, 6, "集計状況：")
    r = 8
    s.border(r, 2, 6, 1)
    s.text(3, r, "　　　　　　　属性名"); s.text(5, r, "全数", 1); s.text(6, r, "集計対象数", 1)
    s.text(7, r, "除外数", 1)
    r += 1
    s.border(r, 2, 6, 0)
    s.text(2, r, "当調査"); s.name(3, r, a.name)
    base.counting_status(s, r, c["N"], c["m"], 5)
    r += 2
    s.border(r, 2, 6, 0)
    s.text(2, r, "母集団に"); s.text(2, r + 1, "関する統計"); s.name(3, r, stat[2])
    number_text(s, 5, r, c["T"]); s.number(5, r + 1, 1.0, "0.0%")
    s.number(6, r, c["U"], "0"); s.share(6, r + 1, c["U"], c["T"])
    s.number(7, r, c["T"] - c["U"], "0"); s.share(7, r + 1, c["T"] - c["U"], c["T"])
    r += 2
    s.border(r, 2, 6, 1)
    r += 2
    s.text(1, r, "クロス表：")
    r += 2
    s.border(r, 2, 4, 1)
    s.text(3, r, "当調査", 1); s.text(4, r, "母集団に", 1); s.text(4, r + 1, "関する統計", 1)
    s.text(5, r, "合　計", 1)
    r += 2
    s.border(r, 2, 4, 0)
    for i, (o, p) in enumerate(zip(c["O"], c["P"])):
        s.text(2, r, "区分 %d" % (i + 1))
        s.integer(3, r, o); s.share(3, r + 1, o, c["n"])
        number_text(s, 4, r, p); s.share(4, r + 1, p, c["F"])
        number_text(s, 5, r, o + p); s.share(5, r + 1, o + p, c["m"] + c["F"])
        r += 2
        s.border(r, 2, 4, 0)
    s.text(2, r, "合　計", 1)
    s.integer(3, r, c["n"]); s.number(3, r + 1, 1.0, "0.0%")
    s.number(4, r, c["F"], "0"); s.number(4, r + 1, 1.0, "0.0%")
    s.number(5, r, c["m"] + c["F"], "0"); s.number(5, r + 1, 1.0, "0.0%")
    r += 2
    s.border(r, 2, 4, 1)
    r += 2
    s.text(1, r, "区分と項目名の対応：")
    s.text(2, r + 1, "当調査")
    r += 3
    s.border(r, 2, 4, 1)
    s.text(2, r, "区分", 1); s.text(3, r, "　　　　　　　項目名"); s.text(5, r, "コード", 1)
    r += 1
    s.border(r, 2, 4, 0)
    for i, cls in enumerate(c["classes"]):
        s.text(2, r, "区分 %d" % (i + 1))
        if a.kind == 2:
            s.text(3, r, cls.label(a), 2); s.text(5, r, "―", 1)
            r += 1
        else:
            for code in cls.codes:
                s.name(3, r, base.item_label(a, code), 2); number_text(s, 5, r, code)
                r += 1
    s.border(r, 2, 4, 1)
    r += 1
    s.text(2, r, "母集団に関する統計")
    r += 2
    s.border(r, 2, 4, 1)
    s.text(2, r, "区分", 1); s.text(3, r, "　　　　　　　項目名"); s.text(5, r, "階級番号", 1)
    r += 1
    s.border(r, 2, 4, 0)
    for i, pop in enumerate(c["pops"]):
        s.text(2, r, "区分 %d" % (i + 1))
        for j in pop:
            s.name(3, r, stat[4][j][0], 2); number_text(s, 5, r, j + 1.0)
            r += 1
    s.border(r, 2, 4, 1)
    r += 2
    result = fit_statistic(c)
    level = SIGNIFICANCE[int(setting(settings, "level"))]
    if result is None:
        s.text(1, r, "注意：いずれかの属性に度数が０の区分があるため、カイ二乗適合度検定はできません。")
    else:
        statistic, df, low = result
        # R's statistic and upper tail; its statistic must be ours.
        assert abs(ref[("chisq", run)] - statistic) <= 1e-12 * max(1.0, statistic)
        fit_result_section(s, r, level, ref[("chisq", run)], df, ref[("chisqp", run)], low)
    return s


def fitresult_report(ds, settings, ref, run):
    s = Sheet()
    fit_result_section(s, 1, SIGNIFICANCE[int(setting(settings, "level"))],
                       float(setting(settings, "statistic")), int(setting(settings, "df")),
                       float(setting(settings, "p")), setting(settings, "low") == "1")
    return s


# ---------------------------------------------------------------------------------------------
# Population correction and totals, time series
def rounded(s, col, row, v, decimals):
    if not math.isfinite(v):
        return
    value, fmt = round_with_format(v, decimals)
    s.number(col, row, value, fmt)


def interval(lower, upper, decimals):
    lo, _ = round_with_format(lower, decimals)
    hi, _ = round_with_format(upper, decimals)
    return "(%s, %s)" % (format_number(lo, -1), format_number(hi, -1))


def max_decimals(values):
    return max([base.count_decimals(v) for v in values] or [0])


def revise_report(ds, settings, ref, run):
    rows = [r.split(":") for r in setting(settings, "rows").split("|")]
    f = [float(x[0]) for x in rows]
    w = [float(x[1]) for x in rows]
    sd = [0.0 if x[2] == "-" else float(x[2]) for x in rows]
    level = int(setting(settings, "level"))
    F = sum(f)
    M = sum(a * b for a, b in zip(f, w)) / F
    D = math.sqrt(sum((a * b) ** 2 for a, b in zip(sd, f))) / F
    d = max(max_decimals(w), max_decimals(sd))
    s = Sheet()
    s.heading(1, "母集団代表値の補正")
    r = 3
    memo = setting(settings, "memo")
    if memo:
        s.text(1, r, "　　　　" + memo)
        r += 2
    s.text(1, r, "区分ごとの母集団統計該当度数および支払意思額代表値：")
    r += 2
    s.border(r, 2, 4, 1)
    for col, texts in ((2, ["区分"]), (3, ["母集団に", "関する統計の", "該当度数"]),
                       (4, ["支払意思額", "代表値"]), (5, ["支払意思額", "代表値の", "標準偏差"])):
        for k, t in enumerate(texts):
            s.text(col, r + k, t, 1)
    r += 3
    s.border(r, 2, 4, 0)
    for i in range(len(f)):
        s.text(2, r, "区分%d" % (i + 1))
        number_text(s, 3, r, f[i]); number_text(s, 4, r, w[i]); number_text(s, 5, r, sd[i])
        r += 1
    s.border(r, 2, 4, 0)
    s.text(2, r, "合　計", 1); number_text(s, 3, r, F); s.text(4, r, "―", 3); s.text(5, r, "―", 3)
    r += 1
    s.border(r, 2, 4, 1)
    r += 2
    s.text(1, r, "補正結果：")
    r += 1
    if D != 0:
        s.border(r, 2, 3, 1)
        s.text(2, r, "補正支払意思額代表値の"); s.text(2, r + 1, " 　おおよその標準偏差")
        rounded(s, 4, r, D, d)
        r += 2
    s.border(r, 2, 3, 0)
    s.text(2, r, "補正支払意思額代表値"); rounded(s, 4, r, M, d)
    r += 1
    if D != 0:
        s.text(4, r, interval(M - Z[level] * D, M + Z[level] * D, d), 3)
        r += 1
    s.border(r, 2, 3, 1)
    s.text(2, r + 1, "単位：円")
    r += 2
    if D != 0:
        s.text(2, r, "括弧内はおおよその%s％信頼区間。補正を行っているために" % LEVEL_TEXT[level])
        s.text(2, r + 1, "統計的な精度は低いです。")
    return s


def estimate_of(settings):
    e = setting(settings, "estimate")
    return None if e in ("", "none") else [float(x) for x in e.split(",")]


def dialog_values(settings, mode):
    """The value and deviation after OK: typed ones, else what the edits started with (the
    estimate in mode 2, a deviation of -1 leaving its edit empty)."""
    e = estimate_of(settings) if mode != 0 else None
    v = float(setting(settings, "value")) if setting(settings, "value") else (e[0] if e else 0.0)
    if setting(settings, "sd"):
        sd = float(setting(settings, "sd"))
    else:
        sd = e[1] if e and e[1] != -1 else 0.0
    return v, sd


def total_report(ds, settings, ref, run):
    mode = int(setting(settings, "mode"))
    if mode == 1:
        level, N = 1, int(ds.population[1])
        e = estimate_of(settings)
        v = e[0] if e else 0.0
        sd = 0.0 if not e or e[1] == -1 else e[1]
    else:
        level, N = int(setting(settings, "level")), int(setting(settings, "size"))
        v, sd = dialog_values(settings, mode)
    unit = {0: "人", 1: "世帯"}.get(ds.population[2], "")
    P = max(base.count_decimals(v), base.count_decimals(sd))
    T, S = N * v, N * sd
    s = Sheet()
    s.heading(1, "母集団集計値の算出")
    s.text(1, 3, "集計に用いる値：")
    s.border(5, 2, 4, 1)
    s.text(2, 5, "母集団の大きさ"); s.text(5, 5, format_number(float(N), 0) + unit, 3)
    s.text(2, 6, "支払意思額代表値"); number_text(s, 5, 6, v)
    s.text(2, 7, "支払意思額代表値の標準偏差")
    if sd != 0:
        number_text(s, 5, 7, sd)
    s.border(8, 2, 4, 1)
    s.text(1, 10, "母集団集計値：")
    aggregate_rows(s, 12, T, S, sd != 0, level, P, "支払意思額母集団集計値の標準偏差",
                   "支払意思額母集団集計値",
                   "通常、支払意思額母集団集計値の有効数字は上位２ないし３桁程度です。")
    return s


def aggregate_rows(s, r, T, S, with_deviation, level, P, deviation_label, total_label, closing):
    """The results block of the totals and the time series: its first row holds the border."""
    s.border(r, 2, 4, 1)
    if with_deviation:
        s.text(2, r, deviation_label); rounded(s, 5, r, S, P)
        r += 1
    s.text(2, r, total_label); rounded(s, 5, r, T, P)
    r += 1
    if with_deviation:
        s.text(5, r, interval(T - S * Z[level], T + S * Z[level], P), 3)
        r += 1
    s.border(r, 2, 4, 1)
    s.text(2, r + 1, "単位：円")
    r += 2
    if with_deviation:
        s.text(2, r, "括弧内は近似的な%s％信頼区間。" % LEVEL_TEXT[level])
        r += 1
    s.text(2, r, closing)


def present_value_factor(method, years, months, rate, timing_code):
    e = {1: 1.0, 2: 0.5}.get(timing_code, 0.0)
    if method == 1:
        count, growth = years, 1.0 + rate
    elif method == 2:
        count, growth = 12 * years + months, math.pow(1.0 + rate, 1.0 / 12.0)
    else:
        return 0.0
    if count <= 0:
        return 0.0
    total = 0.0
    for i in range(1, count + 1):
        total += 1.0 / math.pow(growth, i - e)
    return total


def timeseries_report(ds, settings, ref, run):
    method, years, months, _, _ = ds.payment
    mode = int(setting(settings, "mode"))
    if mode == 1:
        timing, rate, level = 0, 0.04, 1
        e = estimate_of(settings)
        v = e[0] if e else 0.0
        sd = 0.0 if not e or e[1] == -1 else e[1]
    else:
        timing, level = int(setting(settings, "timing")), int(setting(settings, "level"))
        rate = float(setting(settings, "rate")) / 100.0
        v, sd = dialog_values(settings, mode)
    F = present_value_factor(method, years, months, rate, timing + 1)
    P = max(base.count_decimals(v), base.count_decimals(sd))
    T, S = v * F, sd * F
    method_text = ["一括払い", "年払い", "月払い", "その他"][method]
    period = {1: "%d年" % years, 2: "%d年%dカ月" % (years, months)}.get(method, "")
    s = Sheet()
    s.heading(1, "時系列集計")
    s.text(1, 3, "時系列集計に用いる支払意思額：")
    r = 5
    s.border(r, 2, 3, 1)
    s.text(2, r, "支払意思額"); number_text(s, 4, r, v)
    r += 1
    if sd != 0:
        s.text(2, r, "支払意思額の標準偏差"); number_text(s, 4, r, sd)
        r += 1
    s.border(r, 2, 3, 1)
    r += 2
    s.text(1, r, "時系列集計の設定：")
    r += 2
    s.border(r, 2, 2, 1)
    s.text(2, r, "年間割引率"); s.number(3, r, rate, "0.0%")
    s.text(2, r + 1, "支払期日"); s.text(3, r + 1, ["期首", "期中", "期末"][timing], 3)
    s.text(2, r + 2, "支払方法"); s.text(3, r + 2, method_text, 3)
    s.text(2, r + 3, "支払期間"); s.text(3, r + 3, period + "間", 3)
    s.border(r + 4, 2, 2, 1)
    r += 6
    s.text(1, r, "時系列集計値：")
    aggregate_rows(s, r + 2, T, S, sd != 0, level, P, "支払意思額時系列集計値の標準偏差",
                   "支払意思額時系列集計値 ",
                   "通常、支払意思額集計値の有効数字は上位２ないし３桁程度です。")
    return s


# ---------------------------------------------------------------------------------------------
# Comparisons
def sample(ds, name):
    """CollectValues without special codes (user attributes have none) and finite values."""
    a = ds.attribute(name)
    out = []
    for r in range(ds.records):
        x = base.usable(a, r)
        if x is None or not math.isfinite(x):
            continue
        out.append(base.representative(a, x) if a.kind == 1 else x)
    return out


def conclusion(subject, level, p):
    return "２つのデータセットの%sは有意水準%d％で差がある%s" % (
        subject, int(level * 100), "と認められます。" if level >= p else "とは認められません。")


def compare_contents(s, r, files, names):
    s.text(1, r, "比較する内容：")
    r += 2
    s.border(r, 2, 3, 1)
    s.text(2, r, "データセット", 1); s.text(3, r, "データセット名", 1); s.text(4, r, "属性名", 1)
    r += 1
    s.border(r, 2, 3, 0)
    for k in range(2):
        s.text(2, r, "データセット%s" % "１２"[k]); s.text(3, r, files[k]); s.name(4, r, names[k])
        r += 1
    s.border(r, 2, 3, 1)
    return r + 2


def comparison_inputs(ds, settings, sets):
    second = sets[setting(settings, "second")]
    names = [setting(settings, "attr1"), setting(settings, "attr2")]
    x = [sample(ds, names[0]), sample(second, names[1])]
    return [ds, second], names, x, [ds.name + ".bxr", second.name + ".bxr"]


def mean_sheet(s, settings, pair, names, x, files, e):
    level = SIGNIFICANCE[int(setting(settings, "level"))]
    means = [sum(v) / len(v) if v else 0.0 for v in x]
    s.heading(1, "平均値の差の検定")
    r = compare_contents(s, 4, files, names)
    s.text(1, r, "基本統計：")
    r += 2
    s.border(r, 2, 4, 1)
    for col, t in ((2, "データセット"), (3, "全数"), (4, "集計対象数"), (5, "平均値")):
        s.text(col, r, t, 1)
    r += 1
    s.border(r, 2, 4, 0)
    for k in range(2):
        s.text(2, r, "データセット%s" % "１２"[k]); s.integer(3, r, pair[k].records)
        s.integer(4, r, len(x[k])); s.number(5, r, means[k], "0.00")
        r += 1
    s.border(r, 2, 4, 1)
    r += 2
    s.text(1, r, "平均値の差：")
    r += 2
    s.border(r, 2, 2, 1)
    s.text(2, r, "平均値の差"); s.number(3, r, abs(means[0] - means[1]), "0.00E+00")
    s.border(r + 1, 2, 2, 1)
    r += 3

    def test(r, heading, name, statistic, df, p):
        s.text(1, r, heading)
        r += 2
        s.border(r, 2, 2, 1)
        s.text(2, r, name); s.number(3, r, statistic, "0.00E+00")
        r += 1
        if df is not None:
            s.text(2, r, "自由度"); s.integer(3, r, int(df))
            r += 1
        s.text(2, r, "ｐ値"); s.number(3, r, p, "0.00")
        s.border(r + 1, 2, 2, 1)
        s.text(2, r + 2, conclusion("平均値", level, p))
        return r + 3

    note = "注意：母集団が正規分布の場合の検定です。標本サイズが小さくても利用可能です。"
    r = test(r, "正規分布による検定：", "ｚ値", e[6], None, e[7])
    if min(len(x[0]), len(x[1])) < 100:
        s.text(2, r, "注意：標本サイズが小さいため、検定の精度が低いです")
        r += 1
    r += 2
    r = test(r, "ｔ分布による検定：", "ｔ値", e[8], e[9], e[10])
    s.text(2, r, note)
    r += 1
    if e[17] <= 0.05:
        s.text(2, r, "注意：母集団の分散に有意水準5％で差があると分散比の検定により推定されるため、")
        s.text(2, r + 1, "　　　　ウェルチの検定の方が適切です。 ")
        r += 2
    r += 2
    r = test(r, "ウェルチの検定：", "ｚ値", e[11], e[12], e[13])
    s.text(2, r, note)
    r += 3
    s.text(1, r, "分散比の検定：")
    r += 2
    s.border(r, 2, 3, 1)
    s.text(2, r, "分散比"); s.number(4, r, e[14], "0.00E+00")
    s.text(2, r + 1, "データセット１自由度"); s.integer(4, r + 1, int(e[15]))
    s.text(2, r + 2, "データセット２自由度"); s.integer(4, r + 2, int(e[16]))
    s.text(2, r + 3, "ｐ値"); s.number(4, r + 3, e[17], "0.00")
    s.border(r + 4, 2, 3, 1)
    s.text(2, r + 5, conclusion("母集団の分散", level, e[17]))


def mean_report(ds, settings, ref, run, sets):
    pair, names, x, files = comparison_inputs(ds, settings, sets)
    e = [0.0] * 18
    for k, key in enumerate(["z", "zp", "t", "tdf", "tp", "welch", "welchdf", "welchp",
                             "f", "fdf1", "fdf2", "fp"]):
        e[6 + k] = ref[(key, run)]
    # A degree of freedom that is a whole number exactly (Welch's of a sample with itself is
    # 2 (n - 1)) may come out a hair below it; its integer part is that of its 9 digits.
    for k in (9, 12):
        e[k] = float("%.9g" % e[k])
    s = Sheet()
    mean_sheet(s, settings, pair, names, x, files, e)
    return s


def meansheet_report(ds, settings, ref, run, sets):
    pair, names, x, files = comparison_inputs(ds, settings, sets)
    e = [0.0] * 6 + [float(v) for v in setting(settings, "results").split(",")]
    s = Sheet()
    mean_sheet(s, settings, pair, names, x, files, e)
    return s


def mid_ranks(first, second):
    from scipy.stats import rankdata
    ranks = rankdata(second + first)  # the average of the tied ranks
    return float(sum(ranks[len(second):])), float(sum(ranks[:len(second)]))


def u_report(ds, settings, ref, run, sets):
    pair, names, x, files = comparison_inputs(ds, settings, sets)
    level = SIGNIFICANCE[int(setting(settings, "level"))]
    n1, n2 = len(x[0]), len(x[1])
    r1, r2 = mid_ranks(x[0], x[1]) if n1 + n2 else (0.0, 0.0)
    u = r1 - n1 * (n1 + 1) / 2
    has_z = n1 > 0 and n2 > 0
    if has_z and (("w", run) in ref):
        assert u == ref[("w", run)], (u, ref[("w", run)])  # R's W is U
    umin = u if n1 * n2 - u > u else n1 * n2 - u
    z = p = None
    if has_z:
        z = (umin - n1 * n2 / 2) / math.sqrt(n1 * n2 * (n1 + n2 + 1) / 12)
        p = ref[("wp", run)] if ("wp", run) in ref else ref[("normalp", run)]
    s = Sheet()
    s.heading(1, "マン・ウィトニーのＵ検定")
    r = compare_contents(s, 3, files, names)
    s.text(1, r, "基本統計：")
    r += 2
    s.border(r, 2, 3, 1)
    s.text(2, r, "データセット", 1); s.text(3, r, "集計対象数", 1); s.text(4, r, "順位和", 1)
    r += 1
    s.border(r, 2, 3, 0)
    for k, rank_sum in enumerate((r1, r2)):
        s.text(2, r, "データセット%s" % "１２"[k]); s.integer(3, r, len(x[k]))
        s.number(4, r, rank_sum, "0.00")
        r += 1
    s.border(r, 2, 3, 1)
    r += 2
    s.text(1, r, "マン・ウィトニーのＵ検定：")
    r += 2
    s.border(r, 2, 3, 1)
    s.text(2, r, "マン・ウィトニーのＵ"); s.number(4, r, umin, "0.00")
    s.text(2, r + 1, "z値")
    s.text(2, r + 2, "ｐ値")
    if has_z:
        s.number(4, r + 1, z, "0.00E+00"); s.number(4, r + 2, p, "0.00")
    s.border(r + 3, 2, 3, 1)
    s.text(2, r + 4, conclusion("属性の分布型", level, p if has_z else math.inf))
    return s


def likelihood_figures(settings):
    k = [int(setting(settings, key)) for key in ("k1", "k2", "km")]
    text = [setting(settings, key) for key in ("l1", "l2", "lm")]
    lv = [float(t) for t in text]
    return k, lv, -2.0 * (lv[2] - (lv[0] + lv[1])), abs(k[0] + k[1] - k[2])


def likelihood_report(ds, settings, ref, run, sets):
    k, lv, lr, df = likelihood_figures(settings)
    level = SIGNIFICANCE[int(setting(settings, "level"))]
    p = ref[("chisqp", run)]
    s = Sheet()
    s.heading(1, "尤度比検定")
    s.text(1, 3, "対数尤度および変数の数：")
    s.border(5, 2, 3, 1)
    s.text(2, 5, "データセット", 1); s.text(3, 5, "変数の数", 1); s.text(4, 5, "対数尤度", 1)
    s.border(6, 2, 3, 0)
    s.text(2, 6, "データセット１"); s.integer(3, 6, k[0]); number_text(s, 4, 6, lv[0])
    s.text(2, 7, "データセット２"); s.integer(3, 7, k[1]); number_text(s, 4, 7, lv[1])
    s.text(2, 8, "データセット１と２の"); s.text(2, 9, "合併データセット")
    s.integer(3, 9, k[2]); number_text(s, 4, 9, lv[2])
    s.border(10, 2, 3, 1)
    s.text(1, 12, "尤度比検定：")
    s.border(14, 2, 2, 1)
    s.text(2, 14, "カイ二乗値"); s.number(3, 14, lr, "0.00")
    s.text(2, 15, "自由度"); s.integer(3, 15, df)
    s.text(2, 16, "ｐ値"); s.number(3, 16, p, "0.00")
    s.border(17, 2, 2, 1)
    s.text(2, 18, conclusion("変数の係数", level, p))
    return s


def turnbull_figures(settings):
    m = [float(setting(settings, "m1")), float(setting(settings, "m2"))]
    sd = [float(setting(settings, "s1")), float(setting(settings, "s2"))]
    d = m[0] - m[1]
    spread = math.hypot(sd[0], sd[1])
    return m, sd, d, spread, d / spread


def turnbull_report(ds, settings, ref, run, sets):
    m, sd, d, spread, z = turnbull_figures(settings)
    level = SIGNIFICANCE[int(setting(settings, "level"))]
    q = max(base.count_decimals(v) for v in m + sd)
    p = ref[("normalp", run)]
    s = Sheet()
    s.text(1, 1, "** 一段階・二段階二肢選択式（ターンブル法）の支払意思額平均値の比較 **")
    s.text(1, 3, "支払意思額平均値：")
    s.border(5, 2, 4, 1)
    for col, t in ((2, "データセット"), (3, "平均値の種類"), (4, "平均値"), (5, "平均値の")):
        s.text(col, 5, t, 1)
    s.text(5, 6, "標準偏差", 1)
    s.border(7, 2, 4, 0)
    for k in range(2):
        s.text(2, 7 + k, "データセット%s" % "１２"[k])
        s.text(3, 7 + k, setting(settings, "kind%d" % (k + 1)), 3)
        number_text(s, 4, 7 + k, m[k]); number_text(s, 5, 7 + k, sd[k])
    s.border(9, 2, 4, 1)
    s.text(1, 11, "支払意思額平均値の差の検定：")
    s.border(13, 2, 3, 1)
    s.text(2, 13, "平均値の差"); number_text(s, 4, 13, d)
    s.text(2, 14, "平均値の差の標準偏差"); rounded(s, 4, 14, spread, q)
    s.text(2, 15, "ｚ値"); s.number(4, 15, z, "0.00E+00")
    s.text(2, 16, "ｐ値"); s.number(4, 16, p, "0.00")
    s.border(17, 2, 3, 1)
    s.text(2, 18, conclusion("支払意思額平均値", level, p))
    return s


# ---------------------------------------------------------------------------------------------
def write_vectors(sets, run_list, path):
    """What R computes: one line per run, values separated by blanks."""
    join = lambda v: " ".join(repr(float(x)) for x in v) or "-"
    lines = []
    for golden, report, name, settings in run_list:
        ds = sets[name]
        if report == "goodness":
            c = fit_counts(ds, settings)
            if fit_statistic(c) is not None:
                lines.append("chisq\t%s\t%s\t%s" % (golden, join(c["O"]), join(c["P"])))
        elif report == "mean":
            _, _, x, _ = comparison_inputs(ds, settings, sets)
            lines.append("twosample\t%s\t%s\t%s" % (golden, join(x[0]), join(x[1])))
        elif report == "utest":
            _, _, x, _ = comparison_inputs(ds, settings, sets)
            if not x[0] or not x[1]:
                continue
            if len(set(x[0] + x[1])) == len(x[0] + x[1]):
                lines.append("wilcox\t%s\t%s\t%s" % (golden, join(x[0]), join(x[1])))
            else:
                n1, n2 = len(x[0]), len(x[1])
                r1, _ = mid_ranks(x[0], x[1])
                u = r1 - n1 * (n1 + 1) / 2
                umin = min(u, n1 * n2 - u)
                z = (umin - n1 * n2 / 2) / math.sqrt(n1 * n2 * (n1 + n2 + 1) / 12)
                lines.append("normal\t%s\t%r" % (golden, z))
        elif report == "likelihood":
            _, _, lr, df = likelihood_figures(settings)
            lines.append("lr\t%s\t%r\t%d" % (golden, lr, df))
        elif report == "turnbullmeans":
            lines.append("normal\t%s\t%r" % (golden, turnbull_figures(settings)[4]))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def read_reference(path):
    ref = {}
    for line in open(path, encoding="utf-8"):
        kind, key, value = line.rstrip("\n").split("\t")
        ref[(kind, key)] = float(value)
    return ref


def main():
    sets = {ds.name: ds for ds in datasets()}
    run_list = runs()
    if sys.argv[1:] == ["fixtures"]:
        write_fixture(sets.values(), run_list, os.path.join(HERE, "figure_fixtures.txt"))
        write_vectors(sets, run_list, os.path.join(HERE, "figure_vectors.txt"))
        return
    ref = read_reference(os.path.join(HERE, "figure_reference.txt"))
    plain = {"goodness": goodness_report, "fitresult": fitresult_report, "revise": revise_report,
             "total": total_report, "timeseries": timeseries_report}
    paired = {"mean": mean_report, "meansheet": meansheet_report, "utest": u_report,
              "likelihood": likelihood_report, "turnbullmeans": turnbull_report}
    out = ["# made by make_figure_goldens.py from its data sets and figure_reference.txt; "
           "do not edit"]
    for golden, report, name, settings in run_list:
        if report in plain:
            sheet = plain[report](sets[name], settings, ref, golden)
        else:
            sheet = paired[report](sets[name], settings, ref, golden, sets)
        out.append("== " + golden)
        out.append(sheet.dump().rstrip("\n"))
    with open(os.path.join(HERE, "figure_goldens.txt"), "w", encoding="cp932", newline="\n") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
