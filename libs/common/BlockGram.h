#pragma once

#include <Eigen/Dense>

// The products a likelihood pass forms per block of rows: the lower triangle of the weighted
// Gram matrix X'WX and X'd, from the rows of the block and their weights. Only the lower
// triangle of `lower` is written, which halves the multiply-adds; `weighted` is scratch of at
// least as many rows as the block and the design has columns.
template <class Rows>
void addBlockProducts(const Rows &xb, const Eigen::VectorXd &w, const Eigen::VectorXd &d,
                      Eigen::MatrixXd &weighted, Eigen::MatrixXd &lower, Eigen::VectorXd &xd)
{
    const Eigen::Index rows = xb.rows();
    weighted.topRows(rows).noalias() = w.head(rows).asDiagonal() * xb;
    lower.triangularView<Eigen::Lower>() += xb.transpose() * weighted.topRows(rows);
    xd.noalias() += xb.transpose() * d.head(rows);
}
