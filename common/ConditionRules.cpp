#include "common/ConditionRules.h"

#include "common/NumberText.h"
#include "common/PrintfFormat.h"

#include <algorithm>
#include <limits>

bool ConditionSetMode(ConditionRecord &record, int mode, int allowEmpty)
{
    if (mode == record.mode)
        return false;
    if (!IsNumericConditionMode(mode) && !IsNumericConditionMode(record.mode)) {
        record.mode = mode;
        return true;
    }
    record.Reset();
    record.mode = mode;
    record.allowEmpty = allowEmpty;
    return true;
}

bool ConditionSetLimitText(ConditionRecord &record, int maxLength)
{
    if (IsNumericConditionMode(record.mode))
        return false;
    record.maxLength = maxLength;
    return true;
}

bool ConditionSetInt64(ConditionRecord &record, std::int64_t value)
{
    record.mode = ConditionModeInteger;
    record.hasInt64 = 1;
    record.int64Value = value;
    return true;
}

bool ConditionSetIntRange64(ConditionRecord &record, std::int64_t minimum, std::int64_t maximum)
{
    if (EffectiveConditionMode(record.mode) != ConditionModeInteger)
        return false;
    record.int64Min = minimum;
    record.int64Max = maximum;
    return true;
}

bool ConditionSetDouble(ConditionRecord &record, double value)
{
    record.mode = ConditionModeReal;
    record.hasDouble = 1;
    record.doubleValue = value;
    return true;
}

bool ConditionSetDoubleRange(ConditionRecord &record, double minimum, double maximum)
{
    if (EffectiveConditionMode(record.mode) != ConditionModeReal)
        return false;
    record.doubleMin = minimum;
    record.hasDoubleMin = 1;
    record.doubleMax = maximum;
    record.hasDoubleMax = 1;
    return true;
}

bool ConditionSetDecimals(ConditionRecord &record, int decimals, int decimalsSet)
{
    if (EffectiveConditionMode(record.mode) != ConditionModeReal)
        return false;
    record.decimals = decimals < 0 ? -1 : std::min(decimals, 325);
    record.decimalsSet = decimalsSet;
    return true;
}

void ConditionSetText(ConditionRecord &record, const std::string &text)
{
    record.text = text;
    switch (EffectiveConditionMode(record.mode)) {
    case ConditionModeInteger:
        record.hasInt64 = text.empty() ? 0 : 1;
        record.int64Value = ReadInt64Text(text);
        break;
    case ConditionModeReal:
        record.hasDouble = text.empty() ? 0 : 1;
        (void)ParseNumber(text, record.doubleValue);
        break;
    default:
        break;
    }
}

std::string ConditionClearedText(const ConditionRecord &record)
{
    return IsNumericConditionMode(record.mode) && !record.allowEmpty ? std::string("0")
                                                                     : std::string();
}

std::int64_t ConditionInt64(const ConditionRecord &record)
{
    return std::clamp(ReadInt64Text(record.text), std::min(record.int64Min, record.int64Max),
                      std::max(record.int64Min, record.int64Max));
}

int ConditionInt(const ConditionRecord &record)
{
    constexpr std::int64_t low = std::numeric_limits<int>::min();
    constexpr std::int64_t high = std::numeric_limits<int>::max();
    std::int64_t v = std::clamp(ReadInt64Text(record.text), low, high);
    v = std::clamp(v, std::min(record.int64Min, record.int64Max),
                   std::max(record.int64Min, record.int64Max));
    return static_cast<int>(std::clamp(v, low, high));
}

double ConditionDouble(const ConditionRecord &record)
{
    double v = 0.0;
    (void)ParseNumber(record.text, v);
    if (record.hasDoubleMin && v < record.doubleMin)
        v = record.doubleMin;
    if (record.hasDoubleMax && v > record.doubleMax)
        v = record.doubleMax;
    return v;
}

namespace {

bool isAsciiLetter(unsigned c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isAsciiDigit(unsigned c)
{
    return c >= '0' && c <= '9';
}

bool isControlCharacter(unsigned c)
{
    return c < 0x20 || c == 0x7F;
}

// No '-' after the first character.
bool minusOnlyInFront(const std::string &text)
{
    return text.find('-', 1) == std::string::npos;
}

CharRuling refused()
{
    CharRuling r;
    r.accepted = false;
    return r;
}

CharRuling integerRule(const ConditionRecord &record, const std::string &textAfter, unsigned c)
{
    if (isAsciiDigit(c))
        return {};
    if (c == '-' && std::min(record.int64Min, record.int64Max) < 0 && minusOnlyInFront(textAfter))
        return {};
    return refused();
}

CharRuling realRule(const ConditionRecord &record, const std::string &textAfter, unsigned c)
{
    if (isAsciiDigit(c))
        return CheckDecimalDigits(record, textAfter);
    if (c == '-') {
        if (record.hasDoubleMin && record.doubleMin >= 0)
            return refused();
        return minusOnlyInFront(textAfter) ? CharRuling() : refused();
    }
    if (c == '.') {
        if (record.decimals == 0 || std::count(textAfter.begin(), textAfter.end(), '.') > 1)
            return refused();
        return CheckDecimalDigits(record, textAfter);
    }
    return refused();
}

} // namespace

CharRuling CheckDecimalDigits(const ConditionRecord &record, const std::string &text)
{
    int afterPoint = 0;
    bool seenPoint = false;
    int significant = 0;
    int pendingZeros = 0;
    for (const char ch : text) {
        if (ch == '.') {
            seenPoint = true;
            continue;
        }
        if (!isAsciiDigit(static_cast<unsigned char>(ch)))
            continue;
        if (seenPoint)
            ++afterPoint;
        if (ch != '0') {
            significant += pendingZeros + 1;
            pendingZeros = 0;
        } else if (significant > 0) {
            ++pendingZeros;
        }
    }
    const int limit = record.decimals < 0 ? ConditionMaxDecimals : record.decimals;
    if (afterPoint > limit) {
        CharRuling r = refused();
        r.message = printfFormat("小数点以下は %d 桁までです。", limit).value_or(std::string());
        return r;
    }
    return significant <= 15 ? CharRuling() : refused();
}

CharRuling RuleTypedCharacter(const ConditionRecord &record, const std::string &textAfter,
                              unsigned character)
{
    if (isControlCharacter(character))
        return {};
    switch (EffectiveConditionMode(record.mode)) {
    case ConditionModeLetters:
        return isAsciiLetter(character) ? CharRuling() : refused();
    case ConditionModeAlnum:
        return isAsciiLetter(character) || isAsciiDigit(character) ? CharRuling() : refused();
    case ConditionModeInteger:
        return integerRule(record, textAfter, character);
    case ConditionModeReal:
        return realRule(record, textAfter, character);
    default:
        return {};
    }
}

namespace {

std::string withInteger(const char *format, std::int64_t value)
{
    return printfFormat(format, static_cast<long long>(value)).value_or(std::string());
}

// "%s" in the format replaced by the text.
std::string withText(const std::string &format, const std::string &text)
{
    std::string result = format;
    const std::size_t at = result.find("%s");
    if (at != std::string::npos)
        result.replace(at, 2, text);
    return result;
}

bool validateInteger(const ConditionRecord &record, std::string &message)
{
    if (record.text.empty()) {
        message = "整数を入力してください。";
        return false;
    }
    const std::int64_t value = ReadInt64Text(record.text);
    if (value < record.int64Min) {
        message = withInteger("%I64d 以上の整数を入力してください。", record.int64Min);
        return false;
    }
    if (value > record.int64Max) {
        message = withInteger("%I64d 以下の整数を入力してください。", record.int64Max);
        return false;
    }
    return true;
}

bool validateReal(ConditionRecord &record, std::string &message)
{
    if (record.text.empty()) {
        message = "数値を入力してください。";
        return false;
    }
    double value = 0.0;
    if (!ParseNumber(record.text, value)) {
        message = "実数値として有効では有りません。";
        return false;
    }
    record.text = FormatDecimalText(record.text, record.decimalsSet ? record.decimals : -1);
    (void)ParseNumber(record.text, value);
    if (record.hasDoubleMin && value < record.doubleMin) {
        message = withText("%s 以上の数値を入力してください。", FormatNumber(record.doubleMin, -1));
        return false;
    }
    if (record.hasDoubleMax && value > record.doubleMax) {
        message = withText("%s 以下の数値を入力してください。", FormatNumber(record.doubleMax, -1));
        return false;
    }
    return true;
}

} // namespace

bool ValidateCondition(ConditionRecord &record, std::string &message)
{
    message.clear();
    if (record.text.empty() && record.allowEmpty)
        return true;
    switch (EffectiveConditionMode(record.mode)) {
    case ConditionModeInteger:
        return validateInteger(record, message);
    case ConditionModeReal:
        return validateReal(record, message);
    default:
        if (static_cast<int>(record.text.size()) < record.minLength) {
            message = printfFormat("半角換算で %d 文字以上入力してください。", record.minLength)
                          .value_or(std::string());
            return false;
        }
        return true;
    }
}
