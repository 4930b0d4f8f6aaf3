#include "libs/BxrLogisticWtp/BxrLogisticWtp.h"
#include "libs/BxrWeibullWtp/BxrWeibullWtp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using MeanFunction = void (*)(const double *, double *);

std::vector<double> callMean(MeanFunction f, std::vector<double> request)
{
    request.resize(6, 0.0);
    const std::vector<double> before = request;
    std::vector<double> results(6, 0.0);
    f(request.data(), results.data());
    EXPECT_EQ(request, before) << "the request was changed";
    return results;
}

double softplus(double x)
{
    return std::log1p(std::exp(x));
}

TEST(LogisticMean, ClosedFormsAndSimpson)
{
    struct Case
    {
        const char *name;
        double b, c, upper, lower;
    };
    const Case cases[] = {
        {"typical survey", -0.0011, 3.2, 8000.0, 0.0},
        {"lower cut above 0", -0.002, 1.5, 5000.0, 300.0},
        {"negative constant: median below 0", -0.01, -0.5, 1000.0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = callMean(BxrLogisticWtp, {c.b, c.c, c.upper, c.lower, 25000, 0.0});
        ASSERT_EQ(r[0], 0.0);
        EXPECT_NEAR(r[1] / (softplus(c.c) / -c.b), 1.0, 1e-13);
        EXPECT_NEAR(r[2] / (-c.c / c.b), 1.0, 1e-13);
        const double exact = (softplus(c.c + c.b * c.lower) - softplus(c.c + c.b * c.upper)) / -c.b;
        EXPECT_NEAR(r[3] / exact, 1.0, 1e-10);
        EXPECT_EQ(r[4], 0.0);
    }
}

TEST(LogisticMean, LogarithmicBid)
{
    // B = 2: P(x) = 1 / (1 + (x / a)^2) with a = exp(c / 2); its integral over [0, inf) is
    // a pi / 2, over [0, U] a atan(U / a).
    const double c = 14.0, b = -2.0, a = std::exp(c / 2.0);
    const auto r = callMean(BxrLogisticWtp, {b, c, 4000.0, 0.0, 25000, 1.0});
    ASSERT_EQ(r[0], 0.0);
    EXPECT_NEAR(r[1] / (a * M_PI / 2.0), 1.0, 1e-13);
    EXPECT_NEAR(r[2] / a, 1.0, 1e-13);
    EXPECT_NEAR(r[3] / (a * std::atan(4000.0 / a)), 1.0, 1e-9);

    // B <= 1: the log-logistic mean is infinite; accepted with median and truncated mean.
    const auto inf = callMean(BxrLogisticWtp, {-0.8, 6.0, 4000.0, 0.0, 25000, 1.0});
    EXPECT_EQ(inf[0], 2.0);
    EXPECT_TRUE(std::isinf(inf[1]) && inf[1] > 0);
    EXPECT_NEAR(inf[2] / std::exp(6.0 / 0.8), 1.0, 1e-13);
    EXPECT_GT(inf[3], 0.0);
    EXPECT_LT(inf[3], 4000.0);
}

TEST(WeibullMean, ClosedFormsAndSimpson)
{
    struct Case
    {
        const char *name;
        double s, m, upper, lower;
        double (*integral)(double s, double m, double x); // antiderivative of S
    };
    // s = 1: S = exp(-x / e^m); s = 0.5: S = exp(-(x / e^m)^2).
    const auto exponential
        = [](double, double m, double x) { return -std::exp(m) * std::exp(-x / std::exp(m)); };
    const auto gaussian = [](double, double m, double x) {
        return std::exp(m) * std::sqrt(M_PI) / 2.0 * std::erf(x / std::exp(m));
    };
    const Case cases[] = {
        {"sigma 1", 1.0, 7.5, 6000.0, 0.0, exponential},
        {"sigma 0.5", 0.5, 8.0, 5000.0, 0.0, gaussian},
        {"sigma 0.5, lower cut", 0.5, 8.0, 9000.0, 1000.0, gaussian},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = callMean(BxrWeibullWtp, {c.s, c.m, c.upper, c.lower, 25000, 0.0});
        ASSERT_EQ(r[0], 0.0);
        EXPECT_NEAR(r[1] / (std::exp(c.m) * std::tgamma(1.0 + c.s)), 1.0, 1e-13);
        EXPECT_NEAR(r[2] / (std::exp(c.m) * std::pow(std::log(2.0), c.s)), 1.0, 1e-13);
        const double exact = c.integral(c.s, c.m, c.upper) - c.integral(c.s, c.m, c.lower);
        EXPECT_NEAR(r[3] / exact, 1.0, 1e-10);
        EXPECT_EQ(r[4], 0.0);
        EXPECT_EQ(r[5], 0.0);
    }
}

TEST(ModelMeans, Statuses)
{
    struct Case
    {
        const char *name;
        MeanFunction f;
        std::vector<double> request;
        int status;
        bool filled; // cells 1 to 3 written
    };
    const Case cases[] = {
        {"odd intervals", BxrLogisticWtp, {-0.001, 2, 5000, 0, 25001, 0}, 100, false},
        {"no intervals", BxrWeibullWtp, {0.8, 8, 5000, 0, 0, 0}, 100, false},
        {"range reversed", BxrLogisticWtp, {-0.001, 2, 100, 200, 1000, 0}, 101, false},
        {"range reversed", BxrWeibullWtp, {0.8, 8, 100, 200, 1000, 0}, 101, false},
        {"lower cut below 0", BxrLogisticWtp, {-0.001, 2, 5000, -1, 1000, 0}, 102, false},
        {"lower cut below 0", BxrWeibullWtp, {0.8, 8, 5000, -1, 1000, 0}, 102, false},
        {"rising logistic curve", BxrLogisticWtp, {0.001, 2, 5000, 0, 1000, 0}, 9, false},
        {"sigma not positive", BxrWeibullWtp, {-0.5, 8, 5000, 0, 1000, 0}, 9, false},
        {"median past the largest double", BxrLogisticWtp, {-1, 1000, 5000, 0, 1000, 1}, 10, false},
        {"median past the largest double", BxrWeibullWtp, {0.5, 710, 5000, 0, 1000, 0}, 10, false},
        {"infinite log-logistic mean", BxrLogisticWtp, {-1, 2, 5000, 0, 1000, 1}, 2, true},
        {"Gamma overflows", BxrWeibullWtp, {200, 8, 5000, 0, 1000, 0}, 1, true},
        {"mean overflows", BxrWeibullWtp, {3.0, 709, 5000, 0, 1000, 0}, 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = callMean(c.f, c.request);
        EXPECT_EQ(r[0], c.status);
        if (c.filled) {
            EXPECT_TRUE(std::isinf(r[1]));
            EXPECT_TRUE(std::isfinite(r[2]) && r[2] > 0.0);
            EXPECT_TRUE(std::isfinite(r[3]) && r[3] > 0.0);
        } else {
            EXPECT_EQ(r[1], 0.0);
            EXPECT_EQ(r[2], 0.0);
            EXPECT_EQ(r[3], 0.0);
        }
    }
}

} // namespace
