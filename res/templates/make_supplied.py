"""Makes the supplied templates installed beside the program: AtrTemp.dat and PopTemp.dat.

Run from this folder: python3 make_supplied.py
"""
import os
import templatefile

HERE = os.path.dirname(os.path.abspath(__file__))

ATTRIBUTES = [
    ("性別", 1, {"name": "性別", "kind": 0, "items": [
        (1, None, "男性", 0), (2, None, "女性", 0), (9, None, "無回答", 1)]}),
    ("年齢（10歳階級）", 2, {"name": "年齢", "kind": 1, "unit": "歳", "items": [
        (1, 15, "20歳未満", 0), (2, 25, "20歳代", 0), (3, 35, "30歳代", 0),
        (4, 45, "40歳代", 0), (5, 55, "50歳代", 0), (6, 65, "60歳代", 0),
        (7, 75, "70歳以上", 0), (9, 0, "無回答", 1)]}),
    ("世帯年収", 3, {"name": "世帯年収", "kind": 2, "unit": "万円", "min": 0, "items": [
        (0, 0, "数値", 0), (-1, 0, "無回答", 1)]}),
    ("居住地域", 4, {"name": "居住地域", "kind": 0, "items": [
        (1, None, "市内", 0), (2, None, "県内（市外）", 0), (3, None, "県外", 0)]}),
]

STATISTICS = [
    ("年齢階級別人口", 1, {"name": "年齢階級別人口", "unit": "人", "source": "国勢調査",
                        "memo": "", "classes": ["20歳未満", "20歳代", "30歳代", "40歳代",
                                                "50歳代", "60歳代", "70歳以上"]}),
    ("男女別人口", 2, {"name": "男女別人口", "unit": "人", "source": "国勢調査", "memo": "",
                    "classes": ["男性", "女性"]}),
]

if __name__ == "__main__":
    templatefile.write_file(os.path.join(HERE, "AtrTemp.dat"), "atr", ATTRIBUTES)
    templatefile.write_file(os.path.join(HERE, "PopTemp.dat"), "pop", STATISTICS)
