#include "libs/BxrChiSquare/BxrChiSquare.h"

#define BOOST_MATH_DOMAIN_ERROR_POLICY errno_on_error
#define BOOST_MATH_OVERFLOW_ERROR_POLICY errno_on_error
#define BOOST_MATH_EVALUATION_ERROR_POLICY errno_on_error
#include <boost/math/distributions/chi_squared.hpp>

#include <cmath>

namespace {

enum Status { Ok = 0, BadDegreesOfFreedom = 1, BadStatistic = 2, Failed = 3 };

int upperTail(double x, int df, double &p)
{
    if (df < 1)
        return BadDegreesOfFreedom;
    if (std::isnan(x) || x < 0.0)
        return BadStatistic;
    if (std::isinf(x)) {
        p = 0.0;
        return Ok;
    }
    const boost::math::chi_squared_distribution<double> dist(df);
    const double q = boost::math::cdf(boost::math::complement(dist, x));
    if (!std::isfinite(q))
        return Failed;
    p = q;
    return Ok;
}

} // namespace

void BxrChiSquare(const double *statistic, const int *degreesOfFreedom, double *probability,
                  int *status)
{
    if (!status)
        return;
    if (!statistic || !degreesOfFreedom || !probability) {
        *status = Failed;
        return;
    }
    try {
        double p = 0.0;
        const int s = upperTail(*statistic, *degreesOfFreedom, p);
        if (s == Ok)
            *probability = p;
        *status = s;
    } catch (...) {
        *status = Failed;
    }
}
