#pragma once

#include <vector>

class CBXRCalc;

// Representative values of free-answer and payment-card WTP amounts: count, mean, standard
// deviations, standard error, confidence interval and median, over all usable answers or after
// dropping the highest trim percent of them.

struct WtpStatistics
{
    int count = 0;                  // values used, after trimming
    double unbiasedDeviation = 0.0; // sqrt(squares / (count - 1))
    double deviation = 0.0;         // sqrt(squares / count)
    double mean = 0.0;
    double standardError = 0.0; // unbiased deviation / sqrt(count)
    double lowerBound = 0.0;    // mean - z x standard error
    double upperBound = 0.0;    // mean + z x standard error
    double median = 0.0;
};

enum WtpStatisticsStatus : int {
    WtpStatisticsOk = 0,
    // One value: mean and median are that value; deviations, standard error and bounds are not
    // defined and left at 0.
    WtpStatisticsSingleValue = 1,
    // No value: nothing could be estimated; every field is 0.
    WtpStatisticsNoValue = 2,
};

// values: the usable amounts in record order. They are ordered from the largest down (equal values
// keep their record order), the largest floor(count x trimPercent / 100) are dropped, and the
// statistics are summed in that descending order. Values that are not finite are not used.
[[nodiscard]] WtpStatisticsStatus computeWtpStatistics(const std::vector<double> &values,
                                                       int trimPercent, double z,
                                                       WtpStatistics &result);

// The values kept by computeWtpStatistics, in its descending order.
std::vector<double> trimmedWtpValues(const std::vector<double> &values, int trimPercent);

// The statistics of the first question's WTP answers of the data set: each record's usable value
// in record order; for free-answer and payment-card data a value equal to the don't-know, the
// no-answer or either note code is skipped. decimals receives the largest count of decimals
// among the values used (0 for none). Without the answer attribute there is no value.
[[nodiscard]] WtpStatisticsStatus ComputeWtpStatistics(const CBXRCalc &calc, int trimPercent,
                                                       double z, int &decimals,
                                                       WtpStatistics &result);
