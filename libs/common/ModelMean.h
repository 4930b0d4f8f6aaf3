#pragma once

#include <cmath>

// Statuses of the two mean libraries (results cell 0).
enum MeanStatus : int {
    MeanOk = 0,
    MeanGammaOverflow = 1,   // the Gamma function of the Weibull mean overflows
    MeanPastBound = 2,       // the mean is infinite or past the largest double
    MeanNegativeSigma = 9,   // the fitted curve does not fall with the bid (sigma not positive)
    MedianPastBound = 10,    // the median is past the largest double
    MeanOddIntervals = 100,  // the number of Simpson intervals is odd, or not a positive number
    MeanRangeReversed = 101, // the lower cut lies above the upper cut, or a cut is not finite
    MeanNegativeLower = 102, // the lower cut is below 0
};

// The request checks shared by both mean libraries, in their order: intervals, range, lower
// cut. Returns MeanOk when the request can be integrated.
inline int checkMeanRequest(double upper, double lower, double intervals)
{
    if (!(intervals >= 2.0 && intervals <= 1e9) || std::floor(intervals) != intervals
        || std::fmod(intervals, 2.0) != 0.0)
        return MeanOddIntervals;
    if (!std::isfinite(upper) || !std::isfinite(lower) || lower > upper)
        return MeanRangeReversed;
    if (lower < 0.0)
        return MeanNegativeLower;
    return MeanOk;
}

// Composite Simpson's rule for the integral of f over [lower, upper] with `intervals` (even)
// intervals.
template <typename F> double simpson(F f, double lower, double upper, int intervals)
{
    const double h = (upper - lower) / intervals;
    double odd = 0.0, even = 0.0;
    for (int i = 1; i < intervals; ++i) {
        const double v = f(lower + i * h);
        if (i % 2)
            odd += v;
        else
            even += v;
    }
    return h / 3.0 * (f(lower) + f(upper) + 4.0 * odd + 2.0 * even);
}

// The exported function of a mean library around compute(request, results), which returns the
// status: results cell 0 receives it, MeanRangeReversed without a request, MeanPastBound when
// anything is thrown. Without results nothing is done.
inline void performMean(const double *request, double *results,
                        int (*compute)(const double *request, double *results))
{
    if (!results)
        return;
    if (!request) {
        results[0] = MeanRangeReversed;
        return;
    }
    try {
        results[0] = compute(request, results);
    } catch (...) {
        results[0] = MeanPastBound;
    }
}
