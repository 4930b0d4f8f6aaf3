#pragma once

#include <string>

// printf-style text of one number for the progress trace, the same digits as the C library's
// printf in the "C" locale whatever the process locale is. format holds literal text and exactly
// one conversion "%<width>[.<precision>][l]f" (formatTraceNumber) or "%<width>d" (formatTraceInt);
// anything else yields the literal text with "?" in place of the conversion.
std::string formatTraceNumber(const char *format, double value);
std::string formatTraceInt(const char *format, int value);
