"""Writes data-set files (.bxr) byte by byte with struct, from a plain description.

Independent of the program: the layout is the published file layout (signature, version, then
little-endian int32/uint32/double, length-prefixed code-page-932 texts, dates as int32 status plus
double, empty-able numbers as int32 flag plus double). Every field's offset, size and name go to a
layout list, so the tests can corrupt one named field at a time.
"""
import struct


def cp932(text):
    return text.encode("cp932")


class Writer:
    def __init__(self):
        self.data = bytearray()
        self.layout = []  # (offset, size, name)

    def _put(self, name, raw):
        self.layout.append((len(self.data), len(raw), name))
        self.data += raw

    def raw(self, name, raw):
        self._put(name, bytes(raw))

    def i32(self, name, value):
        self._put(name, struct.pack("<i", value))

    def u32(self, name, value):
        self._put(name, struct.pack("<I", value))

    def f64(self, name, value):
        self._put(name, struct.pack("<d", value))

    def text(self, name, value):
        b = value if isinstance(value, bytes) else cp932(value)
        n = len(b)
        if n < 0xFF:
            prefix = struct.pack("<B", n)
        elif n < 0xFFFE:
            prefix = struct.pack("<BH", 0xFF, n)
        else:
            prefix = struct.pack("<BHI", 0xFF, 0xFFFF, n)
        self._put(name + ".length", prefix)
        self._put(name, b)

    def date(self, name, value):
        status, days = value
        self.i32(name + ".status", status)
        self.f64(name + ".value", days)

    def opt(self, name, value):
        """value: None for empty (flag 0, value 0.0), a number, or (flag, number) as stored."""
        if value is None:
            flag, number = 0, 0.0
        elif isinstance(value, tuple):
            flag, number = value
        else:
            flag, number = 1, float(value)
        self.i32(name + ".flag", flag)
        self.f64(name + ".value", number)


def write_codes(w, prefix, codes):
    w.opt(prefix + "noAnswer", codes["noAnswer"])
    w.opt(prefix + "dontKnow", codes["dontKnow"])
    for k in range(2):
        w.opt("%snote%d.code" % (prefix, k), codes["notes"][k][0])
        w.text("%snote%d.memo" % (prefix, k), codes["notes"][k][1])


def write_wtp(w, wtp, wtp_type):
    w.text("wtp.unit", wtp["unit"])
    write_codes(w, "wtp.", wtp["codes"])
    if wtp_type >= 1:
        w.i32("wtp.amountCount", len(wtp["amounts"]))
        for i, a in enumerate(wtp["amounts"]):
            w.f64("wtp.amount[%d]" % i, a)
    if wtp_type == 3:
        write_codes(w, "wtp.second.", wtp["secondCodes"])
        w.i32("wtp.acceptedCount", len(wtp["accepted"]))
        for i, a in enumerate(wtp["accepted"]):
            w.f64("wtp.accepted[%d]" % i, a)
        w.i32("wtp.refusedCount", len(wtp["refused"]))
        for i, a in enumerate(wtp["refused"]):
            w.f64("wtp.refused[%d]" % i, a)


def write_attribute(w, i, a):
    p = "attr[%d]." % i
    w.opt(p + "min", a.get("min"))
    w.opt(p + "max", a.get("max"))
    w.i32(p + "reserved", a.get("reserved", 0))
    w.text(p + "name", a["name"])
    w.i32(p + "kind", a.get("kind", 0))
    w.text(p + "unit", a.get("unit", ""))
    w.i32(p + "decimals", a.get("decimals", -1))
    w.i32(p + "locked", a.get("locked", 0))
    items = a.get("items", [])
    w.i32(p + "itemCount", len(items))
    for j, (code, value, label, exclude) in enumerate(items):
        q = p + "item[%d]." % j
        w.opt(q + "code", code)
        w.opt(q + "value", value)
        w.text(q + "label", label)
        w.i32(q + "exclude", exclude)
    values = a.get("values", [])
    w.i32(p + "valueCount", len(values))
    for j, v in enumerate(values):
        w.opt(p + "value[%d]" % j, v)


def write_dataset(ds, version=b"1.00"):
    """Returns (bytes, layout) of a whole .bxr file."""
    w = Writer()
    w.raw("signature", b"Bexoran")
    w.raw("version", version)
    o = ds["overview"]
    w.text("surveyName", o["surveyName"])
    w.text("surveyOrganisation", o["surveyOrganisation"])
    w.date("periodFrom", o["periodFrom"])
    w.date("periodTo", o["periodTo"])
    w.text("surveyMethod", o["surveyMethod"])
    w.text("paymentVehicle", o["paymentVehicle"])
    w.i32("paymentMethod", o["paymentMethod"])
    w.i32("paymentYears", o["paymentYears"])
    w.i32("paymentMonths", o["paymentMonths"])
    w.i32("noPaymentPeriod", o["noPaymentPeriod"])
    w.text("paymentOther", o["paymentOther"])
    w.text("populationArea", o["populationArea"])
    w.f64("populationSize", o["populationSize"])
    w.i32("populationUnit", o["populationUnit"])
    w.date("populationDate", o["populationDate"])
    w.text("populationMemo", o["populationMemo"])
    w.text("samplingMethod", o["samplingMethod"])
    w.text("samplingFrame", o["samplingFrame"])
    w.f64("requiredResponses", o["requiredResponses"])
    w.f64("expectedRate", o["expectedRate"])
    w.f64("drawnCount", o["drawnCount"])
    w.text("samplingMemo", o["samplingMemo"])
    w.f64("collectedCount", o["collectedCount"])
    w.f64("inputSampleCount", o["inputSampleCount"])
    wtp_type = ds["type"]
    w.i32("wtpType", wtp_type)
    w.i32("wtpFlag", 0 if ds["wtp"] is None else 1)
    if ds["wtp"] is not None:
        write_wtp(w, ds["wtp"], wtp_type)
    w.i32("recordCount", ds["recordCount"])
    w.i32("attributeCount", len(ds["attributes"]))
    for i, a in enumerate(ds["attributes"]):
        write_attribute(w, i, a)
    w.i32("recordNumberCount", len(ds["recordNumbers"]))
    for i, n in enumerate(ds["recordNumbers"]):
        w.u32("recordNumber[%d]" % i, n)
    w.i32("populationCount", len(ds["populations"]))
    for i, p in enumerate(ds["populations"]):
        q = "population[%d]." % i
        w.text(q + "name", p["name"])
        w.text(q + "unit", p["unit"])
        w.text(q + "source", p["source"])
        w.text(q + "memo", p["memo"])
        w.i32(q + "classCount", len(p["classes"]))
        for j, (freq, name) in enumerate(p["classes"]):
            w.opt(q + "class[%d].frequency" % j, freq)
            w.text(q + "class[%d].name" % j, name)
    return bytes(w.data), w.layout


def write_files(folder, stem, ds, version=b"1.00"):
    import os
    data, layout = write_dataset(ds, version)
    with open(os.path.join(folder, stem + ".bxr"), "wb") as f:
        f.write(data)
    with open(os.path.join(folder, stem + ".layout"), "w", encoding="ascii") as f:
        for offset, size, name in layout:
            f.write("%d %d %s\n" % (offset, size, name))


def ole_date(year, month, day, seconds=0.0):
    """OLE automation date of a local date and time: days since 30 December 1899."""
    import datetime
    days = (datetime.date(year, month, day) - datetime.date(1899, 12, 30)).days
    return float(days) + seconds / 86400.0
