#include "libs/common/BlockGram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Values of mixed sign and size, different in every cell.
double cellValue(Eigen::Index i, Eigen::Index j)
{
    return std::sin(0.37 * static_cast<double>(i) + 1.9 * static_cast<double>(j) + 0.1)
           * (1.0 + static_cast<double>((i * 7 + j * 3) % 5));
}

// Blocks of every tile shape (whole and partial tiles of 3 columns), odd and even row counts,
// taken from the middle of a taller matrix so that a column's stride is not its length.
TEST(BlockGram, ProductsOfABlockMatchLongDoubleSums)
{
    struct Case
    {
        Eigen::Index rows, columns;
    };
    const Case cases[]
        = {{1, 1}, {2, 2}, {3, 3}, {7, 4}, {8, 5}, {31, 7}, {256, 8}, {255, 21}, {256, 22}};
    for (const Case &c : cases) {
        SCOPED_TRACE("rows " + std::to_string(c.rows) + ", columns " + std::to_string(c.columns));
        const Eigen::Index start = 5;
        Eigen::MatrixXd x(c.rows + 9, c.columns);
        for (Eigen::Index j = 0; j < c.columns; ++j)
            for (Eigen::Index i = 0; i < x.rows(); ++i)
                x(i, j) = cellValue(i, j);
        Eigen::VectorXd w(c.rows + 1), d(c.rows + 1), b(c.columns);
        for (Eigen::Index k = 0; k < w.size(); ++k) {
            w(k) = -0.25 - 0.5 * std::fabs(cellValue(k, 11));
            d(k) = cellValue(k, 13);
        }
        for (Eigen::Index j = 0; j < c.columns; ++j)
            b(j) = 0.5 - 0.3 * static_cast<double>(j % 4);
        const auto xb = x.middleRows(start, c.rows);

        // The products are added to what the matrices hold; the upper triangle is left alone.
        Eigen::MatrixXd lower = Eigen::MatrixXd::Constant(c.columns, c.columns, 99.0);
        Eigen::VectorXd xd = Eigen::VectorXd::Constant(c.columns, 1.0);
        Eigen::MatrixXd weighted(c.rows + 3, c.columns);
        addBlockProducts(xb, w, d, weighted, lower, xd);
        Eigen::VectorXd u(c.rows);
        addBlockIndex(xb, b, u.data());

        for (Eigen::Index j = 0; j < c.columns; ++j) {
            long double g = 0.0L, gAbs = 0.0L;
            for (Eigen::Index k = 0; k < c.rows; ++k) {
                EXPECT_EQ(weighted(k, j), w(k) * xb(k, j));
                g += static_cast<long double>(xb(k, j)) * d(k);
                gAbs += std::fabs(static_cast<long double>(xb(k, j)) * d(k));
            }
            EXPECT_NEAR(xd(j), static_cast<double>(1.0L + g),
                        1e-13 * static_cast<double>(gAbs) + 1e-15)
                << "column " << j;
            for (Eigen::Index i = 0; i < c.columns; ++i) {
                if (i < j) {
                    EXPECT_EQ(lower(i, j), 99.0) << "upper cell " << i << ", " << j;
                    continue;
                }
                long double s = 0.0L, sAbs = 0.0L;
                for (Eigen::Index k = 0; k < c.rows; ++k) {
                    const long double term = static_cast<long double>(xb(k, i)) * xb(k, j) * w(k);
                    s += term;
                    sAbs += std::fabs(term);
                }
                EXPECT_NEAR(lower(i, j), static_cast<double>(99.0L + s),
                            1e-13 * static_cast<double>(sAbs) + 4e-14)
                    << "cell " << i << ", " << j;
            }
        }
        // The index is the plain sum over the columns in order, bit for bit.
        for (Eigen::Index k = 0; k < c.rows; ++k) {
            double s = 0.0;
            for (Eigen::Index j = 0; j < c.columns; ++j)
                s += xb(k, j) * b(j);
            EXPECT_EQ(u(k), s) << "row " << k;
        }
    }
}

} // namespace
