#include "libs/BxrWeibullWtp/BxrWeibullWtp.h"

#include "libs/common/ModelMean.h"

#include <cmath>
#include <limits>

namespace {

int weibullMean(const double *request, double *results)
{
    const double s = request[0], m = request[1], upper = request[2], lower = request[3];
    const int check = checkMeanRequest(upper, lower, request[4]);
    if (check != MeanOk)
        return check;
    if (!(s > 0.0) || !std::isfinite(s) || !std::isfinite(m))
        return MeanNegativeSigma;

    const double median = std::exp(m + s * std::log(std::log(2.0)));
    if (!std::isfinite(median))
        return MedianPastBound;

    const auto curve
        = [s, m](double x) { return x > 0.0 ? std::exp(-std::exp((std::log(x) - m) / s)) : 1.0; };
    const double truncated = simpson(curve, lower, upper, static_cast<int>(request[4]));

    const double inf = std::numeric_limits<double>::infinity();
    const double gamma = std::tgamma(1.0 + s);
    int status = MeanOk;
    double mean;
    if (!std::isfinite(gamma)) {
        status = MeanGammaOverflow;
        mean = inf;
    } else {
        mean = std::exp(m) * gamma;
        if (!std::isfinite(mean)) {
            status = MeanPastBound;
            mean = inf;
        }
    }
    results[1] = mean;
    results[2] = median;
    results[3] = truncated;
    return status;
}

} // namespace

void BxrWeibullWtp(const double *request, double *results)
{
    performMean(request, results, weibullMean);
}
