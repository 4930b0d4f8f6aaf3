#pragma once

#include "dataset/OptionalNumber.h"

#include <vector>

// The rules the answer codes of the WTP settings screens keep. A code is an optional number: an
// empty code is not used and equals nothing, not even 0 or another empty code.

// The codes of a screen in the order of its edits. The first four are the (first) question's
// block; the last two the second question's note codes of the double-bounded screen.
enum WtpCodeSlot : int {
    CodeNoAnswer = 0,
    CodeDontKnow = 1,
    CodeNote1 = 2,
    CodeNote2 = 3,
    CodeSecondNote1 = 4,
    CodeSecondNote2 = 5,
    WtpCodeSlotCount = 6,
};

// "コードが重複しています" (the screens' text has no "。").
extern const char *const DuplicateCodeMessage;

// The first slot in first .. last, other than `leaving`, whose code equals the code of `leaving`
// (both set, equal as numbers: 2 and 2.0 are equal); -1 when none.
int FindEqualCode(const OptionalNumber (&codes)[WtpCodeSlotCount], int leaving, int first,
                  int last);
// The duplicate rule of a code edit being left: the first question's four codes compare among
// themselves, the second question's two among themselves; the two questions may repeat each
// other.
bool IsDuplicateCode(const OptionalNumber (&codes)[WtpCodeSlotCount], int leaving);

// The present amounts of a screen's bid grid as the screen stores them (reals >= 0).
struct BidAmounts
{
    std::vector<double> firstBids; // the card amounts, the (first) bids
    std::vector<double> all;       // first bids and every second bid
};

// Whether the code of `slot` on the screen of answer format `format` (0 to 3) equals an amount
// the valid-record collection would then drop along with the code: on the payment card the four
// codes against the card amounts; on the single- and double-bounded screens the two note codes
// against the first bids; on the double-bounded screen the second question's note codes
// against every amount. An empty code never clashes.
bool CodeClashesWithBids(int format, int slot, const OptionalNumber &code, const BidAmounts &bids);
// The first slot in slot order whose code clashes; -1 when none.
int FindCodeBidClash(int format, const OptionalNumber (&codes)[WtpCodeSlotCount],
                     const BidAmounts &bids);
