#include "libs/BxrLeastSquares/PivotedQr.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Two lanes, as Eigen's SSE2 packet of doubles; element-wise arithmetic only, so every lane
// rounds as the scalar operation would.
typedef double Pair __attribute__((vector_size(16)));

inline Pair load(const double *p)
{
    Pair r;
    std::memcpy(&r, p, sizeof r);
    return r;
}

inline void store(double *p, Pair v)
{
    std::memcpy(p, &v, sizeof v);
}

// Eigen's redux of a sum over n terms (alignment peeling never applies to its product and
// square expressions): two packet accumulators four terms apart, then the lanes, then the odd
// last term.
template <typename PacketTerm, typename Term>
double reduxSum(int n, PacketTerm packet, Term term)
{
    if (n == 0)
        return 0.0;
    const int size2 = n / 4 * 4;
    const int size1 = n / 2 * 2;
    if (size1 == 0)
        return term(0);
    Pair r0 = packet(0);
    if (size1 > 2) {
        Pair r1 = packet(2);
        for (int i = 4; i < size2; i += 4) {
            r0 = r0 + packet(i);
            r1 = r1 + packet(i + 2);
        }
        r0 = r0 + r1;
        if (size1 > size2)
            r0 = r0 + packet(size2);
    }
    double res = r0[0] + r0[1];
    for (int i = size1; i < n; ++i)
        res = res + term(i);
    return res;
}

// x[i] -= t * w[i] for i in [from, to): the rank-one part of a reflector on one column.
void applyPending(double *x, double t, const double *w, int from, int to)
{
    for (int i = from; i < to; ++i)
        x[i] = x[i] - t * w[i];
}

// p[0..n) takes the rank-one part owed (x -= t w, when Pending) and the redux sum of x * v, or
// of x * x when Square, is formed in the same pass.
template <bool Pending, bool Square>
double updateAndSum(double *p, double t, const double *w, const double *v, int n)
{
    const Pair tp = {t, t};
    return reduxSum(
        n,
        [=](int i) {
            Pair e = load(p + i);
            if (Pending) {
                e = e - tp * load(w + i);
                store(p + i, e);
            }
            return (Square ? e : load(v + i)) * e;
        },
        [=](int i) {
            double e = p[i];
            if (Pending) {
                e = e - t * w[i];
                p[i] = e;
            }
            return (Square ? e : v[i]) * e;
        });
}

// Rows k..rows-1 of x take the rank-one part owed (when `pending`); returns the redux sum over
// rows k+1.. of x * v (v indexed by row as x), or of x * x when v is null.
double pendingAndReduxDot(double *x, bool pending, double t, const double *w, const double *v,
                          int k, int rows)
{
    if (pending)
        x[k] = x[k] - t * w[k];
    const int from = k + 1, n = rows - from;
    if (v)
        return pending ? updateAndSum<true, false>(x + from, t, w + from, v + from, n)
                       : updateAndSum<false, false>(x + from, t, w + from, v + from, n);
    return pending ? updateAndSum<true, true>(x + from, t, w + from, nullptr, n)
                   : updateAndSum<false, true>(x + from, t, w + from, nullptr, n);
}

// The new reflector's vector, made while the first sweep reads it: v = tail / denominator in
// place and wNext = tau v.
struct Reflector
{
    double *v;
    double denominator;
    double tau;
    double *wNext;
};

// For Width columns at once: when Pending, rows k..rows-1 first take the previous reflector
// (x -= t w); then dot[c] = sum over rows k+1.. of x * v, summed as Eigen's row-major matrix-
// vector kernel sums one row: two lanes over pairs, the lanes added, the odd last term after.
// Several columns a sweep keep the adds' latency hidden and read v and w once for all; the
// divisions that make v (MakeReflector) overlap the sweep's loads and stores.
template <int Width, bool Pending, bool MakeReflector>
void sweep(double *const *col, const double *t, const double *w, const Reflector &r, int k,
           int rows, double *dot)
{
    const int start = k + 1;
    const int len = rows - start;
    double *p[Width];
    Pair tp[Width], acc[Width];
    for (int c = 0; c < Width; ++c) {
        if (Pending)
            col[c][k] = col[c][k] - t[c] * w[k];
        p[c] = col[c] + start;
        tp[c] = Pair{t[c], t[c]};
        acc[c] = Pair{0.0, 0.0};
    }
    double *vp = r.v + start;
    double *wn = r.wNext + start;
    const double *wp = w + start;
    const Pair dd = {r.denominator, r.denominator}, tau = {r.tau, r.tau};
    int q = 0;
    for (; q + 2 <= len; q += 2) {
        Pair vv = load(vp + q);
        if (MakeReflector) {
            vv = vv / dd;
            store(vp + q, vv);
            store(wn + q, tau * vv);
        }
        Pair wv = {0.0, 0.0};
        if (Pending)
            wv = load(wp + q);
        for (int c = 0; c < Width; ++c) {
            Pair x = load(p[c] + q);
            if (Pending) {
                x = x - tp[c] * wv;
                store(p[c] + q, x);
            }
            acc[c] = x * vv + acc[c];
        }
    }
    if (MakeReflector && q < len) {
        vp[q] = vp[q] / r.denominator;
        wn[q] = r.tau * vp[q];
    }
    for (int c = 0; c < Width; ++c) {
        double s = acc[c][0] + acc[c][1];
        if (q < len) {
            double x = p[c][q];
            if (Pending) {
                x = x - t[c] * wp[q];
                p[c][q] = x;
            }
            s = s + x * vp[q];
        }
        dot[c] = s;
    }
}

template <int Width, bool Pending>
void sweepOne(double *const *col, const double *t, const double *w, const Reflector &r, int k,
              int rows, double *dot, bool &makeReflector)
{
    if (makeReflector)
        sweep<Width, Pending, true>(col, t, w, r, k, rows, dot);
    else
        sweep<Width, Pending, false>(col, t, w, r, k, rows, dot);
    makeReflector = false;
}

template <bool Pending>
void sweepColumns(double *const *col, const double *t, const double *w, const Reflector &r, int k,
                  int rows, int count, double *dot, bool &makeReflector)
{
    int c = 0;
    for (; c + 4 <= count; c += 4)
        sweepOne<4, Pending>(col + c, t + c, w, r, k, rows, dot + c, makeReflector);
    for (; c + 2 <= count; c += 2)
        sweepOne<2, Pending>(col + c, t + c, w, r, k, rows, dot + c, makeReflector);
    for (; c < count; ++c)
        sweepOne<1, Pending>(col + c, t + c, w, r, k, rows, dot + c, makeReflector);
}

// What the decomposition carries from one step to the next for the columns still to factorise.
struct Trailing
{
    std::vector<double> t;     // the last reflector's coefficient for the column
    std::vector<char> pending; // rows below that reflector's row still to take it
};

} // namespace

double squaredEuclideanNorm(const double *v, int n)
{
    return reduxSum(
        n, [&](int i) { return load(v + i) * load(v + i); }, [&](int i) { return v[i] * v[i]; });
}

int PivotedQr::rank(const double *factors, double threshold) const
{
    const double premultiplied = std::fabs(maxPivot) * threshold;
    int result = 0;
    for (int i = 0; i < nonzeroPivots; ++i)
        result += std::fabs(factors[static_cast<std::size_t>(i) * rows + i]) > premultiplied;
    return result;
}

PivotedQr decomposePivotedQr(double *a, int rows, int cols, const double *colNorms, double *rhs)
{
    const double eps = std::numeric_limits<double>::epsilon();
    const int size = std::min(rows, cols);
    PivotedQr qr;
    qr.rows = rows;
    qr.cols = cols;
    qr.hCoeffs.assign(size, 0.0);
    std::vector<int> transpositions(size);
    std::vector<double> updated(colNorms, colNorms + cols), direct = updated;
    const auto column = [&](int j) { return a + static_cast<std::size_t>(j) * rows; };

    const double maxNorm = *std::max_element(updated.begin(), updated.end());
    const double thresholdHelper = (maxNorm * eps) * (maxNorm * eps) / rows;
    const double normDowndateThreshold = std::sqrt(eps);
    qr.nonzeroPivots = size;
    qr.maxPivot = 0.0;

    Trailing tr{std::vector<double>(cols, 0.0), std::vector<char>(cols, 0)};
    // w holds tau v of the reflector whose rank-one part columns may still owe, wNext the new one.
    std::vector<double> w(rows, 0.0), wNext(rows, 0.0), dot(cols, 0.0), tSweep(cols), sums(cols);
    std::vector<double *> colSweep(cols);
    std::vector<int> order(cols);
    bool rhsPending = false;
    double rhsT = 0.0;

    for (int k = 0; k < size; ++k) {
        int biggest = k;
        for (int j = k + 1; j < cols; ++j)
            if (updated[j] > updated[biggest])
                biggest = j;
        const double biggestSqNorm = updated[biggest] * updated[biggest];
        if (qr.nonzeroPivots == size && biggestSqNorm < thresholdHelper * (rows - k))
            qr.nonzeroPivots = k;
        transpositions[k] = biggest;
        if (biggest != k) {
            std::swap_ranges(column(k), column(k) + rows, column(biggest));
            std::swap(updated[k], updated[biggest]);
            std::swap(direct[k], direct[biggest]);
            std::swap(tr.t[k], tr.t[biggest]);
            std::swap(tr.pending[k], tr.pending[biggest]);
        }

        // The pivot column, brought up to date, becomes the reflector (Eigen's
        // makeHouseholderInPlace); its tail is divided below, in the first sweep if there is one.
        double *pivot = column(k);
        double *tail = pivot + k + 1;
        const int tailLength = rows - k - 1;
        const double tailSqNorm
            = pendingAndReduxDot(pivot, tr.pending[k], tr.t[k], w.data(), nullptr, k, rows);
        tr.pending[k] = 0;
        const double c0 = pivot[k];
        double tau = 0.0, beta = c0, denominator = 1.0;
        if (tailSqNorm <= std::numeric_limits<double>::min()) {
            std::fill(tail, tail + tailLength, 0.0);
        } else {
            beta = std::sqrt(c0 * c0 + tailSqNorm);
            if (c0 >= 0.0)
                beta = -beta;
            denominator = c0 - beta;
            tau = (beta - c0) / beta;
        }
        bool makeReflector = tau != 0.0;
        const Reflector reflector{pivot, denominator, tau, wNext.data()};

        qr.hCoeffs[k] = tau;
        pivot[k] = beta;
        if (std::fabs(beta) > qr.maxPivot)
            qr.maxPivot = std::fabs(beta);

        // The reflector on the trailing columns (Eigen's applyHouseholderOnTheLeft), with the
        // previous reflector's rank-one part still owed by them done in the same sweep.
        const int trailing = cols - k - 1;
        if (rows - k == 1) {
            for (int j = k + 1; j < cols; ++j) {
                if (tr.pending[j])
                    applyPending(column(j), tr.t[j], w.data(), k, rows);
                tr.pending[j] = 0;
                column(j)[k] *= 1.0 - tau;
            }
        } else if (tau != 0.0) {
            if (trailing >= 2) {
                // Every other step backwards, so that a sweep starts on the columns the last one
                // left in cache.
                for (int pass = 0; pass < 2; ++pass) {
                    int count = 0;
                    for (int m = 0; m < trailing; ++m) {
                        const int j = k % 2 == 0 ? k + 1 + m : cols - 1 - m;
                        if (tr.pending[j] != (pass == 0))
                            continue;
                        colSweep[count] = column(j);
                        tSweep[count] = tr.t[j];
                        order[count] = j;
                        ++count;
                    }
                    if (pass == 0)
                        sweepColumns<true>(colSweep.data(), tSweep.data(), w.data(), reflector,
                                           k, rows, count, sums.data(), makeReflector);
                    else
                        sweepColumns<false>(colSweep.data(), tSweep.data(), w.data(), reflector,
                                            k, rows, count, sums.data(), makeReflector);
                    for (int c = 0; c < count; ++c)
                        dot[order[c]] = sums[c];
                }
            }
        } else {
            for (int j = k + 1; j < cols; ++j) {
                if (tr.pending[j])
                    applyPending(column(j), tr.t[j], w.data(), k, rows);
                tr.pending[j] = 0;
            }
        }
        if (makeReflector) {
            for (int i = 0; i < tailLength; ++i) {
                tail[i] = tail[i] / denominator;
                wNext[k + 1 + i] = tau * tail[i];
            }
        }
        if (rows - k > 1 && tau != 0.0) {
            if (trailing == 1) {
                // A single column goes through Eigen's inner product, summed as a redux.
                dot[k + 1] = pendingAndReduxDot(column(k + 1), tr.pending[k + 1], tr.t[k + 1],
                                                w.data(), pivot, k, rows);
            }
            for (int j = k + 1; j < cols; ++j) {
                double *x = column(j);
                const double tmp = (0.0 + dot[j]) + x[k];
                x[k] = x[k] - tau * tmp;
                tr.t[j] = tmp;
                tr.pending[j] = 1;
            }
        }

        // Q' rhs as Eigen's solve() forms it: reflector by reflector over the first
        // nonzeroPivots, each an inner product and a rank-one update.
        if (rhs) {
            const bool apply = qr.nonzeroPivots == size && rows - k > 1 && tau != 0.0;
            if (apply) {
                const double tmp
                    = (0.0 + pendingAndReduxDot(rhs, rhsPending, rhsT, w.data(), pivot, k, rows))
                      + rhs[k];
                rhs[k] = rhs[k] - tau * tmp;
                rhsT = tmp;
            } else if (rhsPending) {
                applyPending(rhs, rhsT, w.data(), k, rows);
            }
            rhsPending = apply;
            if (qr.nonzeroPivots == size && rows - k == 1)
                rhs[k] *= 1.0 - tau;
        }
        std::swap(w, wNext);

        // Norm downdating as LAPACK's xGEQPF, in Eigen's form; a recomputed norm needs the
        // column brought up to date first.
        for (int j = k + 1; j < cols; ++j) {
            if (updated[j] == 0.0)
                continue;
            double temp = std::fabs(column(j)[k]) / updated[j];
            temp = (1.0 + temp) * (1.0 - temp);
            temp = temp < 0.0 ? 0.0 : temp;
            const double ratio = updated[j] / direct[j];
            const double temp2 = temp * (ratio * ratio);
            if (temp2 <= normDowndateThreshold) {
                double *x = column(j);
                if (tr.pending[j]) {
                    applyPending(x, tr.t[j], w.data(), k + 1, rows);
                    tr.pending[j] = 0;
                }
                direct[j] = std::sqrt(squaredEuclideanNorm(x + k + 1, rows - k - 1));
                updated[j] = direct[j];
            } else {
                updated[j] *= std::sqrt(temp);
            }
        }
    }
    const int last = size - 1;
    for (int j = size; j < cols; ++j)
        if (tr.pending[j])
            applyPending(column(j), tr.t[j], w.data(), last + 1, rows);
    if (rhs && rhsPending)
        applyPending(rhs, rhsT, w.data(), last + 1, rows);

    qr.permutation.resize(cols);
    for (int j = 0; j < cols; ++j)
        qr.permutation[j] = j;
    for (int k = 0; k < size; ++k)
        std::swap(qr.permutation[k], qr.permutation[transpositions[k]]);
    return qr;
}

template <bool Next>
double divideAndMeasure(const double *a, double divisor, double *out, int n, const double *next,
                        double *nextSquaredNorm)
{
    // The redux order of squaredEuclideanNorm, for both sums at once; accumulators that start
    // at zero add nothing, as the terms are squares.
    const Pair d = {divisor, divisor};
    Pair x0 = {0.0, 0.0}, x1 = x0, b0 = x0, b1 = x0;
    const int size2 = n / 4 * 4;
    const int size1 = n / 2 * 2;
    for (int i = 0; i < size2; i += 4) {
        const Pair q0 = load(a + i) / d, q1 = load(a + i + 2) / d;
        store(out + i, q0);
        store(out + i + 2, q1);
        x0 = x0 + q0 * q0;
        x1 = x1 + q1 * q1;
        if (Next) {
            const Pair e0 = load(next + i), e1 = load(next + i + 2);
            b0 = b0 + e0 * e0;
            b1 = b1 + e1 * e1;
        }
    }
    x0 = x0 + x1;
    b0 = b0 + b1;
    if (size1 > size2) {
        const Pair q = load(a + size2) / d;
        store(out + size2, q);
        x0 = x0 + q * q;
        if (Next) {
            const Pair e = load(next + size2);
            b0 = b0 + e * e;
        }
    }
    double xs = x0[0] + x0[1], bs = b0[0] + b0[1];
    for (int i = size1; i < n; ++i) {
        out[i] = a[i] / divisor;
        xs = xs + out[i] * out[i];
        if (Next)
            bs = bs + next[i] * next[i];
    }
    if (Next)
        *nextSquaredNorm = bs;
    return xs;
}

double divideAndMeasure(const double *a, double divisor, double *out, int n, const double *next,
                        double *nextSquaredNorm)
{
    return next ? divideAndMeasure<true>(a, divisor, out, n, next, nextSquaredNorm)
                : divideAndMeasure<false>(a, divisor, out, n, next, nextSquaredNorm);
}

