#!/usr/bin/env python3
"""Makes the golden current-edition data-set files, one per answer format.

Run from this folder: python3 make_bxr.py. Writes <name>.bxr and <name>.layout (offset, size and
name of every field). The contents are described below in plain Python; the test that loads them
checks the same values.
"""
import os

from bxrfile import ole_date, write_files

HERE = os.path.dirname(os.path.abspath(__file__))

LONG_MEMO = "メモ" * 63 + "abc"  # 255 bytes: prefix FF FF 00
assert len(LONG_MEMO.encode("cp932")) == 255


def overview():
    return {
        "surveyName": "表計算の調査",          # 0x5C as a trail byte
        "surveyOrganisation": "Orvik 研究所",
        "periodFrom": (0, ole_date(2024, 2, 1)),
        "periodTo": (0, ole_date(2024, 3, 15, 13.5 * 3600)),
        "surveyMethod": "郵送",
        "paymentVehicle": "税金",
        "paymentMethod": 1,
        "paymentYears": 5,
        "paymentMonths": 0,
        "noPaymentPeriod": 0,
        "paymentOther": "",
        "populationArea": "北海道",
        "populationSize": 5200000.0,
        "populationUnit": 1,
        "populationDate": (0, ole_date(2020, 10, 1)),
        "populationMemo": LONG_MEMO,
        "samplingMethod": "無作為",
        "samplingFrame": "住民基本台帳",
        "requiredResponses": 400.0,
        "expectedRate": 40.0,
        "drawnCount": 1000.0,
        "samplingMemo": "",
        "collectedCount": 412.0,
        "inputSampleCount": 3.0,
    }


def codes(no_answer=None, dont_know=None, notes=((None, ""), (None, ""))):
    return {"noAnswer": no_answer, "dontKnow": dont_know, "notes": list(notes)}


def user_attributes(records):
    age = {
        "name": "年齢", "kind": 2, "unit": "歳", "decimals": 0, "min": 18.0, "max": 99.0,
        "items": [(0.0, 0.0, "年齢", 0), (999.0, 0.0, "不明", 1)],
        "values": [34.0, None, 999.0][:records],
    }
    sex = {
        "name": "性別", "kind": 0,
        "items": [(1.0, None, "男", 0), (2.0, None, "女", 0)],
        "values": [1.0, 2.0, -0.0][:records],
    }
    return [age, sex]


def amount_items(amounts, special):
    items = [(a, a, "%d" % a, 0) for a in amounts]
    return items + [(c, 0.0, label, 0) for c, label in special]


def response_attribute(name, codes4, values):
    c0, c1, c2, c3 = codes4
    items = [(c0, 0.0, "受諾", 0), (c1, 0.0, "拒否", 0), (c2, 0.0, "わからない", 0),
             (c3, 0.0, "無回答", 0)]
    return {"name": name, "reserved": 1, "kind": 0, "items": items, "locked": 0x10003,
            "values": values}


def populations():
    return [
        {"name": "性別人口", "unit": "人", "source": "国勢調査", "memo": "",
         "classes": [(2500000.0, "男"), (2700000.0, "女")]},
        {"name": "空", "unit": "", "source": "", "memo": "未入力", "classes": [(None, "不明")]},
    ]


def dataset(wtp_type, wtp, answer_attributes):
    records = 3
    return {
        "overview": overview(),
        "type": wtp_type,
        "wtp": wtp,
        "recordCount": records,
        "attributes": answer_attributes + user_attributes(records),
        "recordNumbers": [1, 2, 3],
        "populations": populations(),
    }


def free():
    wtp = {"unit": "円", "codes": codes(no_answer=-1.0, dont_know=9999.0)}
    answer = {
        "name": "支払意思額回答", "reserved": 1, "kind": 2, "unit": "円", "locked": 3,
        "items": [(0.0, 0.0, "支払意思額", 0), (-1.0, 0.0, "無回答", 0),
                  (9999.0, 0.0, "わからない", 0)],
        "values": [1500.0, 9999.0, None],
    }
    return dataset(0, wtp, [answer])


def card():
    amounts = [100.0, 500.0, 1000.0]
    wtp = {"unit": "円", "codes": codes(dont_know=99.0, notes=((98.0, "抗議回答"), (None, "未使用"))),
           "amounts": amounts}
    answer = {
        "name": "支払意思額回答", "reserved": 1, "kind": 1, "unit": "円", "locked": 5,
        "items": amount_items(amounts, [(99.0, "わからない"), (98.0, "備考1")]),
        "values": [500.0, 99.0, 1000.0],
    }
    return dataset(1, wtp, [answer])


def single():
    bids = [300.0, 1200.0]
    wtp = {"unit": "ドル", "codes": codes(), "amounts": bids}
    bid = {"name": "提示額", "reserved": 1, "kind": 1, "unit": "ドル", "locked": 2,
           "items": amount_items(bids, []), "values": [300.0, 1200.0, 300.0]}
    response = response_attribute("提示結果", (1.0, 2.0, 3.0, -1.0), [1.0, 2.0, None])
    return dataset(2, wtp, [bid, response])


def double():
    first = [500.0, 1000.0]
    accepted = [1000.0, 2000.0]
    refused = [250.0, 500.0]
    wtp = {"unit": "円", "codes": codes(no_answer=-9.0), "amounts": first,
           "secondCodes": codes(no_answer=-8.0, notes=((77.0, "二回目備考"), (None, ""))),
           "accepted": accepted, "refused": refused}
    bid1 = {"name": "初回提示額", "reserved": 1, "kind": 1, "unit": "円", "locked": 3,
            "items": amount_items(first, [(-9.0, "無回答")]), "values": [500.0, 1000.0, 500.0]}
    resp1 = response_attribute("初回提示結果", (1.0, 2.0, 3.0, -1.0), [1.0, 2.0, 2.0])
    second_values = sorted(set(accepted + refused))
    bid2 = {"name": "二回目提示額", "reserved": 1, "kind": 1, "unit": "円", "locked": 5,
            "items": amount_items(second_values, [(77.0, "備考1")]),
            "values": [1000.0, 500.0, 250.0]}
    resp2 = response_attribute("二回目提示結果", (1.0, 2.0, 3.0, -1.0), [2.0, 1.0, 2.0])
    return dataset(3, wtp, [bid1, resp1, bid2, resp2])


def none():
    ds = dataset(-1, None, [])
    return ds


def main():
    write_files(HERE, "free", free())
    write_files(HERE, "card", card())
    write_files(HERE, "single", single())
    write_files(HERE, "double", double())
    write_files(HERE, "none", none())
    write_files(HERE, "card-0.05", card(), version=b"0.05")
    write_files(HERE, "card-2.00", card(), version=b"2.00")


if __name__ == "__main__":
    main()
