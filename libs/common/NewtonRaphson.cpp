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

// The Newton step (-H)^-1 g where -H is positive definite. Elsewhere (away from the maximum,
// where the log-likelihood is not concave) -H scaled to a unit diagonal is given a growing
// ridge until it is, so that the step still points uphill and step halving can succeed;
// `damped` tells which. `newtonDecrement` is g' (-H)^-1 g with the undamped inverse, near 0
// at any stationary point, maximum or not. False when -H cannot be inverted within the pivot
// limit, or no ridge up to 1e12 helps.
bool ascentStep(const Eigen::MatrixXd &hessian, const Eigen::VectorXd &gradient, double pivotLimit,
                Eigen::VectorXd &step, bool &damped, double &newtonDecrement)
{
    Eigen::MatrixXd inverse;
    if (!invertWithPivotLimit(-hessian, pivotLimit, inverse))
        return false;
    newtonDecrement = gradient.dot(inverse * gradient);
    const Eigen::Index n = hessian.rows();
    Eigen::VectorXd d(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const double diagonal = std::fabs(hessian(i, i));
        d(i) = diagonal > 0.0 && std::isfinite(diagonal) ? 1.0 / std::sqrt(diagonal) : 1.0;
    }
    const Eigen::MatrixXd scaled = -(d.asDiagonal() * hessian * d.asDiagonal());
    const Eigen::VectorXd g = d.asDiagonal() * gradient;
    damped = false;
    for (double ridge = 0.0; ridge <= 1e12; ridge = ridge == 0.0 ? 1e-4 : ridge * 10.0) {
        Eigen::MatrixXd m = scaled;
        m.diagonal().array() += ridge;
        const Eigen::LLT<Eigen::MatrixXd> llt(m);
        if (llt.info() == Eigen::Success) {
            damped = ridge > 0.0;
            step = damped ? Eigen::VectorXd(d.asDiagonal() * llt.solve(g))
                          : Eigen::VectorXd(inverse * gradient);
            return step.allFinite();
        }
    }
    return false;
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
        bool damped = false;
        double newtonDecrement = 0.0;
        Eigen::VectorXd step;
        if (!ascentStep(hessian, gradient, settings.pivotLimit, step, damped, newtonDecrement)) {
            out.status = FitInverseFailed;
            return out;
        }
        // At a saddle point the gradient vanishes too: the fit stops there and the variance
        // check below reports it.
        const bool lastStep = std::fabs(newtonDecrement) <= settings.rhoMin
                              && gradient.dot(step) <= settings.rhoMin;

        // The full step is tried with derivatives, which are kept when it is accepted (as it is
        // near the maximum); halved steps are tried by value only. A full step whose value is
        // finite but whose derivatives are not is judged by its value alone, as a halved one.
        Eigen::VectorXd trial, trialGradient;
        Eigen::MatrixXd trialHessian;
        double factor = 1.0, trialLl = 0.0;
        bool accepted = false;
        bool derivativesKnown = false;
        for (int h = 0; h <= MaxHalvings; ++h, factor *= 0.5) {
            trial = u + factor * step;
            bool finite;
            if (h == 0) {
                derivativesKnown = f.evaluate(trial, trialLl, &trialGradient, &trialHessian);
                finite = derivativesKnown || f.evaluate(trial, trialLl, nullptr, nullptr);
            } else {
                derivativesKnown = false;
                finite = f.evaluate(trial, trialLl, nullptr, nullptr);
            }
            if (!finite)
                continue;
            if (trialLl >= ll
                || (h == 0 && lastStep && !damped && trialLl >= ll - roundingAllowance(ll))) {
                accepted = true;
                break;
            }
        }
        if (!accepted) {
            out.status = FitBreakdown;
            return out;
        }
        u = trial;
        if (derivativesKnown) {
            ll = trialLl;
            gradient.swap(trialGradient);
            hessian.swap(trialHessian);
        } else if (!f.evaluate(u, ll, &gradient, &hessian)) {
            out.status = FitNumericProblem;
            return out;
        }
        out.iterations = iteration;
        if (observe)
            observe(iteration, ll, u);
        if (lastStep)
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
