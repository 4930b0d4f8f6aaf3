#pragma once

#include <string>

class CBXROutput;

// The sheet a result becomes: every object of the output put, in order and with row offset 0, into
// the first sheet of a fresh spreadsheet control, then dumped as dumpBook does (addresses, values
// with their shown texts, formats, borders, widths). For golden comparisons of result sheets.
std::string resultSheetText(const CBXROutput &output);
