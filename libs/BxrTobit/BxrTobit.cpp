#include "libs/BxrTobit/BxrTobit.h"

#include "libs/common/BlockGram.h"
#include "libs/common/DataMatrix.h"
#include "libs/common/FitEntry.h"
#include "libs/common/FitStatus.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double LogSqrtTwoPi = 0.91893853320467274178;
// Rows per block of the fused pass over the rows.
constexpr Eigen::Index BlockRows = 256;

// log Phi(a) and the inverse Mills ratio phi(a) / Phi(a). Far in the lower tail, where Phi
// underflows, from the asymptotic series of Phi(-x) / phi(x) for x = -a.
void lowerTail(double a, double &logPhi, double &ratio)
{
    if (a > -30.0) {
        const double phi = 0.5 * std::erfc(-a / std::sqrt(2.0));
        logPhi = std::log(phi);
        ratio = std::exp(-0.5 * a * a - LogSqrtTwoPi) / phi;
        return;
    }
    const double x = -a;
    const double x2 = 1.0 / (x * x);
    const double series = 1.0 - x2 * (1.0 - x2 * (3.0 - x2 * (15.0 - x2 * 105.0)));
    logPhi = -0.5 * x * x - LogSqrtTwoPi - std::log(x) + std::log(series);
    ratio = x / series;
}

// Working parameters u = (tau, gamma) with tau = s / sigma and gamma = (b, c) / sigma, where s
// is the scale, so that the fit runs on y / s.
class TobitModel final : public FitModel
{
public:
    TobitModel(Eigen::MatrixXd x, Eigen::VectorXd y, double scale, bool squared)
        : m_x(std::move(x))
        , m_y(std::move(y))
        , m_scale(scale)
        , m_squared(squared)
    {
        m_uncensored.resize(m_y.size());
        Eigen::VectorXd yu = Eigen::VectorXd::Zero(m_y.size());
        for (Eigen::Index i = 0; i < m_y.size(); ++i) {
            m_uncensored[static_cast<std::size_t>(i)] = m_y(i) > 0.0;
            m_uncensoredCount += m_y(i) > 0.0;
            if (m_y(i) > 0.0)
                yu(i) = m_y(i);
        }
        // The cross derivatives in tau and gamma do not depend on the parameters.
        m_cross = m_x.transpose() * yu;
    }

    int parameterCount() const override { return static_cast<int>(m_x.cols()) + 1; }
    int usedRows() const override { return static_cast<int>(m_y.size()); }
    double logLikelihoodOffset() const override { return -m_uncensoredCount * std::log(m_scale); }

    // One pass over the rows, block by block: indexes, row terms, gradient and the lower
    // triangle of the Hessian.
    bool evaluate(const Eigen::VectorXd &u, double &value, Eigen::VectorXd *gradient,
                  Eigen::MatrixXd *hessian) const override
    {
        const double tau = u(0);
        if (!(tau > 0.0))
            return false;
        const Eigen::Index n = m_y.size();
        const Eigen::Index k = m_x.cols();
        const Eigen::Index block = std::min(BlockRows, n);
        const bool derivatives = gradient && hessian;
        const Eigen::VectorXd gamma = u.tail(k);
        Eigen::VectorXd index(block), v, w;
        Eigen::MatrixXd weighted, lower;
        Eigen::VectorXd g;
        if (derivatives) {
            v.resize(block);
            w.resize(block);
            weighted.resize(block, k);
            lower.setZero(k, k);
            g.setZero(k);
        }
        double sum = 0.0, gTau = 0.0, hTau = 0.0;
        const double logTau = std::log(tau);
        for (Eigen::Index start = 0; start < n; start += block) {
            const Eigen::Index rows = std::min(block, n - start);
            const auto xb = m_x.middleRows(start, rows);
            addBlockIndex(xb, gamma, index.data());
            for (Eigen::Index i = 0; i < rows; ++i) {
                const Eigen::Index row = start + i;
                if (m_uncensored[static_cast<std::size_t>(row)]) {
                    const double e = tau * m_y(row) - index(i);
                    sum += logTau - LogSqrtTwoPi - 0.5 * e * e;
                    if (derivatives) {
                        v(i) = e;
                        w(i) = 1.0;
                        gTau += 1.0 / tau - e * m_y(row);
                        hTau += -1.0 / (tau * tau) - m_y(row) * m_y(row);
                    }
                } else {
                    const double a = -index(i);
                    double logPhi, ratio;
                    lowerTail(a, logPhi, ratio);
                    sum += logPhi;
                    if (derivatives) {
                        v(i) = -ratio;
                        w(i) = ratio * (a + ratio);
                    }
                }
            }
            // A sum that is not finite stays so: the point is refused without further work.
            if (!std::isfinite(sum))
                break;
            if (!derivatives)
                continue;
            addBlockProducts(xb, w, v, weighted, lower, g);
        }
        value = sum;
        if (!std::isfinite(sum))
            return false;
        if (!derivatives)
            return true;
        gradient->resize(k + 1);
        (*gradient)(0) = gTau;
        gradient->tail(k) = g;
        hessian->resize(k + 1, k + 1);
        (*hessian)(0, 0) = hTau;
        hessian->block(1, 0, k, 1) = m_cross;
        hessian->block(0, 1, 1, k) = m_cross.transpose();
        hessian->block(1, 1, k, k) = -Eigen::MatrixXd(lower.selfadjointView<Eigen::Lower>());
        return gradient->allFinite() && hessian->allFinite();
    }

    void report(const Eigen::VectorXd &u, Eigen::VectorXd &theta,
                Eigen::MatrixXd *jacobian) const override
    {
        const Eigen::Index p = u.size();
        const double tau = u(0);
        const double sigma = m_scale / tau;
        theta.resize(p);
        theta(0) = m_squared ? std::sqrt(sigma) : sigma;
        for (Eigen::Index j = 1; j < p; ++j)
            theta(j) = sigma * u(j);
        if (!jacobian)
            return;
        jacobian->setZero(p, p);
        (*jacobian)(0, 0) = m_squared ? -theta(0) / (2.0 * tau) : -sigma / tau;
        for (Eigen::Index j = 1; j < p; ++j) {
            (*jacobian)(j, 0) = -sigma * u(j) / tau;
            (*jacobian)(j, j) = sigma;
        }
    }

private:
    Eigen::MatrixXd m_x;
    Eigen::VectorXd m_y;
    Eigen::VectorXd m_cross;
    std::vector<bool> m_uncensored;
    double m_uncensoredCount = 0.0;
    double m_scale;
    bool m_squared;
};

int buildTobit(const FitOptions &o, const DataMatrix &data, const double *initial,
               std::unique_ptr<FitModel> &model, Eigen::VectorXd &start)
{
    const int p = o.parameterCount;
    const int k = p - 1 - (o.constant ? 1 : 0);
    if (k < 0 || 2 + k > DataMatrixColumns - 1)
        return FitTooFewRows;
    const bool squared = o.flag == 0.0;
    const double sigma = squared ? initial[0] * initial[0] : initial[0];
    if (!(sigma > 0.0) || !std::isfinite(sigma))
        return FitBreakdown;

    const int n = data.rowCount();
    Eigen::MatrixXd x(n, p - 1);
    Eigen::VectorXd y(n);
    const double *explained = data.column(2);
    for (int r = 0; r < n; ++r) {
        // A missing value must not pass for a censored one.
        if (!std::isfinite(explained[r]))
            return FitNumericProblem;
        y(r) = explained[r] / o.scale;
    }
    for (int j = 0; j < k; ++j)
        x.col(j) = Eigen::Map<const Eigen::VectorXd>(data.column(3 + j), n);
    if (o.constant)
        x.col(k).setOnes();
    // Start: tau = s / sigma, gamma = (coefficients, constant) / sigma in units of y.
    start.resize(p);
    start(0) = o.scale / sigma;
    for (int j = 0; j < k; ++j)
        start(1 + j) = initial[2 + j] / sigma;
    if (o.constant)
        start(p - 1) = initial[1] / sigma;
    model = std::make_unique<TobitModel>(std::move(x), std::move(y), o.scale, squared);
    return FitOk;
}

} // namespace

void BxrTobit(const char *progressPath, int progressPathLength, const char *nameBlock,
              int nameBlockLength, const double *dataMatrix, const double *initialValues,
              const double *options, double *results)
{
    const FitCall call{progressPath, progressPathLength, nameBlock, nameBlockLength,
                       dataMatrix,   initialValues,      options,   results};
    performFit(call, "トビットモデル　推定の途中経過", 5, buildTobit);
}
