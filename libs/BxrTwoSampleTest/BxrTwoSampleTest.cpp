#include "libs/BxrTwoSampleTest/BxrTwoSampleTest.h"

#include "libs/BxrTwoSampleTest/TwoSampleProgressFile.h"
#include "libs/common/DataMatrix.h"

#define BOOST_MATH_DOMAIN_ERROR_POLICY errno_on_error
#define BOOST_MATH_OVERFLOW_ERROR_POLICY errno_on_error
#define BOOST_MATH_EVALUATION_ERROR_POLICY errno_on_error
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr int ResultCells = 18;

enum Status { Ok = 0, BadInput = 2, ProgressFileFailed = 10 };

bool readSample(const double *cells, SampleSummary &s)
{
    const double n = cells[0];
    if (!std::isfinite(n) || n != std::floor(n) || n < 0 || n > DataMatrixMaxRows)
        return false;
    s.count = static_cast<int>(n);
    const double *values = cells + DataMatrixStride + 1;
    double sum = 0.0;
    for (int i = 0; i < s.count; ++i) {
        if (!std::isfinite(values[i]))
            return false;
        sum += values[i];
    }
    s.mean = s.count > 0 ? sum / s.count : 0.0;
    // Two passes: the sum of squared deviations, not the difference of raw sums.
    double ss = 0.0;
    for (int i = 0; i < s.count; ++i)
        ss += (values[i] - s.mean) * (values[i] - s.mean);
    s.variance = s.count > 1 ? ss / (s.count - 1) : 0.0;
    return std::isfinite(s.mean) && std::isfinite(s.variance);
}

double twoSidedNormal(double z)
{
    const boost::math::normal_distribution<double> dist;
    return 2.0 * boost::math::cdf(boost::math::complement(dist, std::fabs(z)));
}

double twoSidedT(double t, double df)
{
    const boost::math::students_t_distribution<double> dist(df);
    return 2.0 * boost::math::cdf(boost::math::complement(dist, std::fabs(t)));
}

double twoSidedF(double f, double df1, double df2)
{
    const boost::math::fisher_f_distribution<double> dist(df1, df2);
    const double lower = boost::math::cdf(dist, f);
    const double upper = boost::math::cdf(boost::math::complement(dist, f));
    return std::min(1.0, 2.0 * std::min(lower, upper));
}

// A test whose figures are not finite is left undefined rather than reporting NaN.
bool accept(TestFigures &t)
{
    if (std::isfinite(t.statistic) && std::isfinite(t.df) && std::isfinite(t.p))
        return true;
    t = TestFigures{};
    return false;
}

TwoSampleFigures compute(const SampleSummary &a, const SampleSummary &b)
{
    TwoSampleFigures r;
    r.first = a;
    r.second = b;
    const double diff = a.mean - b.mean;
    const int n1 = a.count, n2 = b.count;

    if (n1 + n2 - 2 > 0)
        r.pooled.df = n1 + n2 - 2;
    if (n1 > 1)
        r.ratio.df = n1 - 1;
    if (n2 > 1)
        r.ratio.df2 = n2 - 1;

    if (n1 > 1 && n2 > 1) {
        const double ua = a.variance / n1, ub = b.variance / n2;
        const double se = std::sqrt(ua + ub);
        if (se > 0.0) {
            r.normal.statistic = diff / se;
            r.normal.p = twoSidedNormal(r.normal.statistic);
            r.normal.defined = accept(r.normal);
            r.welch.statistic = diff / se;
            r.welch.df = (ua + ub) * (ua + ub) / (ua * ua / (n1 - 1) + ub * ub / (n2 - 1));
            r.welch.p = twoSidedT(r.welch.statistic, r.welch.df);
            r.welch.defined = accept(r.welch);
        }
        if (b.variance > 0.0) {
            r.ratio.statistic = a.variance / b.variance;
            r.ratio.p = twoSidedF(r.ratio.statistic, n1 - 1, n2 - 1);
            r.ratio.defined = std::isfinite(r.ratio.statistic) && std::isfinite(r.ratio.p);
            if (!r.ratio.defined) {
                r.ratio.statistic = 0.0;
                r.ratio.p = 1.0;
            }
        }
    }
    if (n1 > 0 && n2 > 0 && n1 + n2 > 2) {
        const double pooledVar = ((n1 - 1) * a.variance + (n2 - 1) * b.variance) / (n1 + n2 - 2);
        const double se = std::sqrt(pooledVar * (1.0 / n1 + 1.0 / n2));
        if (se > 0.0) {
            r.pooled.statistic = diff / se;
            r.pooled.p = twoSidedT(r.pooled.statistic, r.pooled.df);
            r.pooled.defined = std::isfinite(r.pooled.statistic) && std::isfinite(r.pooled.p);
            if (!r.pooled.defined) {
                r.pooled.statistic = 0.0;
                r.pooled.p = 1.0;
            }
        }
    }
    return r;
}

void store(const TwoSampleFigures &r, int status, double *results)
{
    const double cells[ResultCells] = {
        static_cast<double>(status),
        r.first.mean,
        r.second.mean,
        r.first.variance,
        r.second.variance,
        static_cast<double>(r.undefinedCount()),
        r.normal.statistic,
        r.normal.p,
        r.pooled.statistic,
        r.pooled.df,
        r.pooled.p,
        r.welch.statistic,
        r.welch.df,
        r.welch.p,
        r.ratio.statistic,
        r.ratio.df,
        r.ratio.df2,
        r.ratio.p,
    };
    std::copy(cells, cells + ResultCells, results);
}

} // namespace

void BxrTwoSampleTest(const char *path, const int *pathLength, const double *first,
                      const double *second, double *results)
{
    if (!results)
        return;
    int status = Ok;
    TwoSampleFigures figures;
    try {
        SampleSummary a, b;
        if (!first || !second || !readSample(first, a) || !readSample(second, b))
            status = BadInput;
        else
            figures = compute(a, b);
        const int length = pathLength ? *pathLength : 0;
        if (path && length > 0
            && !writeTwoSampleProgressFile(path, length, figures, status == BadInput)
            && status == Ok)
            status = ProgressFileFailed;
    } catch (...) {
        figures = TwoSampleFigures{};
        status = BadInput;
    }
    store(figures, status, results);
}
