#pragma once

#include <string>

// How the spreadsheet control shows a number and reads a typed entry. Texts are code page 932 (the
// number texts are ASCII).

// The text of value in the spreadsheet number format: "0", "0." with 1 to 15 zeros, "0%" and
// "0." with zeros and "%" (the value times 100), "0E+00" and "0." with zeros and "E+00" (a mantissa
// in 1 to 10 and a signed exponent of at least two digits); the empty format, "General" and any
// other format give the general form, the shortest form of 15 significant digits. Values round half
// away from zero on their 17-digit decimal expansion, as FormatNumber does. NaN and infinities give
// an empty text.
std::string formatCellNumber(double value, const std::string &numberFormat);

// Whether text, entered as if typed, is a number, and its value: blanks around it, an optional
// sign, digits with an optional point and fraction (at least one digit in all), and an optional
// exponent ("e" or "E", an optional sign, digits). Anything else (formulas, dates, thousands
// separators, "-", a value beyond the double range) is text.
bool parseTypedNumber(const std::string &text, double &value);

// The text with the full-width forms an input method gives for numbers ("０" to "９", "＋",
// "－", "．") replaced by their ASCII characters; every other character, single- or double-byte,
// is kept as it is. Code page 932 in and out.
std::string narrowNumberForms(const std::string &text);
