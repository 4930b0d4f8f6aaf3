#pragma once

#include <Eigen/Dense>

#include <algorithm>

// The products a likelihood pass forms per block of rows of a column-major design: the index
// X b, the lower triangle of the weighted Gram matrix X'WX and X'd. The kernels read the design
// columns where they lie (no packing) and keep their partial sums in registers.

namespace blockgram {

// Two neighbouring rows of a column: one SSE2 register, so that the partial sums of a tile of
// the product stay in registers while the rows stream past.
using Pair = Eigen::Array2d;

inline Pair loadPair(const double *p)
{
    return Eigen::Map<const Pair>(p);
}

// Side of the square tiles of the Gram matrix: 9 partial sums and 6 loaded pairs fill the 16
// registers without spilling.
constexpr int Tile = 3;

// out[a][b] := x_{i + a} . v_{j + b} over the rows, a < I, b < J, as even rows plus odd rows.
template <int I, int J>
void tileSums(const double *const *xc, const double *const *vc, Eigen::Index rows,
              double out[Tile][Tile])
{
    Pair acc[I][J];
    for (int a = 0; a < I; ++a)
        for (int b = 0; b < J; ++b)
            acc[a][b].setZero();
    Eigen::Index k = 0;
    for (; k + 2 <= rows; k += 2) {
        Pair xs[I], vs[J];
        for (int a = 0; a < I; ++a)
            xs[a] = loadPair(xc[a] + k);
        for (int b = 0; b < J; ++b)
            vs[b] = loadPair(vc[b] + k);
        for (int a = 0; a < I; ++a)
            for (int b = 0; b < J; ++b)
                acc[a][b] += xs[a] * vs[b];
    }
    for (int a = 0; a < I; ++a) {
        for (int b = 0; b < J; ++b) {
            double s = acc[a][b](0) + acc[a][b](1);
            if (k < rows)
                s += xc[a][k] * vc[b][k];
            out[a][b] = s;
        }
    }
}

using TileSums = void (*)(const double *const *, const double *const *, Eigen::Index,
                          double[Tile][Tile]);

template <int I> inline TileSums tileSumsFor(int j)
{
    return j == 1 ? tileSums<I, 1> : j == 2 ? tileSums<I, 2> : tileSums<I, 3>;
}

inline TileSums tileSumsFor(int i, int j)
{
    return i == 1 ? tileSumsFor<1>(j) : i == 2 ? tileSumsFor<2>(j) : tileSumsFor<3>(j);
}

// out[a] := x_{i + a} . d over the rows, a < I, as even rows plus odd rows.
template <int I>
void columnSums(const double *const *xc, const double *d, Eigen::Index rows, double *out)
{
    Pair acc[I];
    for (int a = 0; a < I; ++a)
        acc[a].setZero();
    Eigen::Index k = 0;
    for (; k + 2 <= rows; k += 2) {
        const Pair ds = loadPair(d + k);
        for (int a = 0; a < I; ++a)
            acc[a] += loadPair(xc[a] + k) * ds;
    }
    for (int a = 0; a < I; ++a) {
        double s = acc[a](0) + acc[a](1);
        if (k < rows)
            s += xc[a][k] * d[k];
        out[a] = s;
    }
}

// Rows per chunk of the index: 4 pairs of partial sums.
constexpr Eigen::Index IndexChunk = 8;

} // namespace blockgram

// u(i) := sum over j, in column order, of x(i, j) b(j) for the `rows` rows of the block whose
// column j starts at x + j * stride. The same sums, in the same order, as the plain row-by-row
// product.
inline void blockIndex(const double *x, Eigen::Index stride, Eigen::Index rows,
                       Eigen::Index columns, const double *b, double *u)
{
    // Column by column, so that the rows of each column stream in order from memory.
    Eigen::Map<Eigen::ArrayXd> out(u, rows);
    out.setZero();
    for (Eigen::Index j = 0; j < columns; ++j)
        out += Eigen::Map<const Eigen::ArrayXd>(x + j * stride, rows) * b[j];
}

// lower(i, j) += sum over rows k of x(k, i) v(k, j) for i >= j (only the lower triangle of the
// column-major `lower`, leading dimension ld, is written), and xd(j) += sum over k of x(k, j)
// d(k). Column j of x starts at x + j * xStride, of v at v + j * vStride. Each sum is taken as
// the sum of its even rows plus the sum of its odd rows, which does not depend on the machine.
inline void addLowerGram(const double *x, Eigen::Index xStride, const double *v,
                         Eigen::Index vStride, Eigen::Index rows, Eigen::Index columns,
                         const double *d, double *lower, Eigen::Index ld, double *xd)
{
    const double *xc[blockgram::Tile];
    const double *vc[blockgram::Tile];
    double out[blockgram::Tile][blockgram::Tile];
    for (Eigen::Index j0 = 0; j0 < columns; j0 += blockgram::Tile) {
        const int jn = static_cast<int>(std::min<Eigen::Index>(blockgram::Tile, columns - j0));
        for (int b = 0; b < jn; ++b)
            vc[b] = v + (j0 + b) * vStride;
        for (Eigen::Index i0 = j0; i0 < columns; i0 += blockgram::Tile) {
            const int in
                = static_cast<int>(std::min<Eigen::Index>(blockgram::Tile, columns - i0));
            for (int a = 0; a < in; ++a)
                xc[a] = x + (i0 + a) * xStride;
            blockgram::tileSumsFor(in, jn)(xc, vc, rows, out);
            for (int b = 0; b < jn; ++b) {
                double *column = lower + (j0 + b) * ld;
                // The diagonal tile holds the upper triangle too, which is not written.
                for (int a = i0 == j0 ? b : 0; a < in; ++a)
                    column[i0 + a] += out[a][b];
            }
        }
    }
    double sums[blockgram::Tile];
    for (Eigen::Index i0 = 0; i0 < columns; i0 += blockgram::Tile) {
        const int in = static_cast<int>(std::min<Eigen::Index>(blockgram::Tile, columns - i0));
        for (int a = 0; a < in; ++a)
            xc[a] = x + (i0 + a) * xStride;
        if (in == 1)
            blockgram::columnSums<1>(xc, d, rows, sums);
        else if (in == 2)
            blockgram::columnSums<2>(xc, d, rows, sums);
        else
            blockgram::columnSums<3>(xc, d, rows, sums);
        for (int a = 0; a < in; ++a)
            xd[i0 + a] += sums[a];
    }
}

// u := xb * b for a block of rows of a column-major matrix.
template <class Rows> void addBlockIndex(const Rows &xb, const Eigen::VectorXd &b, double *u)
{
    blockIndex(xb.data(), xb.outerStride(), xb.rows(), xb.cols(), b.data(), u);
}

// The lower triangle of X'WX into `lower` and X'd into `xd`, both added to, from the rows of
// the block and their weights. `weighted` is scratch of at least as many rows as the block and
// the design has columns.
template <class Rows>
void addBlockProducts(const Rows &xb, const Eigen::VectorXd &w, const Eigen::VectorXd &d,
                      Eigen::MatrixXd &weighted, Eigen::MatrixXd &lower, Eigen::VectorXd &xd)
{
    const Eigen::Index rows = xb.rows();
    weighted.topRows(rows).noalias() = w.head(rows).asDiagonal() * xb;
    addLowerGram(xb.data(), xb.outerStride(), weighted.data(), weighted.outerStride(), rows,
                 xb.cols(), d.data(), lower.data(), lower.outerStride(), xd.data());
}
