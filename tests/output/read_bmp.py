#!/usr/bin/env python3
"""Reads a 24-bit uncompressed bitmap file with struct and writes its pixels as a binary PPM.

Usage: read_bmp.py in.bmp out.ppm. Prints the header fields on one line:
"type filesize offbits headersize width height planes bitcount compression imagesize". Exits
with 1 when the file breaks the layout (sizes that disagree, non-zero row padding, a colour
table, ...). Independent of the program that wrote the file.
"""
import struct
import sys


def main():
    data = open(sys.argv[1], "rb").read()
    if len(data) < 54:
        sys.exit("short file")
    kind, file_size, r1, r2, off_bits = struct.unpack_from("<2sIHHI", data, 0)
    (size, width, height, planes, bits, compression, image_size, xres, yres, used,
     important) = struct.unpack_from("<IiiHHIIiiII", data, 14)
    print(kind.decode("ascii"), file_size, off_bits, size, width, height, planes, bits,
          compression, image_size)
    row = (width * 3 + 3) // 4 * 4
    checks = [
        (kind == b"BM", "type"),
        (file_size == len(data), "file size"),
        (r1 == 0 and r2 == 0, "reserved"),
        (off_bits == 54, "offset of the bits (no colour table)"),
        (size == 40 and planes == 1 and bits == 24 and compression == 0, "header"),
        (image_size == row * abs(height), "image size"),
        (xres == 0 and yres == 0 and used == 0 and important == 0, "resolution and colours"),
        (len(data) == 54 + row * abs(height), "pixel bytes"),
    ]
    for ok, what in checks:
        if not ok:
            sys.exit("bad " + what)
    pixels = bytearray()
    # Rows are stored bottom-up for a positive height.
    for y in range(height):
        start = 54 + (height - 1 - y) * row
        line = data[start:start + row]
        if any(line[width * 3:]):
            sys.exit("non-zero padding in row %d" % y)
        for x in range(width):
            b, g, r = line[3 * x:3 * x + 3]
            pixels += bytes((r, g, b))
    with open(sys.argv[2], "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (width, height))
        out.write(pixels)


if __name__ == "__main__":
    main()
