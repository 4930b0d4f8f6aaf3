"""Writes template files ("AtrTemp.dat", "PopUser.dat", ...) byte by byte with struct.

Independent of the program: the published layout is an int32 count, then per template its name
(text), its number (int32) and its payload record, an attribute record or a statistic record as
the data-set file has them (little-endian int32 and double, texts with a 1-, 3- or 7-byte length
prefix and code-page-932 bytes, empty-able numbers as int32 flag plus double).

Besides the bytes, each file gets a layout: one line per read unit (the pieces a reader takes one
at a time: a whole empty-able number, each part of a text's length prefix, a text's bytes),
"<offset> <size> <field> [<count> <smallest bytes per counted element>]", so that tests can tell
which field a cut or a corruption hits.
"""
import struct

# Smallest bytes of what a count counts (a one-byte empty text, no items, values or classes).
ITEM_BYTES = 12 + 12 + 1 + 4
VALUE_BYTES = 12
CLASS_BYTES = 12 + 1
ATTRIBUTE_RECORD_BYTES = 12 + 12 + 4 + 1 + 4 + 1 + 4 + 4 + 4 + 4
STATISTIC_RECORD_BYTES = 4 * 1 + 4
HEADER_BYTES = 1 + 4


class Writer:
    def __init__(self):
        self.data = bytearray()
        self.layout = []  # (offset, size, field, count, element bytes)

    def unit(self, field, raw, count=None, element=None):
        self.layout.append((len(self.data), len(raw), field, count, element))
        self.data += raw

    def i32(self, field, value):
        self.unit(field, struct.pack("<i", value))

    def count(self, field, value, element):
        self.unit(field, struct.pack("<i", value), value, element)

    def opt(self, field, value):
        """value: None for empty (flag 0, value 0.0) or a number."""
        flag, number = (0, 0.0) if value is None else (1, float(value))
        self.unit(field, struct.pack("<id", flag, number))

    def text(self, field, value):
        b = value if isinstance(value, bytes) else value.encode("cp932")
        n = len(b)
        if n < 0xFF:
            self.unit(field, struct.pack("<B", n))
        elif n < 0xFFFE:
            self.unit(field, b"\xff")
            self.unit(field, struct.pack("<H", n))
        else:
            self.unit(field, b"\xff")
            self.unit(field, b"\xff\xff")
            self.unit(field, struct.pack("<I", n))
        if n:
            self.unit(field, b)


def write_attribute(w, a):
    """a: dict with name, kind, unit, min, max, items [(code, value, label, exclude)]."""
    w.opt("minimum", a.get("min"))
    w.opt("maximum", a.get("max"))
    w.i32("reserved-answer flag", 0)
    w.text("attribute name", a["name"])
    w.i32("kind", a["kind"])
    w.text("unit", a.get("unit", ""))
    w.i32("decimals", -1)
    w.i32("locked word", 0)
    items = a.get("items", [])
    w.count("item count", len(items), ITEM_BYTES)
    for code, value, label, exclude in items:
        w.opt("item code", code)
        w.opt("item value", value)
        w.text("item label", label)
        w.i32("exclude flag", exclude)
    w.count("value count", 0, VALUE_BYTES)


def write_statistic(w, p):
    """p: dict with name, unit, source, memo, classes [names]; frequencies are empty."""
    w.text("statistic name", p["name"])
    w.text("frequency unit", p.get("unit", ""))
    w.text("source", p.get("source", ""))
    w.text("memo", p.get("memo", ""))
    w.count("class count", len(p["classes"]), CLASS_BYTES)
    for name in p["classes"]:
        w.opt("class frequency", None)
        w.text("class name", name)


def write_file(path, kind, templates):
    """kind "atr" or "pop"; templates: [(name, number, payload dict)]. Writes path and path.layout."""
    w = Writer()
    record = ATTRIBUTE_RECORD_BYTES if kind == "atr" else STATISTIC_RECORD_BYTES
    w.count("template count", len(templates), HEADER_BYTES + record)
    for name, number, payload in templates:
        w.text("template name", name)
        w.i32("template number", number)
        (write_attribute if kind == "atr" else write_statistic)(w, payload)
    with open(path, "wb") as f:
        f.write(bytes(w.data))
    with open(path + ".layout", "w", encoding="utf-8") as f:
        for offset, size, field, count, element in w.layout:
            extra = "" if count is None else " %d %d" % (count, element)
            f.write("%d %d %s%s\n" % (offset, size, field.replace(" ", "_"), extra))
