#!/usr/bin/env python3
"""Reference statistics of free-answer WTP amounts, computed with Python's statistics module.

For each value set and trim percent (0, 5, 10) the highest floor(n x trim / 100) values are
dropped; then count, mean, stdev (unbiased), pstdev, standard error and median are written.
Run: python3 wtp_statistics.py > wtp_statistics.txt
"""
import math
import random
import statistics

rnd = random.Random(7)
sets = {
    # Amounts with ties, as a payment card gives them.
    "card25": [rnd.choice([100, 300, 500, 1000, 2000, 3000, 5000, 10000]) for _ in range(25)],
    "free19": [round(rnd.lognormvariate(7.0, 0.8), 1) for _ in range(19)],
    "free9": [round(rnd.uniform(0, 2500), 2) for _ in range(9)],
}
for name, values in sets.items():
    print("case", name)
    print("values", " ".join(repr(float(v)) for v in values))
    ordered = sorted(values, reverse=True)
    for trim in (0, 5, 10):
        kept = ordered[int(len(ordered) * (trim / 100.0)):]
        n = len(kept)
        sd = statistics.stdev(kept)
        print("trim", trim, n, repr(statistics.fmean(kept)), repr(sd),
              repr(statistics.pstdev(kept)), repr(sd / math.sqrt(n)),
              repr(float(statistics.median(kept))))
