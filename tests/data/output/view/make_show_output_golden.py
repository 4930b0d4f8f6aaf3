#!/usr/bin/env python3
"""Writes show_output.txt: the dump of the output workbook after the output view has shown the
two fixture outputs of OutputViewFilesTest (ShowOutputGivesTheGoldenSheets), worked out from the
rules, not from the program:

- the view resets every sheet it writes into: column 1 is 3000 wide;
- the first output goes into sheet 1, the second into a new sheet 2 named after the title with
  the suffix "$1$" since the title is taken;
- a cell's alignment code 1/2/3 (centre/left/right) becomes the control's 3/2/4 ("h="); font size
  11 is the default and not dumped; a border of style 1 is a medium line (2) along the top edge,
  black, of every cell it spans; number cells show their text in their format when it differs;
- column widths of the output's width object apply to its columns.

The dump format is that of dumpBook: a sheet line, widths, then cells in row-major order with
their non-default format attributes in the order format, font, h, top. Texts are written in
code page 932.
"""
lines = [
    'sheet 1 "基本統計-相関係数" 65536x256',
    '  width C1=3000',
    '  width C2=4000',
    '  width C3=4000',
    '  R1C1 "** 相関係数 **" font=12',
    '  R3C2 25 h=4 top=2/#000000',
    '  R3C3 0.12345 shown="0.123" format="0.000" h=3 top=2/#000000',
    '  R4C2 "12.50" h=2',
    'sheet 2 "基本統計-相関係数$1$" 65536x256',
    '  width C1=3000',
    '  R2C1 "項目" h=3',
    '  R2C2 1.5 shown="1.50" format="0.00" h=4',
    '  R3C1 -7',
    '  R3C2 "注意：テスト" font=12',
]
with open('show_output.txt', 'wb') as f:
    f.write(('\n'.join(lines) + '\n').encode('cp932'))
