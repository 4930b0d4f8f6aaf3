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

// Rows of a binary or interval answer model: the index of row i at its first point is
// first.row(i) * lambda, at its second point (Between rows only) second.row(i) * lambda.
struct AnswerRows
{
    Eigen::MatrixXd first;
    Eigen::MatrixXd second; // as many rows as first; rows of other kinds are ignored
    std::vector<AnswerKind> kinds;
    bool hasBetween = false;
};

// Log-likelihood of answer rows under an acceptance curve, with the index linear in lambda.
// Works in logarithms throughout so that probabilities near 0 or 1 keep their precision.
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
