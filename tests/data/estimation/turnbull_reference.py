#!/usr/bin/env python3
"""Independent reference for the double-bounded Turnbull estimate.

Applies the same rules for dropping bids, stopping and merging as the program, runs a plain
self-consistency (EM) iteration on the intervals, and takes the covariance of the cumulative
distribution from a numerical (central-difference) Hessian of the log-likelihood inverted with
partial pivoting. The checked means are sums of interval masses times interval ends, and their
variances use numerical gradients of those sums. It also writes the progress trace with Python's own printf-style formatting,
encoded as code page 932 with CR LF line ends.

Writes turnbull_cases.txt (inputs and expected values) and turnbull_golden.txt (trace bytes).
Run: python3 turnbull_reference.py   (from this folder)
"""
import math
import random

Q = [1.64485, 1.95996, 2.57583]
LEVELS = [90.0, 95.0, 99.0]


class Failure(Exception):
    def __init__(self, code):
        super().__init__(code)
        self.code = code


class Trace:
    def __init__(self):
        self.parts = []

    def w(self, text):
        self.parts.append(text)

    def data(self):
        return "".join(self.parts).replace("\n", "\r\n").encode("cp932")


def first_at_least(bids, value):
    for j, b in enumerate(bids):
        if b >= value:
            return j
    return len(bids) - 1


def estimate(settings, bids, records, tr):
    limit, eps, eps2, epsinv = settings
    m = len(bids)
    tr.w("\n提示額\n")
    for i, b in enumerate(bids):
        tr.w("%5d%20.3lf\n" % (i, b))
    tr.w("\n提示額区間数: %d\n" % m)
    tr.w("読み込みレコード数: %d\n\n" % len(records))

    acc = [0] * m
    ref = [0] * m
    recs = []
    for kind, lo, up in records:
        a = first_at_least(bids, lo)
        if kind == 2:
            ref[a] += 1
        else:
            acc[a] += 1
        b = first_at_least(bids, up)
        if kind == 1:
            acc[b] += 1
        else:
            ref[b] += 1
        recs.append([kind, a, b, True])
    acc[0] = ref[0] = 0
    tot = [acc[k] + ref[k] for k in range(m)]

    kept = [k == 0 or tot[k] > 0 for k in range(m)]

    def list_kept():
        for k in range(m):
            if kept[k]:
                tr.w("%20.3lf\n" % bids[k])
        tr.w("\n")

    tr.w("\n無回答提示削除後提示額 \n")
    list_kept()
    d1 = 0.0
    p = 0
    while tot[p] == acc[p]:
        if kept[p]:
            d1 = bids[p]
        p += 1
        if p > m - 2:
            raise Failure(11)
    r = p
    tr.w("全受諾上限提示額: %20.3lf\n" % d1)
    for k in range(1, r):
        kept[k] = False
    tr.w("全受諾提示削除後提示額 \n")
    list_kept()
    d2, flag = 0.0, 0
    p = m - 1
    while tot[p] == ref[p]:
        if kept[p]:
            d2, flag = bids[p], 1
        p -= 1
        if p < 2:
            raise Failure(12)
    q = p
    tr.w("全拒否下限提示額: %20.3lf\n" % d2)
    for k in range(q + 1, m):
        kept[k] = False
    tr.w("全拒否提示削除後提示額 \n")
    list_kept()
    tr.w("\n 全受諾、全拒否削除 \n")
    for rec in recs:
        kind, a, b, _ = rec
        if a < r:
            if b < r or b > q:
                rec[3] = False
            else:
                rec[0], rec[1], rec[2] = 2, b, 0
        elif a > q:
            rec[3] = False
        elif b > q:
            rec[0], rec[2] = 1, 0
    tr.w("\n データ置き換え \n")
    new = {}
    for k in range(m):
        if kept[k]:
            new[k] = len(new)
    B = [bids[k] for k in range(m) if kept[k]]
    m = len(B)
    for rec in recs:
        if rec[3]:
            rec[1], rec[2] = new[rec[1]], new[rec[2]]
            if rec[0] == 3 and rec[1] >= rec[2]:
                rec[3] = False
    if m < 2:
        raise Failure(15)
    used = [rec for rec in recs if rec[3]]

    def rng(rec, m):
        kind, a, b, _ = rec
        if kind == 1:
            return range(a + 1, m + 1)
        if kind == 2:
            return range(1, a + 1)
        return range(a + 1, b + 1)

    P = [0.0] + [1.0 / m] * m
    tr.w("\n 初期値 \n")
    tr.w("".join("%7.3f " % P[k] for k in range(1, m + 1)))
    tr.w("\n")
    updates = 0
    while True:
        if updates > limit:
            raise Failure(21)
        if not used:
            raise Failure(20)
        old = P[:]
        a = [0.0] * (m + 1)
        for rec in used:
            idx = list(rng(rec, m))
            s = 0.0
            for j in idx:
                s += old[j]
            if s > 0:
                for j in idx:
                    a[j] += old[j] / s
        P = [0.0] + [a[j] / len(used) for j in range(1, m + 1)]
        updates += 1
        tr.w("\n繰り返し回数 %4d \n 確率分布 \n" % updates)
        tr.w("".join("%7.3f " % P[k] for k in range(1, m + 1)))
        tr.w("合計 %7.3f \n" % sum_in_order(P[1:]))
        S = sum_in_order([(P[k] - old[k]) ** 2 for k in range(1, m + 1)])
        tr.w("ずれ幅: %10.5f\n" % S)
        if S < eps:
            break

    tr.w("\n提示額合併検査\n")
    while True:
        ks = [k for k in range(2, m) if P[k] <= eps2]
        if not ks:
            break
        k = max(ks)
        for j in range(k, m):
            P[j] = P[j + 1]
            B[j - 1] = B[j]
        P[m] = 0.0
        B[m - 1] = 0.0
        for rec in used:
            if rec[1] >= k:
                rec[1] -= 1
            if rec[2] >= k:
                rec[2] -= 1
        m -= 1
        tr.w("合併後提示額\n")
        for j in range(1, m):
            tr.w("%20.3lf\n" % B[j])
        tr.w("合併後確率分布\n")
        for j in range(1, m + 1):
            tr.w("%20.3lf\n" % P[j])
        if any(rec[0] == 3 and rec[1] >= rec[2] for rec in used):
            raise Failure(22)

    F = [0.0] * m
    for k in range(1, m):
        F[k] = F[k - 1] + P[k]
    tr.w("\n累積分布: \n")
    for k in range(1, m):
        tr.w("%20.3f\n" % F[k])
    tr.w("\n")

    def loglik(F, exact=False):
        terms = []
        for kind, a, b, _ in used:
            if kind == 1:
                t = 1.0 - F[a]
            elif kind == 2:
                t = F[a]
            else:
                t = F[b] - F[a]
            if not t > 0:
                raise Failure(25)
            terms.append(math.log(t))
        return math.fsum(terms) if exact else sum_in_order(terms)

    ll = loglik(F)
    aic = -2.0 * ll + (2 * m - 2)
    tr.w("\n最終的な対数尤度: %20.3lf\n" % ll)
    tr.w("\nAIC: %20.3lf\n" % aic)

    # Observed information, written out for the trace only: accumulated with the signs of the
    # second derivatives and negated at the end, so entries without a term print as -0.000.
    n = m - 1
    info = [[0.0] * n for _ in range(n)]
    for kind, a, b, _ in used:
        if kind == 1:
            info[a - 1][a - 1] -= 1.0 / (1.0 - F[a]) ** 2
        elif kind == 2:
            info[a - 1][a - 1] -= 1.0 / F[a] ** 2
        else:
            e = 1.0 / (F[b] - F[a]) ** 2
            info[a - 1][a - 1] -= e
            info[b - 1][b - 1] -= e
            info[a - 1][b - 1] += e
            info[b - 1][a - 1] += e
    info = [[-x for x in row] for row in info]
    tr.w("\n情報行列: \n")
    for row in info:
        tr.w("".join("%15.3f" % x for x in row) + "\n")
    trace_inverse = gauss_jordan_trace(info, epsinv)
    tr.w("\n逆行列計算終了コード: %d\n" % (0 if trace_inverse else 23))
    if trace_inverse is None:
        raise Failure(23)
    tr.w("分散共分散行列: \n")
    for row in trace_inverse:
        tr.w("".join("%15.5f" % x for x in row) + "\n")

    # Independent covariance: numerical Hessian of the log-likelihood in F(1) .. F(m - 1).
    # Richardson extrapolation of two step sizes removes the h^2 error term.
    def second(i, j, h):
        def at(di, dj):
            G = F[:]
            G[i + 1] += di
            G[j + 1] += dj
            return loglik(G, exact=True)
        return (at(h, h) - at(h, -h) - at(-h, h) + at(-h, -h)) / (4 * h * h)

    h = 2e-5
    hess = [[0.0] * n for _ in range(n)]
    for i in range(n):
        for j in range(i, n):
            v = (4 * second(i, j, h / 2) - second(i, j, h)) / 3
            hess[i][j] = hess[j][i] = -v
    cov = invert_partial_pivot(hess)

    result = {"code": 0, "count": len(used), "loglik": ll, "aic": aic, "bids": B[:m],
              "prob": P[1:m + 1], "d1": d1, "d2": d2, "flag": flag, "updates": updates}
    w = [0.0] * (m + 2)
    w[1] = B[1] - d1
    for k in range(2, m):
        w[k] = B[k] - B[k - 1]
    w[m] = d2 - B[m - 1] if flag else 0.0
    halves = [k for k in range(1, m) if F[k] == 0.5]
    if halves:
        med = (B[halves[-1]], 0.0, 2)
    elif F[1] > 0.5:
        med = (d1, B[1], 0)
    elif F[m - 1] < 0.5:
        med = (B[m - 1], d2, 0) if flag else (B[m - 1], 0.0, 1)
    else:
        k = next(k for k in range(1, m) if F[k] >= 0.5)
        med = (B[k - 1], B[k], 0)
    lower = d1 + sum((1 - F[k]) * w[k] for k in range(1, m))
    upper = B[1] + (1 - F[m - 1]) * w[m] + sum((1 - F[k]) * w[k + 1] for k in range(1, m - 1))

    # Checked means, written directly: the mass of each interval (the top one 1 - F(m - 1)) at
    # its left end (the first interval starting at the top all-accepted bid) for the lower mean
    # and at its right end (the top one ending at the lowest all-refused bid, or at the highest
    # bid without one) for the upper; their gradients in F by central differences.
    left = [None, d1] + [B[k - 1] for k in range(2, m + 1)]
    right = [None] + [B[k] for k in range(1, m)] + [d2 if flag else B[m - 1]]

    def direct_mean(G, mode):
        mass = [None] + [G[k] - G[k - 1] for k in range(1, m)] + [1.0 - G[m - 1]]
        lo = math.fsum(mass[k] * left[k] for k in range(1, m + 1))
        up = math.fsum(mass[k] * right[k] for k in range(1, m + 1))
        return lo if mode == 1 else up if mode == 2 else (lo + up) / 2

    def gradient(mode, h=1e-3):
        g = []
        for i in range(1, m):
            Gp, Gm = F[:], F[:]
            Gp[i] += h
            Gm[i] -= h
            g.append((direct_mean(Gp, mode) - direct_mean(Gm, mode)) / (2 * h))
        return g

    for mode in (1, 2, 3):
        g = [w[i] if mode == 1 else w[i + 1] if mode == 2 else (w[i] + w[i + 1]) / 2
             for i in range(1, m)]
        gd = gradient(mode)
        var_num = sum(gd[i] * cov[i][j] * gd[j] for i in range(n) for j in range(n))
        var_trace = sum(g[i] * trace_inverse[i][j] * g[j] for i in range(n) for j in range(n))
        mean = lower if mode == 1 else upper if mode == 2 else (lower + upper) / 2
        result["mean%d" % mode] = (direct_mean(F, mode), math.sqrt(var_num))
        result["check%d" % mode] = abs(var_num / var_trace - 1)
        result["median"] = med
        # The trace of the mean step uses the exactly inverted information.
        if med[2] == 0:
            tr.w("\n中央値を含む区間: %20.3f%20.3f\n" % (med[0], med[1]))
        elif med[2] == 1:
            tr.w("\n中央値は次の値以上: %20.3f\n" % med[0])
        else:
            tr.w("\n中央値は次の値: %20.3f\n" % med[0])
        tr.w("\n平均の計算モード: %d\n" % mode)
        tr.w("平均: %15.3f\n" % mean)
        tr.w("平均の漸近分散: %15.3f\n" % var_trace)
        sd = math.sqrt(var_trace)
        tr.w("平均の漸近標準偏差: %15.3f\n" % sd)
        tr.w("信頼限界(％)　　    平均         信頼区間下限　　信頼区間上限\n")
        for z, level in zip(Q, LEVELS):
            tr.w("%15.3f%15.3f%15.3f%15.3f\n" % (level, mean, mean - z * sd, mean + z * sd))
    return result


def sum_in_order(values):
    s = 0.0
    for v in values:
        s += v
    return s


def gauss_jordan_trace(a, eps):
    """The program's elimination (first usable row as pivot, small remainders cleared), needed
    only to reproduce the trace digits; the checked covariance comes from the Hessian."""
    n = len(a)
    aug = [row[:] + [1.0 if i == j else 0.0 for j in range(n)] for i, row in enumerate(a)]
    used = [False] * n
    piv = [None] * n
    for c in range(n):
        r = next((i for i in range(n) if not used[i] and aug[i][c] != 0.0), None)
        if r is None:
            continue
        used[r] = True
        piv[c] = r
        d = aug[r][c]
        aug[r] = [x / d for x in aug[r]]
        for i in range(n):
            if i == r:
                continue
            f = aug[i][c]
            for j in range(2 * n):
                aug[i][j] -= f * aug[r][j]
                if -eps < aug[i][j] < eps:
                    aug[i][j] = 0.0
    if any(p is None for p in piv):
        return None
    return [aug[piv[c]][n:] for c in range(n)]


def invert_partial_pivot(a):
    n = len(a)
    aug = [row[:] + [1.0 if i == j else 0.0 for j in range(n)] for i, row in enumerate(a)]
    for c in range(n):
        r = max(range(c, n), key=lambda i: abs(aug[i][c]))
        aug[c], aug[r] = aug[r], aug[c]
        d = aug[c][c]
        aug[c] = [x / d for x in aug[c]]
        for i in range(n):
            if i != c:
                f = aug[i][c]
                aug[i] = [x - f * y for x, y in zip(aug[i], aug[c])]
    return [row[n:] for row in aug]


def survey(seed, count, first_bids, all_bids, mu, sigma):
    """Double-bounded answers of respondents with log-normal WTP: the second bid is the next
    higher bid after an acceptance and the next lower one after a refusal."""
    rnd = random.Random(seed)
    records = []
    for _ in range(count):
        wtp = math.exp(rnd.gauss(mu, sigma))
        first = rnd.choice(first_bids)
        i = all_bids.index(first)
        if wtp > first:
            second = all_bids[i + 1]
            records.append((1, second, 0.0) if wtp > second else (3, first, second))
        else:
            second = all_bids[i - 1]
            records.append((2, second, 0.0) if wtp <= second else (3, second, first))
    return records


def write_case(out, name, settings, bids, records):
    out.write("case %s\n" % name)
    out.write("settings %d %r %r %r\n" % settings)
    out.write("bids %s\n" % " ".join(repr(b) for b in bids))
    out.write("records %d\n" % len(records))
    for k, lo, up in records:
        out.write("%d %r %r\n" % (k, lo, up))
    tr = Trace()
    try:
        res = estimate(settings, bids, records, tr)
    except Failure as f:
        out.write("code %d\nend\n" % f.code)
        return tr
    out.write("code 0\n")
    for key in ("count", "updates", "flag"):
        out.write("%s %d\n" % (key, res[key]))
    for key in ("loglik", "aic", "d1", "d2"):
        out.write("%s %r\n" % (key, res[key]))
    out.write("bidlist %s\n" % " ".join(repr(b) for b in res["bids"]))
    out.write("prob %s\n" % " ".join(repr(p) for p in res["prob"]))
    for mode in (1, 2, 3):
        out.write("mean%d %r %r\n" % ((mode,) + res["mean%d" % mode]))
    out.write("median %r %r %d\n" % res["median"])
    print(name, [res["check%d" % k] for k in (1, 2, 3)])
    out.write("end\n")
    return tr


def main():
    bids = [0.0, 50.0, 100.0, 200.0, 400.0, 800.0, 1600.0, 3200.0]
    tight = (100000, 1e-26, 1e-4, 1e-10)
    with open("turnbull_cases.txt", "w", encoding="ascii", newline="\n") as out:
        # Wide spread: no merge, the top bid refused by everyone.
        write_case(out, "wide", tight, bids,
                   survey(11, 600, [100.0, 200.0, 400.0, 800.0, 1600.0], bids[1:], 6.0, 1.0))
        # Low WTP spread: the top bids are refused by everyone, the bottom accepted by everyone.
        ends = [0.0, 50.0, 100.0, 200.0, 400.0, 800.0, 1600.0, 3200.0, 6400.0]
        recs = survey(12, 500, [400.0, 800.0, 1600.0], ends[1:], 6.7, 0.35)
        write_case(out, "ends", tight, ends, recs)
        # No answer covers (300, 400] or (500, 600] alone: both intervals end without mass and
        # merge, the higher one first.
        merge = [0.0, 100.0, 200.0, 300.0, 400.0, 500.0, 600.0]
        rnd = random.Random(5)
        recs = ([(3, 100.0, 200.0)] * 40 + [(3, 200.0, 300.0)] * 15 + [(3, 400.0, 500.0)] * 30
                + [(2, 100.0, 0.0)] * 25 + [(1, 600.0, 0.0)] * 20)
        rnd.shuffle(recs)
        write_case(out, "merge", (100000, 1e-26, 1e-4, 1e-10), merge, recs)
    # The golden trace: default tuning, a bid offered to nobody, both ends, three means.
    gold_bids = [0.0, 50.0, 75.0, 100.0, 200.0, 400.0, 800.0, 1600.0, 3200.0]
    recs = survey(21, 60, [200.0, 400.0, 800.0], [50.0, 100.0, 200.0, 400.0, 800.0, 1600.0],
                  6.0, 0.5)
    with open("turnbull_golden_case.txt", "w", encoding="ascii", newline="\n") as out:
        tr = write_case(out, "golden", (100, 1e-10, 1e-4, 1e-10), gold_bids, recs)
    with open("turnbull_golden.txt", "wb") as f:
        f.write(tr.data())


if __name__ == "__main__":
    main()
