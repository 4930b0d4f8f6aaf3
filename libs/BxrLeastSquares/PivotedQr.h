#pragma once

#include <vector>

// Householder QR with column pivoting, done in place on a column-major matrix.
//
// The arithmetic is that of Eigen 3.4's ColPivHouseholderQR in an SSE2 build, operation for
// operation (the same reflectors, the same order of every sum, the same norm downdating and
// pivot choice, ties to the first column), so the factors, pivots and rank come out bit for bit
// as Eigen's. What differs is the order of the passes: each step brings the trailing columns up
// to date with the previous reflector and forms their products with the new one in a single
// sweep, so the matrix is read once a step instead of twice, and Q' b is formed step by step
// while each reflector is still in cache.
struct PivotedQr
{
    int rows = 0;
    int cols = 0;
    int leadingDimension = 0;
    // Householder coefficients tau, one a step.
    std::vector<double> hCoeffs;
    // Column k of the factors is column permutation[k] of the matrix passed.
    std::vector<int> permutation;
    // Steps before the first whose largest remaining column norm was negligible (all of them
    // when none was); as Eigen's nonzeroPivots().
    int nonzeroPivots = 0;
    // Largest |R(k, k)|.
    double maxPivot = 0.0;

    // Diagonal entries of R above threshold * maxPivot among the first nonzeroPivots, as
    // Eigen's rank() with setThreshold(threshold).
    int rank(const double *factors, double threshold) const;
};

// Factorises the rows x cols column-major matrix `a` (column j at a + j * leadingDimension,
// leadingDimension >= rows >= 1, cols >= 1), which afterwards holds R on and above the diagonal
// and the reflectors below it.
// `colNorms` (cols values, not kept) are the Euclidean norms of a's columns as
// squaredEuclideanNorm gives them. When `rhs` (rows values) is not null it is replaced by Q' rhs
// over the first nonzeroPivots reflectors, as Eigen's solve() forms it. Nothing is thrown but
// std::bad_alloc.
PivotedQr decomposePivotedQr(double *a, int rows, int cols, int leadingDimension,
                             const double *colNorms, double *rhs);

// The sum of the squares of v[0..n) in the order Eigen's squaredNorm() adds them in an SSE2
// build (0 for n = 0).
double squaredEuclideanNorm(const double *v, int n);

// out[i] = a[i] / divisor for i in [0, n); returns squaredEuclideanNorm(out, n). When `next` is
// not null, *nextSquaredNorm receives squaredEuclideanNorm(next, n), formed in the same pass so
// that reading the next column overlaps the divisions.
double divideAndMeasure(const double *a, double divisor, double *out, int n, const double *next,
                        double *nextSquaredNorm);
