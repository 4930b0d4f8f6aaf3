"""Makes the template-file fixtures of the reader tests (besides the supplied set in
res/templates, which the tests read too).

Run from this folder: python3 make_templates.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "res", "templates"))
import templatefile  # noqa: E402

# 255 bytes: the first length that needs the 3-byte prefix FF FF 00.
LABEL_255 = "ア" * 127 + "A"
# 65534 bytes: the first length that needs the 7-byte prefix FF FF FF and a 32-bit length.
TEXT_65534 = "x" * 65534


def main():
    templatefile.write_file(os.path.join(HERE, "atr-long.dat"), "atr", [
        ("長い項目名", 100, {"name": "長い項目名", "kind": 1, "unit": TEXT_65534,
                        "min": -2.5, "max": 1e10,
                        "items": [(1, 0.5, LABEL_255, 1), (2, None, "短い", 0)]}),
        ("空の属性", 101, {"name": "", "kind": 0, "items": []}),
    ])
    templatefile.write_file(os.path.join(HERE, "pop-long.dat"), "pop", [
        ("長いメモ", 100, {"name": "長いメモ", "unit": "世帯", "source": LABEL_255,
                       "memo": TEXT_65534, "classes": ["A", "B"]}),
    ])
    templatefile.write_file(os.path.join(HERE, "atr-71items.dat"), "atr", [
        ("多すぎる項目", 100, {"name": "多すぎる項目", "kind": 0,
                          "items": [(k, None, "項目%d" % k, 0) for k in range(1, 72)]}),
    ])
    templatefile.write_file(os.path.join(HERE, "pop-21classes.dat"), "pop", [
        ("多すぎる階級", 100, {"name": "多すぎる階級", "classes": ["階級%d" % k for k in range(1, 22)]}),
    ])


if __name__ == "__main__":
    main()
