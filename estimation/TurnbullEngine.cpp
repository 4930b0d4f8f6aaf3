#include "estimation/TurnbullEngine.h"

#include "common/AppServices.h"
#include "common/PrintfFormat.h"
#include "platform/core/FsPath.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr double ConfidenceQuantiles[3] = {1.64485, 1.95996, 2.57583};
constexpr double ConfidenceLevels[3] = {90.0, 95.0, 99.0};

bool writeAll(int fd, const std::string &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

TurnbullEngine::TurnbullEngine()
    : m_records(RecordCapacity + 1)
    , m_lowerValues(RecordCapacity + 1)
    , m_upperValues(RecordCapacity + 1)
    , m_matrix(static_cast<size_t>(BidCapacity) * BidCapacity)
    , m_augmented(static_cast<size_t>(BidCapacity) * 2 * BidCapacity)
{
    m_trace.reserve(1 << 16);
}

void TurnbullEngine::traceText(const char *text)
{
    for (const char *c = text; *c != '\0'; ++c) {
        if (*c == '\n')
            m_trace += '\r';
        m_trace += *c;
    }
}

void TurnbullEngine::traceNumber(const char *format, double value)
{
    // The formats are fixed literals that the formatter accepts.
    traceText(printfFormat(format, value).value_or("?").c_str());
}

void TurnbullEngine::traceInt(const char *format, int value)
{
    traceText(printfFormat(format, value).value_or("?").c_str());
}

void TurnbullEngine::traceKeptBids(const std::array<int, BidCapacity> &newIndex)
{
    for (int k = 0; k < m_bidCount; ++k) {
        if (newIndex[static_cast<size_t>(k)] >= 0)
            traceNumber("%20.3lf\n", m_bids[static_cast<size_t>(k)]);
    }
    traceText("\n");
}

int TurnbullEngine::TurnbullDoubleBounded(const TurnbullSettings &settings,
                                          const std::vector<double> &bids,
                                          const std::vector<std::uint32_t> &kinds,
                                          const std::vector<double> &lowerValues,
                                          const std::vector<double> &upperValues, int &count,
                                          double &logLikelihood, double &aic)
{
    m_trace.clear();
    m_estimated = false;
    m_updates = 0;
    m_accepted.fill(0);
    m_refused.fill(0);
    m_cumulative.fill(0.0);
    m_p.fill(0.0);
    m_bounds = TurnbullBounds();

    if (bids.size() >= static_cast<size_t>(BidCapacity) || count > RecordCapacity)
        return TurnbullCapacityExceeded;
    if (bids.empty() || bids[0] != 0.0)
        return TurnbullBidListInvalid;
    for (size_t i = 1; i < bids.size(); ++i) {
        if (!std::isfinite(bids[i]) || !(bids[i - 1] < bids[i]))
            return TurnbullBidListInvalid;
    }
    const size_t n = static_cast<size_t>(std::max(count, 0));
    if (count < 0 || kinds.size() < n || lowerValues.size() < n || upperValues.size() < n)
        return TurnbullAnswerInvalid;
    for (size_t i = 0; i < n; ++i) {
        const std::uint32_t kind = kinds[i];
        if (kind < TurnbullAcceptedBoth || kind > TurnbullMixed || !std::isfinite(lowerValues[i])
            || !std::isfinite(upperValues[i]))
            return TurnbullAnswerInvalid;
        if (kind == TurnbullMixed ? lowerValues[i] > upperValues[i] : upperValues[i] != 0.0)
            return TurnbullAnswerInvalid;
    }

    m_settings = settings;
    m_bidCount = static_cast<int>(bids.size());
    m_recordCount = count;
    m_usedCount = count; // what the count stays when no update runs
    std::copy(bids.begin(), bids.end(), m_bids.begin());

    traceText("\n提示額\n");
    for (int i = 0; i < m_bidCount; ++i) {
        traceInt("%5d", i);
        traceNumber("%20.3lf\n", m_bids[static_cast<size_t>(i)]);
    }
    traceInt("\n提示額区間数: %d\n", m_bidCount);
    traceInt("読み込みレコード数: %d\n\n", m_recordCount);

    for (size_t i = 0; i < n; ++i) {
        TurnbullRecord &record = m_records[i + 1];
        record = TurnbullRecord();
        record.kind = static_cast<int>(kinds[i]);
        m_lowerValues[i + 1] = lowerValues[i];
        m_upperValues[i + 1] = upperValues[i];
    }

    TurnbullCountAnswers();
    int code = TurnbullDropBids();
    if (code == TurnbullOk) {
        code = TurnbullIterate();
        count = m_usedCount;
    }
    if (code == TurnbullOk)
        code = TurnbullMergeSmallIntervals();
    if (code == TurnbullOk)
        code = TurnbullLikelihood();
    if (code != TurnbullOk)
        return code;
    logLikelihood = m_logLikelihood;
    aic = -2.0 * m_logLikelihood + (2.0 * m_bidCount - 2.0);
    m_estimated = true;
    return TurnbullOk;
}

void TurnbullEngine::TurnbullCountAnswers()
{
    const auto first = m_bids.begin();
    const auto last = m_bids.begin() + m_bidCount;
    const auto indexOf = [&](double value) {
        const auto found = std::lower_bound(first, last, value);
        return found == last ? m_bidCount - 1 : static_cast<int>(found - first);
    };
    for (int i = 1; i <= m_recordCount; ++i) {
        TurnbullRecord &record = m_records[static_cast<size_t>(i)];
        record.lower = indexOf(m_lowerValues[static_cast<size_t>(i)]);
        if (record.kind == TurnbullRefusedBoth)
            m_refused[static_cast<size_t>(record.lower)] += 1;
        else
            m_accepted[static_cast<size_t>(record.lower)] += 1;
        record.upper = indexOf(m_upperValues[static_cast<size_t>(i)]);
        if (record.kind == TurnbullAcceptedBoth)
            m_accepted[static_cast<size_t>(record.upper)] += 1;
        else
            m_refused[static_cast<size_t>(record.upper)] += 1;
        record.excluded = 0;
    }
    m_accepted[0] = 0;
    m_refused[0] = 0;
}

int TurnbullEngine::TurnbullDropBids()
{
    const int m = m_bidCount;
    std::array<int, BidCapacity> newIndex{};
    const auto total = [this](int k) {
        return m_accepted[static_cast<size_t>(k)] + m_refused[static_cast<size_t>(k)];
    };
    const auto renumber = [&newIndex, m]() {
        int next = 1;
        for (int k = 1; k < m; ++k) {
            if (newIndex[static_cast<size_t>(k)] >= 0)
                newIndex[static_cast<size_t>(k)] = next++;
        }
    };

    newIndex[0] = 0;
    for (int k = 1; k < m; ++k)
        newIndex[static_cast<size_t>(k)] = total(k) == 0 ? -1 : 0;
    renumber();
    traceText("\n無回答提示削除後提示額 \n");
    traceKeptBids(newIndex);

    m_bounds.topAccepted = m_bounds.bottom;
    int p = 0;
    while (total(p) == m_accepted[static_cast<size_t>(p)]) {
        if (newIndex[static_cast<size_t>(p)] >= 0)
            m_bounds.topAccepted = m_bids[static_cast<size_t>(p)];
        p += 1;
        if (p > m - 2)
            return TurnbullAllAccepted;
    }
    const int r = p;
    traceNumber("全受諾上限提示額: %20.3lf\n", m_bounds.topAccepted);

    for (int k = 1; k < r; ++k)
        newIndex[static_cast<size_t>(k)] = -1;
    renumber();
    traceText("全受諾提示削除後提示額 \n");
    traceKeptBids(newIndex);

    m_bounds.lowestRefused = 0.0;
    m_bounds.allRefused = 0;
    p = m - 1;
    while (total(p) == m_refused[static_cast<size_t>(p)]) {
        if (newIndex[static_cast<size_t>(p)] >= 0) {
            m_bounds.lowestRefused = m_bids[static_cast<size_t>(p)];
            m_bounds.allRefused = 1;
        }
        p -= 1;
        if (p < 2)
            return TurnbullAllRefused;
    }
    const int q = p;
    traceNumber("全拒否下限提示額: %20.3lf\n", m_bounds.lowestRefused);

    for (int k = q + 1; k < m; ++k)
        newIndex[static_cast<size_t>(k)] = -1;
    traceText("全拒否提示削除後提示額 \n");
    traceKeptBids(newIndex);
    traceText("\n 全受諾、全拒否削除 \n");

    // A mixed answer between an all-accepted and an all-refused bid says no more than the two ends
    // do, so it is left out like the other answers beyond the ends.
    for (int i = 1; i <= m_recordCount; ++i) {
        TurnbullRecord &record = m_records[static_cast<size_t>(i)];
        if (record.lower < r) {
            if (record.upper < r || record.upper > q) {
                record.excluded = -1;
            } else {
                record.kind = TurnbullRefusedBoth;
                record.lower = record.upper;
                record.upper = 0;
            }
        } else if (record.lower > q) {
            record.excluded = -1;
        } else if (record.upper > q) {
            record.kind = TurnbullAcceptedBoth;
            record.upper = 0;
        }
    }
    traceText("\n データ置き換え \n");

    // A mixed answer with both bids on one index has an empty range of intervals.
    for (int i = 1; i <= m_recordCount; ++i) {
        TurnbullRecord &record = m_records[static_cast<size_t>(i)];
        if (record.excluded != 0)
            continue;
        record.lower = newIndex[static_cast<size_t>(record.lower)];
        record.upper = newIndex[static_cast<size_t>(record.upper)];
        if (record.kind == TurnbullMixed && record.lower >= record.upper)
            record.excluded = -1;
    }
    int kept = 0;
    for (int k = 0; k < m; ++k) {
        if (newIndex[static_cast<size_t>(k)] >= 0)
            m_bids[static_cast<size_t>(kept++)] = m_bids[static_cast<size_t>(k)];
    }
    m_bidCount = kept;
    return m_bidCount < 2 ? TurnbullTooFewBids : TurnbullOk;
}

int TurnbullEngine::TurnbullIterate()
{
    const int m = m_bidCount;
    for (int k = 1; k <= m; ++k)
        m_p[static_cast<size_t>(k)] = 1.0 / m;
    traceText("\n 初期値 \n");
    for (int k = 1; k <= m; ++k)
        traceNumber("%7.3f ", m_p[static_cast<size_t>(k)]);
    traceText("\n");

    for (;;) {
        if (m_updates > m_settings.iterationLimit)
            return TurnbullIterationLimit;
        m_previous = m_p;
        const int code = TurnbullUpdate();
        if (code != TurnbullOk)
            return code;
        m_updates += 1;
        traceInt("\n繰り返し回数 %4d \n 確率分布 \n", m_updates);
        double sum = 0.0;
        for (int k = 1; k <= m; ++k) {
            traceNumber("%7.3f ", m_p[static_cast<size_t>(k)]);
            sum += m_p[static_cast<size_t>(k)];
        }
        traceNumber("合計 %7.3f \n", sum);
        if (TurnbullConverged())
            return TurnbullOk;
    }
}

int TurnbullEngine::TurnbullUpdate()
{
    const int m = m_bidCount;
    std::fill(m_accumulated.begin(), m_accumulated.end(), 0.0);
    int used = 0;
    for (int i = 1; i <= m_recordCount; ++i) {
        const TurnbullRecord &record = m_records[static_cast<size_t>(i)];
        if (record.excluded != 0)
            continue;
        used += 1;
        int from = 1;
        int to = record.lower;
        if (record.kind == TurnbullAcceptedBoth) {
            from = record.lower + 1;
            to = m;
        } else if (record.kind == TurnbullMixed) {
            from = record.lower + 1;
            to = record.upper;
        }
        double sum = 0.0;
        for (int j = from; j <= to; ++j)
            sum += m_p[static_cast<size_t>(j)];
        if (!(sum > 0.0))
            continue;
        for (int j = from; j <= to; ++j)
            m_accumulated[static_cast<size_t>(j)] += m_p[static_cast<size_t>(j)] / sum;
    }
    m_usedCount = used;
    if (used == 0)
        return TurnbullNoRecord;
    for (int j = 1; j <= m; ++j)
        m_p[static_cast<size_t>(j)] = m_accumulated[static_cast<size_t>(j)] / used;
    return TurnbullOk;
}

bool TurnbullEngine::TurnbullConverged()
{
    double shift = 0.0;
    for (int k = 1; k <= m_bidCount; ++k) {
        const double d = m_p[static_cast<size_t>(k)] - m_previous[static_cast<size_t>(k)];
        shift += d * d;
    }
    traceNumber("ずれ幅: %10.5f\n", shift);
    return shift < m_settings.convergenceThreshold;
}

int TurnbullEngine::TurnbullMergeSmallIntervals()
{
    traceText("\n提示額合併検査\n");
    for (;;) {
        int k = m_bidCount - 1;
        while (k >= 2 && !(m_p[static_cast<size_t>(k)] <= m_settings.mergeThreshold))
            --k;
        if (k < 2)
            return TurnbullOk;
        TurnbullMergeInterval(k);
        for (int i = 1; i <= m_recordCount; ++i) {
            const TurnbullRecord &record = m_records[static_cast<size_t>(i)];
            if (record.excluded == 0 && record.kind == TurnbullMixed
                && record.lower >= record.upper)
                return TurnbullMergeEmptiedRange;
        }
    }
}

void TurnbullEngine::TurnbullMergeInterval(int k)
{
    const int m = m_bidCount;
    for (int j = k; j <= m - 1; ++j) {
        m_p[static_cast<size_t>(j)] = m_p[static_cast<size_t>(j) + 1];
        m_bids[static_cast<size_t>(j) - 1] = m_bids[static_cast<size_t>(j)];
    }
    m_p[static_cast<size_t>(m)] = 0.0;
    m_bids[static_cast<size_t>(m) - 1] = 0.0;
    for (int i = 1; i <= m_recordCount; ++i) {
        TurnbullRecord &record = m_records[static_cast<size_t>(i)];
        if (record.excluded != 0)
            continue;
        if (record.lower >= k)
            record.lower -= 1;
        if (record.upper >= k)
            record.upper -= 1;
    }
    m_bidCount = m - 1;
    traceText("合併後提示額\n");
    for (int j = 1; j <= m_bidCount - 1; ++j)
        traceNumber("%20.3lf\n", m_bids[static_cast<size_t>(j)]);
    traceText("合併後確率分布\n");
    for (int j = 1; j <= m_bidCount; ++j)
        traceNumber("%20.3lf\n", m_p[static_cast<size_t>(j)]);
}

int TurnbullEngine::TurnbullLikelihood()
{
    const int m = m_bidCount;
    std::fill(m_matrix.begin(), m_matrix.end(), 0.0);
    m_cumulative.fill(0.0);
    for (int k = 1; k <= m - 1; ++k)
        m_cumulative[static_cast<size_t>(k)]
            = m_cumulative[static_cast<size_t>(k) - 1] + m_p[static_cast<size_t>(k)];
    traceText("\n累積分布: \n");
    for (int k = 1; k <= m - 1; ++k)
        traceNumber("%20.3f\n", m_cumulative[static_cast<size_t>(k)]);
    traceText("\n");

    const auto F = [this](int k) { return m_cumulative[static_cast<size_t>(k)]; };
    double logLikelihood = 0.0;
    for (int i = 1; i <= m_recordCount; ++i) {
        const TurnbullRecord &record = m_records[static_cast<size_t>(i)];
        if (record.excluded != 0)
            continue;
        const int a = record.lower;
        const int b = record.upper;
        double term = 0.0;
        if (record.kind == TurnbullAcceptedBoth)
            term = 1.0 - F(a);
        else if (record.kind == TurnbullRefusedBoth)
            term = F(a);
        else
            term = F(b) - F(a);
        // An interval that lost all of its mass makes the logarithm and the information infinite.
        if (!(term > 0.0))
            return TurnbullLikelihoodNotPositive;
        const double e = 1.0 / (term * term);
        m_matrix[index(a, a)] -= e;
        if (record.kind == TurnbullMixed) {
            m_matrix[index(b, b)] -= e;
            m_matrix[index(a, b)] += e;
            m_matrix[index(b, a)] += e;
        }
        logLikelihood += std::log(term);
    }
    m_logLikelihood = logLikelihood;
    const double aic = -2.0 * logLikelihood + (2.0 * m - 2.0);
    traceNumber("\n最終的な対数尤度: %20.3lf\n", logLikelihood);
    traceNumber("\nAIC: %20.3lf\n", aic);

    for (int i = 1; i <= m - 1; ++i) {
        for (int j = 1; j <= m - 1; ++j)
            m_matrix[index(i, j)] = -m_matrix[index(i, j)];
    }
    traceText("\n情報行列: \n");
    for (int i = 1; i <= m - 1; ++i) {
        for (int j = 1; j <= m - 1; ++j)
            traceNumber("%15.3f", m_matrix[index(i, j)]);
        traceText("\n");
    }

    const int code = InvertMatrixGaussJordan();
    traceInt("\n逆行列計算終了コード: %d\n", code);
    if (code != 0)
        return code;
    traceText("分散共分散行列: \n");
    for (int i = 1; i <= m - 1; ++i) {
        for (int j = 1; j <= m - 1; ++j)
            traceNumber("%15.5f", m_matrix[index(i, j)]);
        traceText("\n");
    }
    return TurnbullOk;
}

// Gauss-Jordan elimination without row exchanges: each column takes the first unused row with a
// non-zero element as its pivot, and tiny remainders are cleared to keep round-off from posing as
// information.
int TurnbullEngine::InvertMatrixGaussJordan()
{
    const int n = m_bidCount - 1;
    const size_t width = 2 * static_cast<size_t>(n);
    const auto at = [this, width](int row, size_t column) -> double & {
        return m_augmented[static_cast<size_t>(row) * width + column];
    };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            at(i, static_cast<size_t>(j)) = m_matrix[index(i + 1, j + 1)];
            at(i, static_cast<size_t>(n + j)) = i == j ? 1.0 : 0.0;
        }
    }
    std::array<int, BidCapacity> pivotRow{};
    std::array<bool, BidCapacity> used{};
    const double threshold = m_settings.pivotThreshold;
    bool singular = false;
    for (int c = 0; c < n; ++c) {
        int pivot = 0;
        while (pivot < n
               && (used[static_cast<size_t>(pivot)] || at(pivot, static_cast<size_t>(c)) == 0.0))
            ++pivot;
        if (pivot == n) {
            singular = true;
            pivotRow[static_cast<size_t>(c)] = -1;
            continue;
        }
        used[static_cast<size_t>(pivot)] = true;
        pivotRow[static_cast<size_t>(c)] = pivot;
        const double divisor = at(pivot, static_cast<size_t>(c));
        for (size_t j = 0; j < width; ++j)
            at(pivot, j) /= divisor;
        for (int i = 0; i < n; ++i) {
            if (i == pivot)
                continue;
            const double factor = at(i, static_cast<size_t>(c));
            for (size_t j = 0; j < width; ++j) {
                double &element = at(i, j);
                element -= factor * at(pivot, j);
                if (element > -threshold && element < threshold)
                    element = 0.0;
            }
        }
    }
    if (singular)
        return TurnbullInverseFailed;
    for (int c = 0; c < n; ++c) {
        for (int j = 0; j < n; ++j)
            m_matrix[index(c + 1, j + 1)]
                = at(pivotRow[static_cast<size_t>(c)], static_cast<size_t>(n + j));
    }
    return 0;
}

int TurnbullEngine::EstimateDoubleBoundedMean(std::array<TurnbullConfidenceRow, 3> &rows,
                                              TurnbullMedian &median, double &standardDeviation,
                                              int mode)
{
    if (!m_estimated)
        return TurnbullNotEstimated;
    if (mode < 1 || mode > 3)
        return TurnbullModeInvalid;
    const int m = m_bidCount;
    const auto B = [this](int k) { return m_bids[static_cast<size_t>(k)]; };
    const auto F = [this](int k) { return m_cumulative[static_cast<size_t>(k)]; };
    const double d1 = m_bounds.topAccepted;
    const double d2 = m_bounds.lowestRefused;

    std::array<double, BidCapacity + 2> w{};
    w[1] = B(1) - d1;
    for (int k = 2; k <= m - 1; ++k)
        w[static_cast<size_t>(k)] = B(k) - B(k - 1);
    w[static_cast<size_t>(m)] = m_bounds.allRefused == 1 ? d2 - B(m - 1) : 0.0;

    median = TurnbullMedian();
    int half = 0;
    for (int k = 1; k <= m - 1; ++k) {
        if (F(k) == 0.5)
            half = k;
    }
    if (half > 0) {
        median = {B(half), 0.0, 2};
    } else if (F(1) > 0.5) {
        median = {d1, B(1), 0};
    } else if (F(m - 1) < 0.5) {
        median = m_bounds.allRefused == 1 ? TurnbullMedian{B(m - 1), d2, 0}
                                          : TurnbullMedian{B(m - 1), 0.0, 1};
    } else {
        int k = 1;
        while (F(k) < 0.5)
            ++k;
        median = {B(k - 1), B(k), 0};
    }
    if (median.kind == 0) {
        traceNumber("\n中央値を含む区間: %20.3f", median.lower);
        traceNumber("%20.3f\n", median.upper);
    } else if (median.kind == 1) {
        traceNumber("\n中央値は次の値以上: %20.3f\n", median.lower);
    } else {
        traceNumber("\n中央値は次の値: %20.3f\n", median.lower);
    }

    double lower = d1;
    for (int k = 1; k <= m - 1; ++k)
        lower += (1.0 - F(k)) * w[static_cast<size_t>(k)];
    double upper = B(1) + (1.0 - F(m - 1)) * w[static_cast<size_t>(m)];
    for (int k = 1; k <= m - 2; ++k)
        upper += (1.0 - F(k)) * w[static_cast<size_t>(k) + 1];
    const double mean = mode == 1 ? lower : mode == 2 ? upper : (lower + upper) / 2.0;

    double variance = 0.0;
    for (int i = 1; i <= m - 1; ++i) {
        for (int j = 1; j <= m - 1; ++j) {
            const double cov = m_matrix[index(i, j)];
            const size_t ui = static_cast<size_t>(i);
            const size_t uj = static_cast<size_t>(j);
            if (mode == 1)
                variance += w[ui] * cov * w[uj];
            else if (mode == 2)
                variance += w[ui + 1] * cov * w[uj + 1];
            else
                variance += (w[ui] + w[ui + 1]) * cov * (w[uj] + w[uj + 1]) / 4.0;
        }
    }
    traceInt("\n平均の計算モード: %d\n", mode);
    traceNumber("平均: %15.3f\n", mean);
    traceNumber("平均の漸近分散: %15.3f\n", variance);
    if (!(variance > 0.0))
        return TurnbullVarianceNotPositive;

    standardDeviation = std::sqrt(variance);
    traceNumber("平均の漸近標準偏差: %15.3f\n", standardDeviation);
    for (size_t r = 0; r < rows.size(); ++r) {
        const double halfWidth = ConfidenceQuantiles[r] * standardDeviation;
        rows[r] = {ConfidenceLevels[r], mean, mean - halfWidth, mean + halfWidth};
    }
    traceText("信頼限界(％)　　    平均         信頼区間下限　　信頼区間上限\n");
    for (const TurnbullConfidenceRow &row : rows) {
        traceNumber("%15.3f", row.level);
        traceNumber("%15.3f", row.mean);
        traceNumber("%15.3f", row.lower);
        traceNumber("%15.3f", row.upper);
        traceText("\n");
    }
    return TurnbullOk;
}

bool writeTurnbullTrace(const std::string &folder, const std::string &trace)
{
    std::filesystem::path target;
    if (!toFsPath(folder + "/turnbull.txt", target))
        return false;
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, trace) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool writeTurnbullProgressFile(const std::string &trace)
{
    return writeTurnbullTrace(GetProgressFileFolder(), trace);
}
