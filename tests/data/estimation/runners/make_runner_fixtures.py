#!/usr/bin/env python3
"""Data sets and golden result sheets of the estimation runners.

Writes one data-set file <case>.bxr per case (tests/data/dataset/bxrfile.py, byte by byte) and the
sheet the runner must write for it, <case>.golden, built from the sheet rules (sheetrules.py) and
reference numbers: the free-answer figures and the single-bounded Turnbull estimate written out
here from their definitions, the double-bounded estimate from ../turnbull_reference.py, and the
least-squares and tobit figures from R (runner_reference.R, run on the CSV files written here;
its output runner_reference.txt is kept, so the goldens can be made again without R).

Run from this folder: python3 make_runner_fixtures.py [--with-r]
"""
import math
import os
import random
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "dataset"))
sys.path.insert(0, os.path.join(HERE, ".."))
from bxrfile import ole_date, write_dataset  # noqa: E402
import turnbull_reference as tref  # noqa: E402
from sheetrules import Sheet, format_number, max_decimals, round_with_format  # noqa: E402

Z = [1.64485, 1.95996, 2.57583]
LEVEL = [90, 95, 99]


# --- data sets -----------------------------------------------------------------------------
def overview():
    return {
        "surveyName": "受諾率の調査", "surveyOrganisation": "", "periodFrom": (0, ole_date(2024, 4, 1)),
        "periodTo": (0, ole_date(2024, 4, 30)), "surveyMethod": "", "paymentVehicle": "",
        "paymentMethod": 0, "paymentYears": 0, "paymentMonths": 0, "noPaymentPeriod": 0,
        "paymentOther": "", "populationArea": "", "populationSize": 0.0, "populationUnit": 0,
        "populationDate": (0, ole_date(2020, 10, 1)), "populationMemo": "", "samplingMethod": "",
        "samplingFrame": "", "requiredResponses": 0.0, "expectedRate": 100.0, "drawnCount": 0.0,
        "samplingMemo": "", "collectedCount": 0.0, "inputSampleCount": 0.0,
    }


def codes(no_answer=None, dont_know=None, notes=(None, None)):
    return {"noAnswer": no_answer, "dontKnow": dont_know,
            "notes": [(notes[0], "備考"), (notes[1], "抗議")]}


def quantity(name, unit, values):
    return {"name": name, "kind": 2, "unit": unit, "items": [(0.0, 0.0, name, 0)],
            "values": values}


def dataset(wtp_type, wtp, attributes, records):
    return {"overview": overview(), "type": wtp_type, "wtp": wtp, "recordCount": records,
            "attributes": attributes, "recordNumbers": list(range(1, records + 1)),
            "populations": []}


FREE_CODES = {"noAnswer": -1.0, "dontKnow": 9999.0, "notes": (9998.0, 9997.0)}


def free_dataset(values, extra=()):
    """values: the answers (None empty); extra: further attributes."""
    c = FREE_CODES
    wtp = {"unit": "円", "codes": codes(c["noAnswer"], c["dontKnow"], c["notes"])}
    answer = {"name": "支払意思額回答", "reserved": 1, "kind": 2, "unit": "円", "locked": 3,
              "items": [(0.0, 0.0, "支払意思額", 0), (-1.0, 0.0, "無回答", 0),
                        (9999.0, 0.0, "わからない", 0)], "values": values}
    return dataset(0, wtp, [answer] + list(extra), len(values))


def card_dataset(amounts, values):
    wtp = {"unit": "円", "codes": codes(None, 99.0, (None, None)), "amounts": amounts}
    items = [(a, a, "%d" % a, 0) for a in amounts] + [(99.0, 0.0, "わからない", 0)]
    answer = {"name": "支払意思額回答", "reserved": 1, "kind": 1, "unit": "円",
              "locked": len(items), "items": items, "values": values}
    return dataset(1, wtp, [answer], len(values))


ACCEPT, REFUSE, DONT_KNOW = 1.0, 2.0, 3.0


def response(name, values):
    items = [(ACCEPT, 0.0, "受諾", 0), (REFUSE, 0.0, "拒否", 0), (DONT_KNOW, 0.0, "わからない", 0)]
    return {"name": name, "reserved": 1, "kind": 0, "items": items, "locked": 0x10003,
            "values": values}


def bid_attribute(name, unit, amounts, values):
    items = [(a, a, format_number(a, -1), 0) for a in amounts]
    return {"name": name, "reserved": 1, "kind": 1, "unit": unit, "locked": len(items),
            "items": items, "values": values}


def single_dataset(bids, records, unit="円"):
    wtp = {"unit": unit, "codes": codes(), "amounts": bids}
    return dataset(2, wtp, [bid_attribute("提示額", unit, bids, [r[0] for r in records]),
                            response("提示結果", [r[1] for r in records])], len(records))


def double_dataset(first, accepted, refused, records, unit="円"):
    wtp = {"unit": unit, "codes": codes(), "amounts": first,
           "secondCodes": codes(), "accepted": accepted, "refused": refused}
    seconds = sorted(set(b for b in accepted + refused))
    attrs = [bid_attribute("初回提示額", unit, first, [r[0] for r in records]),
             response("初回提示結果", [r[1] for r in records]),
             bid_attribute("二回目提示額", unit, seconds, [r[2] for r in records]),
             response("二回目提示結果", [r[3] for r in records])]
    return dataset(3, wtp, attrs, len(records))


# --- free answer and payment card ------------------------------------------------------------
def usable_free(values, wtp_codes):
    return [v for v in values if v is not None and v not in wtp_codes]


def trimmed(values, trim):
    kept = sorted(values, reverse=True)  # stable: equal values keep their order
    return kept[int(len(kept) * (trim / 100.0)):]


def wtp_stats(values, z):
    n = len(values)
    s = {"count": n, "mean": sum(values) / n, "values": values}
    s["median"] = values[(n - 1) // 2] if n % 2 else (values[n // 2 - 1] + values[n // 2]) / 2
    if n > 1:
        sq = sum((v - s["mean"]) ** 2.0 for v in values)
        s["unbiased"] = math.sqrt(sq / (n - 1))
        s["sd"] = math.sqrt(sq / n)
        s["se"] = s["unbiased"] / math.sqrt(n)
        s["lower"] = s["mean"] - s["se"] * z
        s["upper"] = s["mean"] + s["se"] * z
    else:
        s["sd"] = 0.0
    return s


def free_sheet(records, usable, confidence, flags):
    sh = Sheet()
    sh.text(1, 1, "** 自由回答式・支払カード式の支払意思額代表値推定 **", font=12)
    sh.text(1, 3, "集計状況：")
    sh.border(4, 2, 4, 1)
    for col in (4, 5):
        sh.text(col, 4, "支払意思額", 1)
    for col, t in zip((3, 4, 5), ("全数", "上位5％除外", "上位10％除外")):
        sh.text(col, 5, t, 1)
    sh.border(6, 2, 4, 0)
    for row, t in zip((6, 7, 8, 9), ("全数", "集計対象数", "不偏標準偏差", "標準偏差")):
        sh.text(2, row, t)
    sh.border(10, 2, 4, 1)
    sh.text(1, 11, "支払意思額代表値：")
    sh.border(12, 2, 8, 1)
    for col in (6, 8):
        sh.text(col, 12, "支払意思額", 1)
    for col, t in zip((4, 6, 8), ("全数", "上位5％除外", "上位10％除外")):
        sh.text(col, 13, t, 1)
    sh.border(14, 2, 8, 0)
    sh.text(2, 14, "平均値")
    sh.text(3, 14, "値")
    sh.text(3, 15, "標準偏差")
    sh.text(3, 16, "信頼区間")
    sh.border(17, 2, 8, 0)
    sh.text(2, 17, "中央値")
    sh.border(18, 2, 8, 1)
    sh.text(2, 19, "単位：円")
    sh.text(2, 20, "平均値の括弧内は近似的な標準偏差および%d％信頼区間。" % LEVEL[confidence])
    z = Z[confidence]
    columns = [(0, 3, 4, 2)] + [c for c, f in zip([(5, 4, 6, 0), (10, 5, 8, 0)], flags) if f]
    whole = None
    for trim, cc, vc, align in columns:
        vals = trimmed(usable, trim)
        s = wtp_stats(vals, z)
        whole = whole or s
        d = max_decimals(vals)
        sh.int(cc, 6, records)
        sh.int(cc, 7, s["count"])
        if "unbiased" in s:
            sh.rounded(cc, 8, s["unbiased"], d)
        sh.rounded(cc, 9, s["sd"], d)
        sh.rounded(vc, 14, s["mean"], d)
        if "se" in s:
            sh.rounded(vc, 15, s["se"], d)
            lo = round_with_format(s["lower"], d)[0]
            up = round_with_format(s["upper"], d)[0]
            sh.text(vc, 16, "(%s, %s)" % (format_number(lo, -1), format_number(up, -1)), align)
        sh.text(vc, 17, format_number(s["median"], -1))
    if whole["count"] <= 30:
        sh.text(2, 21, "注意：標本サイズが小さいため、信頼区間の統計的な精度が低いです。")
    return sh, whole


FREE25 = [1200, 500, 3000, 800, 1500.5, 2000, 700, 950, 4000, 600, 1100, 2500, 300, 1800, 900,
          5000, 1250, 650, 2200, 1000, 1000, 750, 3500, 450, 1600]


def free_cases():
    codes4 = [-1.0, 9999.0, 9998.0, 9997.0]
    cases = []
    with_codes = [float(v) for v in FREE25[:12]] + codes4 + [None] + \
                 [float(v) for v in FREE25[12:]]
    cases.append(("free25", with_codes, 1, (1, 1)))
    cases.append(("free19", [float(v) for v in FREE25[:19]], 2, (1, 1)))
    cases.append(("free9", [float(v) for v in FREE25[:9]] + [-1.0], 0, (1, 1)))
    cases.append(("free1", [None, 9999.0, 1250.0], 1, (1, 1)))
    out = []
    for name, values, confidence, flags in cases:
        usable = usable_free(values, codes4)
        sheet, whole = free_sheet(len(values), usable, confidence, flags)
        out.append((name, free_dataset(values), sheet, whole))
    # Mode 1: the whole-set column only, at 95 %.
    usable = usable_free(with_codes, codes4)
    sheet, whole = free_sheet(len(with_codes), usable, 1, (0, 0))
    out.append(("free25auto", free_dataset(with_codes), sheet, whole))
    amounts = [100.0, 500.0, 1000.0, 2000.0, 5000.0]
    rng = random.Random(11)
    card = [rng.choice(amounts) for _ in range(31)] + [99.0, None]
    sheet, whole = free_sheet(len(card), [v for v in card if v not in (99.0, None)], 1, (1, 1))
    out.append(("card", card_dataset(amounts, card), sheet, whole))
    return out


# --- Turnbull ---------------------------------------------------------------------------------
def single_table(records):
    """Per-bid rows [bid, presented, accepted] of the records usable for both attributes."""
    rows = {}
    for bid, resp in records:
        if bid is None or resp not in (ACCEPT, REFUSE):
            continue
        row = rows.setdefault(bid, [bid, 0, 0])
        row[1] += 1
        row[2] += resp == ACCEPT
    return [rows[b] for b in sorted(rows)]


def pool(table):
    t = [list(r) for r in table]
    again = True
    while again:
        again = False
        for i in range(len(t) - 1):
            if t[i + 1][2] / t[i + 1][1] >= t[i][2] / t[i][1]:
                t[i] = [t[i + 1][0], t[i][1] + t[i + 1][1], t[i][2] + t[i + 1][2]]
                del t[i + 1]
                again = True
                break
    return t


def single_estimates(pooled, confidence):
    b = [r[0] for r in pooled]
    r = [x[2] / x[1] for x in pooled]
    v = [x * (1 - x) / row[1] for x, row in zip(r, pooled)]
    n = len(b)
    low = [b[0]] + [b[i] - b[i - 1] for i in range(1, n)]
    up = [b[0]] if n == 1 else [b[1]] + [b[i + 1] - b[i] for i in range(1, n - 1)] + [0.0]
    mid = [(x + y) / 2 for x, y in zip(low, up)]
    z = Z[confidence]
    out = []
    for coef in (low, mid, up):
        mean = math.fsum(c * x for c, x in zip(coef, r))
        sd = math.sqrt(math.fsum(c * c * x for c, x in zip(coef, v)))
        out.append((mean, sd, mean - z * sd, mean + z * sd))
    lo, hi, kind = 0.0, None, 0
    for bid, rate in zip(b, r):
        if rate >= 0.5:
            lo = bid
        if rate <= 0.5:
            hi = bid
            break
    if hi is None:
        hi, kind = 0.0, 1
    elif hi == lo:
        kind = 2
    return out, (lo, hi), kind, b, r


def estimate_head(sh, row):
    sh.text(1, row, "支払意思額代表値：")
    row += 2
    sh.border(row, 2, 8, 1)
    for col, t in zip((4, 6, 8), ("下限推定値", "中位推定値", "上限推定値")):
        sh.text(col, row, "　" * 6 + t)
    row += 1
    sh.border(row, 2, 8, 0)
    sh.text(2, row, "平均値")
    sh.text(3, row, "値")
    sh.text(3, row + 1, "標準偏差")
    sh.text(3, row + 2, "信頼区間")
    sh.text(2, row + 3, "中央値")
    return row


def bound(value, d):
    return format_number(round_with_format(value, d)[0], -1)


def estimate_column(sh, col, row, d, mean, sd, limits, median):
    sh.rounded(col, row, mean, d)
    sh.rounded(col, row + 1, sd, d)
    sh.text(col, row + 2, "(%s, %s)" % (bound(limits[0], d), bound(limits[1], d)))
    sh.text(col, row + 3, "(%s, %s)" % (bound(median[0], d), bound(median[1], d)))


MEDIAN_NOTES = ["中央値の括弧内は、中央値を含む提示金額の区間。",
                "受諾率が十分に低下しないため、中央値を含む区間の上限値が不明です。",
                "受諾率がちょうど0.5となる提示額があります。"]
SMALL = "注意：標本数が少ないため、信頼区間の統計的な精度が低いです。"


def single_sheet(records, flags, confidence, unit="円"):
    table = single_table(records)
    d = max_decimals([bid for bid, resp in records
                      if bid is not None and resp in (ACCEPT, REFUSE)])
    sh = Sheet()
    sh.text(1, 1, "** 一段階二肢選択式の支払意思額代表値推定（ターンブル法） **", font=12)

    def block(row, rows):
        sh.border(row, 2, 4, 1)
        for col, t in zip((2, 3, 4, 5), ("提示額（%s）" % unit, "提示数", "受諾数", "受諾率")):
            sh.text(col, row, t, 1)
        row += 1
        sh.border(row, 2, 4, 0)
        for bid, pres, acc in rows:
            sh.double(2, row, bid, round_with_format(bid, d)[1])
            sh.int(3, row, pres)
            sh.int(4, row, acc)
            sh.double(5, row, acc / pres, "0.00")
            row += 1
        sh.border(row, 2, 4, 0)
        sh.text(2, row, "合　計", 1)
        tp, ta = sum(r[1] for r in rows), sum(r[2] for r in rows)
        sh.int(3, row, tp)
        sh.int(4, row, ta)
        sh.double(5, row, ta / tp, "0.00")
        row += 1
        sh.border(row, 2, 4, 1)
        return row

    sh.text(1, 3, "提示額毎の受諾率：")
    row = block(5, table) + 2
    pooled = pool(table)
    sh.text(1, row, "ターンブル法による受諾率：")
    row = block(row + 2, pooled) + 1
    sh.text(2, row, "　　注意：回答の状況により一部の提示金額がまとめられる")
    sh.text(2, row + 1, "　　　　　ことがあります。")
    row += 3
    ll = sum(a * math.log(a / p) + (p - a) * math.log(1 - a / p)
             for _, p, a in pooled if 0 < a < p)
    distinct = len(set(bid for bid, _ in records if bid is not None))
    sh.text(1, row, "集計状況：")
    row += 2
    sh.border(row, 2, 3, 1)
    for label, put in (("全数", lambda r: sh.int(4, r, len(records))),
                       ("集計対象数 ", lambda r: sh.int(4, r, sum(x[1] for x in pooled))),
                       ("最終的な対数尤度", lambda r: sh.double(4, r, ll, "0.00")),
                       ("ＡＩＣ", lambda r: sh.double(4, r, -2 * ll + 2 * distinct, "0.00"))):
        sh.text(2, row, label)
        put(row)
        row += 1
    sh.border(row, 2, 3, 1)
    row += 2
    r = estimate_head(sh, row)
    ests, median, kind, b, rates = single_estimates(pooled, confidence)
    pair = None
    for e, col in enumerate((4, 6, 8)):
        if flags[e]:
            mean, sd, lo, hi = ests[e]
            estimate_column(sh, col, r, d, mean, sd, (lo, hi), median)
            pair = (mean, sd)
    sh.border(r + 3, 2, 8, 0)
    sh.border(r + 4, 2, 8, 1)
    row = r + 6
    sh.text(2, row, "単位　" + unit)
    sh.text(2, row + 1, "平均値の括弧内は、近似的な%d％信頼区間。" % LEVEL[confidence])
    row += 2
    notes = [MEDIAN_NOTES[1]] if kind == 1 else [MEDIAN_NOTES[0]] + (
        [MEDIAN_NOTES[2]] if kind == 2 else [])
    for t in notes:
        sh.text(2, row, t)
        row += 1
    if len(records) <= 30:
        sh.text(2, row, SMALL)
    return sh, pair, {"bids": b, "values": rates}


def single_cases():
    bids = [100.0, 300.0, 500.0, 1000.0, 2000.0]
    # Rates 9/10, 6/8 then 5/6 (pooled with 300), 2/5, 1/4 and a don't-know and an empty
    # response that stay out of the table but whose bids count as parameters.
    pattern = [(100.0, 9, 10), (300.0, 6, 8), (500.0, 5, 6), (1000.0, 2, 3), (2000.0, 0, 1)]

    def recs(pattern, extra):
        out = []
        for bid, acc, n in pattern:
            out += [(bid, ACCEPT)] * acc + [(bid, REFUSE)] * (n - acc)
        return out + extra

    cases = []
    r30 = recs(pattern, [(300.0, DONT_KNOW)])
    assert len(r30) == 29
    r30.append((1000.0, None))
    cases.append(("single30", bids, r30, (1, 1, 1), 1))
    high = [(100.0, 10, 10), (300.0, 7, 8), (500.0, 5, 6), (1000.0, 3, 4), (2000.0, 2, 3)]
    r31 = recs(high, [])
    assert len(r31) == 31
    cases.append(("single31", bids, r31, (1, 0, 0), 2))
    half = [(100.0, 8, 9), (300.0, 4, 8), (500.0, 1, 5), (1000.0, 0, 3)]
    rh = recs(half, [])
    cases.append(("singlehalf", bids, rh, (0, 1, 1), 0))
    out = []
    for name, b, rs, flags, confidence in cases:
        sheet, pair, graph = single_sheet(rs, flags, confidence)
        out.append((name, single_dataset(b, rs), sheet, pair, graph))
    return out


def respondents(seed, count, first, accepted, refused, mu, sigma):
    """Answers (b1, r1, b2, r2) of respondents with log-normal WTP; a missing second bid (-1)
    stays in the record as the program's format keeps it."""
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        wtp = math.exp(rnd.gauss(mu, sigma))
        i = rnd.randrange(len(first))
        b1 = first[i]
        r1 = ACCEPT if wtp > b1 else REFUSE
        b2 = accepted[i] if r1 == ACCEPT else refused[i]
        r2 = ACCEPT if (b2 >= 0 and wtp > b2) else REFUSE
        out.append((b1, r1, b2, r2))
    return out


def engine_input(records):
    kinds = []
    for b1, r1, b2, r2 in records:
        if b1 < 0 or b2 < 0 or DONT_KNOW in (r1, r2):
            continue
        if r1 == ACCEPT and r2 == ACCEPT:
            kinds.append((1, b2, 0.0))
        elif r1 == REFUSE and r2 == REFUSE:
            kinds.append((2, b2, 0.0))
        else:
            kinds.append((3, min(b1, b2), max(b1, b2)))
    return kinds


def bid_list(first, accepted, refused):
    bids = [0.0]
    for b in sorted(x for x in first if x >= 0) + [x for x in accepted + refused if x >= 0]:
        if b not in bids:
            bids.append(b)
    return sorted(bids)


def rate_text(offered, accepted):
    return ("%5.2f" % (accepted / offered)) if offered else None


def double_sheet(records, bids, result, flags, confidence, unit="円"):
    collected = [r for r in records if DONT_KNOW not in (r[1], r[3])]
    d = max(max_decimals([r[0] for r in collected]), max_decimals([r[2] for r in collected]))
    counted = [r for r in collected if r[0] in bids[1:] and r[2] in bids[1:]]
    sh = Sheet()
    sh.text(1, 1, "** 二段階二肢選択式の支払意思額代表値推定（ターンブル法） **", font=12)
    sh.text(1, 3, "提示額毎の受諾率：")
    row = 5
    sh.border(row, 2, 6, 1)
    sh.text(2, row, "提示額", 1)
    sh.text(3, row, "　" * 6 + "初回提示")
    for col, t in zip((5, 6, 7), ("二回目提示", "二回目上値", "二回目下値")):
        sh.text(col, row, t, 1)
    row += 1
    if unit:
        sh.text(2, row, "（%s）" % unit)
    sh.text(3, row, "提示数", 1)
    for col in range(4, 8):
        sh.text(col, row, "受諾率", 1)
    row += 1
    sh.border(row, 2, 6, 0)
    for bid in bids[1:]:
        fp = sum(1 for r in counted if r[0] == bid)
        fa = sum(1 for r in counted if r[0] == bid and r[1] == ACCEPT)
        seconds = [r for r in counted if r[2] == bid]
        sp, sa = len(seconds), sum(1 for r in seconds if r[3] == ACCEPT)
        oa = [r for r in seconds if r[1] == ACCEPT]
        orf = [r for r in seconds if r[1] != ACCEPT]
        sh.rounded(2, row, bid, d)
        if fp == 0:
            sh.text(3, row, "─", 3)
            sh.text(4, row, "─", 3)
        else:
            sh.text(3, row, "%10d" % fp)
            sh.text(4, row, rate_text(fp, fa))
        sh.text(5, row, "%5.2f" % (sa / sp if sp else 0.0))
        for col, group in ((6, oa), (7, orf)):
            t = rate_text(len(group), sum(1 for r in group if r[3] == ACCEPT))
            sh.text(col, row, t if t else "─", 3 if t is None else 0)
        row += 1
    sh.border(row, 2, 6, 1)
    row += 2
    sh.text(1, row, "ターンブル法による受諾率：")
    row += 2
    sh.border(row, 2, 2, 1)
    sh.text(2, row, "提示額（%s）" % unit if unit else "提示額", 1)
    sh.text(3, row, "受諾率", 1)
    row += 1
    sh.border(row, 2, 2, 0)
    B, P = result["bids"], result["prob"]
    F, acc = [], 0.0
    for k in range(1, len(B)):
        acc += P[k - 1]
        F.append(acc)
    for k in range(1, len(B)):
        sh.rounded(2, row, B[k], d)
        sh.text(3, row, "        %5.2f" % (1.0 - F[k - 1]))
        row += 1
    sh.border(row, 2, 2, 1)
    row += 1
    sh.text(2, row, "　　注意：回答の状況により一部の提示金額がまとめられる")
    sh.text(2, row + 1, "　　　　　ことがあります。")
    row += 4
    sh.text(1, row, "集計状況：")
    row += 2
    sh.border(row, 2, 3, 1)
    for label, text in (("全数", " %6d " % len(records)), ("集計対象数", " %6d " % result["count"]),
                        ("最終的な対数尤度", " %.2f " % result["loglik"]),
                        ("ＡＩＣ", " %.2f " % result["aic"])):
        sh.text(2, row, label)
        sh.text(4, row, text)
        row += 1
    sh.border(row, 2, 3, 1)
    row += 2
    r = estimate_head(sh, row)
    sh.border(r + 4, 2, 8, 1)
    lo, hi, kind = result["median"]
    median = (lo, lo if kind == 2 else hi)
    pair, last_kind = None, 0
    z = Z[confidence]
    for e, (col, mode) in enumerate(((4, 1), (6, 3), (8, 2))):
        if flags[e]:
            mean, sd = result["mean%d" % mode]
            estimate_column(sh, col, r, d, mean, sd, (mean - z * sd, mean + z * sd), median)
            pair, last_kind = (mean, sd), kind
    row = r + 5
    sh.text(2, row, "単位　" + unit)
    sh.text(2, row + 1, "平均値の括弧内は、近似的な%d％信頼区間。" % LEVEL[confidence])
    sh.text(2, row + 2, MEDIAN_NOTES[last_kind])
    if len(collected) <= 30:
        sh.text(2, row + 3, SMALL)
    return sh, pair, {"bids": B[1:], "values": [1.0 - f for f in F]}


SETTINGS = (100, 1.0e-10, 1.0e-4, 1.0e-10)


def double_cases():
    out = []
    # Unsorted first bids, a missing second bid after accepting 2000, a don't-know answer.
    first, accepted, refused = [1000.0, 500.0, 2000.0], [2000.0, 1000.0, -1.0], \
        [500.0, 250.0, 1000.0]
    recs = respondents(5, 60, first, accepted, refused, math.log(900.0), 0.9)
    recs.append((500.0, ACCEPT, 1000.0, DONT_KNOW))
    out.append(("double", first, accepted, refused, recs, (1, 0, 1), 1))
    # Half the answers below 500 and half above: the cumulative distribution is 0.5 there.
    first2, accepted2, refused2 = [500.0, 1000.0], [1000.0, 2000.0], [250.0, 500.0]
    half = [(500.0, REFUSE, 250.0, ACCEPT)] * 4 + [(500.0, REFUSE, 250.0, REFUSE)] * 4 + \
           [(500.0, ACCEPT, 1000.0, REFUSE)] * 4 + [(500.0, ACCEPT, 1000.0, ACCEPT)] * 2 + \
           [(1000.0, ACCEPT, 2000.0, REFUSE)] * 2
    out.append(("doublehalf", first2, accepted2, refused2, half, (1, 1, 1), 2))
    result = []
    for name, f, a, rf, rs, flags, confidence in out:
        bids = bid_list(f, a, rf)
        res = tref.estimate(SETTINGS, bids, engine_input(rs), tref.Trace())
        sheet, pair, graph = double_sheet(rs, bids, res, flags, confidence)
        # The survival curve R checks: intervals (l, u] of each kept answer.
        with open(os.path.join(HERE, name + ".csv"), "w") as fcsv:
            fcsv.write("l,u\n")
            for kind, lo, up in engine_input(rs):
                fcsv.write({1: "%r,NA\n" % lo, 2: "NA,%r\n" % lo, 3: "%r,%r\n" % (lo, up)}[kind])
        with open(os.path.join(HERE, name + ".bids"), "w") as fb:
            fb.write(" ".join(repr(b) for b in graph["bids"]) + "\n")
        result.append((name, double_dataset(f, a, rf, rs), sheet, pair, graph, res))
    return result


# --- least squares and tobit ----------------------------------------------------------------
def regression_data(seed, count, censor):
    """Records of a free-answer data set: the WTP answer y, 年齢 (unit 歳), 所得 (unit 万円) and
    人数 (no unit); a few answers carry a code or are empty and stay out of the fit."""
    rnd = random.Random(seed)
    rows = []
    for i in range(count):
        age = float(rnd.randint(20, 79))
        income = round(rnd.uniform(150, 1200), 1)
        size = float(rnd.randint(1, 6))
        y = 300 + 12 * age + 1.5 * income - 150 * size + rnd.gauss(0, 600)
        y = max(0.0, round(y)) if censor else round(y, 1)
        rows.append([y, age, income, size])
    for i in (3, 17):
        rows[i][0] = 9999.0  # don't know
    rows[8][0] = None
    return rows


REG_NAMES = [("年齢", "歳"), ("所得", "万円"), ("人数", "")]


def regression_dataset(rows):
    extra = [quantity(n, u, [r[j + 1] for r in rows]) for j, (n, u) in enumerate(REG_NAMES)]
    return free_dataset([r[0] for r in rows], extra)


def valid(rows):
    return [r for r in rows if r[0] is not None and r[0] not in (9999.0, -1.0, 9998.0, 9997.0)]


def write_csv(name, rows):
    with open(os.path.join(HERE, name + ".csv"), "w") as f:
        f.write("y,x1,x2,x3\n")
        for r in rows:
            f.write(",".join(repr(v) for v in r) + "\n")


def figures(x, standardize):
    n = len(x)
    mean = sum(x) / n
    sq = sum((v - mean) * (v - mean) for v in x)
    f = [min(x), max(x), mean, math.sqrt(sq / (n - 1)) if n > 1 else float("nan"),
         math.sqrt(sq / n)]
    if not standardize:
        return x, f
    z = [(v - mean) / f[4] for v in x]
    m2 = sum(z) / n
    sq2 = sum((v - m2) * (v - m2) for v in z)
    return z, [min(z), max(z), 0.0, math.sqrt(sq2 / (n - 1)), 1.0]


def correlation(x, y):
    n = len(x)
    mx, my = sum(x) / n, sum(y) / n
    sxy = sum((b - my) * (a - mx) for a, b in zip(x, y))
    sxx = sum((a - mx) * (a - mx) for a in x)
    syy = sum((b - my) * (b - my) for b in y)
    return (sxy / n) / (math.sqrt(syy / n) * math.sqrt(sxx / n))


def stats_block(sh, row, columns, names, flags):
    """columns: the value arrays, explained first."""
    labels = ["最小値", "最大値", "平均値", "不偏標準偏差", "標準偏差", "標準化"]
    arrays = []

    def fill(col, x, flag):
        z, f = figures(x, flag)
        arrays.append(z)
        if flag:
            for i, v in enumerate(f):
                sh.double(col, row + 1 + i, v, "0.00E+00")
        else:
            d = max_decimals(x)
            sh.text(col, row + 1, format_number(f[0], -1))
            sh.text(col, row + 2, format_number(f[1], -1))
            for i in (2, 3, 4):
                sh.rounded(col, row + 1 + i, f[i], d)
        sh.text(col, row + 6, "あり" if flag else "なし", 3)

    sh.text(1, row, "被説明変数に関する基本統計：")
    row += 2
    sh.text(3, row, names[0], 1, as_text=True)
    for i, t in enumerate(labels):
        sh.text(2, row + 1 + i, t)
    fill(3, columns[0], flags[0])
    sh.border(row, 2, 2, 1)
    sh.border(row + 7, 2, 2, 1)
    sh.border(row + 1, 2, 2, 0)
    row += 9
    k = len(columns) - 1
    sh.text(1, row, "説明変数に関する基本統計：")
    row += 2
    for i, t in enumerate(labels):
        sh.text(2, row + 1 + i, t)
    for m in range(1, k + 1):
        sh.text(2 + m, row, names[m], 1, as_text=True)
        fill(2 + m, columns[m], flags[m])
    sh.border(row, 2, k + 1, 1)
    sh.border(row + 7, 2, k + 1, 1)
    sh.border(row + 1, 2, k + 1, 0)
    row += 9
    sh.text(1, row, "説明変数の標本相関係数：")
    row += 2
    for m in range(1, k + 1):
        sh.text(2 + m, row, names[m], 1, as_text=True)
        sh.text(2, row + m, names[m], as_text=True)
        for i in range(1, k + 1):
            sh.double(2 + i, row + m, correlation(arrays[m], arrays[i]), "0.00")
    sh.border(row, 2, k + 1, 1)
    sh.border(row + k + 1, 2, k + 1, 1)
    sh.border(row + 1, 2, k + 1, 0)
    return row + k + 3


def coefficient_names():
    return [n + ("(%s)" % u if u else "") for n, u in REG_NAMES]


def ols_sheet(rows, ref, constant, y_standardized, scale, records):
    v = valid(rows)
    columns = [[r[j] for r in v] for j in range(4)]
    sh = Sheet()
    sh.text(1, 1, "** 属性との回帰　(重回帰分析) **", font=12)
    row = stats_block(sh, 3, columns, ["支払意思額回答"] + [n for n, _ in REG_NAMES],
                      [1 if y_standardized else 0, 0, 0, 0])
    sh.text(1, row, "モデル推定結果：")
    row += 2
    items = [("全数", None, records), ("集計対象数", None, len(v)),
             ("被説明変数の計算時尺度", "0.00", scale), ("決定係数", "0.00", ref["r2"][0])]
    if constant:
        items.append(("自由度修正済み決定係数", "0.00", ref["adjr2"][0]))
    items += [("対数尤度", "0.00", ref["loglik"][0]), ("ＡＩＣ", "0.00", ref["aic"][0])]
    for i, (label, fmt, value) in enumerate(items):
        sh.text(2, row + i, label)
        if fmt is None:
            sh.int(4, row + i, value)
        else:
            sh.double(4, row + i, value, fmt)
    sh.border(row, 2, 3, 1)
    sh.border(row + len(items), 2, 3, 1)
    row += len(items) + 2
    sh.text(1, row, "係数推定結果：")
    row += 1
    for col, t in zip((2, 4, 5, 6), ("係数名", "係数", "ｔ値", "ｐ値")):
        sh.text(col, row, t, 1)
    names = coefficient_names() + (["定数項"] if constant else [])
    for i, name in enumerate(names):
        sh.text(2, row + 1 + i, name, as_text=(i < 3))
        sh.double(4, row + 1 + i, ref["coef"][i], "0.00E+00")
        sh.double(5, row + 1 + i, ref["t"][i], "0.00E+00")
        sh.double(6, row + 1 + i, ref["p"][i], "0.00")
    sh.border(row, 2, 5, 1)
    sh.border(row + 3 + 2, 2, 5, 1)
    sh.border(row + 1, 2, 5, 0)
    row += len(names) + 1
    if records < 100:
        row += 1
        sh.text(2, row, "　注意：標本サイズが小さいため、係数の値や有意さに関する結果は精度が低いです。")
        row += 1
    row += 2
    if constant:
        a = ref["anova"]
        sh.text(1, row, "分散分析表：")
        row += 1
        for i, t in enumerate(("平方和", "自由度", "不偏分散", "分散比", "ｐ値")):
            sh.text(3 + i, row, t, 1)
        sh.text(2, row + 1, "回帰による")
        for i, fmt in enumerate(("0.00E+00", "0", "0.00E+00", "0.00", "0.00")):
            sh.double(3 + i, row + 1, a[i], fmt)
        sh.text(2, row + 2, "回帰からの")
        for i, fmt in enumerate(("0.00E+00", "0", "0.00E+00")):
            sh.double(3 + i, row + 2, a[5 + i], fmt)
        sh.text(6, row + 2, "─", 3)
        sh.text(7, row + 2, "─", 3)
        sh.text(2, row + 3, "全体")
        sh.double(3, row + 3, a[8], "0.00E+00")
        sh.double(4, row + 3, a[9], "0")
        for col in (5, 6, 7):
            sh.text(col, row + 3, "─", 3)
        sh.border(row, 2, 6, 1)
        sh.border(row + 4, 2, 6, 1)
        sh.border(row + 1, 2, 6, 0)
    return sh


def tobit_sheet(rows, ref, initial, records):
    v = valid(rows)
    columns = [[r[j] for r in v] for j in range(4)]
    sh = Sheet()
    sh.text(1, 1, "** 属性との回帰　(トビットモデル) **", font=12)
    row = stats_block(sh, 3, columns, ["支払意思額回答"] + [n for n, _ in REG_NAMES], [0] * 4)
    names = ["シグマ(σ)"] + coefficient_names() + ["定数項"]
    sh.text(1, row, "初期値：")
    row += 2
    sh.text(2, row, "係数名", 1)
    sh.text(4, row, "初期値", 1)
    for i, name in enumerate(names):
        sh.text(2, row + 1 + i, name, as_text=(0 < i < 4))
        sh.double(4, row + 1 + i, initial[i], "0.00E+00")
    sh.border(row, 2, 3, 1)
    sh.border(row + 3 + 3, 2, 3, 1)
    sh.border(row + 1, 2, 3, 0)
    row += 3 + 5
    sh.text(1, row, "モデル推定結果：")
    row += 2
    for i, (label, fmt, value) in enumerate((("全数", None, records), ("集計対象数", None, len(v)),
                                             ("被説明変数の計算時尺度", "0", 1.0),
                                             ("最終的な対数尤度", "0.00", ref["loglik"][0]),
                                             ("ＡＩＣ", "0.00", ref["aic"][0]))):
        sh.text(2, row + i, label)
        if fmt is None:
            sh.int(4, row + i, value)
        else:
            sh.double(4, row + i, value, fmt)
    sh.border(row, 2, 3, 1)
    sh.border(row + 5, 2, 3, 1)
    sh.text(1, row + 7, "係数推定結果：")
    row += 9
    for col, t in zip((2, 4, 5, 6), ("係数名", "係数", "漸近ｔ値", "ｐ値")):
        sh.text(col, row, t, 1)
    for i, name in enumerate(names):
        sh.text(2, row + 1 + i, name, as_text=(0 < i < 4))
        sh.double(4, row + 1 + i, ref["est"][i], "0.00E+00")
        sh.double(5, row + 1 + i, ref["t"][i], "0.00E+00")
        sh.double(6, row + 1 + i, ref["p"][i], "0.00")
    sh.border(row, 2, 5, 1)
    sh.border(row + 3 + 3, 2, 5, 1)
    sh.border(row + 1, 2, 5, 0)
    row += 3 + 4
    sh.text(2, row, "　注意：この推定法では、初期値によって誤った答えがでることがあります。")
    sh.text(2, row + 1, "　　　　　初期値を変えて答えが変わらないことを確認してください。")
    if records < 100:
        sh.text(2, row + 2, "　注意：標本数が少ないため、係数の値や有意さに関する結果は精度が低いです。")
    return sh


def read_reference():
    ref = {}
    path = os.path.join(HERE, "runner_reference.txt")
    with open(path) as f:
        for line in f:
            case, key, *values = line.split()
            ref.setdefault(case, {})[key] = [float(x) for x in values]
    return ref


def regression_cases(ref):
    out = []
    rows99 = regression_data(3, 99, False)
    rows100 = regression_data(4, 100, False)
    rows_tobit = regression_data(6, 120, True)
    write_csv("ols99", valid(rows99))
    write_csv("ols100", valid(rows100))
    write_csv("tobit", valid(rows_tobit))
    if ref is None:
        return out
    out.append(("ols99", regression_dataset(rows99),
                ols_sheet(rows99, ref["ols99"], True, True, 1.0, 99)))
    out.append(("ols100", regression_dataset(rows100),
                ols_sheet(rows100, ref["ols100"], False, False, 10.0, 100)))
    t = ref["tobit"]
    ls_start = [t["lmsigma"][0]] + t["lmcoef"]
    out.append(("tobitls", regression_dataset(rows_tobit),
                tobit_sheet(rows_tobit, t, ls_start, 120)))
    manual = [1500.0, 10.0, 1.0, 1.0, 200.0]  # sigma, 年齢, 所得 (never edited), 人数, constant
    out.append(("tobitmanual", regression_dataset(rows_tobit),
                tobit_sheet(rows_tobit, t, manual, 120)))
    return out


def write(name, ds, sheet):
    data, _ = write_dataset(ds)
    with open(os.path.join(HERE, name + ".bxr"), "wb") as f:
        f.write(data)
    with open(os.path.join(HERE, name + ".golden"), "w", encoding="cp932", newline="\n") as f:
        f.write(sheet.dump())


def main():
    pairs = open(os.path.join(HERE, "pairs.txt"), "w")
    for name, ds, sheet, whole in free_cases():
        write(name, ds, sheet)
        with open(os.path.join(HERE, name + ".values"), "w") as f:
            f.write(" ".join(repr(v) for v in whole["values"]) + "\n")
        pairs.write("%s %r %r\n" % (name, whole["mean"], whole.get("se", -1.0)))
    for name, ds, sheet, pair, graph in single_cases():
        write(name, ds, sheet)
        pairs.write("%s %r %r\n" % (name, pair[0], pair[1]))
    for name, ds, sheet, pair, graph, res in double_cases():
        write(name, ds, sheet)
        pairs.write("%s %r %r\n" % (name, pair[0], pair[1]))
    pairs.close()
    regression_cases(None)
    if "--with-r" in sys.argv:
        subprocess.run(["Rscript", "runner_reference.R"], cwd=HERE, check=True)
    for name, ds, sheet in regression_cases(read_reference()):
        write(name, ds, sheet)


if __name__ == "__main__":
    main()
