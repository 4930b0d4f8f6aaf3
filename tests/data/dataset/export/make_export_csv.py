#!/usr/bin/env python3
"""Writes the expected comma-separated export of the fixture data set of DataSetExportTest.cpp.

The data set is described here once more by hand, with every number as the text the export shows.
Rules written out: one line per row, LF after each, code page 932, no byte-order mark; a non-empty
cell between double quotes with an inner quote doubled, an empty cell as nothing.

data.csv:     the sheet "データ" (attribute names, then one row per record).
settings.csv: the sheets "回答および個人属性" and "母集団に関する統計", five cells per line.
"""

NOT_SET = "設定なし"

ATTRIBUTES = [
    # name, kind text, unit, max, min, decimals, items [(label, code, representative or None)]
    ("支払意思額回答", "数量", "円", "100000", NOT_SET, "0", [("支払意思額", "数値を入力", None)]),
    ('職業 "自営", 他', "質を示す選択肢", "", NOT_SET, NOT_SET, NOT_SET,
     [("会社員", "1", None), ("自営業", "2", None)]),
    ("所得", "数量を示す選択肢", "万円", NOT_SET, NOT_SET, NOT_SET,
     [("低", "1", "150"), ("高", "2", "0.125"), ("低(再)", "1", "150")]),
    ("人数", "数量", "人", "10", "1", "0", [("人数", "数値を入力", None), ("不明", "99", None)]),
]

RECORDS = [
    ["1500", "1", "1", "2"],
    ["0.1", "2", "2", ""],
    ["1234567.891", "1", "1", "99"],
]

POPULATIONS = [
    # name, unit, source, memo, classes [(name, frequency)]
    ("性別人口", "人", "国勢調査", 'メモ"1"', [("男性", "480"), ("女性", "520.5")]),
    ("空", "", "", "", [("未定", "")]),
]


def field(text):
    return '"' + text.replace('"', '""') + '"' if text else ""


def line(cells, width):
    cells = list(cells) + [""] * (width - len(cells))
    return ",".join(field(c) for c in cells) + "\n"


def data_lines():
    width = len(ATTRIBUTES)
    out = [line([a[0] for a in ATTRIBUTES], width)]
    out += [line(r, width) for r in RECORDS]
    return out


def settings_lines():
    width = 5
    out = []
    for i, (name, kind, unit, maximum, minimum, decimals, items) in enumerate(ATTRIBUTES):
        out.append(line(["ID: %d" % (i + 1)], width))
        out.append(line(["", "属性名：", name], width))
        out.append(line(["", "データの種類：", kind], width))
        out.append(line(["", "データの単位：", unit], width))
        out.append(line(["", "データの入力条件"], width))
        out.append(line(["", "　　最大値：", maximum], width))
        out.append(line(["", "　　最小値：", minimum], width))
        out.append(line(["", "　　小数点以下有効桁数：", decimals], width))
        out.append(line([], width))
        heading = ["", "", "項目名（選択肢名）", "コード"]
        if kind == "数量を示す選択肢":
            heading.append("代表値")
        out.append(line(heading, width))
        for label, code, value in items:
            out.append(line(["", "", label, code] + ([value] if value is not None else []), width))
        out.append(line([], width))
    out.append(line([], width))
    for i, (name, unit, source, memo, classes) in enumerate(POPULATIONS):
        out.append(line(["ID: %d" % (i + 1)], width))
        out.append(line(["", "統計名：", name], width))
        out.append(line(["", "度数の単位：", unit], width))
        out.append(line(["", "出典：", source], width))
        out.append(line(["", "メモ：", memo], width))
        out.append(line([], width))
        out.append(line(["", "", "階級番号", "階級名", "度数"], width))
        for c, (cname, frequency) in enumerate(classes):
            out.append(line(["", "", str(c + 1), cname, frequency], width))
        out.append(line([], width))
    out.append(line([], width))
    return out


for name, lines in (("data.csv", data_lines()), ("settings.csv", settings_lines())):
    with open(name, "wb") as f:
        f.write("".join(lines).encode("cp932"))
