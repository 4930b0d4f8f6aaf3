#include "estimation/LastBid.h"

#include "dataset/BXRCalc.h"
#include "dataset/WtpDouble.h"

#include <cmath>
#include <vector>

namespace {

void raiseToLargestBid(const std::vector<double> &bids, double &largest)
{
    for (const double bid : bids) {
        if (std::isfinite(bid) && bid > largest)
            largest = bid;
    }
}

} // namespace

double GetLastBid(const CBXRCalc &dataSet)
{
    double largest = 0.0;
    const CWtpBase *wtp = dataSet.GetWtp();
    if (dataSet.GetWtpType() == 2) {
        if (const auto *single = dynamic_cast<const CWtpSingle *>(wtp))
            raiseToLargestBid(single->GetAmounts(), largest);
    } else if (dataSet.GetWtpType() == 3) {
        if (const auto *twice = dynamic_cast<const CWtpDouble *>(wtp)) {
            raiseToLargestBid(twice->GetAmounts(), largest);
            raiseToLargestBid(twice->GetSecondBidsIfAccepted(), largest);
            raiseToLargestBid(twice->GetSecondBidsIfRefused(), largest);
        }
    }
    return largest;
}

bool IsLastBid(const CBXRCalc &dataSet, double value)
{
    return value == GetLastBid(dataSet);
}
