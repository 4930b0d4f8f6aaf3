#!/usr/bin/env python3
"""Writes the input screen's navigation bitmaps (PNG, RGBA, 24 x 22 pixels) from the drawings below.

Each button has an up, a down (pressed) and a disabled picture; the resource numbers are the
program's. A drawing is a list of 16 rows of 16 characters: 'k' the glyph, 'y' a yellow fill,
'.' nothing. Run it in this folder after changing a drawing: python3 make_bitmaps.py
"""
import struct
import zlib

WIDTH, HEIGHT = 24, 22
FACE = (212, 208, 200, 255)
LIGHT = (255, 255, 255, 255)
SHADOW = (128, 128, 128, 255)
DARK = (64, 64, 64, 255)
GLYPH = (0, 0, 0, 255)
GREY = (128, 128, 128, 255)
YELLOW = (255, 224, 0, 255)

DRAWINGS = {
    'first': [
        "................",
        "................",
        "...kkkkkkkkkk...",
        "...kkkkkkkkkk...",
        "................",
        ".......kk.......",
        "......kkkk......",
        ".....kkkkkk.....",
        "....kkkkkkkk....",
        "...kkkkkkkkkk...",
        "..kkkkkkkkkkkk..",
        "................",
        "................",
        "................",
        "................",
        "................",
    ],
    'previous': [
        "................",
        "................",
        "................",
        "................",
        ".......kk.......",
        "......kkkk......",
        ".....kkkkkk.....",
        "....kkkkkkkk....",
        "...kkkkkkkkkk...",
        "..kkkkkkkkkkkk..",
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
    ],
    'previous_data': [
        "................",
        ".......kk.......",
        "......kkkk......",
        ".....kkkkkk.....",
        "....kkkkkkkk....",
        "...kkkkkkkkkk...",
        "................",
        "....kkkkkkkk....",
        "....kyyyyyyk....",
        "....kyyyyyyk....",
        "....kkkkkkkk....",
        "................",
        "................",
        "................",
        "................",
        "................",
    ],
    'next_data': [
        "................",
        "................",
        "................",
        "................",
        "................",
        "....kkkkkkkk....",
        "....kyyyyyyk....",
        "....kyyyyyyk....",
        "....kkkkkkkk....",
        "................",
        "...kkkkkkkkkk...",
        "....kkkkkkkk....",
        ".....kkkkkk.....",
        "......kkkk......",
        ".......kk.......",
        "................",
    ],
    'next': [
        "................",
        "................",
        "................",
        "................",
        "................",
        "................",
        "..kkkkkkkkkkkk..",
        "...kkkkkkkkkk...",
        "....kkkkkkkk....",
        ".....kkkkkk.....",
        "......kkkk......",
        ".......kk.......",
        "................",
        "................",
        "................",
        "................",
    ],
    'last': [
        "................",
        "................",
        "................",
        "................",
        "................",
        "..kkkkkkkkkkkk..",
        "...kkkkkkkkkk...",
        "....kkkkkkkk....",
        ".....kkkkkk.....",
        "......kkkk......",
        ".......kk.......",
        "................",
        "...kkkkkkkkkk...",
        "...kkkkkkkkkk...",
        "................",
        "................",
    ],
    'next_abnormal': [
        "................",
        "......kkkk......",
        ".....kyyyyk.....",
        ".....kykkyk.....",
        "....kyykkyyk....",
        "....kyykkyyk....",
        "...kyyykkyyyk...",
        "...kyyykkyyyk...",
        "..kyyyyyyyyyyk..",
        "..kyyyyykkyyyk..",
        ".kyyyyyykkyyyyk.",
        ".kkkkkkkkkkkkkk.",
        "................",
        "......kkkk......",
        ".......kk.......",
        "................",
    ],
}

# Resource number of the up, down and disabled picture of each button (the focus picture is the
# up picture).
BITMAPS = {
    'first': (153, 154, 155),
    'previous': (156, 157, 158),
    'next': (159, 160, 161),
    'last': (162, 163, 164),
    'next_data': (169, 168, 170),
    'previous_data': (172, 171, 173),
    'next_abnormal': (180, 179, 178),
}


def png(pixels):
    raw = b''.join(b'\x00' + b''.join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    header = struct.pack('>IIBBBBB', WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def picture(drawing, state):
    pixels = [[FACE] * WIDTH for _ in range(HEIGHT)]
    # The button's edge: raised for up and disabled, sunken for down.
    top_left, bottom_right = (SHADOW, LIGHT) if state == 'down' else (LIGHT, DARK)
    for x in range(WIDTH):
        pixels[0][x] = top_left
        pixels[HEIGHT - 1][x] = bottom_right
    for y in range(HEIGHT):
        pixels[y][0] = top_left
        pixels[y][WIDTH - 1] = bottom_right
    if state != 'down':
        for x in range(1, WIDTH - 1):
            pixels[HEIGHT - 2][x] = SHADOW
        for y in range(1, HEIGHT - 1):
            pixels[y][WIDTH - 2] = SHADOW
    shift = 1 if state == 'down' else 0
    left, top = (WIDTH - 16) // 2 + shift, (HEIGHT - 16) // 2 + shift
    for y, row in enumerate(drawing):
        for x, ch in enumerate(row):
            if ch == '.':
                continue
            if state == 'disabled':
                # Greyed as the system draws a disabled picture: grey with a white shadow.
                if ch == 'k':
                    pixels[top + y + 1][left + x + 1] = LIGHT
            else:
                pixels[top + y][left + x] = GLYPH if ch == 'k' else YELLOW
    if state == 'disabled':
        for y, row in enumerate(drawing):
            for x, ch in enumerate(row):
                if ch == 'k':
                    pixels[top + y][left + x] = GREY
    return pixels


def main():
    names = []
    for name, ids in BITMAPS.items():
        for state, number in zip(('up', 'down', 'disabled'), ids):
            file_name = 'bitmap%d.png' % number
            with open(file_name, 'wb') as out:
                out.write(png(picture(DRAWINGS[name], state)))
            names.append(file_name)
    with open('navigation.qrc', 'w') as out:
        out.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/navigation">\n')
        for file_name in sorted(names):
            out.write('    <file>%s</file>\n' % file_name)
        out.write('</qresource>\n</RCC>\n')


if __name__ == '__main__':
    main()
