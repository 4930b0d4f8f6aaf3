#!/usr/bin/env python3
"""Reference OLE automation dates: days since 1899-12-30 with Python's proleptic Gregorian
calendar. Writes ole_dates.txt: year month day hour minute second raw dayOfYear.
Before day 0 the day part counts back while the time of day still counts forward (-1.25 is
29 December 1899 06:00).
Run: python3 make_ole_dates.py > ole_dates.txt
"""
import datetime
import random

base = datetime.date(1899, 12, 30)
rng = random.Random(1899)
dates = [datetime.date(100, 1, 1), datetime.date(9999, 12, 31), datetime.date(1899, 12, 30),
         datetime.date(1899, 12, 29), datetime.date(1900, 2, 28), datetime.date(1900, 3, 1),
         datetime.date(2000, 2, 29), datetime.date(2024, 2, 1), datetime.date(2024, 12, 31),
         datetime.date(1600, 12, 31), datetime.date(1582, 10, 4)]
for _ in range(300):
    dates.append(base + datetime.timedelta(days=rng.randint(-657434, 2958465)))
print("# made by make_ole_dates.py; do not edit")
for d in dates:
    days = (d - base).days
    h, m, s = (rng.randint(0, 23), rng.randint(0, 59), rng.randint(0, 59)) if rng.random() < 0.5 else (0, 0, 0)
    fraction = (h * 3600 + m * 60 + s) / 86400.0
    raw = days + fraction if days >= 0 else days - fraction
    print(d.year, d.month, d.day, h, m, s, repr(raw), d.timetuple().tm_yday)
