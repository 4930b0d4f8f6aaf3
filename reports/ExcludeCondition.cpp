/*
 * Decides whether a value is left out of a report, either because it is listed or because it lies
 * in a range. The texts of a condition are parsed once into an ExclusionTest, which can then be
 * asked about many values. A missing condition excludes nothing.
 */
#include "reports/ExcludeCondition.h"

#include "common/PathText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

// The leading decimal number of the piece; false when its start holds no digit.
bool leadingDecimal(const std::string &piece, double &value)
{
    // The scan fixes the span to convert, and whatever follows it is ignored: "12abc" gives 12,
    // and "1e5" gives 1 because the exponent is not part of the span.
    size_t i = 0;
    while (i < piece.size() && (piece[i] == ' ' || piece[i] == '\t'))
        ++i;
    const size_t start = i;
    if (i < piece.size() && (piece[i] == '-' || piece[i] == '+'))
        ++i;
    size_t digits = 0;
    // The cast is needed because isdigit is undefined for negative values, which bytes of Japanese
    // text can have where char is signed.
    while (i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i]))) {
        ++i;
        ++digits;
    }
    if (i < piece.size() && piece[i] == '.') {
        ++i;
        while (i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i]))) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    // from_chars takes no '+'.
    const size_t from = piece[start] == '+' ? start + 1 : start;
    const auto result = std::from_chars(piece.data() + from, piece.data() + i, value);
    // A number too large for a double is reported as an error, so the piece counts as unreadable.
    return result.ec == std::errc();
}

} // namespace

void ParseExcludeList(const std::string &text, std::vector<double> &values)
{
    size_t start = 0;
    // Values are appended and the vector is not cleared first. For "1,,3" the pieces start at 0, 2
    // and 3; the second is empty and skipped, and after the last one start becomes 5, past the
    // size of 4, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        double value = 0.0;
        if (end > start && leadingDecimal(text.substr(start, end - start), value))
            values.push_back(value);
        start = end + 1;
    }
}

int IsListedValue(double value, const std::vector<double> &values)
{
    return std::find(values.begin(), values.end(), value) != values.end() ? 1 : 0;
}

int IsInExcludeRange(double value, double lower, double upper, int lowerKind, int upperKind)
{
    const bool lowerSet = lowerKind == ExcludeCondition::LowerInclusive
                          || lowerKind == ExcludeCondition::LowerExclusive;
    const bool upperSet = upperKind == ExcludeCondition::UpperInclusive
                          || upperKind == ExcludeCondition::UpperExclusive;
    // Without this exit a condition with no bound set would pass all the tests below and exclude
    // every value.
    if (!lowerSet && !upperSet)
        return 0;
    // A single set bound leaves the other side open: with an inclusive lower bound of 10 and no
    // upper bound, 9 stays in use while 10 and 50 are excluded.
    if (lowerKind == ExcludeCondition::LowerInclusive && value < lower)
        return 0;
    if (lowerKind == ExcludeCondition::LowerExclusive && value <= lower)
        return 0;
    if (upperKind == ExcludeCondition::UpperInclusive && value > upper)
        return 0;
    if (upperKind == ExcludeCondition::UpperExclusive && value >= upper)
        return 0;
    return 1;
}

ExclusionTest::ExclusionTest(const ExcludeCondition &condition)
    : m_lowerKind(condition.lowerKind)
    , m_upperKind(condition.upperKind)
{
    // The bound texts are parsed whatever their kinds are; a bound that is not set has no effect,
    // because the range test goes by the kind.
    ParseExcludeList(condition.listText, m_list);
    (void)ParseDecimal(condition.lowerText, m_lower);
    (void)ParseDecimal(condition.upperText, m_upper);
}

bool ExclusionTest::IsExcluded(double value) const
{
    return IsListedValue(value, m_list) != 0
           || IsInExcludeRange(value, m_lower, m_upper, m_lowerKind, m_upperKind) != 0;
}

int IsUsedValue(double value, const ExcludeCondition *condition)
{
    if (condition == nullptr)
        return 1;
    // The condition's texts are parsed again on every call, so a loop over many records is better
    // served by one ExclusionTest.
    return ExclusionTest(*condition).IsExcluded(value) ? 0 : 1;
}

const ExcludeCondition *ConditionAt(const std::vector<ExcludeCondition> &conditions, int attribute)
{
    // The null returned outside the array can go straight to IsUsedValue, which then treats every
    // value as used.
    if (attribute < 0 || attribute >= static_cast<int>(conditions.size()))
        return nullptr;
    return &conditions[static_cast<size_t>(attribute)];
}
