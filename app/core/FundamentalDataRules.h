#pragma once

#include <cstdint>
#include <string>

class CBXRCalc;

// The widget-free rules of the survey overview screen (0) and the sampling screen (1).

// Which payment controls of the overview screen are enabled for the payment method (0 lump sum,
// 1 yearly, 2 monthly, 3 other) and the state of "設定なし" (1044).
struct PaymentControlStates
{
    bool periodLabel = false; // 1088
    bool years = false;       // 1039, its spin 1040 and label 1089
    bool months = false;      // 1041, its spin 1042 and label 1091
    bool noPeriod = false;    // 1044
    bool otherText = false;   // 1087
};
PaymentControlStates GetPaymentControlStates(int paymentMethod, bool noPaymentPeriod);

// The question AnswerFormatQuestion is asked before the answer format becomes `selection` when it
// differs from the data set's format and the change would lose data: the WTP settings were worked
// on (the format is no longer change-free) or the data set holds records, which SetWtpType drops.
bool NeedsAnswerFormatQuestion(const CBXRCalc &calc, int selection);
extern const char *const AnswerFormatQuestion;

// The text of the required sample count (1062): ceiling(required x 100 / rate) by
// FormatNumber(count, -1), or empty while the required responses are not a valid entry or the
// rate is not above 0.
std::string RequiredSampleText(bool requiredValid, std::int64_t required, double ratePercent);

// Help hit tests: the controls searched under the point, and (from, to) pairs answered as
// another control.
extern const int OverviewHelpIds[17];
extern const int OverviewHelpRemap[14];
extern const int SamplingHelpIds[20];
extern const int SamplingHelpRemap[16];
