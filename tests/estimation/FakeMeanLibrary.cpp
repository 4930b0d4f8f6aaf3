// A stand-in for the two mean libraries, for the runners' handling of the mean statuses the real
// libraries give only on extreme fits: results cell 0 is the status in BXR_FAKE_MEAN_STATUS (0
// when unset); the mean is +infinity for statuses 1 and 2, the median and truncated mean the
// request's constant and upper cut.
#include <cstdlib>
#include <limits>

namespace {

void answer(const double *request, double *results)
{
    const char *text = std::getenv("BXR_FAKE_MEAN_STATUS");
    const int status = text ? std::atoi(text) : 0;
    results[0] = status;
    results[1] = status == 1 || status == 2 ? std::numeric_limits<double>::infinity() : 1000.0;
    results[2] = request[1];
    results[3] = request[2] / 2.0;
}

} // namespace

extern "C" __attribute__((visibility("default"))) void BxrLogisticWtp(const double *request,
                                                                      double *results)
{
    answer(request, results);
}

extern "C" __attribute__((visibility("default"))) void BxrWeibullWtp(const double *request,
                                                                     double *results)
{
    answer(request, results);
}
