/*
 * Compares answer codes with each other and with the bid amounts, keeping no state of its own.
 * FindEqualCode does the search and IsDuplicateCode picks the range of slots it covers;
 * FindCodeBidClash asks CodeClashesWithBids slot by slot. Numbers are compared exactly, without a
 * tolerance.
 */
#include "app/core/WtpCodeRules.h"

#include <algorithm>

const char *const DuplicateCodeMessage = "コードが重複しています";

namespace {

bool equalCodes(const OptionalNumber &a, const OptionalNumber &b)
{
    return a.IsSet() && b.IsSet() && a.GetValue() == b.GetValue();
}

bool contains(const std::vector<double> &values, double value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

int FindEqualCode(const OptionalNumber (&codes)[WtpCodeSlotCount], int leaving, int first, int last)
{
    for (int slot = first; slot <= last; ++slot) {
        if (slot != leaving && equalCodes(codes[slot], codes[leaving]))
            return slot;
    }
    return -1;
}

bool IsDuplicateCode(const OptionalNumber (&codes)[WtpCodeSlotCount], int leaving)
{
    // With codes 1, 2, 2, empty, 1, empty, leaving slot 2 finds slot 1, while leaving slot 4
    // compares with slot 5 alone and ignores the 1 in slot 0.
    if (leaving >= CodeSecondNote1)
        return FindEqualCode(codes, leaving, CodeSecondNote1, CodeSecondNote2) >= 0;
    return FindEqualCode(codes, leaving, CodeNoAnswer, CodeNote2) >= 0;
}

bool CodeClashesWithBids(int format, int slot, const OptionalNumber &code, const BidAmounts &bids)
{
    if (!code.IsSet())
        return false;
    const double value = code.GetValue();
    switch (format) {
    case 1:
        return slot <= CodeNote2 && contains(bids.firstBids, value);
    case 2:
        return (slot == CodeNote1 || slot == CodeNote2) && contains(bids.firstBids, value);
    case 3:
        if (slot == CodeNote1 || slot == CodeNote2)
            return contains(bids.firstBids, value);
        return (slot == CodeSecondNote1 || slot == CodeSecondNote2) && contains(bids.all, value);
    default:
        return false;
    }
}

int FindCodeBidClash(int format, const OptionalNumber (&codes)[WtpCodeSlotCount],
                     const BidAmounts &bids)
{
    // On format 2 with first bids 100 and 200, a 100 in slot 0 is passed over and a 200 in slot 3
    // gives 3.
    for (int slot = 0; slot < WtpCodeSlotCount; ++slot) {
        if (CodeClashesWithBids(format, slot, codes[slot], bids))
            return slot;
    }
    return -1;
}
