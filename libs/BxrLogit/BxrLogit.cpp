#include "libs/BxrLogit/BxrLogit.h"

#include "libs/common/BlockGram.h"
#include "libs/common/DataMatrix.h"
#include "libs/common/FitEntry.h"
#include "libs/common/FitStatus.h"
#include "libs/common/IndexLikelihood.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int LastColumn = DataMatrixColumns - 1;

// The logit fit in working units: the parameters in result order, the coefficient of the
// scaled column (index scaledIndex) multiplied by the scale.
class LogitModel final : public FitModel
{
public:
    LogitModel(AnswerRows rows, int scaledIndex, double scale)
        : m_likelihood(AcceptanceCurve::Logistic, std::move(rows))
        , m_scaledIndex(scaledIndex)
        , m_scale(scale)
    {}

    int parameterCount() const override { return m_likelihood.parameterCount(); }
    int usedRows() const override { return m_likelihood.rowCount(); }
    const AnswerRows &rows() const { return m_likelihood.rows(); }

    bool evaluate(const Eigen::VectorXd &u, double &value, Eigen::VectorXd *gradient,
                  Eigen::MatrixXd *hessian) const override
    {
        return m_likelihood.evaluate(u, value, gradient, hessian);
    }

    void report(const Eigen::VectorXd &u, Eigen::VectorXd &theta,
                Eigen::MatrixXd *jacobian) const override
    {
        theta = u;
        if (jacobian)
            jacobian->setIdentity(u.size(), u.size());
        if (m_scaledIndex >= 0) {
            theta(m_scaledIndex) /= m_scale;
            if (jacobian)
                (*jacobian)(m_scaledIndex, m_scaledIndex) = 1.0 / m_scale;
        }
    }

private:
    IndexLikelihood m_likelihood;
    int m_scaledIndex;
    double m_scale;
};

// The rows (counted from 0) whose response code is one of `codes`. Every row is written and
// only a used one kept, which spares a branch that the codes make unpredictable.
std::vector<int> usedRows(const DataMatrix &data, std::initializer_list<double> codes)
{
    const int n = data.rowCount();
    const double *response = data.column(2);
    std::vector<int> rows(static_cast<std::size_t>(n));
    std::size_t count = 0;
    for (int r = 0; r < n; ++r) {
        bool used = false;
        for (double code : codes)
            used |= response[r] == code;
        rows[count] = r;
        count += used;
    }
    rows.resize(count);
    return rows;
}

// Column j of the design from data-matrix column `column` at the used rows, divided by the
// scale when it is the bid.
void fillColumn(const DataMatrix &data, const std::vector<int> &used, int column, double divisor,
                Eigen::MatrixXd &design, int j)
{
    double *out = design.col(j).data();
    data.gather(column, used, out);
    if (divisor != 1.0) {
        for (std::size_t i = 0; i < used.size(); ++i)
            out[i] /= divisor;
    }
}

int buildBinary(const FitOptions &o, const DataMatrix &data, const double *initial,
                std::unique_ptr<FitModel> &model, Eigen::VectorXd &start)
{
    const int p = o.parameterCount;
    const int k = p - (o.constant ? 1 : 0);
    if (k < 0 || 2 + k > LastColumn)
        return FitTooFewRows;
    const std::vector<int> used = usedRows(data, {1.0, 2.0});
    const double *response = data.column(2);
    AnswerRows rows;
    rows.first.resize(static_cast<Eigen::Index>(used.size()), p);
    rows.kinds.reserve(used.size());
    for (int r : used)
        rows.kinds.push_back(response[r] == 1.0 ? AnswerKind::Above : AnswerKind::Below);
    for (int j = 0; j < k; ++j)
        fillColumn(data, used, 3 + j, j == 0 ? o.scale : 1.0, rows.first, j);
    if (o.constant)
        rows.first.col(k).setOnes();
    start.resize(p);
    for (int j = 0; j < k; ++j)
        start(j) = initial[2 + j];
    if (k > 0)
        start(0) *= o.scale;
    if (o.constant)
        start(k) = initial[1];
    model = std::make_unique<LogitModel>(std::move(rows), k > 0 ? 0 : -1, o.scale);
    return FitOk;
}

int buildInterval(const FitOptions &o, const DataMatrix &data, const double *initial,
                  std::unique_ptr<FitModel> &model, Eigen::VectorXd &start)
{
    const int p = o.parameterCount;
    const int attributes = p - 1 - (o.constant ? 1 : 0);
    if (attributes < 0 || 4 + attributes > LastColumn)
        return FitTooFewRows;
    const std::vector<int> used = usedRows(data, {1.0, 2.0, 3.0});
    const double *response = data.column(2);
    const double *secondBid = data.column(4);
    const Eigen::Index m = static_cast<Eigen::Index>(used.size());
    AnswerRows rows;
    rows.first.resize(m, p);
    rows.kinds.reserve(used.size());
    for (int r : used) {
        const double code = response[r];
        rows.kinds.push_back(code == 1.0   ? AnswerKind::Above
                             : code == 2.0 ? AnswerKind::Below
                                           : AnswerKind::Between);
        rows.hasBetween = rows.hasBetween || code == 3.0;
    }
    fillColumn(data, used, 3, o.scale, rows.first, 0);
    for (int j = 0; j < attributes; ++j)
        fillColumn(data, used, 5 + j, 1.0, rows.first, 1 + j);
    if (o.constant)
        rows.first.col(p - 1).setOnes();
    if (rows.hasBetween) {
        rows.secondBid.setZero(m);
        for (Eigen::Index i = 0; i < m; ++i) {
            if (rows.kinds[static_cast<std::size_t>(i)] == AnswerKind::Between)
                rows.secondBid(i) = secondBid[used[static_cast<std::size_t>(i)]] / o.scale;
        }
    }
    start.resize(p);
    start(0) = initial[0] * o.scale;
    for (int j = 0; j < attributes; ++j)
        start(1 + j) = initial[2 + j];
    if (o.constant)
        start(p - 1) = initial[1];
    model = std::make_unique<LogitModel>(std::move(rows), 0, o.scale);
    return FitOk;
}

// Hit rate and likelihood-ratio indices of a binary fit.
void finishBinary(const FitModel &fitted, const Eigen::VectorXd &estimate, double logLikelihood,
                  double *results)
{
    const AnswerRows &rows = static_cast<const LogitModel &>(fitted).rows();
    const Eigen::Index n = rows.first.rows();
    Eigen::VectorXd index(n);
    addBlockIndex(rows.first, estimate, index.data());
    double accepted = 0.0;
    double hits = 0.0;
    for (Eigen::Index i = 0; i < n; ++i) {
        const bool yes = rows.kinds[static_cast<std::size_t>(i)] == AnswerKind::Above;
        accepted += yes;
        // P >= 0.5 exactly when the index is not negative.
        hits += (index(i) >= 0.0) == yes;
    }
    const double refused = static_cast<double>(n) - accepted;
    double ll0 = 0.0;
    if (accepted > 0.0)
        ll0 += accepted * std::log(accepted / static_cast<double>(n));
    if (refused > 0.0)
        ll0 += refused * std::log(refused / static_cast<double>(n));
    results[5] = n > 0 ? hits / static_cast<double>(n) : 0.0;
    if (ll0 < 0.0) {
        results[6] = 1.0 - logLikelihood / ll0;
        results[7] = 1.0 - (logLikelihood - fitted.parameterCount()) / ll0;
    } else {
        results[6] = 0.0;
        results[7] = 0.0;
    }
}

} // namespace

void BxrLogit(const char *progressPath, int progressPathLength, const char *nameBlock,
              int nameBlockLength, const double *dataMatrix, const double *initialValues,
              const double *options, double *results)
{
    const FitCall call{progressPath, progressPathLength, nameBlock, nameBlockLength,
                       dataMatrix,   initialValues,      options,   results};
    const bool logitModel = options && options[8] == 2.0;
    const char *title
        = logitModel ? "ロジットモデル　推定の途中経過" : "ロジスティック回帰　推定の途中経過";
    if (options && options[7] == 1.0) {
        performFit(call, title, 8, buildInterval);
        return;
    }
    if (options && options[7] != 0.0) {
        performFit(call, title, 8,
                   [](const FitOptions &, const DataMatrix &, const double *,
                      std::unique_ptr<FitModel> &,
                      Eigen::VectorXd &) { return static_cast<int>(FitTooFewRows); });
        return;
    }
    performFit(call, title, 8, buildBinary, finishBinary);
}
