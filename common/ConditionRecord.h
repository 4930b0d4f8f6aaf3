#pragma once

#include <cstdint>
#include <limits>
#include <string>

// What a validating edit box (or the grid cell being edited) accepts. Texts are code page 932;
// lengths count bytes (a double-byte character counts 2).

constexpr int ConditionModeText = 0;    // any text
constexpr int ConditionModeLetters = 1; // ASCII letters
constexpr int ConditionModeAlnum = 2;   // ASCII letters and digits
constexpr int ConditionModeInteger = 3; // 64-bit integer
constexpr int ConditionModeReal = 4;    // real number
// Any other mode value is treated as ConditionModeText.

// The widest integer range a box can hold, and the widest number of decimals.
constexpr std::int64_t ConditionIntegerLimit = 999999999999999;
constexpr int ConditionMaxDecimals = 308;

struct ConditionRecord
{
    int mode = ConditionModeText;
    std::string text;
    // Text modes: the minimum length in bytes; numeric modes: 1 when the box may not stay empty.
    int minLength = 0;
    int maxLength = 32767;
    int hasInt64 = 0;
    std::int64_t int64Value = 0;
    std::int64_t int64Min = 0;
    std::int64_t int64Max = ConditionIntegerLimit;
    int hasDouble = 0;
    double doubleValue = 0.0;
    int hasDoubleMin = 0;
    double doubleMin = std::numeric_limits<double>::lowest();
    int hasDoubleMax = 0;
    double doubleMax = std::numeric_limits<double>::max();
    // Allowed digits after the point; -1 = no limit.
    int decimals = -1;
    // Validation rewrites the text to exactly `decimals` decimals.
    int decimalsSet = 0;
    int allowEmpty = 1;

    void Reset() { *this = ConditionRecord(); }
    bool operator==(const ConditionRecord &other) const;
    bool operator!=(const ConditionRecord &other) const { return !(*this == other); }
};

// The mode as the box treats it: 0 to 4, anything else 0.
int EffectiveConditionMode(int mode);
bool IsNumericConditionMode(int mode);

// The record a box holds after it is handed `given`: a reset record taking over mode and allow
// empty, then by mode
// - integer: the range ordered and cut to +-999999999999999, the value clamped to it, the text
//   the value in decimal (or "" when it has none and the box may be empty), the maximum length
//   the longer of the two bounds' texts;
// - real: decimals -1 when negative, else at most 308; the value (0 when it has none) raised to a
//   set minimum and lowered to a set maximum, the text FormatNumber of it with the decimals when
//   they are set, else -1 (or "" as above); the maximum length 325;
// - text modes: the text kept, the minimum length cut to 0 .. the given maximum, the maximum the
//   larger of the two; a minimum of 0 allows empty.
// In the numeric modes the minimum length is 1 when the box may not be empty, else 0.
ConditionRecord NormalizeCondition(const ConditionRecord &given);

// 64-bit reading of a box's text: blanks skipped, an optional sign, the leading digits (0 when
// there are none), saturated to the 64-bit range.
std::int64_t ReadInt64Text(const std::string &text);
