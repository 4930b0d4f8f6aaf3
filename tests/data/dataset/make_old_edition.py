#!/usr/bin/env python3
"""Makes earlier-edition ("Bexorel") data-set files and the current-edition files they convert to.

Run from this folder: python3 make_old_edition.py. For each case it writes old-<name>.bxr (the
fixed-block earlier edition, built at the published offsets) and old-<name>-converted.bxr, the
current-edition file the conversion must save, worked out here by hand from the conversion rules
(answer attributes rebuilt from the bids and codes, reserved attributes moved to the head,
missing ones inserted empty). Also writes the broken files the reader must refuse.

The clock the tests install reads 2025-06-30 12:34:56 (FIXED_NOW).
"""
import os
import struct

from bxrfile import ole_date, write_dataset

HERE = os.path.dirname(os.path.abspath(__file__))

HEADER = 2304
ATTRIBUTE = 9472
POPULATION = 2816
FIXED_NOW = ole_date(2025, 6, 30, 12 * 3600 + 34 * 60 + 56)


def put(block, offset, width, text, pad=b" "):
    b = text if isinstance(text, bytes) else text.encode("cp932")
    assert len(b) <= width, (text, width)
    block[offset:offset + width] = b + pad * (width - len(b)) if pad else b + b"\0" * (width - len(b))


def put_int(block, offset, value, width=10):
    put(block, offset, width, "%*d" % (width, value))


def header(o):
    h = bytearray(HEADER)
    h[0:7] = b"Bexorel"
    put_int(h, 50, o["attributeCount"])
    put_int(h, 60, o["valuesAt"])
    put_int(h, 70, o["valuesPerRecord"])
    put_int(h, 90, o["recordCount"])
    put_int(h, 100, o["populationCount"])
    put(h, 256, 70, o["surveyName"])
    put(h, 326, 70, o["surveyOrganisation"], pad=None)
    for base, (y, m, d) in ((396, o["from"]), (426, o["to"])):
        put_int(h, base, y)
        put_int(h, base + 10, m)
        put_int(h, base + 20, d)
    put_int(h, 456, o["yearlyYears"])
    put(h, 466, 20, o["surveyMethod"])
    put(h, 486, 10, o["populationUnit"])
    put(h, 496, 20, o["format"])
    put(h, 526, 20, o["paymentVehicle"])
    put_int(h, 546, o["paymentCode"])
    put_int(h, 556, o["monthlyYears"])
    put_int(h, 566, o["monthlyMonths"])
    put(h, 576, 100, o["populationArea"])
    put(h, 676, 10, o["populationSize"])
    y, m, d = o["populationDate"]
    put_int(h, 686, y)
    put_int(h, 696, m)
    put_int(h, 706, d)
    put(h, 716, 100, o["populationMemo"])
    put(h, 816, 10, o["samplingMethod"])
    put(h, 826, 20, o["samplingFrame"])
    put(h, 846, 10, o["requiredResponses"])
    put(h, 856, 10, o["expectedRate"])
    put(h, 876, 10, o["drawnCount"])
    put(h, 886, 100, o["samplingMemo"])
    put(h, 986, 10, o["collectedCount"])
    put(h, 996, 10, o["inputSampleCount"])
    put(h, 1006, 20, o["paymentOther"])
    for i, slot in o["slots"].items():
        put(h, 1280 + 10 * i, 10, slot)
    put(h, 1890, 10, o["unit"])
    put(h, 1900, 10, o["noAnswer"])
    put(h, 1910, 10, o["dontKnow"])
    for k, (code, memo) in enumerate(o["notes"]):
        put(h, 1920 + 70 * k, 10, code)
        put(h, 1930 + 70 * k, 60, memo)
    return h


def attribute_block(a):
    b = bytearray(ATTRIBUTE)
    put(b, 10, 60, a["name"])
    put(b, 70, 10, a["kind"])
    put(b, 90, 10, a.get("max", ""))
    put(b, 100, 10, a.get("min", ""))
    put(b, 110, 10, a.get("decimals", ""))
    put(b, 120, 10, a.get("unit", ""))
    put_int(b, 140, a.get("itemCount", len(a["items"])))
    for j, (label, code, value) in enumerate(a["items"]):
        put(b, 512 + 128 * j, 60, label)
        put(b, 572 + 128 * j, 10, code)
        put(b, 582 + 128 * j, 10, value)
    return b


def population_block(p):
    b = bytearray(POPULATION)
    put(b, 10, 60, p["name"])
    put(b, 70, 60, p["source"])
    put(b, 130, 10, p["unit"])
    put(b, 140, 60, p["memo"])
    for c, (name, freq) in enumerate(p["classes"]):
        put(b, 266 + 128 * c, 60, name)
        put(b, 326 + 128 * c, 10, freq)
    return b


def old_file(o, attributes, populations, records, values_gap=b""):
    blocks = header(o)
    for a in attributes:
        blocks += attribute_block(a)
    for p in populations:
        blocks += population_block(p)
    blocks += values_gap
    assert o["valuesAt"] - 1 == len(blocks), (o["valuesAt"], len(blocks))
    for r in records:
        for field in r:
            blocks += field.encode("cp932").ljust(10, b" ")
    return bytes(blocks)


def values_at(attributes, populations, gap=0):
    return HEADER + ATTRIBUTE * len(attributes) + POPULATION * len(populations) + gap + 1


# Expected current-edition data sets ------------------------------------------------------------

def codes(no_answer=None, dont_know=None, notes=((None, ""), (None, ""))):
    return {"noAnswer": no_answer, "dontKnow": dont_know, "notes": [list(n) for n in notes]}


def label(x):
    # Shortest number form; negative amounts show as an empty text.
    if x < 0:
        return ""
    return ("%d" % x) if x == int(x) else repr(x)


def special_items(c):
    items = []
    for key, name in (("noAnswer", "無回答"), ("dontKnow", "わからない")):
        if c[key] is not None:
            items.append((c[key], 0.0, name, 0))
    for k, name in ((0, "備考1"), (1, "備考2")):
        if c["notes"][k][0] is not None:
            items.append((c["notes"][k][0], 0.0, name, 0))
    return items


def amount_attribute(name, unit, amounts, extra, values):
    items = [(a, a, label(a), 0) for a in amounts] + extra
    return {"name": name, "reserved": 1, "kind": 1, "unit": unit, "locked": len(items),
            "items": items, "values": values}


def response_attribute(name, codes4, values):
    items = [(codes4[0], 0.0, "受諾", 0), (codes4[1], 0.0, "拒否", 0),
             (codes4[2], 0.0, "わからない", 0), (codes4[3], 0.0, "無回答", 0)]
    return {"name": name, "reserved": 1, "kind": 0, "unit": "", "locked": 0x10003,
            "items": items, "values": values}


def base_overview(**changes):
    o = {
        "surveyName": "", "surveyOrganisation": "", "periodFrom": (0, 0.0), "periodTo": (0, 0.0),
        "surveyMethod": "", "paymentVehicle": "", "paymentMethod": 0, "paymentYears": 0,
        "paymentMonths": 0, "noPaymentPeriod": 0, "paymentOther": "", "populationArea": "",
        "populationSize": 0.0, "populationUnit": 0, "populationDate": (0, 0.0),
        "populationMemo": "", "samplingMethod": "", "samplingFrame": "",
        "requiredResponses": 0.0, "expectedRate": 100.0, "drawnCount": 0.0, "samplingMemo": "",
        "collectedCount": 0.0, "inputSampleCount": 0.0,
    }
    o.update(changes)
    return o


def old_header_fields(**changes):
    o = {
        "surveyName": "", "surveyOrganisation": "", "from": (2024, 1, 1), "to": (2024, 1, 1),
        "yearlyYears": 0, "surveyMethod": "", "populationUnit": "", "format": "",
        "paymentVehicle": "", "paymentCode": 100, "monthlyYears": 0, "monthlyMonths": 0,
        "populationArea": "", "populationSize": "", "populationDate": (2024, 1, 1),
        "populationMemo": "", "samplingMethod": "", "samplingFrame": "", "requiredResponses": "",
        "expectedRate": "", "drawnCount": "", "samplingMemo": "", "collectedCount": "",
        "inputSampleCount": "", "paymentOther": "", "slots": {}, "unit": "", "noAnswer": "",
        "dontKnow": "", "notes": [("", "")] * 4,
    }
    o.update(changes)
    return o


# Case 1: payment card ---------------------------------------------------------------------------
# Bids in slots 0, 1 and 5; the answer attribute stands second and moves to the head; yearly
# payment code 215 sets the no-payment-period flag; an expected rate of 0 becomes 100.

def card_case():
    user = {"name": "職業  ", "kind": "0", "unit": "", "items": [
        ("会社員", "1", ""), ("自営業", "2", "")]}
    answer = {"name": "支払意思額回答", "kind": "1", "unit": "円", "max": "5000", "decimals": "0",
              "items": [("100", "100", "100"), ("旧", "7", "0")]}
    attrs = [user, answer]
    pops = [{"name": "年齢別人口", "source": "統計", "unit": "人", "memo": "古い",
             "classes": [("20代", "1500"), ("30代", "2500.0"), ("", ""), ("無視", "9")]}]
    o = old_header_fields(
        attributeCount=2, valuesAt=values_at(attrs, pops), valuesPerRecord=2, recordCount=3,
        populationCount=1, surveyName="カード式の調査", surveyOrganisation="旧版 研究所",
        **{"from": (2019, 4, 1), "to": (2019, 5, 31)},
        yearlyYears=10, surveyMethod="面接", populationUnit="世帯", format="支払カード式",
        paymentVehicle="寄付金", paymentCode=215, populationArea="全国",
        populationSize="  123456", populationDate=(2015, 10, 1), populationMemo="国勢調査",
        samplingMethod="層化", samplingFrame="名簿", requiredResponses="300",
        expectedRate="0", drawnCount="750", samplingMemo="メモ", collectedCount="310",
        inputSampleCount="3", slots={0: "100", 1: "500", 5: "1000"}, unit="円",
        noAnswer="", dontKnow="99", notes=[("98", "抗議"), ("", "空のコード"), ("", ""), ("", "")])
    records = [["1", "500"], ["2", "99"], ["", "1000"]]
    data = old_file(o, attrs, pops, records)

    wtp = {"unit": "円", "codes": codes(dont_know=99.0, notes=((98.0, "抗議"), (None, "空のコード"))),
           "amounts": [100.0, 500.0, 1000.0]}
    answer_new = amount_attribute("支払意思額回答", "円", wtp["amounts"],
                                  special_items(wtp["codes"]), [500.0, 99.0, 1000.0])
    user_new = {"name": "職業", "kind": 0, "unit": "", "decimals": -1, "locked": 0,
                "items": [(1.0, 0.0, "会社員", 0), (2.0, 0.0, "自営業", 0)],
                "values": [1.0, 2.0, 0.0]}
    expected = {
        "overview": base_overview(
            surveyName="カード式の調査", surveyOrganisation="旧版 研究所",
            periodFrom=(0, ole_date(2019, 4, 1)), periodTo=(0, ole_date(2019, 5, 31)),
            surveyMethod="面接", paymentVehicle="寄付金", paymentMethod=1, paymentYears=10,
            noPaymentPeriod=1, populationArea="全国", populationSize=123456.0, populationUnit=1,
            populationDate=(0, ole_date(2015, 10, 1)), populationMemo="国勢調査",
            samplingMethod="層化", samplingFrame="名簿", requiredResponses=300.0,
            expectedRate=100.0, drawnCount=750.0, samplingMemo="メモ", collectedCount=310.0,
            inputSampleCount=3.0),
        "type": 1, "wtp": wtp, "recordCount": 3,
        "attributes": [answer_new, user_new],
        "recordNumbers": [1, 2, 3],
        "populations": [{"name": "年齢別人口", "unit": "人", "source": "統計", "memo": "古い",
                         "classes": [(1500.0, "20代"), (2500.0, "30代")]}],
    }
    return data, expected


# Case 2: double-bounded -------------------------------------------------------------------------
# Triples in slots 1-3 and 4-6 (slot 5 blank: -1), slot 7 blank ends the list; notes 2 and 3
# become the second question's notes; "二回目提示結果" is missing and is inserted empty; a survey
# start of year 0 takes the clock; payment code 302 is monthly with the flag.

def double_case():
    first_resp = {"name": "初回提示結果", "kind": "0", "unit": "",
                  "items": [("はい", "5", ""), ("いいえ", "6", "")]}
    second_bid = {"name": "二回目提示額", "kind": "1", "unit": "円", "items": []}
    user = {"name": "収入", "kind": "7", "unit": "万円", "min": "0", "max": "", "items": [
        ("収入", "0", "0")]}
    first_bid = {"name": "初回提示額", "kind": "1", "unit": "円", "items": []}
    attrs = [first_resp, second_bid, user, first_bid]
    o = old_header_fields(
        attributeCount=4, valuesAt=values_at(attrs, [], gap=6), valuesPerRecord=4,
        recordCount=2, populationCount=0, surveyName="二段階", **{"from": (0, 4, 1)},
        format="二段階二肢選択式  ", paymentCode=302, monthlyYears=2, monthlyMonths=6,
        expectedRate="-5", slots={0: "9", 1: "500", 2: "1000", 3: "250", 4: "1000", 6: "500",
                                  8: "3000", 9: "4000"},
        unit="円", noAnswer="-9", dontKnow="", notes=[("", "m0"), ("", ""), ("77", "二回目"),
                                                    ("", "未使用")])
    records = [["5", "1000", "  120", "500"], ["6", "250", "abc", "1000"]]
    data = old_file(o, attrs, [], records, values_gap=b"\0" * 6)

    wtp = {"unit": "円", "codes": codes(no_answer=-9.0, notes=((None, "m0"), (None, ""))),
           "amounts": [500.0, 1000.0],
           "secondCodes": codes(notes=((77.0, "二回目"), (None, ""))),
           "accepted": [1000.0, -1.0], "refused": [250.0, 500.0]}
    bid1 = amount_attribute("初回提示額", "円", wtp["amounts"], special_items(wtp["codes"]),
                            [500.0, 1000.0])
    resp1 = response_attribute("初回提示結果", (5.0, 6.0, 3.0, -1.0), [5.0, 6.0])
    second_values = sorted({250.0, 1000.0, 500.0, -1.0})
    bid2 = amount_attribute("二回目提示額", "円", second_values, [(77.0, 0.0, "備考1", 0)],
                            [1000.0, 250.0])
    resp2 = response_attribute("二回目提示結果", (1.0, 2.0, 3.0, -1.0), [None, None])
    user_new = {"name": "収入", "kind": 2, "unit": "万円", "min": 0.0, "decimals": -1,
                "items": [(0.0, 0.0, "収入", 0)], "values": [120.0, 0.0]}
    expected = {
        "overview": base_overview(
            surveyName="二段階", periodFrom=(0, FIXED_NOW), periodTo=(0, ole_date(2024, 1, 1)),
            paymentMethod=2, paymentYears=2, paymentMonths=6, noPaymentPeriod=1,
            populationDate=(0, ole_date(2024, 1, 1))),
        "type": 3, "wtp": wtp, "recordCount": 2,
        "attributes": [bid1, resp1, bid2, resp2, user_new],
        "recordNumbers": [1, 2],
        "populations": [],
    }
    return data, expected


# Case 3: free answer ----------------------------------------------------------------------------

def free_case():
    answer = {"name": "支払意思額回答", "kind": "2", "unit": "ドル", "items": []}
    attrs = [answer]
    pops = [{"name": "世帯数", "source": "", "unit": "世帯", "memo": "",
             "classes": [("", "5")]}]
    o = old_header_fields(
        attributeCount=1, valuesAt=values_at(attrs, pops), valuesPerRecord=1, recordCount=2,
        populationCount=1, format="自由回答式", paymentCode=450, paymentOther="税の還付",
        unit="ドル", noAnswer="-1", dontKnow="9999", expectedRate="35.5",
        populationSize="1e3", notes=[("1.5e1", "十五"), ("", ""), ("", ""), ("", "")])
    records = [["1200"], ["9999"]]
    data = old_file(o, attrs, pops, records)

    wtp = {"unit": "ドル", "codes": codes(no_answer=-1.0, dont_know=9999.0,
                                         notes=((15.0, "十五"), (None, "")))}
    items = [(0.0, 0.0, "支払意思額", 0)] + special_items(wtp["codes"])
    answer_new = {"name": "支払意思額回答", "reserved": 1, "kind": 2, "unit": "ドル",
                  "locked": len(items), "items": items, "values": [1200.0, 9999.0]}
    expected = {
        "overview": base_overview(
            periodFrom=(0, ole_date(2024, 1, 1)), periodTo=(0, ole_date(2024, 1, 1)),
            paymentMethod=3, paymentOther="税の還付", populationSize=1.0,
            populationDate=(0, ole_date(2024, 1, 1)), expectedRate=35.5),
        "type": 0, "wtp": wtp, "recordCount": 2, "attributes": [answer_new],
        "recordNumbers": [1, 2],
        "populations": [{"name": "世帯数", "unit": "世帯", "source": "", "memo": "",
                         "classes": []}],
    }
    return data, expected


# Case 4: single-bounded -------------------------------------------------------------------------
# The no-answer and don't-know codes are cleared after reading; both answer attributes missing.

def single_case():
    user = {"name": "地域", "kind": "0", "unit": "", "items": [("北", "1", ""), ("南", "2", "")]}
    attrs = [user]
    o = old_header_fields(
        attributeCount=1, valuesAt=values_at(attrs, []), valuesPerRecord=1, recordCount=1,
        populationCount=0, format="一段階二肢選択式", paymentCode=0,
        slots={0: "200", 2: "800"}, unit="円", noAnswer="-1", dontKnow="3",
        notes=[("8", "備考"), ("", ""), ("", ""), ("", "")])
    records = [["2"]]
    data = old_file(o, attrs, [], records)

    wtp = {"unit": "円", "codes": codes(notes=((8.0, "備考"), (None, ""))),
           "amounts": [200.0, 800.0]}
    bid = amount_attribute("提示額", "円", wtp["amounts"], special_items(wtp["codes"]), [None])
    resp = response_attribute("提示結果", (1.0, 2.0, 3.0, -1.0), [None])
    user_new = {"name": "地域", "kind": 0, "items": [(1.0, 0.0, "北", 0), (2.0, 0.0, "南", 0)],
                "values": [2.0]}
    expected = {
        "overview": base_overview(
            periodFrom=(0, ole_date(2024, 1, 1)), periodTo=(0, ole_date(2024, 1, 1)),
            populationDate=(0, ole_date(2024, 1, 1))),
        "type": 2, "wtp": wtp, "recordCount": 1, "attributes": [bid, resp, user_new],
        "recordNumbers": [1], "populations": [],
    }
    return data, expected


# Broken files -------------------------------------------------------------------------------------

def broken_cases():
    """(name, bytes) of files the reader refuses; the test holds the expected code of each."""
    good, _ = card_case()
    cases = []
    cases.append(("unknown-format", good[:496] + "三段階".encode("cp932").ljust(20) + good[516:]))
    cases.append(("short-header", good[:HEADER - 1]))
    cases.append(("attribute-cut", good[:HEADER + ATTRIBUTE + 100]))

    def with_header(offset, text):
        return good[:offset] + text.encode("ascii").rjust(10) + good[offset + 10:]

    cases.append(("too-many-values-per-record", with_header(70, "3")))
    cases.append(("negative-attribute-count", with_header(50, "-1")))
    cases.append(("huge-attribute-count", with_header(50, "999999999")))
    cases.append(("values-beyond-end", with_header(90, "4")))
    cases.append(("values-position-beyond-end", with_header(60, "99999999")))
    cases.append(("values-position-zero", with_header(60, "0")))
    cases.append(("too-many-records", with_header(90, "16385")))
    cases.append(("population-count-beyond-end", with_header(100, "2")))
    item_count_at = HEADER + 140
    cases.append(("too-many-items", good[:item_count_at] + b"        71" + good[item_count_at + 10:]))
    return cases


def main():
    for name, case in (("card", card_case), ("double", double_case), ("free", free_case),
                       ("single", single_case)):
        data, expected = case()
        with open(os.path.join(HERE, "old-%s.bxr" % name), "wb") as f:
            f.write(data)
        converted, _ = write_dataset(expected)
        with open(os.path.join(HERE, "old-%s-converted.bxr" % name), "wb") as f:
            f.write(converted)
    for name, data in broken_cases():
        with open(os.path.join(HERE, "old-broken-%s.bxr" % name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
