#include "libs/BxrLogit/BxrLogit.h"
#include "libs/BxrTobit/BxrTobit.h"
#include "libs/BxrWeibull1/BxrWeibull1.h"
#include "libs/BxrWeibull2/BxrWeibull2.h"
#include "tests/libs/FitFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

void expectRelative(double expected, double actual, double tolerance, const char *what, int i)
{
    SCOPED_TRACE(std::string(what) + " " + std::to_string(i));
    if (expected == 0.0 || std::fabs(expected) < 1e-290)
        EXPECT_LT(std::fabs(actual), 1e-280);
    else
        EXPECT_NEAR(actual / expected, 1.0, tolerance)
            << "expected " << expected << " got " << actual;
}

struct Case
{
    const char *name;
    const char *fixture;
    FitFunction fit;
    int firstCell;
    bool binarySummaries;
    double scale = 0.0; // replaces options cell 1 when not 0: results must not change
};

const Case Cases[] = {
    {"logit model, binary rows", "logit_model.txt", BxrLogit, 8, true},
    {"single-bounded logistic, scaled bid", "logistic_single.txt", BxrLogit, 8, true},
    {"binary logistic without constant", "logistic_noconstant.txt", BxrLogit, 8, true},
    {"double-bounded logistic, interval rows", "logistic_double.txt", BxrLogit, 8, false},
    {"double-bounded logistic without constant", "logistic_double_noconstant.txt", BxrLogit, 8,
     false},
    {"tobit, scaled", "tobit.txt", BxrTobit, 5, false},
    {"tobit, sigma entered squared", "tobit_squared.txt", BxrTobit, 5, false},
    {"Weibull definition form, single-bounded", "weibull_single.txt", BxrWeibull1, 5, false},
    {"Weibull linearised form, single-bounded", "weibull_single.txt", BxrWeibull2, 5, false},
    {"Weibull definition form, double-bounded", "weibull_double.txt", BxrWeibull1, 5, false},
    {"Weibull linearised form, double-bounded", "weibull_double.txt", BxrWeibull2, 5, false},
    {"Weibull definition form, sigma squared", "weibull_double_squared.txt", BxrWeibull1, 5, false},
    {"Weibull linearised form, sigma squared", "weibull_double_squared.txt", BxrWeibull2, 5, false},
    {"Weibull definition form, no constant", "weibull_noconstant.txt", BxrWeibull1, 5, false},
    {"Weibull linearised form, no constant", "weibull_noconstant.txt", BxrWeibull2, 5, false},
    {"Weibull definition form, scaled bids", "weibull_double.txt", BxrWeibull1, 5, false, 1000.0},
    {"Weibull linearised form, scaled bids", "weibull_single.txt", BxrWeibull2, 5, false, 250.0},
    {"tobit, other scale", "tobit.txt", BxrTobit, 5, false, 0.01},
    {"Weibull definition form, no constant, scaled bids", "weibull_noconstant.txt", BxrWeibull1, 5,
     false, 1000.0},
    {"Weibull linearised form, no constant, scaled bids", "weibull_noconstant.txt", BxrWeibull2, 5,
     false, 1000.0},
};

TEST(MaximumLikelihoodFits, MatchReferenceFits)
{
    TempFolder folder;
    for (const Case &c : Cases) {
        SCOPED_TRACE(c.name);
        FitFixture fx;
        std::string error;
        ASSERT_TRUE(loadFitFixture(c.fixture, fx, error)) << error;
        std::vector<double> options = fx["options"];
        if (c.scale != 0.0)
            options[1] = c.scale;
        const std::vector<double> r
            = callFit(c.fit, fx.rows, fx["initial"], options, folder.file("fit.txt"));
        ASSERT_EQ(r[0], 0.0);
        const std::vector<double> &est = fx["estimate"];
        const std::vector<double> &se = fx["se"];
        const std::vector<double> &p = fx["p"];
        const int n = static_cast<int>(est.size());
        ASSERT_EQ(fx["options"][0], n);
        for (int i = 0; i < n; ++i) {
            expectRelative(est[i], r[c.firstCell + i], 1e-6, "estimate", i);
            expectRelative(est[i] / se[i], r[c.firstCell + n + i], 1e-6, "t value", i);
            expectRelative(p[i], r[c.firstCell + 2 * n + i], 1e-6, "p value", i);
        }
        expectRelative(fx["loglik"][0], r[3], 1e-9, "log-likelihood", 0);
        if (!fx["aic"].empty())
            expectRelative(fx["aic"][0], r[4], 1e-9, "AIC", 0);
        if (c.binarySummaries) {
            expectRelative(fx["hitrate"][0], r[5], 1e-12, "hit rate", 0);
            expectRelative(fx["lrindex"][0], r[6], 1e-9, "likelihood ratio index", 0);
            expectRelative(fx["lradjusted"][0], r[7], 1e-9, "adjusted index", 0);
        }
        for (int i = c.firstCell + 3 * n; i < 201; ++i)
            ASSERT_EQ(r[i], 0.0) << "cell " << i << " written past the results";
    }
}

} // namespace
