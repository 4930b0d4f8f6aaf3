#pragma once

class CBXRCalc;
class CBXROutput;

// The rows under the representative values of the logistic and Weibull WTP sheets: "単位："
// with the question-1 bid's unit (when it has one), "頭きり点：" and "裾きり点：" with the cuts
// as number texts (left-aligned), and the note on the significant digits, in two rows when the
// upper cut is the last bid ("注意：裾きり点は最大提示額です。" and `lastBidContinuation`, the
// sheets indent it differently), else "注意：有効数字は２桁程度です。". row is the row of "単位："
// on entry and the row after the note on return. Texts are code page 932.
void WriteIntegrationRangeRows(const CBXRCalc &calc, CBXROutput &output, int &row,
                               double lowerCut, double upperCut,
                               const char *lastBidContinuation);
