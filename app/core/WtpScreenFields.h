#pragma once

#include "app/core/WtpCodeRules.h"
#include "dataset/OptionalNumber.h"

#include <string>
#include <vector>

class CBXRCalc;

// What a WTP settings screen shows of the data set's answer format, as plain values: the amount
// unit, the codes (WtpCodeSlot order) with the memos of the note codes, the bids and the number
// of bid rows. Texts are code page 932; a missing bid is -1.
struct WtpScreenFields
{
    // Rows the bid screens show for a format that holds no bid-row count of its own.
    static constexpr int DefaultBidKinds = 7;

    std::string unit;
    OptionalNumber codes[WtpCodeSlotCount];
    // Memos of note 1, note 2, second note 1, second note 2.
    std::string memos[4];
    std::vector<double> firstBids;
    std::vector<double> acceptedBids;
    std::vector<double> refusedBids;
    int bidKinds = DefaultBidKinds;
};

// The answer format's fields (the data set's format must be `format`, 0 to 3; nothing is read
// otherwise and false is returned). The bid-row count is the format's, or 7 when below 1.
bool LoadWtpScreenFields(const CBXRCalc &calc, int format, WtpScreenFields &fields);
// Writes the fields back into the answer format of that format (false, nothing written, when
// the data set's format is another): unit, codes and memos, for the bid formats the bids (the
// double-bounded rows cut to the shortest array) and the bid-row count; then the reserved
// answer attributes are rebuilt from them, keeping the respondents' values.
bool StoreWtpScreenFields(CBXRCalc &calc, int format, const WtpScreenFields &fields);
