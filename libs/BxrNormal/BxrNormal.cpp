#include "libs/BxrNormal/BxrNormal.h"

#define BOOST_MATH_DOMAIN_ERROR_POLICY errno_on_error
#define BOOST_MATH_OVERFLOW_ERROR_POLICY errno_on_error
#define BOOST_MATH_EVALUATION_ERROR_POLICY errno_on_error
#include <boost/math/distributions/normal.hpp>

#include <cmath>

void BxrNormal(const double *value, double *probability)
{
    if (!value || !probability)
        return;
    try {
        const double x = *value;
        if (std::isnan(x)) {
            *probability = 1.0;
            return;
        }
        const double a = std::fabs(x);
        if (std::isinf(a)) {
            *probability = 0.0;
            return;
        }
        const boost::math::normal_distribution<double> dist;
        const double p = 2.0 * boost::math::cdf(boost::math::complement(dist, a));
        *probability = std::isfinite(p) ? p : 1.0;
    } catch (...) {
        *probability = 1.0;
    }
}
