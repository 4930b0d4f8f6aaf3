#!/usr/bin/env python3
"""Reference bounds of the single-bounded Turnbull estimate, from the rates written out as
coefficients: with pooled bids b(i) and acceptance rates r(i),
  lower mean  = b(0) r(0) + sum_{i>=1} (b(i) - b(i-1)) r(i)
  upper mean  = b(1) r(0) + sum_{1<=i<=n-2} (b(i+1) - b(i)) r(i)   (b(0) r(0) for one row)
  middle mean = (lower + upper) / 2
and each variance the sum of the squared coefficients times the binomial variances
r(i) (1 - r(i)) / presented(i), the rates being independent.
Also the binomial log-likelihood, which skips rates of exactly 0 and 1.
Run: python3 turnbull_single.py > turnbull_single.txt
"""
import math

Z95 = 1.95996
tables = {
    "three": [(100.0, 20, 16), (200.0, 25, 10), (400.0, 30, 6)],
    "five": [(500.0, 40, 40), (1000.0, 41, 30), (2000.0, 39, 21), (4000.0, 40, 9), (8000.0, 38, 0)],
    "one": [(300.0, 12, 5)],
}
for name, rows in tables.items():
    b = [row[0] for row in rows]
    r = [row[2] / row[1] for row in rows]
    v = [x * (1 - x) / row[1] for x, row in zip(r, rows)]
    n = len(rows)
    low = [b[0]] + [b[i] - b[i - 1] for i in range(1, n)]
    if n == 1:
        up = [b[0]]
    else:
        up = [b[1]] + [b[i + 1] - b[i] for i in range(1, n - 1)] + [0.0]
    mid = [(x + y) / 2 for x, y in zip(low, up)]
    print("case", name, n)
    for row in rows:
        print("row %r %d %d" % row)
    for label, coef in (("lower", low), ("middle", mid), ("upper", up)):
        mean = math.fsum(c * x for c, x in zip(coef, r))
        sd = math.sqrt(math.fsum(c * c * x for c, x in zip(coef, v)))
        print(label, repr(mean), repr(sd), repr(mean - Z95 * sd), repr(mean + Z95 * sd))
    ll = math.fsum(row[2] * math.log(x) + (row[1] - row[2]) * math.log(1 - x)
                   for x, row in zip(r, rows) if x not in (0.0, 1.0))
    print("loglik", repr(ll), sum(row[1] for row in rows))
