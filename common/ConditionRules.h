#pragma once

#include "common/ConditionRecord.h"

#include <cstdint>
#include <string>

// The rules of a validating edit box that need no widget: the setters' effect on the record,
// what the box reads from its text, keystroke filtering and validation. Texts are code page 932;
// messages are the box's own, filled and ready to show.

// --- Setters (the box applies the record, NormalizeCondition, after each that returns true) -----
// A new mode: false (nothing to apply) when it is unchanged; between two text modes only the mode
// changes; a switch to or from a numeric mode resets the record to the mode and allow empty.
bool ConditionSetMode(ConditionRecord &record, int mode, int allowEmpty);
// Text modes only; false (unchanged) in a numeric mode.
bool ConditionSetLimitText(ConditionRecord &record, int maxLength);
// Mode 3 with the value (always true).
bool ConditionSetInt64(ConditionRecord &record, std::int64_t value);
// Mode 3 only; false (unchanged) otherwise.
bool ConditionSetIntRange64(ConditionRecord &record, std::int64_t minimum, std::int64_t maximum);
// Mode 4 with the value (always true).
bool ConditionSetDouble(ConditionRecord &record, double value);
// Mode 4 only: both bounds set.
bool ConditionSetDoubleRange(ConditionRecord &record, double minimum, double maximum);
// Mode 4 only: decimals below 0 become -1, above 325 become 325 (normalisation keeps 308).
bool ConditionSetDecimals(ConditionRecord &record, int decimals, int decimalsSet);
// The text as the box's content: in the text modes it is the text; in the numeric modes it is
// read as the value (an empty text leaves no value), since normalisation writes a numeric box's
// text from its value.
void ConditionSetText(ConditionRecord &record, const std::string &text);
// The text Clear shows: "" except "0" in a numeric mode that may not be empty.
std::string ConditionClearedText(const ConditionRecord &record);

// --- Reading (from the record's text) -------------------------------------------------------
// ReadInt64Text clamped to [int64Min, int64Max].
std::int64_t ConditionInt64(const ConditionRecord &record);
// ReadInt64Text saturated to the int range, then clamped to the range (and kept in int).
int ConditionInt(const ConditionRecord &record);
// The text's leading number (ParseNumber's value), raised to a set minimum and lowered to a set
// maximum.
double ConditionDouble(const ConditionRecord &record);

// --- Keystrokes -------------------------------------------------------------------------------
struct CharRuling
{
    bool accepted = true;
    // Set when the decimal check refused the character: "小数点以下は %d 桁までです。" filled
    // with the limit. The box reports it without a beep.
    std::string message;
};

// Whether a typed character passes the box's mode. `character` is the code-page-932 code (a byte,
// or lead << 8 | trail); `textAfter` is the box's text as it would be with the character in
// place of the selection. Control characters (below 0x20, and 0x7F) always pass; letters and
// digits are the ASCII ones.
CharRuling RuleTypedCharacter(const ConditionRecord &record, const std::string &textAfter,
                              unsigned character);

// The real mode's decimal check of a text: refused with the message when it has more digits
// after the point than the limit (decimals, 308 for -1); otherwise accepted only with at most 15
// significant digits (first to last non-zero digit).
CharRuling CheckDecimalDigits(const ConditionRecord &record, const std::string &text);

// --- Validation -------------------------------------------------------------------------------
// Checks record.text (the box's text, copied in by the caller) against the record. True when
// valid; false with `message` set to the box's message. In the real mode a valid number's text is
// rewritten to the decimals (FormatDecimalText with the decimals when they are set, else -1)
// before the bounds are checked. An empty text with allow empty is valid in every mode.
bool ValidateCondition(ConditionRecord &record, std::string &message);
