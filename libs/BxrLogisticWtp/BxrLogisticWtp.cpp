#include "libs/BxrLogisticWtp/BxrLogisticWtp.h"

#include "libs/common/ModelMean.h"

#include <cmath>
#include <limits>

namespace {

double acceptance(double index)
{
    return index >= 0.0 ? 1.0 / (1.0 + std::exp(-index))
                        : std::exp(index) / (1.0 + std::exp(index));
}

// log(1 + exp(c)) without overflow.
double softplus(double c)
{
    return c > 0.0 ? c + std::log1p(std::exp(-c)) : std::log1p(std::exp(c));
}

int logisticMean(const double *request, double *results)
{
    const double b = request[0], c = request[1], upper = request[2], lower = request[3];
    const bool logForm = request[5] != 0.0;
    const int check = checkMeanRequest(upper, lower, request[4]);
    if (check != MeanOk)
        return check;
    if (!(b < 0.0) || !std::isfinite(c))
        return MeanNegativeSigma;

    const double median = logForm ? std::exp(-c / b) : -c / b;
    if (!std::isfinite(median))
        return MedianPastBound;

    const auto curve = [b, c, logForm](double x) {
        if (logForm)
            return x > 0.0 ? acceptance(c + b * std::log(x)) : 1.0;
        return acceptance(c + b * x);
    };
    const double truncated = simpson(curve, lower, upper, static_cast<int>(request[4]));

    const double inf = std::numeric_limits<double>::infinity();
    double mean;
    if (logForm) {
        const double slope = -b;
        mean = slope > 1.0 ? std::exp(c / slope) * (M_PI / slope) / std::sin(M_PI / slope) : inf;
    } else {
        mean = softplus(c) / -b;
    }
    results[1] = std::isfinite(mean) ? mean : inf;
    results[2] = median;
    results[3] = truncated;
    return std::isfinite(mean) ? MeanOk : MeanPastBound;
}

} // namespace

void BxrLogisticWtp(const double *request, double *results)
{
    performMean(request, results, logisticMean);
}
