#include "libs/common/IndexLikelihood.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// log S(u) of the logistic curve in long double, as the reference.
long double logLogistic(long double u)
{
    return u >= 0 ? -std::log1p(std::exp(-u)) : u - std::log1p(std::exp(u));
}

struct Row
{
    AnswerKind kind;
    double x;      // the only design column: the index is x * lambda
    double second; // the second point's x (Between rows)
};

// Rows far in both tails, near 0, and enough of them to fill several blocks of the pass.
std::vector<Row> mixedRows()
{
    const double xs[] = {-745.0, -40.0, -3.5, -1e-9, 0.0, 1e-300, 0.7, 12.0, 40.0, 700.0};
    std::vector<Row> rows;
    for (int rep = 0; rep < 90; ++rep) {
        for (double x : xs) {
            rows.push_back({AnswerKind::Above, x, 0.0});
            rows.push_back({AnswerKind::Below, x, 0.0});
            if (std::fabs(x) < 50.0)
                rows.push_back({AnswerKind::Between, x, x - 0.25});
        }
    }
    return rows;
}

TEST(IndexLikelihood, LogisticValueKeepsItsPrecisionInBothTails)
{
    const std::vector<Row> rows = mixedRows();
    AnswerRows answer;
    answer.first.resize(static_cast<Eigen::Index>(rows.size()), 1);
    answer.secondBid.setZero(static_cast<Eigen::Index>(rows.size()));
    answer.hasBetween = true;
    long double reference = 0.0L;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row &r = rows[i];
        answer.first(static_cast<Eigen::Index>(i), 0) = r.x;
        answer.secondBid(static_cast<Eigen::Index>(i)) = r.second;
        answer.kinds.push_back(r.kind);
        const long double a = r.x, b = r.second;
        switch (r.kind) {
        case AnswerKind::Above:
            reference += logLogistic(a);
            break;
        case AnswerKind::Below:
            reference += logLogistic(-a);
            break;
        case AnswerKind::Between:
            // S(a) - S(b) = S(a) (1 - S(b)) (1 - exp(b - a)), without cancellation.
            reference += logLogistic(a) + logLogistic(-b) + std::log(-std::expm1(b - a));
            break;
        }
    }
    const IndexLikelihood f(AcceptanceCurve::Logistic, answer);
    const Eigen::VectorXd lambda = Eigen::VectorXd::Ones(1);
    double value = 0.0, valueOnly = 0.0;
    Eigen::VectorXd g;
    Eigen::MatrixXd h;
    ASSERT_TRUE(f.evaluate(lambda, value, &g, &h));
    ASSERT_TRUE(f.evaluate(lambda, valueOnly, nullptr, nullptr));
    EXPECT_EQ(value, valueOnly);
    // The sum of about 2700 terms, the largest 745 in magnitude, to a few units of its last place.
    EXPECT_NEAR(value, static_cast<double>(reference),
                1e-14 * std::fabs(static_cast<double>(reference)));

    // Only rows far in the upper tail: each term is about -4e-18, and the sum keeps its relative
    // precision.
    AnswerRows tail;
    tail.first = Eigen::MatrixXd::Constant(600, 1, 40.0);
    tail.kinds.assign(600, AnswerKind::Above);
    const IndexLikelihood upper(AcceptanceCurve::Logistic, tail);
    double tiny = 0.0;
    ASSERT_TRUE(upper.evaluate(lambda, tiny, nullptr, nullptr));
    const double expected = 600.0 * static_cast<double>(logLogistic(40.0L));
    EXPECT_NEAR(tiny, expected, 1e-13 * std::fabs(expected));
}

// One row whose index is not a number or leaves its answer no probability, among ordinary rows
// of both answers: the log-likelihood is not finite, whether derivatives are asked for or not.
TEST(IndexLikelihood, LogisticRowWithoutAProbabilityIsRefused)
{
    struct Case
    {
        const char *name;
        AnswerKind kind;
        double x;
    };
    const Case cases[] = {
        {"accepted, index not a number", AnswerKind::Above,
         std::numeric_limits<double>::quiet_NaN()},
        {"refused, index not a number", AnswerKind::Below,
         std::numeric_limits<double>::quiet_NaN()},
        {"accepted at an index of minus infinity", AnswerKind::Above,
         -std::numeric_limits<double>::infinity()},
        {"refused at an index of infinity", AnswerKind::Below,
         std::numeric_limits<double>::infinity()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AnswerRows rows;
        rows.first.resize(300, 1);
        for (Eigen::Index i = 0; i < 300; ++i) {
            rows.first(i, 0) = 0.01 * static_cast<double>(i % 37) - 0.2;
            rows.kinds.push_back(i % 3 == 0 ? AnswerKind::Below : AnswerKind::Above);
        }
        rows.first(260, 0) = c.x;
        rows.kinds[260] = c.kind;
        const IndexLikelihood f(AcceptanceCurve::Logistic, rows);
        const Eigen::VectorXd lambda = Eigen::VectorXd::Ones(1);
        double value = 0.0;
        Eigen::VectorXd g;
        Eigen::MatrixXd h;
        EXPECT_FALSE(f.evaluate(lambda, value, nullptr, nullptr));
        EXPECT_FALSE(std::isfinite(value));
        EXPECT_FALSE(f.evaluate(lambda, value, &g, &h));
    }
}

} // namespace
