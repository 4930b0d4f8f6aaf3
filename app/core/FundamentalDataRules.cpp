/*
 * Holds the decisions behind two input screens as functions of their arguments, with the tables
 * for their help hit tests. The functions touch no widgets and keep no state, so the caller
 * applies the result.
 */
#include "app/core/FundamentalDataRules.h"

#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "dataset/RequiredDrawCount.h"

const char *const AnswerFormatQuestion
    = "回答形式を変更すると失われるデータが有ります。\n回答形式を変更してもよろしいですか。";

const int OverviewHelpIds[17] = {1009, 1012, 1014, 1016, 1018, 1023, 1026, 1028, 1032,
                                 1036, 1039, 1041, 1040, 1042, 1044, 1043, 1087};
// The pairs lie flat, source first: 1032 is answered as 1028, then 1036 as 1028.
const int OverviewHelpRemap[14]
    = {1032, 1028, 1036, 1028, 1039, 1028, 1041, 1028, 1044, 1028, 1043, 1028, 1087, 1028};
const int SamplingHelpIds[20] = {1045, 1047, 1050, 1046, 1048, 1049, 1051, 1052, 1055, 1056,
                                 1058, 1060, 1062, 1064, 1066, 1053, 1071, 1073, 1075, 1077};
const int SamplingHelpRemap[16] = {1050, 1047, 1046, 1047, 1048, 1047, 1056, 1055,
                                   1060, 1058, 1066, 1064, 1073, 1071, 1077, 1075};

PaymentControlStates GetPaymentControlStates(int paymentMethod, bool noPaymentPeriod)
{
    PaymentControlStates s;
    const bool yearly = paymentMethod == 1;
    const bool monthly = paymentMethod == 2;
    s.periodLabel = yearly || monthly;
    // This control ignores noPaymentPeriod, since disabling it would leave no way to switch the
    // periods back on. Monthly with the flag set enables the label and this control but neither
    // years nor months.
    s.noPeriod = yearly || monthly;
    s.years = (yearly || monthly) && !noPaymentPeriod;
    s.months = monthly && !noPaymentPeriod;
    s.otherText = paymentMethod == 3;
    return s;
}

bool NeedsAnswerFormatQuestion(const CBXRCalc &calc, int selection)
{
    // Choosing the current format again loses nothing, so records alone do not raise the question.
    if (selection == calc.GetWtpType())
        return false;
    return !calc.IsWtpTypeChangeFree() || calc.GetRecordCount() > 0;
}

std::string RequiredSampleText(bool requiredValid, std::int64_t required, double ratePercent)
{
    // An invalid entry is turned into a rate of 0, which shares the empty-text path of a bad rate.
    // A valid 100 at 30 percent gives 334.
    const double rate = requiredValid ? ratePercent : 0.0;
    std::int64_t count = 0;
    if (!requiredDrawCount(static_cast<double>(required), rate, count))
        return std::string();
    return FormatNumber(static_cast<double>(count), -1);
}
