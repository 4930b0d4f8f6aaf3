#include "estimation/TurnbullSingle.h"

#include <cmath>

namespace {

void updateRate(SHOWPRICEACCEPT &row)
{
    if (row.presented <= 0) {
        row.rate = 0.0;
        row.variance = 0.0;
        return;
    }
    row.rate = static_cast<double>(row.accepted) / row.presented;
    row.variance = (1.0 - row.rate) * row.rate / row.presented;
}

void setLimits(TurnbullEstimate &estimate, double z)
{
    estimate.lowerLimit = estimate.mean - z * estimate.standardDeviation;
    estimate.upperLimit = estimate.mean + z * estimate.standardDeviation;
}

} // namespace

void addBidAnswer(std::vector<SHOWPRICEACCEPT> &table, double bid, bool accepted)
{
    auto row = table.begin();
    while (row != table.end() && !(row->bid == bid) && !(bid < row->bid))
        ++row;
    if (row == table.end() || !(row->bid == bid)) {
        SHOWPRICEACCEPT added;
        added.bid = bid;
        row = table.insert(row, added);
    }
    row->presented += 1;
    if (accepted)
        row->accepted += 1;
}

void finishBidAcceptanceTable(std::vector<SHOWPRICEACCEPT> &table)
{
    for (SHOWPRICEACCEPT &row : table)
        updateRate(row);
}

void PoolBidAcceptanceTable(std::vector<SHOWPRICEACCEPT> &table)
{
    bool pooled = true;
    while (pooled) {
        pooled = false;
        for (size_t i = 0; i + 1 < table.size(); ++i) {
            if (table[i + 1].rate >= table[i].rate) {
                SHOWPRICEACCEPT &row = table[i];
                const SHOWPRICEACCEPT &next = table[i + 1];
                row.bid = next.bid;
                row.presented += next.presented;
                row.accepted += next.accepted;
                updateRate(row);
                table.erase(table.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                pooled = true;
                break;
            }
        }
    }
}

void CalcBidTableLogLikelihood(const std::vector<SHOWPRICEACCEPT> &table, double &logLikelihood,
                               int &total)
{
    logLikelihood = 0.0;
    total = 0;
    for (const SHOWPRICEACCEPT &row : table) {
        total += row.presented;
        if (row.rate == 0.0 || row.rate == 1.0)
            continue;
        logLikelihood += row.accepted * std::log(row.rate)
                         + (row.presented - row.accepted) * std::log(1.0 - row.rate);
    }
}

double turnbullQuantile(int confidenceIndex)
{
    switch (confidenceIndex) {
    case 0:
        return 1.64485;
    case 1:
        return 1.95996;
    case 2:
        return 2.57583;
    default:
        return 0.0;
    }
}

// The means are sums of rate differences times bids; summed by parts, the lower mean is
// b(0)r(0) + sum (b(i) - b(i-1)) r(i), so the variance of the rates weighs v(0) with b(0)^2 too
// (and the upper and middle means likewise with b(1) and b(0) + b(1)).
TurnbullBoundsStatus CalcTurnbullBounds(const std::vector<SHOWPRICEACCEPT> &table,
                                        TurnbullEstimate &upper, TurnbullEstimate &middle,
                                        TurnbullEstimate &lower, int confidenceIndex)
{
    upper = TurnbullEstimate();
    middle = TurnbullEstimate();
    lower = TurnbullEstimate();
    const size_t n = table.size();
    if (n == 0)
        return TurnbullBoundsNoRow;

    const double z = turnbullQuantile(confidenceIndex);
    const auto b = [&table](size_t i) { return table[i].bid; };
    const auto r = [&table](size_t i) { return table[i].rate; };
    const auto v = [&table](size_t i) { return table[i].variance; };

    double lowerVariance = b(0) * b(0) * v(0);
    const double upperFirst = n > 1 ? b(1) : b(0);
    double upperVariance = upperFirst * upperFirst * v(0);
    const double middleFirst = b(0) + upperFirst;
    double middleVariance = middleFirst * middleFirst * v(0);
    for (size_t i = 1; i < n; ++i) {
        lower.mean += (r(i - 1) - r(i)) * b(i - 1);
        lowerVariance += (b(i) - b(i - 1)) * (b(i) - b(i - 1)) * v(i);
        upper.mean += (r(i - 1) - r(i)) * b(i);
        if (i < n - 1) {
            middleVariance += (b(i + 1) - b(i - 1)) * (b(i + 1) - b(i - 1)) * v(i);
            upperVariance += (b(i + 1) - b(i)) * (b(i + 1) - b(i)) * v(i);
        }
    }
    const size_t last = n - 1;
    lower.mean += b(last) * r(last);
    lower.standardDeviation = std::sqrt(lowerVariance);
    setLimits(lower, z);

    upper.mean += b(last) * r(last);
    upper.standardDeviation = std::sqrt(upperVariance);
    setLimits(upper, z);

    middle.mean = (lower.mean + upper.mean) / 2.0;
    if (n > 1)
        middleVariance += (b(last) - b(last - 1)) * (b(last) - b(last - 1)) * v(last);
    middle.standardDeviation = std::sqrt(middleVariance) / 2.0;
    setLimits(middle, z);
    return TurnbullBoundsOk;
}

int FindMedianInterval(const std::vector<SHOWPRICEACCEPT> &table, TurnbullEstimate &estimate)
{
    double lowerEnd = 0.0;
    double upperEnd = 0.0;
    bool upperFound = false;
    for (const SHOWPRICEACCEPT &row : table) {
        if (row.rate >= 0.5)
            lowerEnd = row.bid;
        if (row.rate <= 0.5) {
            upperEnd = row.bid;
            upperFound = true;
            break;
        }
    }
    int kind = 0;
    if (!upperFound) {
        upperEnd = 0.0;
        kind = 1;
    } else if (upperEnd == lowerEnd) {
        kind = 2;
    }
    estimate.medianLower = lowerEnd;
    estimate.medianUpper = upperEnd;
    return kind;
}
