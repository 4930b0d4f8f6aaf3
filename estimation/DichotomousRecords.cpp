/*
 * Classifies double-bounded answers, removes records without a bid and detects data that a fit has
 * to refuse. ClassifyAnswerPair turns two responses into a pair, PairBidsOf turns that pair into
 * bids, and HasBidNotPositive can run both on each record. The value arrays are parallel: a record
 * is one index across them, so it has to be kept or removed in every array together.
 */
#include "estimation/DichotomousRecords.h"

#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "res/StringTable.h"

#include <algorithm>

bool IsDichotomousChoice(const CBXRCalc &calc)
{
    const int type = calc.GetWtpType();
    if (type != CBXRCalc::WtpSingle && type != CBXRCalc::WtpDouble)
        return false;
    // Double-bounded data need a bid and a response attribute for both questions, single-bounded
    // data for the first only.
    const int stages = type == CBXRCalc::WtpDouble ? 2 : 1;
    for (int stage = 1; stage <= stages; ++stage) {
        if (calc.FindWtpAnswerAttribute(stage) < 0 || calc.FindWtpResponseAttribute(stage) < 0)
            return false;
    }
    return true;
}

AnswerPair ClassifyAnswerPair(const CBXRCalc &calc, double firstResponse, double secondResponse)
{
    const bool accepted1 = calc.IsAcceptResponse(firstResponse, 1);
    const bool refused1 = calc.IsRefuseResponse(firstResponse, 1);
    const bool accepted2 = calc.IsAcceptResponse(secondResponse, 2);
    const bool refused2 = calc.IsRefuseResponse(secondResponse, 2);
    if (accepted1 && accepted2)
        return AnswerPair::YesYes;
    if (refused1 && refused2)
        return AnswerPair::NoNo;
    if ((accepted1 && refused2) || (refused1 && accepted2))
        return AnswerPair::Mixed;
    return AnswerPair::Other;
}

// Bids of 1000 then 2000 accepted twice give {2000, 0}; 1000 refused then 500 accepted is Mixed
// and gives {500, 1000}.
PairBids PairBidsOf(AnswerPair pair, double firstBid, double secondBid)
{
    switch (pair) {
    case AnswerPair::YesYes:
    case AnswerPair::NoNo:
        return {secondBid, 0.0};
    case AnswerPair::Mixed:
        return {std::min(firstBid, secondBid), std::max(firstBid, secondBid)};
    case AnswerPair::Other:
        break;
    }
    return {};
}

int DropRecordsWithoutBid(std::vector<std::vector<double>> &values,
                          const std::vector<std::size_t> &bidEntries)
{
    if (values.empty())
        return 0;
    // The first array sets the record count, so the others must be at least as long.
    const std::size_t n = values.front().size();
    std::size_t kept = 0;
    for (std::size_t r = 0; r < n; ++r) {
        bool usable = true;
        // An entry number beyond the arrays is ignored and does not reject the record.
        for (std::size_t entry : bidEntries)
            usable = usable && !(entry < values.size() && values[entry][r] < 0.0);
        if (!usable)
            continue;
        // Compacts in place and keeps the order. kept never exceeds r, so no unread record is
        // overwritten: bids {100, -1, 300} become {100, 300}, with 2 returned.
        for (auto &column : values)
            column[kept] = column[r];
        ++kept;
    }
    for (auto &column : values)
        column.resize(kept);
    return static_cast<int>(kept);
}

bool HasBidNotPositive(const CBXRCalc &calc, const std::vector<std::vector<double>> &values,
                       bool doubleBounded, bool byAnswerPair)
{
    const std::size_t n = values.empty() ? 0 : values[0].size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!doubleBounded) {
            if (values[0][i] <= 0.0)
                return true;
        } else if (!byAnswerPair) {
            if (values[0][i] <= 0.0 || values[2][i] <= 0.0)
                return true;
        } else {
            const AnswerPair pair = ClassifyAnswerPair(calc, values[1][i], values[3][i]);
            const PairBids bids = PairBidsOf(pair, values[0][i], values[2][i]);
            // Other is skipped because its bids are 0 by default and would be reported although
            // they are not real bids. For the same reason the upper bid counts only for Mixed: an
            // accepted pair with {2000, 0} must pass.
            if (pair != AnswerPair::Other
                && (bids.lower <= 0.0 || (pair == AnswerPair::Mixed && bids.upper <= 0.0)))
                return true;
        }
    }
    return false;
}

void ShowBidNotPositive()
{
    ShowWarning(IdsBidNotPositive);
}

bool CheckDoubleBoundedRecordLimit(int records)
{
    if (records <= DoubleBoundedRecordLimit)
        return true;
    ShowWarning(IdsDoubleBoundedRecordLimit);
    return false;
}
