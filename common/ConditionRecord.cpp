#include "common/ConditionRecord.h"

#include "common/NumberText.h"

#include <algorithm>

bool ConditionRecord::operator==(const ConditionRecord &o) const
{
    return mode == o.mode && text == o.text && minLength == o.minLength && maxLength == o.maxLength
           && hasInt64 == o.hasInt64 && int64Value == o.int64Value && int64Min == o.int64Min
           && int64Max == o.int64Max && hasDouble == o.hasDouble && doubleValue == o.doubleValue
           && hasDoubleMin == o.hasDoubleMin && doubleMin == o.doubleMin
           && hasDoubleMax == o.hasDoubleMax && doubleMax == o.doubleMax && decimals == o.decimals
           && decimalsSet == o.decimalsSet && allowEmpty == o.allowEmpty;
}

int EffectiveConditionMode(int mode)
{
    return mode >= ConditionModeText && mode <= ConditionModeReal ? mode : ConditionModeText;
}

bool IsNumericConditionMode(int mode)
{
    const int m = EffectiveConditionMode(mode);
    return m == ConditionModeInteger || m == ConditionModeReal;
}

namespace {

void normalizeInteger(const ConditionRecord &given, ConditionRecord &r)
{
    r.hasInt64 = given.hasInt64;
    r.int64Min = std::max(-ConditionIntegerLimit, std::min(given.int64Min, given.int64Max));
    r.int64Max = std::min(ConditionIntegerLimit, std::max(given.int64Min, given.int64Max));
    r.int64Value = std::clamp(given.int64Value, r.int64Min, r.int64Max);
    r.text = r.hasInt64 || !r.allowEmpty ? std::to_string(r.int64Value) : std::string();
    r.minLength = r.allowEmpty ? 0 : 1;
    r.maxLength = static_cast<int>(
        std::max(std::to_string(r.int64Min).size(), std::to_string(r.int64Max).size()));
}

void normalizeReal(const ConditionRecord &given, ConditionRecord &r)
{
    r.decimals = given.decimals < 0 ? -1 : std::min(given.decimals, ConditionMaxDecimals);
    r.decimalsSet = given.decimalsSet;
    r.hasDouble = given.hasDouble;
    r.doubleValue = given.hasDouble ? given.doubleValue : 0.0;
    r.hasDoubleMin = given.hasDoubleMin;
    r.doubleMin = given.doubleMin;
    r.hasDoubleMax = given.hasDoubleMax;
    r.doubleMax = given.doubleMax;
    if (r.hasDoubleMin && r.doubleValue < r.doubleMin)
        r.doubleValue = r.doubleMin;
    if (r.hasDoubleMax && r.doubleValue > r.doubleMax)
        r.doubleValue = r.doubleMax;
    r.text = r.hasDouble || !r.allowEmpty
                 ? FormatNumber(r.doubleValue, r.decimalsSet ? r.decimals : -1)
                 : std::string();
    r.minLength = r.allowEmpty ? 0 : 1;
    r.maxLength = 325;
}

void normalizeText(const ConditionRecord &given, ConditionRecord &r)
{
    r.text = given.text;
    r.minLength = std::clamp(given.minLength, 0, std::max(0, given.maxLength));
    r.maxLength = std::max(given.minLength, given.maxLength);
    if (r.minLength == 0)
        r.allowEmpty = 1;
}

} // namespace

ConditionRecord NormalizeCondition(const ConditionRecord &given)
{
    ConditionRecord r;
    r.mode = EffectiveConditionMode(given.mode);
    r.allowEmpty = given.allowEmpty;
    switch (r.mode) {
    case ConditionModeInteger:
        normalizeInteger(given, r);
        break;
    case ConditionModeReal:
        normalizeReal(given, r);
        break;
    default:
        normalizeText(given, r);
        break;
    }
    return r;
}

std::int64_t ReadInt64Text(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulated negatively so that the lowest value fits.
    std::int64_t value = 0;
    bool saturated = false;
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        if (value < (lowest + digit) / 10) {
            saturated = true;
            break;
        }
        value = value * 10 - digit;
    }
    if (saturated)
        return negative ? lowest : std::numeric_limits<std::int64_t>::max();
    if (negative)
        return value;
    return value == lowest ? std::numeric_limits<std::int64_t>::max() : -value;
}
