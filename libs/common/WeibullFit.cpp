#include "libs/common/WeibullFit.h"

#include "libs/common/DataMatrix.h"
#include "libs/common/FitEntry.h"
#include "libs/common/FitStatus.h"
#include "libs/common/IndexLikelihood.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int FirstAttributeColumn = 7;

// Both forms share the rows, whose index is linear in lambda = (beta, d, a) with the design
// row (ln(x / scale), z, 1). lambda's a refers to the scaled bid: a = -(m - ln scale) / sigma.
class WeibullModel final : public FitModel
{
public:
    WeibullModel(AnswerRows rows, WeibullForm form, bool squared, double scale)
        : m_likelihood(AcceptanceCurve::Weibull, std::move(rows))
        , m_form(form)
        , m_squared(squared)
        , m_logScale(std::log(scale))
    {}

    int parameterCount() const override { return m_likelihood.parameterCount(); }
    int usedRows() const override { return m_likelihood.rowCount(); }

    bool evaluate(const Eigen::VectorXd &u, double &value, Eigen::VectorXd *gradient,
                  Eigen::MatrixXd *hessian) const override
    {
        if (m_form == WeibullForm::Linearised)
            return m_likelihood.evaluate(u, value, gradient, hessian);
        return evaluateDefinition(u, value, gradient, hessian);
    }

    void report(const Eigen::VectorXd &u, Eigen::VectorXd &theta,
                Eigen::MatrixXd *jacobian) const override
    {
        const Eigen::Index p = u.size();
        theta.resize(p);
        if (jacobian)
            jacobian->setZero(p, p);
        if (m_form == WeibullForm::Definition) {
            theta = u;
            theta(p - 1) += m_logScale;
            if (jacobian)
                jacobian->setIdentity(p, p);
            if (m_squared && u(0) < 0.0) {
                theta(0) = -u(0);
                if (jacobian)
                    (*jacobian)(0, 0) = -1.0;
            }
            return;
        }
        // sigma = 1 / beta, b = -d / beta, m = -a / beta (+ ln scale).
        const double beta = u(0);
        const double sigma = 1.0 / beta;
        theta(0) = m_squared ? std::sqrt(sigma) : sigma;
        for (Eigen::Index j = 1; j < p; ++j)
            theta(j) = -u(j) * sigma;
        theta(p - 1) += m_logScale;
        if (!jacobian)
            return;
        (*jacobian)(0, 0) = m_squared ? -0.5 * theta(0) / beta : -sigma * sigma;
        for (Eigen::Index j = 1; j < p; ++j) {
            (*jacobian)(j, 0) = u(j) * sigma * sigma;
            (*jacobian)(j, j) = -sigma;
        }
    }

private:
    // The definition form's parameters phi = (sigma or theta, b, m - ln scale) through
    // lambda(phi) = (1 / sigma, -b / sigma, -(m - ln scale) / sigma): gradient J' g and
    // Hessian J' H J plus the second derivatives of lambda weighted by g.
    bool evaluateDefinition(const Eigen::VectorXd &phi, double &value, Eigen::VectorXd *gradient,
                            Eigen::MatrixXd *hessian) const
    {
        const Eigen::Index p = phi.size();
        const double theta = phi(0);
        const double sigma = m_squared ? theta * theta : theta;
        if (sigma == 0.0 || !std::isfinite(sigma))
            return false;
        Eigen::VectorXd lambda(p);
        lambda(0) = 1.0 / sigma;
        lambda.tail(p - 1) = -phi.tail(p - 1) / sigma;
        if (!gradient || !hessian)
            return m_likelihood.evaluate(lambda, value, nullptr, nullptr);
        Eigen::VectorXd g;
        Eigen::MatrixXd h;
        if (!m_likelihood.evaluate(lambda, value, &g, &h))
            return false;

        const double s2 = sigma * sigma, s3 = s2 * sigma;
        Eigen::MatrixXd jac = Eigen::MatrixXd::Zero(p, p);
        jac(0, 0) = -1.0 / s2;
        for (Eigen::Index j = 1; j < p; ++j) {
            jac(j, 0) = phi(j) / s2;
            jac(j, j) = -1.0 / sigma;
        }
        Eigen::VectorXd gs = jac.transpose() * g;
        Eigen::MatrixXd hs = jac.transpose() * h * jac;
        hs(0, 0) += 2.0 * g(0) / s3;
        for (Eigen::Index j = 1; j < p; ++j) {
            hs(0, 0) -= 2.0 * g(j) * phi(j) / s3;
            hs(0, j) += g(j) / s2;
            hs(j, 0) += g(j) / s2;
        }
        if (m_squared) {
            // sigma = theta^2: d/dtheta = 2 theta d/dsigma.
            hs(0, 0) = hs(0, 0) * 4.0 * theta * theta + 2.0 * gs(0);
            for (Eigen::Index j = 1; j < p; ++j) {
                hs(0, j) *= 2.0 * theta;
                hs(j, 0) *= 2.0 * theta;
            }
            gs(0) *= 2.0 * theta;
        }
        *gradient = gs;
        *hessian = hs;
        return gradient->allFinite() && hessian->allFinite();
    }

    IndexLikelihood m_likelihood;
    WeibullForm m_form;
    bool m_squared;
    double m_logScale;
};

bool positiveBid(double x)
{
    return x > 0.0 && std::isfinite(x);
}

int buildWeibull(WeibullForm form, const FitOptions &o, const DataMatrix &data,
                 const double *initial, std::unique_ptr<FitModel> &model, Eigen::VectorXd &start)
{
    const int p = o.parameterCount;
    const int k = p - 1 - (o.constant ? 1 : 0);
    if (k < 0 || FirstAttributeColumn - 1 + k > DataMatrixColumns - 1)
        return FitTooFewRows;
    const bool squared = o.flag == 0.0;
    const double sigma = squared ? initial[0] * initial[0] : initial[0];
    if (!(sigma > 0.0) || !std::isfinite(sigma))
        return FitBreakdown;

    // Dividing the bids by the scale shifts ln x, which only the constant absorbs: without one
    // the scaled model would be another model, so the bids stay as they are.
    const double scale = o.constant ? o.scale : 1.0;
    const int n = data.rowCount();
    const double *above = data.column(4), *below = data.column(5), *between = data.column(6);
    std::vector<int> used;
    used.reserve(static_cast<std::size_t>(n));
    AnswerRows rows;
    rows.kinds.reserve(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        AnswerKind kind;
        if (above[r] == 1.0)
            kind = AnswerKind::Above;
        else if (below[r] == 1.0)
            kind = AnswerKind::Below;
        else if (between[r] == 1.0)
            kind = AnswerKind::Between;
        else
            continue;
        used.push_back(r);
        rows.kinds.push_back(kind);
        rows.hasBetween = rows.hasBetween || kind == AnswerKind::Between;
    }
    const Eigen::Index count = static_cast<Eigen::Index>(used.size());
    rows.first.resize(count, p);
    const double *firstBid = data.column(2), *secondBid = data.column(3);
    if (rows.hasBetween)
        rows.secondBid.setZero(count);
    for (Eigen::Index i = 0; i < count; ++i) {
        const int r = used[static_cast<std::size_t>(i)];
        const double x1 = firstBid[r];
        if (!positiveBid(x1))
            return FitNumericProblem;
        rows.first(i, 0) = std::log(x1 / scale);
        if (rows.kinds[static_cast<std::size_t>(i)] == AnswerKind::Between) {
            const double x2 = secondBid[r];
            if (!positiveBid(x2))
                return FitNumericProblem;
            rows.secondBid(i) = std::log(x2 / scale);
        }
    }
    for (int j = 0; j < k; ++j)
        data.gather(FirstAttributeColumn + j, used, rows.first.col(1 + j).data());
    if (o.constant)
        rows.first.col(p - 1).setOnes();

    const double m = o.constant ? initial[1] - std::log(scale) : 0.0;
    start.resize(p);
    if (form == WeibullForm::Definition) {
        start(0) = squared ? std::fabs(initial[0]) : initial[0];
        for (int j = 0; j < k; ++j)
            start(1 + j) = initial[2 + j];
        if (o.constant)
            start(p - 1) = m;
    } else {
        start(0) = 1.0 / sigma;
        for (int j = 0; j < k; ++j)
            start(1 + j) = -initial[2 + j] / sigma;
        if (o.constant)
            start(p - 1) = -m / sigma;
    }
    model = std::make_unique<WeibullModel>(std::move(rows), form, squared, scale);
    return FitOk;
}

} // namespace

void fitWeibull(const FitCall &call, WeibullForm form)
{
    const char *title = form == WeibullForm::Definition
                            ? "ワイブル回帰(定義式利用)　推定の途中経過"
                            : "ワイブル回帰(線形化関数利用)　推定の途中経過";
    performFit(call, title, 5,
               [form](const FitOptions &o, const DataMatrix &data, const double *initial,
                      std::unique_ptr<FitModel> &model, Eigen::VectorXd &start) {
                   return buildWeibull(form, o, data, initial, model, start);
               });
}
