#!/usr/bin/env python3
"""Writes the expected data-set check reports (code page 932, LF line ends, no byte-order mark).

The layout is the check's report format written out by hand: title, blank line, file name, report
time, blank line, a rule of 71 hyphens, the two instructions, the rule again, "エラー項目", then the
findings with one heading per section that has any.

report_clean.txt:    a data set without findings, file 調査データ.bxr, 2024-03-05 09:07.
report_findings.txt: the fixture with findings in every section (see DataSetTestTest.cpp).
"""

RULE = "-" * 71


def header(file_name, when):
    return [
        "データセット検査　結果レポート", "",
        "　　ファイル名：" + file_name,
        "　　レポート作成日時：" + when, "",
        RULE, "",
        "　　データセットウインドウの各画面で、下記の項目を修正してください。",
        "　　修正しなければ、分析ができません。", "",
        RULE, "",
        "エラー項目",
    ]


def bullet(text):
    return "　　・" + text


def more(text):
    return "　　　" + text


FINDINGS = [
    "*「支払意思額に関する設定」",
    bullet("提示額が入力されていない欄があります。"),
    "*「回答及び個人属性に関する設定」",
    bullet("名前がない属性があります。"),
    bullet("属性名またはコードが入力されていない欄があります。"),
    bullet("属性名、コード、または代表値が入力されていない欄があります。"),
    bullet("同一のコードに違う代表値が設定されています。"),
    "*「母集団に関する統計」",
    bullet("名前がない統計があります。"),
    bullet("名前がない統計があります。"),
    bullet("階級名または度数が入力されていない欄があります。"),
    bullet("度数の合計が 0 となる統計があります。"),
    "*「データ入力」",
    bullet("入力された標本データに不備があります。"),
    more("「データ入力（表形式）」画面で「データ検査」ボタンを押して"),
    more("黄色く表示される項目を修正してください。"),
    more("「データ入力（表形式）」画面で該当するデータを右クリックすると、"),
    more("それぞれのエラー内容が表示されます。"),
]

EMPTY = [
    "*「データ入力」",
    bullet("データが入力されていません。"),
]


def write(name, lines):
    with open(name, "wb") as f:
        f.write("".join(line + "\n" for line in lines).encode("cp932"))


write("report_clean.txt", header("調査データ.bxr", "2024.03.05 09:07"))
write("report_findings.txt", header("合併データセット1.bxr", "2023.12.31 23:59") + FINDINGS)
write("report_empty.txt", header("無題", "2024.03.05 09:07") + EMPTY)
