#include "libs/BxrLeastSquares/BxrLeastSquares.h"

#include "libs/BxrLeastSquares/PivotedQr.h"
#include "libs/common/DataMatrix.h"

#define BOOST_MATH_DOMAIN_ERROR_POLICY errno_on_error
#define BOOST_MATH_OVERFLOW_ERROR_POLICY errno_on_error
#define BOOST_MATH_EVALUATION_ERROR_POLICY errno_on_error
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int FirstParameterColumn = 3;
constexpr int MaxParameters = 25;
constexpr double RankTolerance = 1e-7;
constexpr double ExactFitTolerance = 64 * 2.220446049250313e-16;
constexpr double Pi = 3.14159265358979323846;
constexpr int ColumnPadding = 8;

enum Status { Ok = 0, Collinear = 1, BadInput = 2, NoResidualDf = 3, ExactFit = 4, Failed = 5 };

bool wholeNumberIn(double v, int lo, int hi)
{
    return std::isfinite(v) && v == std::floor(v) && v >= lo && v <= hi;
}

double upperF(double f, double df1, double df2)
{
    if (!(f > 0.0))
        return 1.0;
    if (std::isinf(f))
        return 0.0;
    const boost::math::fisher_f_distribution<double> dist(df1, df2);
    return boost::math::cdf(boost::math::complement(dist, f));
}

double twoSidedT(double t, double df)
{
    if (std::isinf(t))
        return 0.0;
    const boost::math::students_t_distribution<double> dist(df);
    return 2.0 * boost::math::cdf(boost::math::complement(dist, std::fabs(t)));
}

// X b for the parameter columns as passed, each sum taken in column order as Eigen's
// column-major matrix-vector product takes it; a block of rows at a time, so that the partial
// sums stay in cache while the columns stream past.
Eigen::VectorXd fittedValues(const DataMatrix &matrix, int n, const Eigen::VectorXd &coef)
{
    constexpr int BlockRows = 2048;
    const int c = static_cast<int>(coef.size());
    Eigen::VectorXd fitted(n);
    double *f = fitted.data();
    for (int r0 = 0; r0 < n; r0 += BlockRows) {
        const int r1 = std::min(n, r0 + BlockRows);
        for (int i = r0; i < r1; ++i)
            f[i] = 0.0;
        for (int j = 0; j < c; ++j) {
            const double *a = matrix.column(FirstParameterColumn + j);
            const double b = coef(j);
            for (int i = r0; i < r1; ++i)
                f[i] = a[i] * b + f[i];
        }
        for (int i = r0; i < r1; ++i)
            f[i] = 0.0 + f[i];
    }
    return fitted;
}

int fit(const double *data, const double *options, double *results)
{
    const DataMatrix matrix(data);
    const int n = matrix.rowCount();
    const double cCell = options[0];
    const double scale = options[1];
    const bool constant = options[2] != 0.0;
    if (n < 1 || !wholeNumberIn(cCell, 1, MaxParameters) || !std::isfinite(scale) || !(scale > 0.0)
        || !std::isfinite(options[2]))
        return BadInput;
    const int c = static_cast<int>(cCell);
    if (n <= c)
        return NoResidualDf;

    // Column by column from the data matrix, whose columns lie contiguous. A column whose norm
    // is finite holds only finite values; only the others need a look at each value.
    const Eigen::Map<const Eigen::MatrixXd, 0, Eigen::OuterStride<>> columns(
        matrix.column(FirstParameterColumn), n, c, Eigen::OuterStride<>(DataMatrixStride));
    Eigen::VectorXd y = Eigen::Map<const Eigen::VectorXd>(matrix.column(2), n) / scale;
    if (!y.allFinite())
        return BadInput;
    // Equilibrated columns, so that the rank decision does not depend on their units; each is
    // divided, and its norm taken for the pivoting, while the next column's norm is formed. A
    // bad value anywhere outranks a zero column.
    Eigen::VectorXd norms(c), scaledNorms(c);
    // Columns a little apart from a multiple of 4 KiB, so that loads from one column are not
    // taken for loads of the store just made to the next.
    const int ld = n + ColumnPadding;
    Eigen::MatrixXd x(ld, c);
    bool zeroColumn = false;
    double nextSquaredNorm = squaredEuclideanNorm(columns.col(0).data(), n);
    for (int j = 0; j < c; ++j) {
        norms(j) = std::sqrt(nextSquaredNorm);
        if (!std::isfinite(norms(j)) && !columns.col(j).allFinite())
            return BadInput;
        if (!(norms(j) > 0.0))
            zeroColumn = true;
        const double *next = j + 1 < c ? columns.col(j + 1).data() : nullptr;
        if (zeroColumn) {
            if (next)
                nextSquaredNorm = squaredEuclideanNorm(next, n);
            continue;
        }
        scaledNorms(j) = std::sqrt(divideAndMeasure(columns.col(j).data(), norms(j),
                                                    x.col(j).data(), n, next, &nextSquaredNorm));
    }
    if (zeroColumn)
        return Collinear;

    // Decomposed in place: x holds the factors afterwards, qty becomes Q' y.
    Eigen::VectorXd qty = y;
    const PivotedQr qr = decomposePivotedQr(x.data(), n, c, ld, scaledNorms.data(), qty.data());
    if (qr.rank(x.data(), RankTolerance) < c)
        return Collinear;
    const Eigen::Map<const Eigen::MatrixXd, 0, Eigen::OuterStride<>> factors(x.data(), n, c,
                                                                            Eigen::OuterStride<>(ld));
    factors.topLeftCorner(c, c).triangularView<Eigen::Upper>().solveInPlace(qty.topRows(c));
    Eigen::VectorXd scaledCoef(c);
    for (int i = 0; i < c; ++i)
        scaledCoef(qr.permutation[i]) = qty(i);

    // The fitted values from the columns as passed, with the coefficients in their units.
    const Eigen::VectorXd unitCoef = (scaledCoef.array() / norms.array()).matrix();
    const Eigen::VectorXd fitted = fittedValues(matrix, n, unitCoef);
    const Eigen::VectorXd resid = y - fitted;

    // Back to the units of the data passed.
    const double s2 = scale * scale;
    const double rss = resid.squaredNorm() * s2;
    const double yMean = y.mean();
    const double tssCentred = (y.array() - yMean).matrix().squaredNorm() * s2;
    const double tssRaw = y.squaredNorm() * s2;
    const double tss = constant ? tssCentred : tssRaw;
    // Summed from the fitted values, not as tss - rss: rounding then never makes it negative
    // when the explained variation is (nearly) zero.
    const double regSs = (constant ? (fitted.array() - fitted.mean()).matrix().squaredNorm()
                                   : fitted.squaredNorm())
                         * s2;
    // An exact fit leaves only rounding in the residuals: no t or F values can be formed.
    if (!(rss > ExactFitTolerance * ExactFitTolerance * tssRaw))
        return ExactFit;

    const int residDf = n - c;
    const int regDf = constant ? c - 1 : c;
    const double residMs = rss / residDf;
    const double r2 = regSs + rss > 0.0 ? regSs / (regSs + rss) : 0.0;
    const int k = constant ? 1 : 0;
    const double adjR2 = 1.0 - (1.0 - r2) * static_cast<double>(n - k) / residDf;
    const double regMs = regDf > 0 ? regSs / regDf : 0.0;
    const double f = regDf > 0 ? regMs / residMs : 0.0;
    const double fP = regDf > 0 ? upperF(f, regDf, residDf) : 1.0;
    const double logLik = -0.5 * n * (std::log(2.0 * Pi * rss / n) + 1.0);
    const double aic = -2.0 * logLik + 2.0 * (c + 1);

    // Covariance of the scaled coefficients: sigma^2 P (R'R)^-1 P', then undo the column
    // scaling (b_j = scaledCoef_j / norm_j) and the scale of y.
    const Eigen::MatrixXd r = factors.topLeftCorner(c, c).triangularView<Eigen::Upper>();
    const Eigen::MatrixXd rInv
        = r.triangularView<Eigen::Upper>().solve(Eigen::MatrixXd::Identity(c, c));
    const Eigen::MatrixXd unscaledCov = rInv * rInv.transpose();
    Eigen::PermutationMatrix<Eigen::Dynamic, Eigen::Dynamic, int> permutation(c);
    for (int i = 0; i < c; ++i)
        permutation.indices()(i) = qr.permutation[i];
    const Eigen::MatrixXd cov = permutation * unscaledCov * permutation.transpose();

    std::vector<double> coef(c), tValue(c), pValue(c);
    for (int j = 0; j < c; ++j) {
        const double b = scaledCoef(j) / norms(j) * scale;
        const double se = std::sqrt(residMs * cov(j, j)) / norms(j);
        coef[j] = b;
        tValue[j] = b / se;
    }
    for (int j = 0; j < c; ++j) {
        if (!std::isfinite(coef[j]) || !std::isfinite(tValue[j]))
            return Failed;
        pValue[j] = twoSidedT(tValue[j], residDf);
    }

    const double cells[] = {r2, adjR2, regSs, f, fP, rss, tss, logLik, aic};
    for (double v : cells)
        if (!std::isfinite(v))
            return Failed;

    results[1] = n;
    results[2] = constant ? r2 : 0.0;
    results[3] = adjR2;
    results[4] = constant ? 0.0 : r2;
    results[5] = regSs;
    results[6] = regDf;
    results[7] = regMs;
    results[8] = f;
    results[9] = fP;
    results[10] = rss;
    results[11] = residDf;
    results[12] = residMs;
    results[13] = tss;
    results[14] = constant ? n - 1 : n;
    results[15] = std::sqrt(residMs);
    results[16] = logLik;
    results[17] = aic;
    for (int j = 0; j < c; ++j) {
        results[18 + j] = coef[j];
        results[18 + c + j] = tValue[j];
        results[18 + 2 * c + j] = pValue[j];
    }
    return Ok;
}

} // namespace

void BxrLeastSquares(const double *data, const double *options, double *results)
{
    if (!results)
        return;
    if (!data || !options) {
        results[0] = BadInput;
        return;
    }
    try {
        results[0] = fit(data, options, results);
    } catch (...) {
        results[0] = Failed;
    }
}
