#include "libs/BxrLeastSquares/PivotedQr.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Bit for bit, so that a signed zero or a last-place difference shows.
bool sameBits(const double *a, const double *b, std::size_t n)
{
    return n == 0 || std::memcmp(a, b, n * sizeof(double)) == 0;
}

Eigen::MatrixXd gaussian(int rows, int cols, std::mt19937_64 &rng)
{
    std::normal_distribution<double> normal;
    Eigen::MatrixXd m(rows, cols);
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i)
            m(i, j) = normal(rng);
    return m;
}

// Unit-length columns, as the fit passes them: the first pivot is then a matter of rounding.
Eigen::MatrixXd equilibrated(Eigen::MatrixXd m)
{
    for (int j = 0; j < m.cols(); ++j)
        if (m.col(j).norm() > 0.0)
            m.col(j) /= m.col(j).norm();
    return m;
}

struct Case
{
    std::string name;
    Eigen::MatrixXd a;
};

std::vector<Case> cases()
{
    std::mt19937_64 rng(20240607);
    std::vector<Case> out;
    out.push_back({"tall even", gaussian(1000, 25, rng)});
    out.push_back({"tall odd", gaussian(1001, 24, rng)});
    out.push_back({"equilibrated", equilibrated(gaussian(777, 25, rng))});
    out.push_back({"small", gaussian(6, 3, rng)});
    out.push_back({"two rows", gaussian(2, 1, rng)});
    out.push_back({"one row", gaussian(1, 1, rng)});
    out.push_back({"square", gaussian(9, 9, rng)});
    out.push_back({"wide", gaussian(4, 7, rng)});
    {
        // Duplicate and summed columns: rank deficient, with exact ties after the first steps.
        Eigen::MatrixXd m = gaussian(301, 8, rng);
        m.col(3) = m.col(1);
        m.col(6) = m.col(0) + m.col(2);
        out.push_back({"rank deficient", equilibrated(m)});
    }
    {
        // Dummies of equal counts and a constant: the pivots tie exactly in exact arithmetic.
        Eigen::MatrixXd m(240, 6);
        for (int i = 0; i < 240; ++i) {
            for (int j = 0; j < 5; ++j)
                m(i, j) = i % 6 == j ? 1.0 : 0.0;
            m(i, 5) = 1.0;
        }
        out.push_back({"dummies", equilibrated(m)});
    }
    {
        // A column nearly in the span of another forces a recomputed norm; one is zero.
        Eigen::MatrixXd m = gaussian(500, 6, rng);
        m.col(4) = m.col(2) + 1e-9 * m.col(5);
        m.col(1).setZero();
        out.push_back({"near collinear and zero", m});
    }
    {
        Eigen::MatrixXd m = gaussian(64, 5, rng);
        m.row(10) *= 1e150;
        out.push_back({"badly scaled rows", m});
    }
    return out;
}

} // namespace

TEST(PivotedQr, MatchesEigenColumnPivotingBitForBit)
{
    std::mt19937_64 rng(7);
    for (const auto &c : cases()) {
        SCOPED_TRACE(c.name);
        const int rows = static_cast<int>(c.a.rows()), cols = static_cast<int>(c.a.cols());
        const Eigen::VectorXd y = gaussian(rows, 1, rng);

        Eigen::MatrixXd expected = c.a;
        Eigen::ColPivHouseholderQR<Eigen::Ref<Eigen::MatrixXd>> reference(expected);
        reference.setThreshold(1e-7);
        Eigen::VectorXd expectedQty = y;
        expectedQty.applyOnTheLeft(
            reference.householderQ().setLength(reference.nonzeroPivots()).adjoint());

        Eigen::MatrixXd ours = c.a;
        std::vector<double> norms(cols);
        for (int j = 0; j < cols; ++j)
            norms[j] = std::sqrt(squaredEuclideanNorm(ours.col(j).data(), rows));
        Eigen::VectorXd qty = y;
        const PivotedQr qr
            = decomposePivotedQr(ours.data(), rows, cols, rows, norms.data(), qty.data());

        EXPECT_TRUE(sameBits(ours.data(), expected.data(), ours.size()));
        ASSERT_EQ(static_cast<Eigen::Index>(qr.hCoeffs.size()), reference.hCoeffs().size());
        EXPECT_TRUE(sameBits(qr.hCoeffs.data(), reference.hCoeffs().data(), qr.hCoeffs.size()));
        for (int j = 0; j < cols; ++j)
            EXPECT_EQ(qr.permutation[j], reference.colsPermutation().indices()(j)) << j;
        EXPECT_EQ(qr.nonzeroPivots, reference.nonzeroPivots());
        EXPECT_EQ(qr.maxPivot, reference.maxPivot());
        EXPECT_EQ(qr.rank(ours.data(), 1e-7), reference.rank());
        EXPECT_TRUE(sameBits(qty.data(), expectedQty.data(), rows));

        // Columns further apart than their length give the same factors.
        const int ld = rows + 5;
        Eigen::MatrixXd padded = Eigen::MatrixXd::Constant(ld, cols, 7.0);
        padded.topRows(rows) = c.a;
        Eigen::VectorXd paddedQty = y;
        const PivotedQr apart
            = decomposePivotedQr(padded.data(), rows, cols, ld, norms.data(), paddedQty.data());
        const Eigen::MatrixXd paddedFactors = padded.topRows(rows);
        EXPECT_TRUE(sameBits(paddedFactors.data(), expected.data(), expected.size()));
        EXPECT_TRUE((padded.bottomRows(5).array() == 7.0).all()) << "wrote into the padding";
        EXPECT_TRUE(sameBits(paddedQty.data(), expectedQty.data(), rows));
        EXPECT_EQ(apart.permutation, qr.permutation);
        EXPECT_EQ(apart.rank(padded.data(), 1e-7), reference.rank());
    }
}

TEST(PivotedQr, NormsAndQuotientsSumAsEigen)
{
    // Every length up to a few packets and every start parity, so that each of the redux's
    // tails is taken.
    std::mt19937_64 rng(11);
    const Eigen::VectorXd v = gaussian(64, 1, rng), next = gaussian(64, 1, rng);
    for (int offset = 0; offset < 3; ++offset)
        for (int n = 0; n + offset <= 64; ++n) {
            SCOPED_TRACE(std::to_string(offset) + " " + std::to_string(n));
            const double ours = squaredEuclideanNorm(v.data() + offset, n);
            const double expected = v.segment(offset, n).squaredNorm();
            EXPECT_TRUE(sameBits(&ours, &expected, 1));

            const double divisor = 0.7 + n;
            std::vector<double> quotient(n + 1, -1.0);
            double nextSquaredNorm = -1.0;
            const double quotientSquaredNorm
                = divideAndMeasure(v.data() + offset, divisor, quotient.data(), n,
                                   next.data() + offset, &nextSquaredNorm);
            const Eigen::VectorXd expectedQuotient = v.segment(offset, n) / divisor;
            const double expectedQuotientNorm = expectedQuotient.squaredNorm();
            const double expectedNextNorm = next.segment(offset, n).squaredNorm();
            EXPECT_TRUE(sameBits(quotient.data(), expectedQuotient.data(), n));
            EXPECT_EQ(quotient[n], -1.0) << "wrote past the end";
            EXPECT_TRUE(sameBits(&quotientSquaredNorm, &expectedQuotientNorm, 1));
            EXPECT_TRUE(sameBits(&nextSquaredNorm, &expectedNextNorm, 1));
        }
}
