#pragma once

#include "platform/core/OleDate.h"

#include <cstdint>
#include <string>

// Accumulators of the data set's content check values. Each raises the caller's weight by 0.001
// and returns the term the caller adds to its sum.

// w * (c + w), c = length + sum of (unsigned byte value * position from 1).
double CheckValueOfText(const std::string &text, double &weight);
// The weight's step per term.
inline constexpr double CheckValueWeightStep = 0.001;

// w * (x + w). Inline: the change check feeds every respondent value through it.
inline double CheckValueOfNumber(double x, double &weight)
{
    weight += CheckValueWeightStep;
    return weight * (x + weight);
}

// w * (value + isSet + w), from the two fields of an optional number (value 0 when empty), so an
// empty value and a stored 0 give different terms.
inline double CheckValueOfOptional(std::int32_t isSet, double value, double &weight)
{
    weight += CheckValueWeightStep;
    return weight * (value + static_cast<double>(isSet) + weight);
}
// year * day of year * w; both are -1 for a date that has no calendar date.
double CheckValueOfDate(const OleDate &date, double &weight);
