#!/usr/bin/env python3
"""Writes the workbook-reader fixtures of this folder with plain struct packing: a minimal Excel 97
workbook the reader must accept, and files it must refuse, each differing from a valid file in one
described field. Run from anywhere; the files land beside this script."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
FREE, END, FATSECT = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD


def compound(name, stream, fat_loop=False):
    """A version-3 compound file with one stream under the root (padded to 4096 bytes)."""
    stream = stream + b"\0" * max(0, 4096 - len(stream))
    n = (len(stream) + 511) // 512
    stream += b"\0" * (n * 512 - len(stream))
    fat = [i + 1 for i in range(n - 1)] + [END, END, FATSECT]  # data, directory, the FAT itself
    if fat_loop:
        fat[n - 1] = 0  # the last data sector points back to the first
    fat += [FREE] * (128 - len(fat))
    header = b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + b"\0" * 16
    header += struct.pack("<HHHHH6xIIIIIIIII", 0x3E, 3, 0xFFFE, 9, 6, 0, 1, n, 0, 4096, END, 0, END, 0)
    header += struct.pack("<109I", n + 1, *([FREE] * 108))

    def entry(ename, etype, child, start, size):
        u = ename.encode("utf-16-le")
        return (u + b"\0" * (64 - len(u)) + struct.pack("<HBBIII", len(u) + 2 if ename else 0, etype, 1,
                FREE, FREE, child) + b"\0" * 36 + struct.pack("<II4x", start, size))

    directory = entry("Root Entry", 5, 1, END, 0) + entry(name, 2, FREE, 0, len(stream))
    directory += entry("", 0, FREE, 0, 0) * 2
    return header + stream + directory + struct.pack("<128I", *fat)


def compound_mini(name, stream):
    """The same with a stream below 4096 bytes kept, as other writers do, in the mini stream."""
    mini = (len(stream) + 63) // 64
    container = stream + b"\0" * (mini * 64 - len(stream))
    m = (len(container) + 511) // 512
    container += b"\0" * (m * 512 - len(container))
    minifat = [i + 1 for i in range(mini - 1)] + [END] + [FREE] * (128 - mini)
    fat = [i + 1 for i in range(m - 1)] + [END, END, END, FATSECT]  # container, mini FAT, dir, FAT
    fat += [FREE] * (128 - len(fat))
    header = b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + b"\0" * 16
    header += struct.pack("<HHHHH6xIIIIIIIII", 0x3E, 3, 0xFFFE, 9, 6, 0, 1, m + 1, 0, 4096, m, 1, END, 0)
    header += struct.pack("<109I", m + 2, *([FREE] * 108))

    def entry(ename, etype, child, start, size):
        u = ename.encode("utf-16-le")
        return (u + b"\0" * (64 - len(u)) + struct.pack("<HBBIII", len(u) + 2 if ename else 0, etype, 1,
                FREE, FREE, child) + b"\0" * 36 + struct.pack("<II4x", start, size))

    directory = entry("Root Entry", 5, 1, 0, mini * 64) + entry(name, 2, FREE, 0, len(stream))
    directory += entry("", 0, FREE, 0, 0) * 2
    return header + container + struct.pack("<128I", *minifat) + directory + struct.pack("<128I", *fat)


def rec(rtype, body=b""):
    return struct.pack("<HH", rtype, len(body)) + body


def bof(kind, version=0x0600):
    return rec(0x0809, struct.pack("<HHHHII", version, kind, 0x0DBB, 0x07CC, 0, 6))


def xf(font=0, fmt=0, style=False):
    flags = 0xFFF5 if style else 0x0001
    return rec(0x00E0, struct.pack("<HHHBBBBIIH", font, fmt, flags, 0x20, 0, 0, 0 if style else 0xFC,
                                   0, 0, 0x40 | (0x41 << 7)))


def font(points):
    name = "Arial".encode("latin-1")
    return rec(0x0031, struct.pack("<HHHHHBBBB", points * 20, 0, 0x7FFF, 400, 0, 0, 0, 0, 0)
               + struct.pack("<BB", len(name), 0) + name)


def workbook(sheet_records, sst_strings, extra_globals=b"", version=0x0600):
    globals_ = bof(5, version) + extra_globals + font(10) * 4 + font(14)
    globals_ += rec(0x041E, struct.pack("<HHB", 164, 6, 0) + b"0.0000")
    globals_ += b"".join(xf(style=True) for _ in range(15)) + xf() + xf(font=5, fmt=164)
    sst = struct.pack("<II", len(sst_strings), len(sst_strings))
    for s in sst_strings:
        u = s.encode("utf-16-le")
        sst += struct.pack("<HB", len(s), 1) + u
    name = "Data".encode("latin-1")
    boundsheet_at = len(globals_) + 4
    globals_ += rec(0x0085, struct.pack("<IBB", 0, 0, 0) + struct.pack("<BB", len(name), 0) + name)
    globals_ += rec(0x00FC, sst) + rec(0x000A)
    sheet = bof(0x10) + sheet_records + rec(0x000A)
    stream = bytearray(globals_ + sheet)
    struct.pack_into("<I", stream, boundsheet_at, len(globals_))
    return bytes(stream)


def cells(sst_index=0):
    number = rec(0x0203, struct.pack("<HHHd", 0, 0, 16, 2.5))         # A1 = 2.5 in 0.0000, 14 pt
    label = rec(0x00FD, struct.pack("<HHHI", 1, 0, 15, sst_index))     # A2 = shared string
    rk = rec(0x027E, struct.pack("<HHHI", 2, 1, 15, (1234 << 2) | 2 | 1))  # B3 = 12.34 (RK /100)
    mulrk = rec(0x00BD, struct.pack("<HHHIHIH", 3, 0, 15, (7 << 2) | 2, 15, (8 << 2) | 2, 1))
    colinfo = rec(0x007D, struct.pack("<HHHHHH", 1, 2, 4000, 15, 0, 0))
    return colinfo + number + label + rk + mulrk


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


write("minimal.xls", compound("Workbook", workbook(cells(), ["日本語テキスト"])))
write("minimal_mini.xls", compound_mini("Workbook", workbook(cells(), ["日本語テキスト"])))
write("word.doc", compound("WordDocument", b"\xEC\xA5" + b"\0" * 100))
write("excel95.xls", compound("Book", bof(5, 0x0500) + rec(0x000A)))
write("biff5_workbook.xls", compound("Workbook", workbook(cells(), ["x"], version=0x0500)))
write("encrypted.xls", compound("Workbook", workbook(cells(), ["x"], extra_globals=rec(0x002F, b"\0" * 6))))
write("fat_loop.xls", compound("Workbook", workbook(cells(), ["x"]) + b"\0" * 5000, fat_loop=True))
write("sst_index.xls", compound("Workbook", workbook(cells(sst_index=5), ["x"])))
# The sheet's closing record becomes a NUMBER record over the zero padding: the sheet never ends.
stream = workbook(cells(), ["x"])
write("record_overrun.xls", compound("Workbook", stream[:-4] + struct.pack("<HH", 0x0203, 0x100)))
write("zip.xlsx", b"PK\x03\x04" + b"\0" * 200)
write("text.csv", "a,b\n1,2\n".encode("ascii"))
