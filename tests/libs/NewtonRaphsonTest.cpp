#include "libs/common/FitStatus.h"
#include "libs/common/NewtonRaphson.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// f(u) = -(u - c)' A (u - c) / 2 + k * sum(u^4) / 4 with k chosen per case, so that the
// log-likelihood is concave (k <= 0) or has saddle directions (A indefinite).
class Polynomial final : public LogLikelihood
{
public:
    Polynomial(Eigen::MatrixXd a, Eigen::VectorXd centre, double quartic = 0.0)
        : m_a(std::move(a))
        , m_centre(std::move(centre))
        , m_quartic(quartic)
    {}
    int parameterCount() const override { return static_cast<int>(m_centre.size()); }
    bool evaluate(const Eigen::VectorXd &u, double &value, Eigen::VectorXd *g,
                  Eigen::MatrixXd *h) const override
    {
        const Eigen::VectorXd d = u - m_centre;
        value = -0.5 * d.dot(m_a * d) + m_quartic * u.array().pow(4).sum() / 4.0;
        if (g && h) {
            *g = -(m_a * d) + m_quartic * u.array().pow(3).matrix();
            *h = -m_a;
            h->diagonal() += 3.0 * m_quartic * u.array().square().matrix();
        }
        return std::isfinite(value);
    }

private:
    Eigen::MatrixXd m_a;
    Eigen::VectorXd m_centre;
    double m_quartic;
};

TEST(NewtonRaphson, QuadraticConvergesInTwoSteps)
{
    Eigen::MatrixXd a(2, 2);
    a << 4.0, 1.0, 1.0, 3.0;
    const Polynomial f(a, Eigen::Vector2d(1.5, -2.0));
    const NewtonOutcome out = maximiseLogLikelihood(f, Eigen::Vector2d(10.0, 10.0), {}, nullptr);
    ASSERT_EQ(out.status, FitOk);
    // The first step lands on the maximum; the second confirms it.
    EXPECT_EQ(out.iterations, 2);
    EXPECT_NEAR(out.estimate(0), 1.5, 1e-12);
    EXPECT_NEAR(out.estimate(1), -2.0, 1e-12);
    const Eigen::MatrixXd expected = a.inverse();
    EXPECT_LT((out.covariance - expected).cwiseAbs().maxCoeff(), 1e-14);
}

TEST(NewtonRaphson, StatusesOfTheOptimiser)
{
    Eigen::MatrixXd identity = Eigen::MatrixXd::Identity(2, 2);
    Eigen::MatrixXd singular(2, 2);
    singular << 1.0, 1.0, 1.0, 1.0;
    Eigen::MatrixXd saddle(2, 2);
    saddle << 1.0, 0.0, 0.0, -1.0;
    NewtonSettings oneStep;
    oneStep.iterationLimit = 1;
    struct Case
    {
        const char *name;
        Polynomial f;
        Eigen::Vector2d start;
        NewtonSettings settings;
        int status;
    };
    const Case cases[] = {
        {"iteration limit", Polynomial(identity, Eigen::Vector2d(1, 1), -0.1),
         Eigen::Vector2d(30, -30), oneStep, FitIterationLimit},
        {"singular information",
         Polynomial(singular, Eigen::Vector2d(1, 1)),
         Eigen::Vector2d(0, 0),
         {},
         FitInverseFailed},
        {"saddle point: variance not positive",
         Polynomial(saddle, Eigen::Vector2d(0, 0)),
         Eigen::Vector2d(0, 0),
         {},
         FitNegativeVariance},
        {"start not finite",
         Polynomial(identity, Eigen::Vector2d(0, 0)),
         Eigen::Vector2d(std::nan(""), 0),
         {},
         FitNumericProblem},
        {"non-concave start far out still climbs",
         Polynomial(identity, Eigen::Vector2d(1, 1), -0.1),
         Eigen::Vector2d(30, -30),
         {},
         FitOk},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(maximiseLogLikelihood(c.f, c.start, c.settings, nullptr).status, c.status);
    }
}

// -(u - 1)^2 / 2 in one parameter, counting its evaluations; its derivatives are NaN from
// `badFrom` on while its value stays finite.
class CountingQuadratic final : public LogLikelihood
{
public:
    explicit CountingQuadratic(double badFrom = 1e300)
        : m_badFrom(badFrom)
    {}
    int parameterCount() const override { return 1; }
    bool evaluate(const Eigen::VectorXd &u, double &value, Eigen::VectorXd *g,
                  Eigen::MatrixXd *h) const override
    {
        const double d = u(0) - 1.0;
        value = -0.5 * d * d;
        if (!g || !h) {
            ++valueOnly;
            return true;
        }
        ++withDerivatives;
        const bool bad = u(0) >= m_badFrom;
        *g = Eigen::VectorXd::Constant(1, bad ? std::nan("") : -d);
        *h = Eigen::MatrixXd::Constant(1, 1, -1.0);
        return !bad;
    }
    mutable int valueOnly = 0;
    mutable int withDerivatives = 0;

private:
    double m_badFrom;
};

TEST(NewtonRaphson, AcceptedFullStepKeepsItsDerivatives)
{
    const CountingQuadratic f;
    const NewtonOutcome out = maximiseLogLikelihood(f, Eigen::VectorXd::Zero(1), {}, nullptr);
    ASSERT_EQ(out.status, FitOk);
    EXPECT_EQ(out.iterations, 2);
    // The start and each accepted full step, each evaluated once.
    EXPECT_EQ(f.withDerivatives, out.iterations + 1);
    EXPECT_EQ(f.valueOnly, 0);
}

TEST(NewtonRaphson, FiniteValueWithBrokenDerivativesEndsTheFit)
{
    // The full step reaches u = 1, where the value rises but the derivatives are NaN: the step
    // is accepted on its value and the fit ends with the numeric-problem status.
    const CountingQuadratic f(0.5);
    const NewtonOutcome out = maximiseLogLikelihood(f, Eigen::VectorXd::Zero(1), {}, nullptr);
    EXPECT_EQ(out.status, FitNumericProblem);
    EXPECT_GE(f.valueOnly, 1);
}

TEST(NewtonRaphson, PivotLimitIsScaleFree)
{
    // Information matrices in very different units with the same correlation invert alike.
    for (const double unit : {1e-6, 1.0, 1e8}) {
        SCOPED_TRACE(unit);
        Eigen::MatrixXd a(2, 2);
        a << unit * unit, 0.5 * unit, 0.5 * unit, 1.0;
        Eigen::MatrixXd inverse;
        ASSERT_TRUE(invertWithPivotLimit(a, 1e-11, inverse));
        const double det = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
        Eigen::MatrixXd exact(2, 2);
        exact << a(1, 1) / det, -a(0, 1) / det, -a(1, 0) / det, a(0, 0) / det;
        EXPECT_LT((inverse.array() / exact.array() - 1.0).abs().maxCoeff(), 1e-14);
    }
    Eigen::MatrixXd nearlySingular(2, 2);
    nearlySingular << 1.0, 1.0 - 1e-13, 1.0 - 1e-13, 1.0;
    Eigen::MatrixXd inverse;
    EXPECT_FALSE(invertWithPivotLimit(nearlySingular, 1e-11, inverse));
    EXPECT_TRUE(invertWithPivotLimit(nearlySingular, 1e-14, inverse));
}

} // namespace
