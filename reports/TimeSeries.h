#pragma once

#include <string>

class CBXRCalc;
class CBXROutput;

// The time-series aggregation ("時系列集計"): a WTP value per payment turned into its present
// value over the payment period of the data set's payment method, yearly or monthly, paid at
// the start, middle or end of each period, at an annual discount rate; with a standard
// deviation also the aggregate's deviation and approximate interval. No record is read, so an
// empty data set is accepted. UI thread. Texts are code page 932.

// The inputs of one run.
struct TimeSeriesSettings
{
    int timingCode = 1;             // 1 start (期首), 2 middle (期中), 3 end (期末), 0 none
    double discountRate = 0.04;     // annual, as a fraction
    double standardDeviation = 0.0; // s; 0: none given
    double wtpValue = 0.0;          // v, per payment
    std::string timingText;         // "期首", "期中", "期末" or empty
    std::string paymentMethodText;
    std::string paymentPeriodText;
    int confidenceIndex = 1; // 0, 1, 2 for 90, 95, 99 percent
};

// The runner. mode 1 (result report without dialogs) takes payment at the start of each period,
// 4.0 %, 95 % and the estimate ({WTP value, standard deviation or -1}, or null: both 0, and -1
// gives 0) without a dialog; any other mode shows the dialog (template 1236) with the mode and
// the estimate, and Cancel leaves only the title. The estimate is only read.
void RunTimeSeries(CBXRCalc &dataSet, CBXROutput &output, int mode, const double *estimate);

// The sheet from row 1.
void WriteTimeSeries(const CBXRCalc &dataSet, CBXROutput &output,
                     const TimeSeriesSettings &settings);

// The sum of the discount factors of all payments, added in payment order: yearly payment
// (method 1) over Y years sum 1 / (1 + r)^(i - e) for i = 1 .. Y, monthly payment (method 2)
// over 12 Y + m months sum 1 / q^(i - e) with q = (1 + r)^(1/12); e is 1 for payment at the start
// of a period, 0.5 in the middle, 0 at the end (and for code 0). 0 for the other methods and for
// no payment (a count of 0 or below). The count is taken in 64 bits; with rate 0 the factor is
// the count itself, and the sum stops once a term no longer changes it (the later, smaller
// terms cannot either), so large counts cost no more than the terms that count.
double PresentValueFactor(const CBXRCalc &dataSet, const TimeSeriesSettings &settings);

// The texts the time-series dialog shows and the report writes.
// By the payment method: "一括払い", "年払い", "月払い", "その他"; empty otherwise.
std::string GetPaymentMethodText(const CBXRCalc &dataSet);
// "<years>年" for yearly payment, "<years>年<months>カ月" for monthly payment, else empty.
std::string GetPaymentPeriodText(const CBXRCalc &dataSet);
// The timing list's index 0, 1, 2 as the timing code 1, 2, 3; 0 for any other index.
int GetPaymentTiming(int timingIndex);
// "期首", "期中", "期末" for the index 0, 1, 2; empty otherwise.
std::string GetPaymentTimingText(int timingIndex);
