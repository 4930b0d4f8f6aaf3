#pragma once

#include <string>

class CBXRCalc;
class CBXROutput;
struct TurnbullOptions;

// The Turnbull WTP estimate as the user meets it ("支払意思額推定-ターンブル法"): single-bounded
// data on the pooled per-bid table, double-bounded data through the self-consistency engine, the
// result sheet and the acceptance-curve graph.

// The runner. mode 0 (output view) and 2 (result report with dialogs) show the dialog (template
// 1190), whose OK estimates and which stays open while that fails; mode 1 estimates the lower
// mean at 95 % at once and shows the dialog only when that fails. Returns 1 when an output was
// produced, 0 otherwise (no records: the information box and no title). out, when given,
// receives {mean, standard deviation} of the last wanted estimate (see EstimateTurnbull).
int RunTurnbull(CBXRCalc &calc, CBXROutput &output, int mode, double *out);

// The estimation with the chosen means and confidence level, under the wait cursor. Single- and
// double-bounded data: true when the sheet and graph were written. False, with one box (OK, no
// icon) and nothing written: no record usable for the estimate, or a failure of the engine or of
// writing its progress file "turnbull.txt" (TurnbullFailureText). Any other answer format: true
// with nothing written. out, when given and the estimate succeeded, receives the unrounded mean
// and standard deviation of each wanted estimate in the order lower, middle, upper, so the last
// one stays.
[[nodiscard]] bool EstimateTurnbull(const CBXRCalc &calc, CBXROutput &output,
                                    const TurnbullOptions &options, double *out);

// The failure code of a double-bounded run: the engine's codes (TurnbullEngine.h) and
// TurnbullTraceNotWritten.
constexpr int TurnbullTraceNotWritten = -10;

// The box text of a failure (code page 932): 10 (too many bids), 11, 12, 20 (no usable record),
// 21, 23, 24, TurnbullTraceNotWritten ("途中経過ファイルの作成に失敗しました"), and for any other
// code "演算時に予測不能な結果が検出されました\n  code : <code>".
std::string TurnbullFailureText(int code);
