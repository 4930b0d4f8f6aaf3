#pragma once

class CBXRCalc;
class CBXROutput;

// Representative values of free-answer and payment-card WTP ("支払意思額推定-自由回答式・支払カ
// ード式"): count, deviations, mean, its standard error and confidence interval, and the median of
// the stated amounts, over all usable answers and, on request, without the highest 5 % and 10 %.

// The runner. mode 0 (output view) and 2 (result report with dialogs) show the dialog (template
// 1185; both trimmed columns preset on in mode 0, off otherwise) and estimate after its OK; mode 1
// estimates at once at 95 % with the whole-set column only. Returns 1 when the sheet was written,
// 0 otherwise: no records (the information box, no title), the dialog cancelled (only the title),
// or no usable value (the information box "推定に使用できるデータが１件も存在しません。", only the
// title). out, when given, receives {mean, standard error} of all usable answers (standard error
// -1.0 for a single value, which has no interval) and is left untouched on a 0 return.
int RunWtpFreeCard(CBXRCalc &calc, CBXROutput &output, int mode, double *out);

// The estimation and sheet with the dialog's settings: confidenceIndex 0, 1, 2 (90, 95, 99 %),
// the two trimmed-column flags. True when the sheet was written; false, with the information box
// and nothing written, when no value is usable. out as for RunWtpFreeCard.
[[nodiscard]] bool EstimateWtpFreeCard(const CBXRCalc &calc, CBXROutput &output,
                                       int confidenceIndex, int exclude5Flag, int exclude10Flag,
                                       double *out);
