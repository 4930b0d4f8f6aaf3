#!/usr/bin/env python3
"""Reads an .xls written by the program with independent readers and compares it with what the
program meant to write.

usage: check_xls.py xlrd|libreoffice BOOK.xls EXPECT.txt WORKDIR

EXPECT.txt (UTF-8, tab-separated, one line per sheet or cell):
  sheet <index> <name>
  cell <sheet> <row> <col> <kind: number|text|empty> <value> <format> <font points> <top line style> <shown text>
Rows and columns count from 1. "xlrd" checks names, types, values, number formats, font sizes and
top borders; "libreoffice" converts every sheet to CSV with soffice and checks the shown texts.
Exits 1 with the differences on stderr.
"""
import csv
import glob
import os
import subprocess
import sys


def load(path):
    sheets, cells = {}, []
    with open(path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if parts[0] == "sheet":
                sheets[int(parts[1])] = parts[2]
            elif parts[0] == "cell":
                cells.append(parts[1:])
    return sheets, cells


def check_xlrd(book_path, sheets, cells):
    import xlrd
    book = xlrd.open_workbook(book_path, formatting_info=True)
    errors = []
    names = book.sheet_names()
    for index, name in sheets.items():
        if index > len(names) or names[index - 1] != name:
            errors.append("sheet %d: expected %r, got %r" % (index, name, names[index - 1:index]))
    kinds = {"number": xlrd.XL_CELL_NUMBER, "text": xlrd.XL_CELL_TEXT, "empty": xlrd.XL_CELL_BLANK}
    for sheet, row, col, kind, value, fmt, font, top, _shown in cells:
        s = book.sheet_by_index(int(sheet) - 1)
        r, c = int(row) - 1, int(col) - 1
        where = "%s!R%sC%s" % (sheet, row, col)
        if r >= s.nrows or c >= s.ncols:
            errors.append("%s: outside the sheet (%d x %d)" % (where, s.nrows, s.ncols))
            continue
        cell = s.cell(r, c)
        if cell.ctype != kinds[kind]:
            errors.append("%s: type %d, expected %s" % (where, cell.ctype, kind))
        elif kind == "number" and cell.value != float(value):
            errors.append("%s: value %r, expected %s" % (where, cell.value, value))
        elif kind == "text" and cell.value != value:
            errors.append("%s: text %r, expected %r" % (where, cell.value, value))
        xf = book.xf_list[cell.xf_index]
        shown_format = book.format_map[xf.format_key].format_str
        if (shown_format if shown_format != "General" else "") != fmt:
            errors.append("%s: format %r, expected %r" % (where, shown_format, fmt))
        points = book.font_list[xf.font_index].height / 20
        if points != float(font):
            errors.append("%s: font %s pt, expected %s" % (where, points, font))
        if xf.border.top_line_style != int(top):
            errors.append("%s: top border %d, expected %s" % (where, xf.border.top_line_style, top))
    return errors


def check_libreoffice(book_path, sheets, cells, workdir):
    profile = "file://" + os.path.join(os.path.abspath(workdir), "lo-profile")
    out = os.path.join(workdir, "csv")
    os.makedirs(out, exist_ok=True)
    # Field separator, text delimiter, UTF-8, from line 1, ..., save as shown, every sheet (-1).
    options = "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1"
    done = subprocess.run(["soffice", "-env:UserInstallation=" + profile, "--headless", "--norestore",
                           "--convert-to", options, "--outdir", out, book_path],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=240)
    base = os.path.splitext(os.path.basename(book_path))[0]
    errors = []
    tables = {}
    for index, name in sheets.items():
        found = glob.glob(os.path.join(out, "%s-%s.csv" % (base, name)))
        if not found and len(sheets) == 1:
            found = glob.glob(os.path.join(out, base + "*.csv"))
        if not found:
            errors.append("sheet %d %r: soffice wrote no CSV (%s)" % (index, name, done.stdout[-500:]))
            continue
        with open(found[0], encoding="utf-8", newline="") as f:
            tables[index] = list(csv.reader(f))
    for sheet, row, col, _kind, _value, _fmt, _font, _top, shown in cells:
        table = tables.get(int(sheet))
        if table is None:
            continue
        r, c = int(row) - 1, int(col) - 1
        got = table[r][c] if r < len(table) and c < len(table[r]) else ""
        if got != shown:
            errors.append("%s!R%sC%s: shown %r, expected %r" % (sheet, row, col, got, shown))
    return errors


def main():
    reader, book_path, expect_path, workdir = sys.argv[1:5]
    sheets, cells = load(expect_path)
    errors = check_xlrd(book_path, sheets, cells) if reader == "xlrd" else \
        check_libreoffice(book_path, sheets, cells, workdir)
    for e in errors[:50]:
        print(e, file=sys.stderr)
    return 1 if errors else 0


sys.exit(main())
