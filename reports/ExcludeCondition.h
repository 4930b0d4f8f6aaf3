#pragma once

#include <string>
#include <vector>

// The exclusion condition of one attribute for the means and correlation reports, edited by the
// exclusion dialog: a list of values and a value range whose records are left out. A new
// condition excludes nothing. Texts are code page 932 (digits, ",", ".", "-").
struct ExcludeCondition
{
    enum UpperKind { UpperInclusive = 0, UpperExclusive = 1 }; // 以下 value <= upper, 未満 <
    enum LowerKind { LowerInclusive = 0, LowerExclusive = 1 }; // 以上 value >= lower, より大きく >
    static constexpr int NotSet = 2;

    std::string listText;  // values separated by "," (1,3,5); empty: no list
    std::string upperText; // decimal text of the upper bound
    std::string lowerText; // decimal text of the lower bound
    int upperKind = NotSet;
    int lowerKind = NotSet;
};

// Splits the text at every "," and appends each piece's leading decimal number (blanks, an
// optional sign, digits with an optional point and fraction). An empty piece, and a piece whose
// start holds no digit ("-", ".", "abc"), adds nothing: read as 0 it would silently exclude
// every 0.
void ParseExcludeList(const std::string &text, std::vector<double> &values);
// 1 when some element equals the value exactly, else 0.
int IsListedValue(double value, const std::vector<double> &values);
// 1 when the value lies in the excluded range: a lower bound of kind 0 keeps out values below
// it, of kind 1 values not above it; an upper bound of kind 0 keeps out values above it, of kind
// 1 values not below it; a bound of any other kind keeps out nothing. With both kinds not 0 or 1
// there is no range and the result is 0.
int IsInExcludeRange(double value, double lower, double upper, int lowerKind, int upperKind);

// A condition read once for many values: the parsed list and bounds (a bound text that is no
// decimal counts as 0, as ParseDecimal leaves it).
class ExclusionTest
{
public:
    // Excludes nothing.
    ExclusionTest() = default;
    explicit ExclusionTest(const ExcludeCondition &condition);
    // Whether the value is listed or in the range.
    bool IsExcluded(double value) const;

private:
    std::vector<double> m_list;
    double m_lower = 0.0;
    double m_upper = 0.0;
    int m_lowerKind = ExcludeCondition::NotSet;
    int m_upperKind = ExcludeCondition::NotSet;
};

// The condition of the attribute in a report's array (one per attribute); null outside it.
const ExcludeCondition *ConditionAt(const std::vector<ExcludeCondition> &conditions, int attribute);

// 1 when the value is neither listed nor in the range of the condition (null: no condition),
// else 0.
int IsUsedValue(double value, const ExcludeCondition *condition);
