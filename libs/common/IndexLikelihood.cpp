#include "libs/common/IndexLikelihood.h"

#include "libs/common/BlockGram.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Rows per block of the fused pass: the block of the design and its weighted copy stay in
// the first-level caches.
constexpr Eigen::Index BlockRows = 256;
// A block's product of logistic factors (two per row, each at most 2) must stay finite.
static_assert(2 * BlockRows < 1000, "the product of a block's factors would overflow");

// One row's log-likelihood and its derivatives with respect to its one or two index values.
// The log-likelihood is value - log(factor): rows of the logistic curve leave most logarithms of
// their 1 + exp(-|u|) terms to one logarithm of their product per block of rows.
struct RowTerms
{
    double value = 0.0;
    double factor = 1.0;
    double d1 = 0.0, d2 = 0.0, d11 = 0.0, d22 = 0.0, d12 = 0.0;
};

// Below this e = exp(-|u|) a row's log1p(e) is taken on its own, so that terms near 0 keep
// their relative precision; from it on, the rounding of 1 + e is below 2e-15 of the term.
constexpr double ProductFrom = 0.0625;

// S(u) and 1 - S(u) for the logistic curve from one exp, without overflow or loss near 0, with
// their logarithms as linear part - log1p(e) - log(factor), e = exp(-|u|): the factor is 1 + e
// (in (1, 2]) where e is at least ProductFrom and log1p(e) is 0, else the factor is 1.
struct LogisticParts
{
    double p, q, linP, linQ, factor;
};

LogisticParts logisticParts(double u)
{
    LogisticParts r;
    const double e = std::exp(-std::fabs(u));
    const double onePlusE = 1.0 + e;
    double l = 0.0;
    r.factor = 1.0;
    if (e >= ProductFrom)
        r.factor = onePlusE;
    else
        l = std::log1p(e);
    if (u >= 0.0) {
        r.p = 1.0 / onePlusE;
        r.q = e / onePlusE;
        r.linP = -l;
        r.linQ = -u - l;
    } else {
        r.p = e / onePlusE;
        r.q = 1.0 / onePlusE;
        r.linP = u - l;
        r.linQ = -l;
    }
    return r;
}

template <bool Derivatives> RowTerms logisticRow(AnswerKind kind, double a, double b)
{
    RowTerms t;
    const LogisticParts la = logisticParts(a);
    const double pa = la.p, qa = la.q;
    switch (kind) {
    case AnswerKind::Above:
        t.value = la.linP;
        t.factor = la.factor;
        t.d1 = qa;
        t.d11 = -pa * qa;
        break;
    case AnswerKind::Below:
        t.value = la.linQ;
        t.factor = la.factor;
        t.d1 = -pa;
        t.d11 = -pa * qa;
        break;
    case AnswerKind::Between: {
        // L(a) - L(b) = L(a) L(-b) (1 - exp(b - a)): no cancellation for any a > b.
        const LogisticParts lb = logisticParts(b);
        const double pb = lb.p, qb = lb.q;
        const double gap = -std::expm1(b - a);
        t.value = la.linP + lb.linQ + std::log(gap);
        t.factor = la.factor * lb.factor;
        if (!Derivatives)
            break;
        t.d1 = qa / (qb * gap);
        t.d2 = -pb / (pa * gap);
        t.d11 = t.d1 * (qa - pa) - t.d1 * t.d1;
        t.d22 = t.d2 * (qb - pb) - t.d2 * t.d2;
        t.d12 = -t.d1 * t.d2;
        break;
    }
    }
    return t;
}

template <bool Derivatives> RowTerms weibullRow(AnswerKind kind, double a, double b)
{
    RowTerms t;
    const double w = std::exp(a);
    switch (kind) {
    case AnswerKind::Above:
        t.value = -w;
        t.d1 = -w;
        t.d11 = -w;
        break;
    case AnswerKind::Below: {
        // log(1 - exp(-w)); r = w / (1 - exp(-w)), by its series where 1 - r would cancel.
        const double oneMinusS = -std::expm1(-w);
        t.value = std::log(oneMinusS);
        if (!Derivatives)
            break;
        double oneMinusR;
        double r;
        if (w < 1e-4) {
            oneMinusR = -(w / 2.0 + w * w / 12.0);
            r = 1.0 - oneMinusR;
        } else {
            r = w / oneMinusS;
            oneMinusR = 1.0 - r;
        }
        t.d1 = r * std::exp(-w);
        t.d11 = t.d1 * oneMinusR;
        break;
    }
    case AnswerKind::Between: {
        // exp(-w1) - exp(-w2) = exp(-w1) (1 - exp(-(w2 - w1))).
        const double w2 = std::exp(b);
        const double q = w2 - w;
        const double gap = -std::expm1(-q);
        t.value = -w + std::log(gap);
        if (!Derivatives)
            break;
        const double r1 = 1.0 / gap;
        const double r2 = std::exp(-q) * r1;
        t.d1 = -w * r1;
        t.d2 = w2 * r2;
        t.d11 = w * (w - 1.0) * r1 - t.d1 * t.d1;
        t.d22 = -w2 * (w2 - 1.0) * r2 - t.d2 * t.d2;
        t.d12 = -t.d1 * t.d2;
        break;
    }
    }
    return t;
}

// Row weights of one block: of the gradient (x), of the Hessian (x x') and of its correction
// in column 0 (x e0' + e0 x'), and the sums that enter the gradient and Hessian in e0 only.
struct BlockWeights
{
    double *gx;
    double *hx;
    double *hx0; // null without Between rows
    double g0 = 0.0;
    double h00 = 0.0;
};

// The rows start to start + count - 1 with their indexes u at the first point; returns the sum
// of their log-likelihood terms and, with Derivatives, fills the weights.
template <AcceptanceCurve Curve, bool Derivatives>
double rowBlock(const AnswerRows &rows, Eigen::Index start, Eigen::Index count, const double *u,
                double lambda0, BlockWeights &out)
{
    const double *bid = rows.first.col(0).data();
    const AnswerKind *kinds = rows.kinds.data();
    double sum = 0.0;
    // At most two factors of (1, 2] per row: the product stays below 2^512.
    double product = 1.0;
    for (Eigen::Index i = 0; i < count; ++i) {
        const Eigen::Index row = start + i;
        const AnswerKind kind = kinds[row];
        const bool twoPoints = kind == AnswerKind::Between;
        // The second design row differs from the first in column 0 only.
        const double shift = twoPoints ? rows.secondBid(row) - bid[row] : 0.0;
        const double b = twoPoints ? u[i] + shift * lambda0 : 0.0;
        const RowTerms t = Curve == AcceptanceCurve::Logistic
                               ? logisticRow<Derivatives>(kind, u[i], b)
                               : weibullRow<Derivatives>(kind, u[i], b);
        sum += t.value;
        if (Curve == AcceptanceCurve::Logistic)
            product *= t.factor;
        if (!Derivatives)
            continue;
        if (twoPoints) {
            // d11 x x' + d22 z z' + d12 (x z' + z x') with z = x + shift e0.
            out.gx[i] = t.d1 + t.d2;
            out.hx[i] = t.d11 + t.d22 + 2.0 * t.d12;
            out.hx0[i] = (t.d22 + t.d12) * shift;
            out.g0 += t.d2 * shift;
            out.h00 += t.d22 * shift * shift;
        } else {
            out.gx[i] = t.d1;
            out.hx[i] = t.d11;
            if (out.hx0)
                out.hx0[i] = 0.0;
        }
    }
    return Curve == AcceptanceCurve::Logistic ? sum - std::log(product) : sum;
}

// rowBlock for logistic rows that are all Above or Below: the answer's probability is S(t),
// t = u for Above and -u for Below. The same terms as logisticRow, bit for bit, in passes over
// the block that leave the exp calls on their own and the rest free of branches on the answer
// or the sign of u (which the data make unpredictable), so that the compiler vectorises it.
template <bool Derivatives>
double binaryLogisticBlock(const AnswerRows &rows, Eigen::Index start, Eigen::Index count,
                           const double *u, double, BlockWeights &out)
{
    const AnswerKind *kinds = rows.kinds.data() + start;
    double e[BlockRows], linear[BlockRows], factor[BlockRows];
    for (Eigen::Index i = 0; i < count; ++i)
        e[i] = std::exp(-std::fabs(u[i]));
    for (Eigen::Index i = 0; i < count; ++i) {
        // +1 for Above, -1 for Below.
        const double sign = 1.0 - 2.0 * static_cast<double>(kinds[i] != AnswerKind::Above);
        const double t = sign * u[i];
        const double onePlusE = 1.0 + e[i];
        linear[i] = t < 0.0 ? t : 0.0;
        factor[i] = e[i] >= ProductFrom ? onePlusE : 1.0;
        if (!Derivatives)
            continue;
        const double p = 1.0 / onePlusE;       // S(|u|)
        const double q = e[i] / onePlusE;      // 1 - S(|u|)
        out.gx[i] = sign * (t >= 0.0 ? q : p); // d log S(t) / du
        out.hx[i] = -p * q;
    }
    // log S(t) = min(t, 0) - log1p(e) - log(factor), log1p(e) taken only where e is small
    // or not a number (which then makes the sum not finite).
    for (Eigen::Index i = 0; i < count; ++i) {
        if (!(e[i] >= ProductFrom))
            linear[i] -= std::log1p(e[i]);
    }
    double sum = 0.0;
    double product = 1.0;
    for (Eigen::Index i = 0; i < count; ++i) {
        sum += linear[i];
        product *= factor[i];
    }
    return sum - std::log(product);
}

using RowBlock = double (*)(const AnswerRows &, Eigen::Index, Eigen::Index, const double *, double,
                            BlockWeights &);

RowBlock rowBlockFor(AcceptanceCurve curve, bool derivatives, bool between)
{
    if (curve == AcceptanceCurve::Logistic && !between)
        return derivatives ? binaryLogisticBlock<true> : binaryLogisticBlock<false>;
    if (curve == AcceptanceCurve::Logistic)
        return derivatives ? rowBlock<AcceptanceCurve::Logistic, true>
                           : rowBlock<AcceptanceCurve::Logistic, false>;
    return derivatives ? rowBlock<AcceptanceCurve::Weibull, true>
                       : rowBlock<AcceptanceCurve::Weibull, false>;
}

} // namespace

IndexLikelihood::IndexLikelihood(AcceptanceCurve curve, AnswerRows rows)
    : m_curve(curve)
    , m_rows(std::move(rows))
{}

bool IndexLikelihood::evaluate(const Eigen::VectorXd &lambda, double &value,
                               Eigen::VectorXd *gradient, Eigen::MatrixXd *hessian) const
{
    const Eigen::MatrixXd &x = m_rows.first;
    const Eigen::Index n = x.rows();
    const Eigen::Index p = x.cols();
    const bool derivatives = gradient && hessian;
    const bool between = m_rows.hasBetween;
    const Eigen::Index block = std::min(BlockRows, n);

    Eigen::VectorXd u(block), gx, hx, hx0;
    Eigen::MatrixXd weighted;
    Eigen::MatrixXd lower;
    Eigen::VectorXd g, correction;
    BlockWeights weights{nullptr, nullptr, nullptr};
    if (derivatives) {
        gx.resize(block);
        hx.resize(block);
        weighted.resize(block, p);
        lower.setZero(p, p);
        g.setZero(p);
        weights.gx = gx.data();
        weights.hx = hx.data();
        if (between) {
            hx0.setZero(block);
            correction.setZero(p);
            weights.hx0 = hx0.data();
        }
    }

    const RowBlock pass = rowBlockFor(m_curve, derivatives, between);
    const double lambda0 = p > 0 ? lambda(0) : 0.0;
    double sum = 0.0;
    for (Eigen::Index start = 0; start < n; start += block) {
        const Eigen::Index rows = std::min(block, n - start);
        const auto xb = x.middleRows(start, rows);
        addBlockIndex(xb, lambda, u.data());
        sum += pass(m_rows, start, rows, u.data(), lambda0, weights);
        // A sum that is not finite stays so: the point is refused without further work.
        if (!std::isfinite(sum))
            break;
        if (!derivatives)
            continue;
        addBlockProducts(xb, hx, gx, weighted, lower, g);
        if (between)
            correction.noalias() += xb.transpose() * hx0.head(rows);
    }
    value = sum;
    if (!std::isfinite(sum))
        return false;
    if (!derivatives)
        return true;

    *hessian = lower.selfadjointView<Eigen::Lower>();
    if (between && p > 0) {
        g(0) += weights.g0;
        hessian->col(0) += correction;
        hessian->row(0) += correction.transpose();
        (*hessian)(0, 0) += weights.h00;
    }
    *gradient = std::move(g);
    return gradient->allFinite() && hessian->allFinite();
}
