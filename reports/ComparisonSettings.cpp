/*
 * Holds the entry checks and significance levels of the three comparison dialogs, along with a
 * tolerant integer reader for count texts. The checks only read the record, so they can be
 * repeated after each refusal.
 */
#include "reports/CompareDatasetSettings.h"
#include "reports/CompareLikelihoodSettings.h"
#include "reports/CompareWtpTurnbullSettings.h"

#include "common/NumberText.h"
#include "reports/SignificanceLevel.h"
#include "res/StringTable.h"

#include <charconv>
#include <limits>

std::string CompareDatasetSettings::Caption() const
{
    return LoadResString(test == Test::MeanDifference ? IdsCompareAverageCaption
                                                      : IdsCompareManWhitneyCaption);
}

double CompareDatasetSettings::GetSignificanceLevel() const
{
    return SignificanceLevelOfIndex(significanceIndex, 0.0);
}

bool CompareDatasetSettings::HasAllEntries() const
{
    return !path1.empty() && !path2.empty() && !attributeName1.empty() && !attributeName2.empty();
}

double CompareLikelihoodSettings::GetSignificanceLevel() const
{
    return SignificanceLevelOfIndex(significanceIndex, 0.0);
}

std::string CompareLikelihoodSettings::CheckEntries() const
{
    for (const std::string *text : {&variables1, &variables2, &variablesMerged, &logLikelihood1,
                                    &logLikelihood2, &logLikelihoodMerged}) {
        if (text->empty())
            return "すべての項目を入力してください。";
    }
    // The test needs at least one degree of freedom, k(1) + k(2) - k(m), so 3 + 3 against 6 is
    // refused.
    if (TextToNumber(variables1) + TextToNumber(variables2) <= TextToNumber(variablesMerged))
        return "変数の数に間違いがあります。";
    // Refused when the statistic would be negative: -100 and -120 sum to -220, which fails against
    // a merged -215 but passes against -230. Equal sums pass.
    if (TextToNumber(logLikelihood1) + TextToNumber(logLikelihood2)
        < TextToNumber(logLikelihoodMerged))
        return "対数尤度に間違いがあります。";
    return std::string();
}

std::int64_t LeadingInteger(const std::string &text)
{
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return 0;
    bool negative = false;
    if (text[start] == '+' || text[start] == '-') {
        negative = text[start] == '-';
        ++start;
    }
    const char *first = text.data() + start;
    const char *last = text.data() + text.size();
    // Unsigned digits, so "-9223372036854775808" and a leading '+' read as from_chars cannot.
    std::uint64_t magnitude = 0;
    // An unsigned read accepts no sign of its own, so "+-5" gives 0, while " -12abc" gives -12.
    const auto [end, error] = std::from_chars(first, last, magnitude);
    if (end == first)
        return 0;
    constexpr std::uint64_t limit = std::numeric_limits<std::int64_t>::max();
    // The error is tested first because from_chars leaves magnitude at 0 when the digits overflow.
    // The negative side reaches one further than the positive.
    if (error == std::errc::result_out_of_range || magnitude > limit + (negative ? 1 : 0))
        return negative ? std::numeric_limits<std::int64_t>::min()
                        : std::numeric_limits<std::int64_t>::max();
    if (negative)
        return magnitude == limit + 1 ? std::numeric_limits<std::int64_t>::min()
                                      : -static_cast<std::int64_t>(magnitude);
    return static_cast<std::int64_t>(magnitude);
}

double CompareWtpTurnbullSettings::GetSignificanceLevel() const
{
    return SignificanceLevelOfIndex(significanceIndex, 0.0);
}

bool CompareWtpTurnbullSettings::HasAllEntries() const
{
    for (const std::string *text : {&mean1, &mean2, &kind1, &kind2, &deviation1, &deviation2}) {
        if (text->empty())
            return false;
    }
    return true;
}
