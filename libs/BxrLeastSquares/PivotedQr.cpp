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

// One decomposition in progress. A step's reflector reaches the trailing columns and the
// right-hand side in two parts: their inner products and the rows at the step (at once), and the
// rank-one update of the rows below (owed, and paid in the next step's sweep).
class Decomposition
{
public:
    Decomposition(double *a, int rows, int cols, int leadingDimension, const double *colNorms,
                  double *rhs)
        : m_a(a)
        , m_rows(rows)
        , m_ld(leadingDimension)
        , m_cols(cols)
        , m_size(std::min(rows, cols))
        , m_rhs(rhs)
        , m_updated(colNorms, colNorms + cols)
        , m_direct(m_updated)
        , m_t(cols, 0.0)
        , m_owes(cols, 0)
        , m_w(rows, 0.0)
        , m_wNext(rows, 0.0)
        , m_dot(cols, 0.0)
        , m_sweepT(cols)
        , m_sums(cols)
        , m_sweepColumns(cols)
        , m_order(cols)
        , m_transpositions(m_size)
    {
        const double eps = std::numeric_limits<double>::epsilon();
        const double maxNorm = *std::max_element(m_updated.begin(), m_updated.end());
        m_thresholdHelper = (maxNorm * eps) * (maxNorm * eps) / rows;
        m_normDowndateThreshold = std::sqrt(eps);
        m_qr.rows = rows;
        m_qr.cols = cols;
        m_qr.leadingDimension = leadingDimension;
        m_qr.hCoeffs.assign(m_size, 0.0);
        m_qr.nonzeroPivots = m_size;
        m_qr.maxPivot = 0.0;
    }

    PivotedQr run()
    {
        for (int k = 0; k < m_size; ++k) {
            choosePivot(k);
            Reflector reflector = prepareReflector(k);
            applyToTrailing(k, reflector);
            applyToRhs(k, reflector);
            std::swap(m_w, m_wNext);
            downdateNorms(k);
        }
        for (int j = m_size; j < m_cols; ++j)
            if (m_owes[j])
                applyPending(column(j), m_t[j], m_w.data(), m_size, m_rows);
        if (m_rhs && m_rhsOwes)
            applyPending(m_rhs, m_rhsT, m_w.data(), m_size, m_rows);

        m_qr.permutation.resize(m_cols);
        for (int j = 0; j < m_cols; ++j)
            m_qr.permutation[j] = j;
        for (int k = 0; k < m_size; ++k)
            std::swap(m_qr.permutation[k], m_qr.permutation[m_transpositions[k]]);
        return std::move(m_qr);
    }

private:
    double *column(int j) const { return m_a + static_cast<std::size_t>(j) * m_ld; }

    // The column of the largest remaining norm, the first of equals, moves to k.
    void choosePivot(int k)
    {
        int biggest = k;
        for (int j = k + 1; j < m_cols; ++j)
            if (m_updated[j] > m_updated[biggest])
                biggest = j;
        const double biggestSqNorm = m_updated[biggest] * m_updated[biggest];
        if (m_qr.nonzeroPivots == m_size && biggestSqNorm < m_thresholdHelper * (m_rows - k))
            m_qr.nonzeroPivots = k;
        m_transpositions[k] = biggest;
        if (biggest != k) {
            std::swap_ranges(column(k), column(k) + m_rows, column(biggest));
            std::swap(m_updated[k], m_updated[biggest]);
            std::swap(m_direct[k], m_direct[biggest]);
            std::swap(m_t[k], m_t[biggest]);
            std::swap(m_owes[k], m_owes[biggest]);
        }
    }

    // The pivot column, brought up to date, gives beta and tau (Eigen's makeHouseholderInPlace);
    // its tail is divided later, in the first sweep when there is one.
    Reflector prepareReflector(int k)
    {
        double *pivot = column(k);
        double *tail = pivot + k + 1;
        const int tailLength = m_rows - k - 1;
        const double tailSqNorm
            = pendingAndReduxDot(pivot, m_owes[k], m_t[k], m_w.data(), nullptr, k, m_rows);
        m_owes[k] = 0;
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
        m_qr.hCoeffs[k] = tau;
        pivot[k] = beta;
        if (std::fabs(beta) > m_qr.maxPivot)
            m_qr.maxPivot = std::fabs(beta);
        return Reflector{pivot, denominator, tau, m_wNext.data()};
    }

    // Eigen's applyHouseholderOnTheLeft on the trailing columns, whose owed update from the
    // previous reflector is paid in the same sweep.
    void applyToTrailing(int k, const Reflector &r)
    {
        const int trailing = m_cols - k - 1;
        bool makeReflector = r.tau != 0.0;
        if (m_rows - k == 1) {
            for (int j = k + 1; j < m_cols; ++j) {
                settle(j, k);
                column(j)[k] *= 1.0 - r.tau;
            }
            return;
        }
        if (r.tau == 0.0) {
            for (int j = k + 1; j < m_cols; ++j)
                settle(j, k);
            return;
        }
        if (trailing >= 2)
            sweepTrailing(k, r, makeReflector);
        if (makeReflector) {
            double *tail = r.v + k + 1;
            for (int i = 0; i < m_rows - k - 1; ++i) {
                tail[i] = tail[i] / r.denominator;
                m_wNext[k + 1 + i] = r.tau * tail[i];
            }
        }
        if (trailing == 1) {
            // A single column goes through Eigen's inner product, summed as a redux.
            m_dot[k + 1] = pendingAndReduxDot(column(k + 1), m_owes[k + 1], m_t[k + 1],
                                              m_w.data(), r.v, k, m_rows);
        }
        for (int j = k + 1; j < m_cols; ++j) {
            double *x = column(j);
            const double tmp = (0.0 + m_dot[j]) + x[k];
            x[k] = x[k] - r.tau * tmp;
            m_t[j] = tmp;
            m_owes[j] = 1;
        }
    }

    // The columns owing an update first, then the others; every other step backwards, so that
    // a sweep starts on the columns the last one left in cache.
    void sweepTrailing(int k, const Reflector &r, bool &makeReflector)
    {
        const int trailing = m_cols - k - 1;
        for (int pass = 0; pass < 2; ++pass) {
            const bool owing = pass == 0;
            int count = 0;
            for (int m = 0; m < trailing; ++m) {
                const int j = k % 2 == 0 ? k + 1 + m : m_cols - 1 - m;
                if ((m_owes[j] != 0) != owing)
                    continue;
                m_sweepColumns[count] = column(j);
                m_sweepT[count] = m_t[j];
                m_order[count] = j;
                ++count;
            }
            if (owing)
                sweepColumns<true>(m_sweepColumns.data(), m_sweepT.data(), m_w.data(), r, k,
                                   m_rows, count, m_sums.data(), makeReflector);
            else
                sweepColumns<false>(m_sweepColumns.data(), m_sweepT.data(), m_w.data(), r, k,
                                    m_rows, count, m_sums.data(), makeReflector);
            for (int c = 0; c < count; ++c)
                m_dot[m_order[c]] = m_sums[c];
        }
    }

    // Q' rhs as Eigen's solve() forms it: reflector by reflector over the first nonzeroPivots,
    // each an inner product and a rank-one update.
    void applyToRhs(int k, const Reflector &r)
    {
        if (!m_rhs)
            return;
        const bool applies = m_qr.nonzeroPivots == m_size;
        if (applies && m_rows - k > 1 && r.tau != 0.0) {
            const double dot
                = pendingAndReduxDot(m_rhs, m_rhsOwes, m_rhsT, m_w.data(), r.v, k, m_rows);
            const double tmp = (0.0 + dot) + m_rhs[k];
            m_rhs[k] = m_rhs[k] - r.tau * tmp;
            m_rhsT = tmp;
            m_rhsOwes = true;
            return;
        }
        if (m_rhsOwes)
            applyPending(m_rhs, m_rhsT, m_w.data(), k, m_rows);
        m_rhsOwes = false;
        if (applies && m_rows - k == 1)
            m_rhs[k] *= 1.0 - r.tau;
    }

    // Norm downdating as LAPACK's xGEQPF, in Eigen's form; a recomputed norm needs the column
    // brought up to date first.
    void downdateNorms(int k)
    {
        for (int j = k + 1; j < m_cols; ++j) {
            if (m_updated[j] == 0.0)
                continue;
            double temp = std::fabs(column(j)[k]) / m_updated[j];
            temp = (1.0 + temp) * (1.0 - temp);
            temp = temp < 0.0 ? 0.0 : temp;
            const double ratio = m_updated[j] / m_direct[j];
            const double temp2 = temp * (ratio * ratio);
            if (temp2 <= m_normDowndateThreshold) {
                settle(j, k + 1);
                m_direct[j] = std::sqrt(squaredEuclideanNorm(column(j) + k + 1, m_rows - k - 1));
                m_updated[j] = m_direct[j];
            } else {
                m_updated[j] *= std::sqrt(temp);
            }
        }
    }

    // Column j pays what it owes, on rows from..rows-1, to the reflector now in m_w.
    void settle(int j, int from)
    {
        if (m_owes[j])
            applyPending(column(j), m_t[j], m_w.data(), from, m_rows);
        m_owes[j] = 0;
    }

    double *m_a;
    int m_rows, m_ld, m_cols, m_size;
    double *m_rhs;
    std::vector<double> m_updated, m_direct; // Eigen's m_colNormsUpdated and m_colNormsDirect
    std::vector<double> m_t;                 // a column's coefficient of the reflector it owes
    std::vector<char> m_owes;
    std::vector<double> m_w, m_wNext; // tau v of the owed reflector and of the new one
    std::vector<double> m_dot, m_sweepT, m_sums;
    std::vector<double *> m_sweepColumns;
    std::vector<int> m_order, m_transpositions;
    bool m_rhsOwes = false;
    double m_rhsT = 0.0;
    double m_thresholdHelper = 0.0, m_normDowndateThreshold = 0.0;
    PivotedQr m_qr;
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
        result += std::fabs(factors[static_cast<std::size_t>(i) * leadingDimension + i])
                  > premultiplied;
    return result;
}

PivotedQr decomposePivotedQr(double *a, int rows, int cols, int leadingDimension,
                             const double *colNorms, double *rhs)
{
    return Decomposition(a, rows, cols, leadingDimension, colNorms, rhs).run();
}

double divideAndMeasure(const double *a, double divisor, double *out, int n, const double *next,
                        double *nextSquaredNorm)
{
    return next ? divideAndMeasure<true>(a, divisor, out, n, next, nextSquaredNorm)
                : divideAndMeasure<false>(a, divisor, out, n, next, nextSquaredNorm);
}

