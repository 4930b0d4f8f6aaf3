#pragma once

class CBXROutput;
struct CompareWtpTurnbullSettings;

// The comparison of two Turnbull WTP means ("二肢選択式(ターンブル法)の支払意思額平均値の比較"):
// z = (m(1) - m(2)) / sqrt(s(1)^2 + s(2)^2), the two means taken as independent, p the normal
// library's two-sided tail probability of |z|, called without the library's lock. No record is
// read. UI thread. Texts are code page 932.

struct TurnbullMeanFigures
{
    double means[2] = {0.0, 0.0};
    double deviations[2] = {0.0, 0.0};
    double difference = 0.0; // d = m(1) - m(2), signed
    double deviation = 0.0;  // s, by hypot so large typed values do not overflow its squares
    double z = 0.0;
    int decimals = 0; // q: the most decimals among the four typed values
};
// The four texts read by TextToNumber.
TurnbullMeanFigures ComputeTurnbullMeans(const CompareWtpTurnbullSettings &settings);

// The run of the dialog's OK; the dialog closes after it in every case. Nothing is written when
// the library cannot be loaded or lacks its function (the gateway's messages).
void RunTurnbullMeanComparison(const CompareWtpTurnbullSettings &settings);

// The sheet from row 1; a d or z that is not finite leaves its cell empty.
void WriteTurnbullMeanSheet(CBXROutput &output, const CompareWtpTurnbullSettings &settings,
                            const TurnbullMeanFigures &figures, double p);
