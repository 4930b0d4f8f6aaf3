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

// The tile of the diagonal for columns i to i + I - 1: writes their weighted columns
// v_{i + b} = w x_{i + b} (which the tiles below it read), and sums out[a][b] := x_{i + a} .
// v_{i + b} for a >= b and xd[a] := x_{i + a} . d, as even rows plus odd rows. One pass over
// the rows of these columns does all three.
template <int I>
void diagonalTile(const double *const *xc, const double *w, const double *d, double *const *vc,
                  Eigen::Index rows, double out[Tile][Tile], double *xd)
{
    Pair acc[I][I], accD[I];
    for (int a = 0; a < I; ++a) {
        accD[a].setZero();
        for (int b = 0; b <= a; ++b)
            acc[a][b].setZero();
    }
    Eigen::Index k = 0;
    for (; k + 2 <= rows; k += 2) {
        Pair xs[I];
        for (int a = 0; a < I; ++a)
            xs[a] = loadPair(xc[a] + k);
        const Pair ws = loadPair(w + k);
        for (int b = 0; b < I; ++b) {
            const Pair v = ws * xs[b];
            Eigen::Map<Pair>(vc[b] + k) = v;
            for (int a = b; a < I; ++a)
                acc[a][b] += xs[a] * v;
        }
        const Pair ds = loadPair(d + k);
        for (int a = 0; a < I; ++a)
            accD[a] += xs[a] * ds;
    }
    const bool odd = k < rows;
    if (odd) {
        for (int b = 0; b < I; ++b)
            vc[b][k] = w[k] * xc[b][k];
    }
    for (int a = 0; a < I; ++a) {
        for (int b = 0; b <= a; ++b) {
            double s = acc[a][b](0) + acc[a][b](1);
            if (odd)
                s += xc[a][k] * vc[b][k];
            out[a][b] = s;
        }
        double s = accD[a](0) + accD[a](1);
        if (odd)
            s += xc[a][k] * d[k];
        xd[a] = s;
    }
}

using TileSums
    = void (*)(const double *const *, const double *const *, Eigen::Index, double[Tile][Tile]);

template <int I> inline TileSums tileSumsFor(int j)
{
    return j == 1 ? tileSums<I, 1> : j == 2 ? tileSums<I, 2> : tileSums<I, 3>;
}

inline TileSums tileSumsFor(int i, int j)
{
    return i == 1 ? tileSumsFor<1>(j) : i == 2 ? tileSumsFor<2>(j) : tileSumsFor<3>(j);
}

using DiagonalTile = void (*)(const double *const *, const double *, const double *,
                              double *const *, Eigen::Index, double[Tile][Tile], double *);

inline DiagonalTile diagonalTileFor(int i)
{
    return i == 1 ? diagonalTile<1> : i == 2 ? diagonalTile<2> : diagonalTile<3>;
}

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

// For the `rows` rows of a block: v(k, j) := w(k) x(k, j) into the column-major scratch v
// (leading dimension vStride), lower(i, j) += sum over k of x(k, i) v(k, j) for i >= j (only
// the lower triangle of the column-major `lower`, leading dimension ld, is written), and xd(j) +=
// sum over k of x(k, j) d(k). Column j of x starts at x + j * xStride. Each sum is taken as the
// sum of its even rows plus the sum of its odd rows, which does not depend on the machine.
inline void addLowerGram(const double *x, Eigen::Index xStride, const double *w, const double *d,
                         Eigen::Index rows, Eigen::Index columns, double *v, Eigen::Index vStride,
                         double *lower, Eigen::Index ld, double *xd)
{
    using blockgram::Tile;
    const double *xc[Tile];
    const double *vc[Tile];
    double *vOut[Tile];
    double out[Tile][Tile];
    double sums[Tile];
    // Tiles column by column of tiles, the diagonal tile first: it writes the weighted columns
    // that the tiles below it read.
    for (Eigen::Index j0 = 0; j0 < columns; j0 += Tile) {
        const int jn = static_cast<int>(std::min<Eigen::Index>(Tile, columns - j0));
        for (int b = 0; b < jn; ++b) {
            xc[b] = x + (j0 + b) * xStride;
            vOut[b] = v + (j0 + b) * vStride;
            vc[b] = vOut[b];
        }
        blockgram::diagonalTileFor(jn)(xc, w, d, vOut, rows, out, sums);
        for (int b = 0; b < jn; ++b) {
            xd[j0 + b] += sums[b];
            for (int a = b; a < jn; ++a)
                lower[(j0 + b) * ld + j0 + a] += out[a][b];
        }
        for (Eigen::Index i0 = j0 + Tile; i0 < columns; i0 += Tile) {
            const int in = static_cast<int>(std::min<Eigen::Index>(Tile, columns - i0));
            for (int a = 0; a < in; ++a)
                xc[a] = x + (i0 + a) * xStride;
            blockgram::tileSumsFor(in, jn)(xc, vc, rows, out);
            for (int b = 0; b < jn; ++b)
                for (int a = 0; a < in; ++a)
                    lower[(j0 + b) * ld + i0 + a] += out[a][b];
        }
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
    addLowerGram(xb.data(), xb.outerStride(), w.data(), d.data(), xb.rows(), xb.cols(),
                 weighted.data(), weighted.outerStride(), lower.data(), lower.outerStride(),
                 xd.data());
}
