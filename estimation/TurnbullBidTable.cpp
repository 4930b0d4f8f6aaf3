#include "estimation/TurnbullBidTable.h"

#include "dataset/BXRCalc.h"
#include "dataset/WtpDouble.h"
#include "estimation/TurnbullEngine.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<double> presentAmounts(const std::vector<double> &amounts)
{
    std::vector<double> kept;
    for (double a : amounts) {
        if (std::isfinite(a) && a >= 0.0)
            kept.push_back(a);
    }
    return kept;
}

double rateOf(int accepted, int offered)
{
    return offered == 0 ? 0.0 : static_cast<double>(accepted) / offered;
}

} // namespace

void MergeSortedUnique(std::vector<double> &list, const std::vector<double> &second)
{
    for (double value : second) {
        std::size_t at = 0;
        bool skip = false;
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i] == value) {
                skip = true;
                break;
            }
            if (list[i] < value) {
                at = i + 1;
                break;
            }
        }
        if (!skip)
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), value);
    }
}

std::vector<double> BuildTurnbullBidList(const CBXRCalc &calc)
{
    if (calc.GetWtpType() != CBXRCalc::WtpDouble || calc.GetWtp() == nullptr)
        return {};
    const auto &format = static_cast<const CWtpDouble &>(*calc.GetWtp());
    std::vector<double> bids{0.0};
    std::vector<double> first = presentAmounts(format.GetAmounts());
    std::sort(first.begin(), first.end());
    MergeSortedUnique(bids, first);
    MergeSortedUnique(bids, presentAmounts(format.GetSecondBidsIfAccepted()));
    MergeSortedUnique(bids, presentAmounts(format.GetSecondBidsIfRefused()));
    return bids;
}

int FindBidRow(const std::vector<WtpSummaryUnit> &table, double value)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].bid == value)
            return static_cast<int>(i);
    }
    return -1;
}

void BuildDoubleBoundedBidTable(const CBXRCalc &calc, const std::vector<double> &bids,
                                const std::vector<std::vector<double>> &columns,
                                std::vector<WtpSummaryUnit> &table)
{
    table.clear();
    for (std::size_t i = 1; i < bids.size(); ++i) {
        WtpSummaryUnit row;
        row.bid = bids[i];
        table.push_back(row);
    }
    const std::size_t count = columns.size() < 4 ? 0 : columns[0].size();
    for (std::size_t r = 0; r < count; ++r) {
        const int f = FindBidRow(table, columns[0][r]);
        const int s = FindBidRow(table, columns[2][r]);
        if (f < 0 || s < 0)
            continue;
        WtpSummaryUnit &first = table[static_cast<std::size_t>(f)];
        WtpSummaryUnit &second = table[static_cast<std::size_t>(s)];
        first.firstPresented += 1;
        second.secondPresented += 1;
        const bool secondAccepted = calc.IsAcceptResponse(columns[3][r], 2);
        if (calc.IsAcceptResponse(columns[1][r], 1)) {
            first.firstAccepted += 1;
            second.offeredAfterAcceptance += 1;
            if (secondAccepted) {
                second.secondAccepted += 1;
                second.acceptedAfterAcceptance += 1;
            }
        } else {
            second.offeredAfterRefusal += 1;
            if (secondAccepted) {
                second.secondAccepted += 1;
                second.acceptedAfterRefusal += 1;
            }
        }
    }
    for (WtpSummaryUnit &row : table) {
        row.firstRate = rateOf(row.firstAccepted, row.firstPresented);
        row.secondRate = rateOf(row.secondAccepted, row.secondPresented);
        row.rateAfterAcceptance = rateOf(row.acceptedAfterAcceptance, row.offeredAfterAcceptance);
        row.rateAfterRefusal = rateOf(row.acceptedAfterRefusal, row.offeredAfterRefusal);
    }
}

int BuildTurnbullAnswers(const CBXRCalc &calc, const std::vector<std::vector<double>> &columns,
                         std::vector<std::uint32_t> &kinds, std::vector<double> &lower,
                         std::vector<double> &upper)
{
    const std::size_t n = columns.size() < 4 ? 0 : columns[0].size();
    for (std::size_t r = 0; r < n; ++r) {
        const double b1 = columns[0][r];
        const double b2 = columns[2][r];
        if (b1 < 0.0 || b2 < 0.0)
            continue;
        const bool accepted1 = calc.IsAcceptResponse(columns[1][r], 1);
        const bool accepted2 = calc.IsAcceptResponse(columns[3][r], 2);
        const bool refused1 = calc.IsRefuseResponse(columns[1][r], 1);
        const bool refused2 = calc.IsRefuseResponse(columns[3][r], 2);
        if (accepted1 && accepted2) {
            kinds.push_back(TurnbullAcceptedBoth);
            lower.push_back(b2);
            upper.push_back(0.0);
        } else if (refused1 && refused2) {
            kinds.push_back(TurnbullRefusedBoth);
            lower.push_back(b2);
            upper.push_back(0.0);
        } else if ((accepted1 && refused2) || (refused1 && accepted2)) {
            kinds.push_back(TurnbullMixed);
            lower.push_back(std::min(b1, b2));
            upper.push_back(std::max(b1, b2));
        }
    }
    return static_cast<int>(kinds.size());
}
