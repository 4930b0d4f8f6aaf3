#include "libs/common/NewtonRaphson.h"

#include "libs/common/FitStatus.h"

#include <cmath>

namespace {

constexpr int MaxHalvings = 40;

// A trial point may lose this much log-likelihood to rounding and still count as no fall, so
// that the last steps near the maximum are not halved away.
double roundingAllowance(double logLikelihood)
{
    return 1e-12 * (1.0 + std::fabs(logLikelihood));
}

} // namespace

bool invertWithPivotLimit(const Eigen::MatrixXd &a, double pivotLimit, Eigen::MatrixXd &inverse)
{
    const Eigen::Index n = a.rows();
    if (a.cols() != n)
        return false;
    Eigen::VectorXd d(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const double diagonal = std::fabs(a(i, i));
        if (!(diagonal > 0.0) || !std::isfinite(diagonal))
            return false;
        d(i) = 1.0 / std::sqrt(diagonal);
    }
    Eigen::MatrixXd b = d.asDiagonal() * a * d.asDiagonal();
    Eigen::MatrixXd inv = Eigen::MatrixXd::Identity(n, n);
    for (Eigen::Index k = 0; k < n; ++k) {
        Eigen::Index pivotRow = k;
        for (Eigen::Index r = k + 1; r < n; ++r) {
            if (std::fabs(b(r, k)) > std::fabs(b(pivotRow, k)))
                pivotRow = r;
        }
        const double pivot = b(pivotRow, k);
        if (!(std::fabs(pivot) >= pivotLimit) || pivot == 0.0 || !std::isfinite(pivot))
            return false;
        if (pivotRow != k) {
            b.row(k).swap(b.row(pivotRow));
            inv.row(k).swap(inv.row(pivotRow));
        }
        b.row(k) /= pivot;
        inv.row(k) /= pivot;
        for (Eigen::Index r = 0; r < n; ++r) {
            if (r == k)
                continue;
            const double factor = b(r, k);
            if (factor != 0.0) {
                b.row(r) -= factor * b.row(k);
                inv.row(r) -= factor * inv.row(k);
            }
        }
    }
    inverse = d.asDiagonal() * inv * d.asDiagonal();
    return inverse.allFinite();
}

NewtonOutcome maximiseLogLikelihood(const LogLikelihood &f, const Eigen::VectorXd &start,
                                    const NewtonSettings &settings, const NewtonObserver &observe)
{
    NewtonOutcome out;
    Eigen::VectorXd u = start;
    Eigen::VectorXd gradient;
    Eigen::MatrixXd hessian;
    double ll = 0.0;
    if (!u.allFinite() || !f.evaluate(u, ll, &gradient, &hessian)) {
        out.status = FitNumericProblem;
        return out;
    }
    if (observe)
        observe(0, ll, u);

    Eigen::MatrixXd inverse;
    for (int iteration = 1;; ++iteration) {
        if (iteration > settings.iterationLimit) {
            out.status = FitIterationLimit;
            return out;
        }
        if (!invertWithPivotLimit(-hessian, settings.pivotLimit, inverse)) {
            out.status = FitInverseFailed;
            return out;
        }
        const Eigen::VectorXd step = inverse * gradient;
        const double decrement = gradient.dot(step);

        Eigen::VectorXd trial;
        double factor = 1.0;
        bool accepted = false;
        for (int h = 0; h <= MaxHalvings; ++h, factor *= 0.5) {
            trial = u + factor * step;
            double trialLl = 0.0;
            if (f.evaluate(trial, trialLl, nullptr, nullptr)
                && trialLl >= ll - roundingAllowance(ll)) {
                accepted = true;
                break;
            }
        }
        if (!accepted) {
            out.status = FitBreakdown;
            return out;
        }
        u = trial;
        if (!f.evaluate(u, ll, &gradient, &hessian)) {
            out.status = FitNumericProblem;
            return out;
        }
        out.iterations = iteration;
        if (observe)
            observe(iteration, ll, u);
        if (std::fabs(decrement) <= settings.rhoMin)
            break;
    }

    if (!invertWithPivotLimit(-hessian, settings.pivotLimit, inverse)) {
        out.status = FitInverseFailed;
        return out;
    }
    for (Eigen::Index i = 0; i < inverse.rows(); ++i) {
        if (!(inverse(i, i) > 0.0)) {
            out.status = FitNegativeVariance;
            return out;
        }
    }
    out.status = FitOk;
    out.logLikelihood = ll;
    out.estimate = u;
    out.covariance = inverse;
    return out;
}
