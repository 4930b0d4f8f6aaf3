#pragma once

#include "libs/common/NewtonRaphson.h"

#include <Eigen/Dense>

#include <vector>

// Acceptance curves S(u): the probability that a respondent accepts, as a function of a linear
// index u of the bid and the explanatory variables.
enum class AcceptanceCurve {
    Logistic, // S(u) = 1 / (1 + exp(-u))
    Weibull,  // S(u) = exp(-exp(u))
};

// What an answer row says about the respondent's WTP relative to its bids.
enum class AnswerKind : unsigned char {
    Above,   // accepted the bid at the first point: S(u1)
    Below,   // refused it: 1 - S(u1)
    Between, // accepted the lower bid, refused the higher: S(u1) - S(u2), u1 the lower bid's
};

// Rows of a binary or interval answer model. The index of row i at its first point is
// first.row(i) * lambda. Column 0 carries the bid: at the second point (Between rows only) the
// design row is the same but for column 0, which is secondBid(i), so that
// u2 = u1 + (secondBid(i) - first(i, 0)) * lambda(0).
struct AnswerRows
{
    Eigen::MatrixXd first;
    Eigen::VectorXd secondBid; // as many rows as first when hasBetween; other kinds ignored
    std::vector<AnswerKind> kinds;
    bool hasBetween = false;
};

// Log-likelihood of answer rows under an acceptance curve, with the index linear in lambda.
// Works in logarithms throughout so that probabilities near 0 or 1 keep their precision.
// One pass over the rows, block by block, forms the indexes, the row terms, the gradient and
// the lower triangle of the Hessian; the second point of Between rows enters the Hessian as a
// rank-2 correction in row and column 0 instead of two further products.
class IndexLikelihood final : public LogLikelihood
{
public:
    IndexLikelihood(AcceptanceCurve curve, AnswerRows rows);

    int parameterCount() const override { return static_cast<int>(m_rows.first.cols()); }
    int rowCount() const { return static_cast<int>(m_rows.kinds.size()); }
    const AnswerRows &rows() const { return m_rows; }

    bool evaluate(const Eigen::VectorXd &lambda, double &value, Eigen::VectorXd *gradient,
                  Eigen::MatrixXd *hessian) const override;

private:
    AcceptanceCurve m_curve;
    AnswerRows m_rows;
};
