#!/usr/bin/env python3
"""Checks the output workbook the end-to-end run saved as .xls with xlrd (independent of the
program): its two result sheets, their headings and the attribute of the frequency table."""
import sys

import xlrd

book = xlrd.open_workbook(sys.argv[1])
names = book.sheet_names()
expected = ["基本統計-基礎データ", "基本統計-度数分布"]
ok = True
if names != expected:
    print("sheets %r, expected %r" % (names, expected))
    ok = False
else:
    cells = [
        (0, 0, 0, "** 調査概要 **"),
        (0, 2, 0, "調　査　名　　　： 暮らしと環境の調査"),
        (1, 0, 0, "** 度数分布 **"),
        (1, 3, 1, "性別"),
        (1, 13, 2, "男"),
        (1, 14, 2, "女"),
    ]
    for sheet, row, col, text in cells:
        value = book.sheet_by_index(sheet).cell_value(row, col)
        if value != text:
            print("sheet %d R%dC%d is %r, expected %r" % (sheet + 1, row + 1, col + 1, value, text))
            ok = False
sys.exit(0 if ok else 1)
