#include "estimation/WtpStatistics.h"

#include "common/NumberText.h"
#include "dataset/BXRCalc.h"

#include <algorithm>
#include <cmath>
#include <functional>

std::vector<double> trimmedWtpValues(const std::vector<double> &values, int trimPercent)
{
    std::vector<double> list;
    list.reserve(values.size());
    for (double v : values) {
        if (std::isfinite(v))
            list.push_back(v);
    }
    std::stable_sort(list.begin(), list.end(), std::greater<double>());
    const double product = static_cast<double>(list.size()) * (trimPercent / 100.0);
    const double dropped = std::clamp(std::trunc(product), 0.0, static_cast<double>(list.size()));
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(dropped));
    return list;
}

WtpStatisticsStatus computeWtpStatistics(const std::vector<double> &values, int trimPercent,
                                         double z, WtpStatistics &result)
{
    result = WtpStatistics();
    const std::vector<double> list = trimmedWtpValues(values, trimPercent);
    const size_t n = list.size();
    if (n == 0)
        return WtpStatisticsNoValue;

    result.count = static_cast<int>(n);
    double sum = 0.0;
    for (double v : list)
        sum += v;
    result.median = n % 2 == 1 ? list[(n - 1) / 2] : (list[n / 2 - 1] + list[n / 2]) / 2.0;
    result.mean = sum / static_cast<double>(n);
    if (n == 1)
        return WtpStatisticsSingleValue;

    double squares = 0.0;
    for (double v : list)
        squares += std::pow(v - result.mean, 2.0);
    result.unbiasedDeviation = std::sqrt(squares / static_cast<double>(n - 1));
    result.deviation = std::sqrt(squares / static_cast<double>(n));
    result.standardError = result.unbiasedDeviation / std::sqrt(static_cast<double>(n));
    result.lowerBound = result.mean - result.standardError * z;
    result.upperBound = result.mean + result.standardError * z;
    return WtpStatisticsOk;
}

WtpStatisticsStatus ComputeWtpStatistics(const CBXRCalc &calc, int trimPercent, double z,
                                         int &decimals, WtpStatistics &result)
{
    decimals = 0;
    std::vector<double> values;
    const int attribute = calc.FindWtpAnswerAttribute(1);
    const bool freeOrCard
        = calc.GetWtpType() == CBXRCalc::WtpFree || calc.GetWtpType() == CBXRCalc::WtpCard;
    for (int record = 0; attribute >= 0 && record < calc.GetRecordCount(); ++record) {
        double value = 0.0;
        if (!calc.GetValidValue(attribute, record, value))
            continue;
        if (freeOrCard
            && (calc.IsDontKnowAnswer(attribute, value) || calc.IsNoAnswer(attribute, value)
                || calc.IsNoteCodeAnswer(attribute, value, 0)
                || calc.IsNoteCodeAnswer(attribute, value, 1)))
            continue;
        values.push_back(value);
    }
    const WtpStatisticsStatus status = computeWtpStatistics(values, trimPercent, z, result);
    const std::vector<double> used = trimmedWtpValues(values, trimPercent);
    decimals = MaxDecimals(used.data(), static_cast<int>(used.size()));
    return status;
}
