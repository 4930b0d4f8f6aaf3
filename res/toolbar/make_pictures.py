#!/usr/bin/env python3
"""Writes the tool-bar pictures and the program's icon (PNG, RGBA) from the pixel drawings below.

Standard bar buttons are 16 x 15 pixels, navigation bar buttons 40 x 15, the icon 32 x 32. Each drawing is a list
of rows; every character is one pixel of the palette ('.' is transparent). Run it in this folder
after changing a drawing: python3 make_pictures.py
"""
import struct
import zlib

PALETTE = {
    '.': (0, 0, 0, 0),
    'k': (0, 0, 0, 255),        # outline
    'w': (255, 255, 255, 255),  # paper
    'g': (128, 128, 128, 255),  # shadow
    's': (192, 192, 192, 255),  # silver
    'y': (255, 255, 0, 255),    # folder
    'o': (128, 128, 0, 255),    # folder dark
    'b': (0, 0, 128, 255),      # navy
    'B': (0, 0, 255, 255),      # blue
    'c': (0, 128, 128, 255),    # teal
    'r': (192, 0, 0, 255),      # red
    'G': (0, 128, 0, 255),      # green
}

PICTURES = {
    'bexoran': [
        "................................",
        "................................",
        "..kkkkkkkkkkkkkkkkkkkkkkkkkkkk..",
        "..kwwwwwwwwwwwwwwwwwwwwwwwwwwk..",
        "..kwwwwwwwwwwwwwwwwwwwwwyyyywk..",
        "..kwwwwwwwwwwwwwwwwwwwwyooooyk..",
        "..kwwwwwwwwwwwwwwwwwwwyoyyyyok..",
        "..kwwwwwwwwwwwwwwwwwwwyoykkyok..",
        "..kwwwwwwwwwwwwwwwwwwwyoyyyyok..",
        "..kwwwwwwwwwwwwwwwwwwwwyooooyk..",
        "..kwwwwwwwwwwwwwrrrwwwwwyyyywk..",
        "..kwwwwwwwwwwwwwrrrwwwwwwwwwwk..",
        "..kwwwwwwwwwwwwwrrrwwwwwwwwwwk..",
        "..kwwwwwwwwBBBwwrrrwwwwwwwwwwk..",
        "..kwwwwwwwwBBBwwrrrwwwwwwwwwwk..",
        "..kwwwwwwwwBBBwwrrrwwGGGwwwwwk..",
        "..kwwwwwwwwBBBwwrrrwwGGGwwwwwk..",
        "..kwwwwGGGwBBBwwrrrwwGGGwwwwwk..",
        "..kwwwwGGGwBBBwwrrrwwGGGwwwwwk..",
        "..kwwwwGGGwBBBwwrrrwwGGGwwwwwk..",
        "..kwwwwGGGwBBBwwrrrwwGGGwwwwwk..",
        "..kwwwwGGGwBBBwwrrrwwGGGwwwwwk..",
        "..kwwkkkkkkkkkkkkkkkkkkkkkkwwk..",
        "..kwwkwwwwwwwwwwwwwwwwwwwwwwwk..",
        "..kwwkwwwwwwwwwwwwwwwwwwwwwwwk..",
        "..kwwwwwwwwwwwwwwwwwwwwwwwwwwk..",
        "..kkkkkkkkkkkkkkkkkkkkkkkkkkkk..",
        "................................",
        "................................",
        "................................",
        "................................",
        "................................",
    ],
    'new': [
        "................",
        "...kkkkkkk......",
        "...kwwwwwkk.....",
        "...kwwwwwkwk....",
        "...kwwwwwkkkk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kwwwwwwwwk...",
        "...kkkkkkkkkk...",
        "................",
    ],
    'open': [
        "................",
        "..........kkk...",
        ".........k...k.k",
        "..............kk",
        ".kkk.........kkk",
        "kyyykkkkkkk.....",
        "kyyyyyyyyyk.....",
        "kyyyykkkkkkkkkk.",
        "kyyykooooooooook",
        "kyykooooooooook.",
        "kykooooooooook..",
        "kkooooooooook...",
        "kkkkkkkkkkkk....",
        "................",
        "................",
    ],
    'save': [
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbbkkkkkkkkbbk.",
        ".kbbbbbbbbbbbbk.",
        ".kbbkkkkkkkkbbk.",
        ".kbbkkkkkkskbbk.",
        ".kbbkkkkkkskbbk.",
        ".kbbkkkkkkskbbk.",
        "..kkkkkkkkkkkkk.",
        "................",
        "................",
    ],
    'cut': [
        "................",
        "....k.....k.....",
        "....k.....k.....",
        "....k.....k.....",
        "....kk...kk.....",
        ".....k...k......",
        ".....kk.kk......",
        "......kkk.......",
        ".......k........",
        "......bkb.......",
        "...bbbb.bbbb....",
        "..b..bb.bb..b...",
        "..b..b...b..b...",
        "..b..b...b..b...",
        "...bb.....bb....",
    ],
    'copy': [
        "................",
        "kkkkkk..........",
        "kwwwwkk.........",
        "kwkkwkwk........",
        "kwwwwkkkkk......",
        "kwkkkkkwwkk.....",
        "kwwwwkwkkwkk....",
        "kwkkkkwwwwkkk...",
        "kwwwwkwkkkkwk...",
        "kkkkkkwwwwwwk...",
        ".....kwkkkkwk...",
        ".....kwwwwwwk...",
        ".....kkkkkkkk...",
        "................",
        "................",
    ],
    'paste': [
        "................",
        "....kkkk........",
        ".kkkkyykkkk.....",
        "kooky..ykook....",
        "kokkkkkkkkok....",
        "koooooooooook...",
        "koooookkkkkkk...",
        "kooookwwwwwkwk..",
        "kooookwkkkwkkkk.",
        "kooookwwwwwwwwk.",
        "kooookwkkkkkkwk.",
        "kooookwwwwwwwwk.",
        ".kkkkkwkkkkkkwk.",
        "......wwwwwwwwk.",
        "......kkkkkkkkk.",
    ],
    'print': [
        "................",
        "....kkkkkkkkk...",
        "...kwwwwwwwwk...",
        "...kwkkkkkwk....",
        "..kwwwwwwwwk....",
        "..kkkkkkkkkkkk..",
        ".ksssssssssssk..",
        "kkkkkkkkkkkkkk..",
        "kssssssssssskk..",
        "kssssssssGGsskk.",
        "kkkkkkkkkkkkkkk.",
        "ksssssssssssskk.",
        ".ksssssssssssk..",
        "..kkkkkkkkkkkk..",
        "................",
    ],
    'about': [
        "................",
        ".....kkkkkk.....",
        "...kkwwwwwwkk...",
        "..kwwwwBBwwwwk..",
        "..kwwwwBBwwwwk..",
        ".kwwwwwwwwwwwwk.",
        ".kwwwwBBBwwwwwk.",
        ".kwwwwwBBwwwwwk.",
        ".kwwwwwBBwwwwwk.",
        "..kwwwwBBwwwwk..",
        "..kwwwBBBBwwwk..",
        "...kkwwwwwwkk...",
        ".....kkkwkk.....",
        ".......kk.......",
        "........k.......",
    ],
    'help': [
        "k...............",
        "kk..............",
        "kwk.............",
        "kwwk......bbbb..",
        "kwwwk....bb..bb.",
        "kwwwwk...bb..bb.",
        "kwwwwwk.....bb..",
        "kwwwwwwk...bb...",
        "kwwwwkkkk..bb...",
        "kwwkwk.........",
        "kwk.kwk....bb...",
        "kk..kwk....bb...",
        "k....kwk........",
        ".....kwk........",
        "......kk........",
    ],
    'first': [
        "........................................",
        "................kk............kk........",
        "................kk...........kkk........",
        "................kk..........kcck........",
        "................kk.........kccck........",
        "................kk........kcccck........",
        "................kk.......kccccck........",
        "................kk......kcccccck........",
        "................kk.......kccccck........",
        "................kk........kcccck........",
        "................kk.........kccck........",
        "................kk..........kcck........",
        "................kk...........kkk........",
        "................kk............kk........",
        "........................................",
    ],
    'previous': [
        "........................................",
        "......................kk................",
        ".....................kkk................",
        "....................kcck................",
        "...................kccckkkkkkkk.........",
        "..................kccccccccccck.........",
        ".................kcccccccccccck.........",
        "................kccccccccccccck.........",
        ".................kcccccccccccck.........",
        "..................kccccccccccck.........",
        "...................kccckkkkkkkk.........",
        "....................kcck................",
        ".....................kkk................",
        "......................kk................",
        "........................................",
    ],
    'next': [
        "........................................",
        ".................kk.....................",
        ".................kkk....................",
        ".................kcck...................",
        "........kkkkkkkkkccck...................",
        "........kccccccccccccck.................",
        "........kcccccccccccccck................",
        "........kccccccccccccccck...............",
        "........kcccccccccccccck................",
        "........kccccccccccccck.................",
        "........kkkkkkkkkccck...................",
        ".................kcck...................",
        ".................kkk....................",
        ".................kk.....................",
        "........................................",
    ],
    'results': [
        "........................................",
        "........................................",
        "...........kkkkkkkkkkkkkkkkk............",
        "...........kwwwwwwwwwwwwwwwk............",
        "...........kwwwwwwwwwwwrrwwk............",
        "...........kwwwwwwwwwwwrrwwk............",
        "...........kwwwwwwBBwwwrrwwk............",
        "...........kwwwwwwBBwwwrrwwk............",
        "...........kwwGGwwBBwwwrrwwk............",
        "...........kwwGGwwBBwwwrrwwk............",
        "...........kwwGGwwBBwwwrrwwk............",
        "...........kwkkkkkkkkkkkkkwk............",
        "...........kwwwwwwwwwwwwwwwk............",
        "...........kkkkkkkkkkkkkkkkk............",
        "........................................",
    ],
}


def png(rows):
    width = max(len(r) for r in rows)
    raw = b''
    for r in rows:
        raw += b'\x00' + b''.join(bytes(PALETTE[c]) for c in r.ljust(width, '.'))

    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    header = struct.pack('>IIBBBBB', width, len(rows), 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


for name, rows in PICTURES.items():
    with open(name + '.png', 'wb') as f:
        f.write(png(rows))
