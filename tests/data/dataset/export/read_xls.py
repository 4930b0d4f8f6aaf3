#!/usr/bin/env python3
"""Dumps an Excel workbook with xlrd, for the export test: one line per sheet "S<tab>title", then
one line per non-empty cell "<row><tab><column><tab><type><tab><text>" (rows and columns from 1,
type as xlrd's ctype: 1 text, 2 number). UTF-8 on stdout; exit status 1 when xlrd refuses."""
import sys

import xlrd

try:
    book = xlrd.open_workbook(sys.argv[1])
except Exception as error:  # noqa: BLE001 - any refusal is the test's failure
    print("xlrd: %s" % error)
    sys.exit(1)
out = []
for sheet in book.sheets():
    out.append("S\t%s" % sheet.name)
    for r in range(sheet.nrows):
        for c in range(sheet.ncols):
            cell = sheet.cell(r, c)
            if cell.ctype != xlrd.XL_CELL_EMPTY and cell.value != "":
                out.append("%d\t%d\t%d\t%s" % (r + 1, c + 1, cell.ctype, cell.value))
sys.stdout.buffer.write(("\n".join(out) + "\n").encode("utf-8"))
