#pragma once

class CBXRCalc;
class CBXROutput;
struct TobitSettings;

// The tobit model of one attribute on up to 24 others ("属性との回帰-トビットモデル"), fitted by
// maximum likelihood in the tobit library with initial values from a least-squares fit of the
// same variables or from the user, and its result sheet.

// The runner of the output view: a data set without records gets the information box; otherwise
// the output is titled and the tobit dialog (template 1290) runs, its OK estimating with
// EstimateTobit and staying open while that fails. The data set is never changed.
void RunTobit(CBXRCalc &calc, CBXROutput &output);

// The estimation on the dialog's settings (explained and explanatory attributes with their
// standardise flags, initial values, scale, iteration limit, sigma input method). True when the
// sheet was written into output. False, with nothing written and the user told why: a
// standardised variable whose values are all equal, more than 24 explanatory variables, the
// least-squares start failing (its boxes), the gateway's boxes, or a non-zero status of the fit
// (its text in a warning box).
[[nodiscard]] bool EstimateTobit(const CBXRCalc &calc, CBXROutput &output,
                                 const TobitSettings &settings);
