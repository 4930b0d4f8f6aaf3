#pragma once

#include "common/CheckValue.h"

#include <string>

// Number text of the program. Nothing here depends on the C locale.
//
// Shown digits: a value's digits are the decimal digits of its double to 17 significant digits;
// rounding to fewer digits rounds half away from zero on that digit string, so 0.125 with two
// decimals is "0.13" and 2.675 (just below the half as a double) is "2.67".
//
// Decimal count n: 0 to 15 = exactly that many decimals; below 0 = the shortest form of 15
// significant digits; above 15 = 15 decimals taken from 15 significant digits.

// The leading number of the text (leading blanks skipped; sign, digits, point, exponent; the rest
// ignored), stored in `value` in every case (0 when there is none). Refuses infinities, NaN,
// hexadecimal forms and magnitudes beyond the double range. When the value is 0 the text must hold
// only '0', '.', '-' and '+' and at least one '0'; an empty text is accepted as 0.
[[nodiscard]] bool ParseNumber(const std::string &text, double &value);
// The ParseNumber value, or 0 when it refuses the text.
double TextToNumber(const std::string &text);
// -1 (the list screens' empty marker) for an empty text, else the leading number (0 when none).
double TextToNumberOrMissing(const std::string &text);

// The value with n decimals (see above). No thousands separators, no exponent; a negative value
// keeps its minus sign when it rounds to zero (-0.001 with 2 is "-0.00"; -0.0 is "0.00").
// Infinities and NaN give "inf", "-inf", "nan".
std::string FormatNumber(double value, int n);
// Adjusts the decimals of a number text without rounding: n < 0 drops trailing zeros (and a bare
// point), n = 0 cuts at the point, n > 0 cuts or pads to n decimals (at most 15). A text without a
// point is returned unchanged.
std::string FormatDecimalText(const std::string &text, int n);
// Empty for a value below 0 or NaN, else FormatNumber(value, n).
std::string FormatNumberOrEmpty(double value, int n);
// How many decimals FormatNumber(value, n) shows once trailing zeros are dropped.
int CountDecimals(double value, int n);
// The largest CountDecimals(value, -1) of the first `count` values; 0 for none.
int MaxDecimals(const double *values, int count);
// The value rounded as FormatNumber(value, n) shows it.
double RoundToDecimals(double value, int n);
// A result value for display from data showing n decimals: wanted decimals d = n + 1 (2 for
// n = 0); a value showing more is rounded to d, otherwise it is kept and d is what it shows.
// `format` receives the spreadsheet number format "0" or "0." and d zeros.
double RoundWithFormat(double value, int n, std::string &format);
// "0" when the value shows no decimals in its shortest form, otherwise "0." and one '0' per
// decimal.
std::string MakeNumberFormat(double value);
