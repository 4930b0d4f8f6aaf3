#include "libs/common/IndexLikelihood.h"

#include <cmath>
#include <utility>

namespace {

// One row's log-likelihood and its derivatives with respect to its one or two index values.
struct RowTerms
{
    double value = 0.0;
    double d1 = 0.0, d2 = 0.0, d11 = 0.0, d22 = 0.0, d12 = 0.0;
};

double logistic(double u)
{
    return u >= 0.0 ? 1.0 / (1.0 + std::exp(-u)) : std::exp(u) / (1.0 + std::exp(u));
}

// log(1 / (1 + exp(-u))) without overflow or loss near 0.
double logLogistic(double u)
{
    return u >= 0.0 ? -std::log1p(std::exp(-u)) : u - std::log1p(std::exp(u));
}

RowTerms logisticRow(AnswerKind kind, double a, double b)
{
    RowTerms t;
    const double pa = logistic(a), qa = logistic(-a);
    switch (kind) {
    case AnswerKind::Above:
        t.value = logLogistic(a);
        t.d1 = qa;
        t.d11 = -pa * qa;
        break;
    case AnswerKind::Below:
        t.value = logLogistic(-a);
        t.d1 = -pa;
        t.d11 = -pa * qa;
        break;
    case AnswerKind::Between: {
        // L(a) - L(b) = L(a) L(-b) (1 - exp(b - a)): no cancellation for any a > b.
        const double pb = logistic(b), qb = logistic(-b);
        const double gap = -std::expm1(b - a);
        t.value = logLogistic(a) + logLogistic(-b) + std::log(gap);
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

RowTerms weibullRow(AnswerKind kind, double a, double b)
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

} // namespace

IndexLikelihood::IndexLikelihood(AcceptanceCurve curve, AnswerRows rows)
    : m_curve(curve)
    , m_rows(std::move(rows))
{}

bool IndexLikelihood::evaluate(const Eigen::VectorXd &lambda, double &value,
                               Eigen::VectorXd *gradient, Eigen::MatrixXd *hessian) const
{
    const Eigen::Index n = m_rows.first.rows();
    const Eigen::VectorXd u1 = m_rows.first * lambda;
    Eigen::VectorXd u2;
    if (m_rows.hasBetween)
        u2 = m_rows.second * lambda;

    const bool derivatives = gradient && hessian;
    Eigen::VectorXd d1, d11, d2, d22, d12;
    if (derivatives) {
        d1.setZero(n);
        d11.setZero(n);
        if (m_rows.hasBetween) {
            d2.setZero(n);
            d22.setZero(n);
            d12.setZero(n);
        }
    }
    double sum = 0.0;
    for (Eigen::Index i = 0; i < n; ++i) {
        const AnswerKind kind = m_rows.kinds[static_cast<std::size_t>(i)];
        const double b = kind == AnswerKind::Between ? u2(i) : 0.0;
        const RowTerms t = m_curve == AcceptanceCurve::Logistic ? logisticRow(kind, u1(i), b)
                                                                : weibullRow(kind, u1(i), b);
        sum += t.value;
        if (derivatives) {
            d1(i) = t.d1;
            d11(i) = t.d11;
            if (kind == AnswerKind::Between) {
                d2(i) = t.d2;
                d22(i) = t.d22;
                d12(i) = t.d12;
            }
        }
    }
    value = sum;
    if (!std::isfinite(sum))
        return false;
    if (!derivatives)
        return true;

    const Eigen::MatrixXd &x1 = m_rows.first;
    *gradient = x1.transpose() * d1;
    *hessian = x1.transpose() * (d11.asDiagonal() * x1);
    if (m_rows.hasBetween) {
        const Eigen::MatrixXd &x2 = m_rows.second;
        *gradient += x2.transpose() * d2;
        const Eigen::MatrixXd cross = x1.transpose() * (d12.asDiagonal() * x2);
        *hessian += x2.transpose() * (d22.asDiagonal() * x2) + cross + cross.transpose();
    }
    return gradient->allFinite() && hessian->allFinite();
}
