/*
 * Builds small attributes in memory, has a division cut their values into classes, and compares
 * labels, bounds and record counts with literals. A class is either a range with two bound kinds
 * or a list of codes, and the division reads its records through a pointer to the attribute.
 * Classes must exist before records are classified, and a counting call must run before the
 * per-class counts are read. The later tests cover deep copies, the chi-square division with its
 * second array of population classes, and the cross division, which splits row classes by column.
 */
#include "reports/Division.h"
#include "reports/DivisionChi2.h"
#include "reports/DivisionCode.h"
#include "reports/DivisionCross.h"
#include "reports/DivisionValue.h"

#include "dataset/PersonalAttribute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using Values = std::vector<std::optional<double>>;

// A quantity attribute with its numeric placeholder item; an empty optional is an empty value.
CPersonalAttribute quantity(const Values &values)
{
    CPersonalAttribute a("数量", static_cast<int>(values.size()), "円",
                         CPersonalAttribute::Quantity, 0, -1);
    a.AddItem("数値", 0.0, 0, 0.0);
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i])
            a.SetInputValue(static_cast<int>(i), *values[i]);
    }
    return a;
}

Values steps(double first, double step, int count)
{
    // Multiplies instead of adding step up, so rounding errors do not accumulate; steps(0, 10, 11)
    // gives 0, 10, ... 100.
    Values v;
    for (int i = 0; i < count; ++i)
        v.push_back(first + step * i);
    return v;
}

std::vector<std::string> labels(const CDivision &d)
{
    std::vector<std::string> out;
    // An empty slot is a null class, written as "<null>" so that lists with gaps can still be
    // compared.
    for (int i = 0; i < d.GetClassCount(); ++i)
        out.push_back(d.GetAt(i) != nullptr ? d.GetAt(i)->GetLabel() : "<null>");
    return out;
}

std::vector<int> counts(const CDivision &d)
{
    std::vector<int> out;
    for (int i = 0; i < d.GetClassCount(); ++i)
        out.push_back(d.GetClassRecordCount(i));
    return out;
}

const CDivisionValue &range(const CDivision &d, int i)
{
    // Slot i must hold a range class: it is dereferenced unchecked, and the cast to a reference
    // throws std::bad_cast for a code class.
    return dynamic_cast<const CDivisionValue &>(*d.GetAt(i));
}

TEST(DivisionLabels, FollowTheBoundKinds)
{
    struct Case
    {
        double lower, upper;
        int lowerKind, upperKind;
        const char *label;
    };
    // Kind 0 includes the bound, 1 leaves it out, and 2 means no bound, whose number is then
    // ignored: {3, 0, 0, 2} reads 3以上 although its upper number is 0. Numbers show neither
    // exponent nor binary noise, so 0.1 + 0.2, stored as 0.30000000000000004, appears as 0.3.
    const Case cases[] = {
        {10, 20, 0, 1, "10以上20未満"},
        {0, 5.5, 1, 0, "0より大きい5.5以下"},
        {3, 0, 0, 2, "3以上"},
        {0, 7, 2, 1, "7未満"},
        {0, 0, 2, 2, ""},
        {-1.25, 1e20, 0, 0, "-1.25以上100000000000000000000以下"},
        {0.1 + 0.2, 1, 1, 0, "0.3より大きい1以下"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        CDivisionValue v(c.lower, c.upper, c.lowerKind, c.upperKind);
        v.MakeLabel(nullptr);
        EXPECT_EQ(v.GetLabel(), c.label);
    }
}

TEST(DivisionLabels, CodeClassesJoinTheItemLabels)
{
    CPersonalAttribute sex("性別", 0, "", CPersonalAttribute::QualityChoices, 0, -1);
    sex.AddItem("男", 1, 0, 0);
    sex.AddItem("女", 2, 0, 0);
    CDivisionCode c;
    c.AddCode(1);
    c.AddCode(5);
    c.AddCode(2);
    // Labels follow the order in which the codes were added. Code 5 matches no item and leaves an
    // empty piece between the commas, so the other labels keep their places.
    c.MakeLabel(&sex);
    EXPECT_EQ(c.GetLabel(), "男,,女");
    c.MakeLabel(nullptr);
    EXPECT_EQ(c.GetLabel(), ",,");
    EXPECT_EQ(c.Contains(5), 1);
    EXPECT_EQ(c.Contains(5.0000000001), 0);
}

TEST(DivisionRanges, BoundsApplyAsTheirKindsSay)
{
    struct Case
    {
        int lowerKind, upperKind;
        double x;
        int in;
    };
    // Range 10 .. 20 with every pair of kinds, on and beside the bounds.
    const Case cases[] = {
        {0, 0, 10, 1},     {0, 0, 20, 1},     {0, 0, 9.99, 0}, {0, 0, 20.01, 0},
        {1, 0, 10, 0},     {1, 0, 10.001, 1}, {0, 1, 20, 0},   {0, 1, 19.999, 1},
        {2, 1, -1e300, 1}, {0, 2, 1e300, 1},  {2, 2, -5, 1},   {7, 9, -5, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.lowerKind) + "/" + std::to_string(c.upperKind) + " "
                     + std::to_string(c.x));
        // Kinds 7 and 9 act like 2 and put no limit on their side, so -5 is inside.
        EXPECT_EQ(CDivisionValue(10, 20, c.lowerKind, c.upperKind).Contains(c.x), c.in);
    }
}

TEST(DivisionDefaults, QuantityClassesFollowTheDistinctValues)
{
    struct Case
    {
        const char *name;
        Values values;
        std::vector<std::string> labels;
    };
    // With fewer than two distinct values the minimum, here 2, decides how many 0以上0以下
    // placeholders appear. Ten distinct values, the repeated 7 counted once, give a class each in
    // ascending order, reaching up to the next value, with the last open above. Eleven switch to
    // ten equal widths: 100 / 10 = 10.
    const Case cases[] = {
        {"none", {std::nullopt, std::nullopt}, {"0以上0以下", "0以上0以下"}},
        {"one distinct", {4.0, 4.0, std::nullopt}, {"0以上0以下", "0以上0以下"}},
        {"ten distinct",
         {7.0, 1, 2, 3, 4, 5, 6, 0.5, 1.5, 2.5, 7.0},
         {"0.5以上1未満", "1以上1.5未満", "1.5以上2未満", "2以上2.5未満", "2.5以上3未満",
          "3以上4未満", "4以上5未満", "5以上6未満", "6以上7未満", "7以上"}},
        {"eleven distinct",
         steps(0, 10, 11),
         {"0以上10以下", "10より大きい20以下", "20より大きい30以下", "30より大きい40以下",
          "40より大きい50以下", "50より大きい60以下", "60より大きい70以下", "70より大きい80以下",
          "80より大きい90以下", "90より大きい100以下"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CPersonalAttribute a = quantity(c.values);
        CDivision d(&a);
        EXPECT_EQ(d.MakeDefaultClasses(2), 1);
        EXPECT_EQ(labels(d), c.labels);
        // The default classes leave the equal-width flag unset, even where eleven distinct values
        // produce equal widths.
        EXPECT_EQ(d.IsEqualWidth(), 0);
    }
}

TEST(DivisionDefaults, ChoiceClassesSkipExcludedItems)
{
    CPersonalAttribute a("年代", 4, "", CPersonalAttribute::QuantityChoices, 0, -1);
    a.AddItem("20代", 1, 0, 25);
    a.AddItem("30代", 2, 1, 35);
    a.AddItem("40代", 3, 0, 45);
    a.AddItem("不明", 9, 1, 0);
    CDivision d(&a);
    d.MakeDefaultClasses(2);
    EXPECT_EQ(labels(d), (std::vector<std::string>{"20代", "40代"}));
    EXPECT_EQ(dynamic_cast<const CDivisionCode &>(*d.GetAt(1)).GetCode(0), 3.0);

    // Fewer items than the minimum: placeholders of code 0, labelled as an item of code 0.
    CPersonalAttribute one("回答", 0, "", CPersonalAttribute::QualityChoices, 0, -1);
    one.AddItem("はい", 0, 0, 0);
    CDivision p(&one);
    p.MakeDefaultClasses(2);
    EXPECT_EQ(labels(p), (std::vector<std::string>{"はい", "はい"}));

    // One usable item of several gives a single class.
    a.SetItemExcludeAt(2, 1);
    // The result stays below the minimum of 2: placeholders make up for too few items, not for
    // excluded ones.
    d.MakeDefaultClasses(2);
    EXPECT_EQ(labels(d), (std::vector<std::string>{"20代"}));
}

// Values from 0 to 1.05 in steps of 0.05: w = 0.1, the inner bounds are the values their labels
// show, so 0.8 is in 0.7より大きい0.8以下 (eight binary steps of 0.1 would make
// 0.7999999999999999).
TEST(DivisionEqualWidth, ZeroToOnePointZeroFive)
{
    Values values;
    for (int k = 0; k <= 21; ++k)
        values.push_back(k / 20.0); // the doubles nearest to 0, 0.05, ..., 1.05
    values.push_back(0.8);
    CPersonalAttribute a = quantity(values);
    CDivision d(&a);
    d.MakeDefaultClasses(2);
    // 1.05 / 10 = 0.105 is cut to 0.1. Classes 0 to 7 step up from the minimum, class 9 reaches
    // one width down from the maximum, 1.05 - 0.1 = 0.95, and class 8 takes what is left, 0.8 to
    // 0.95.
    EXPECT_EQ(labels(d), (std::vector<std::string>{
                             "0以上0.1以下", "0.1より大きい0.2以下", "0.2より大きい0.3以下",
                             "0.3より大きい0.4以下", "0.4より大きい0.5以下", "0.5より大きい0.6以下",
                             "0.6より大きい0.7以下", "0.7より大きい0.8以下",
                             "0.8より大きい0.95以下", "0.95より大きい1.05以下"}));
    EXPECT_EQ(range(d, 7).GetUpper(), 0.8);
    EXPECT_EQ(range(d, 8).GetLower(), 0.8);
    EXPECT_EQ(range(d, 0).GetLower(), 0.0);
    EXPECT_EQ(range(d, 9).GetUpper(), 1.05);
    EXPECT_EQ(d.ClassifyRecord(22), 7);
    // Every value lies in exactly one class.
    for (int r = 0; r < a.GetRecordCount(); ++r) {
        double x = 0;
        ASSERT_TRUE(a.GetValidValue(r, x));
        // ClassifyRecord names one class and would hide an overlap, so Contains is summed over the
        // classes: 0 would mean a gap, 2 an overlap.
        int in = 0;
        for (int i = 0; i < d.GetClassCount(); ++i)
            in += d.GetAt(i)->Contains(x);
        EXPECT_EQ(in, 1) << x;
    }
    EXPECT_EQ(d.CountClassifiedRecords(), 23);
    EXPECT_EQ(counts(d), (std::vector<int>{3, 2, 2, 2, 2, 2, 2, 3, 3, 2}));
}

// 0.7 / 10 is 0.06999... as a double; its 15-digit text cut to hundredths gives 0.07.
TEST(DivisionEqualWidth, ZeroToPointSevenHasWidthPointZeroSeven)
{
    CPersonalAttribute a = quantity({0.0, 0.7});
    CDivision d(&a);
    // After the class count come the kinds of the inner upper and inner lower bounds; 0 and 1 give
    // (a, b] classes. The outermost bounds stay included, hence 0以上 in class 0.
    EXPECT_EQ(d.MakeEqualWidthClasses(10, 0, 1), 1);
    EXPECT_EQ(d.IsEqualWidth(), 1);
    EXPECT_EQ(labels(d),
              (std::vector<std::string>{"0以上0.07以下", "0.07より大きい0.14以下",
                                        "0.14より大きい0.21以下", "0.21より大きい0.28以下",
                                        "0.28より大きい0.35以下", "0.35より大きい0.42以下",
                                        "0.42より大きい0.49以下", "0.49より大きい0.56以下",
                                        "0.56より大きい0.63以下", "0.63より大きい0.7以下"}));
}

// A width that cuts to 0: with (a, b] the minimum is alone in class 0 and the rest in class 8;
// with [a, b) class 8 holds all but the maximum, which is in class 9.
TEST(DivisionEqualWidth, WidthZeroForBothInnerKinds)
{
    // 0.01 / 10 = 0.001 is lost when cut to hundredths, so the width is 0 and class 8 starts at
    // the minimum.
    CPersonalAttribute a = quantity(steps(0, 0.001, 11));
    CDivision d(&a);
    d.MakeDefaultClasses(2);
    EXPECT_EQ(d.GetAt(0)->GetLabel(), "0以上0以下");
    EXPECT_EQ(d.GetAt(8)->GetLabel(), "0より大きい0.01以下");
    EXPECT_EQ(d.GetAt(9)->GetLabel(), "0.01より大きい0.01以下");
    EXPECT_EQ(d.CountClassifiedRecords(), 11);
    EXPECT_EQ(counts(d), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 10, 0}));

    // The upper value 0.01 is passed before the lower value 0.0. With these kinds class 0 is [0,
    // 0) and holds nothing, so the minimum moves to class 8.
    EXPECT_EQ(d.MakeEqualWidthClassesInRange(10, 1, 0, 0.01, 0.0), 1);
    EXPECT_EQ(d.GetAt(0)->GetLabel(), "0以上0未満");
    EXPECT_EQ(d.GetAt(8)->GetLabel(), "0以上0.01未満");
    EXPECT_EQ(d.GetAt(9)->GetLabel(), "0.01以上0.01以下");
    EXPECT_EQ(d.CountClassifiedRecords(), 11);
    EXPECT_EQ(counts(d), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 10, 1}));
}

TEST(DivisionEqualWidth, InnerUpperKindTwoChangesNothing)
{
    CPersonalAttribute a = quantity({1.0, 2.0, 3.0});
    CDivision d(&a);
    d.MakeDefaultClasses(2);
    const std::vector<std::string> before = labels(d);
    // Kind 2 would leave inner classes without an upper edge. Such a call, like one for 0 classes,
    // returns 0 and leaves classes and flag as they were.
    EXPECT_EQ(d.MakeEqualWidthClassesInRange(4, 2, 0, 3.0, 1.0), 0);
    EXPECT_EQ(d.MakeEqualWidthClasses(4, 2, 1), 0);
    EXPECT_EQ(d.MakeEqualWidthClasses(0, 0, 1), 0);
    EXPECT_EQ(labels(d), before);
    EXPECT_EQ(d.IsEqualWidth(), 0);
}

TEST(DivisionCounting, BoundariesOverlapsAndUnusableValues)
{
    // Record values: on the shared bound 10, inside both overlapping classes, an empty value, an
    // excluded code, a value in no class.
    CPersonalAttribute a = quantity({10.0, 15.0, std::nullopt, 99.0, 40.0, 5.0});
    a.AddItem("不明", 99, 1, 0);
    CDivision d(&a);
    d.SetClassCount(4);
    d.SetClassAt(0, std::make_unique<CDivisionValue>(0, 10, 0, 1));  // [0, 10)
    d.SetClassAt(2, std::make_unique<CDivisionValue>(10, 20, 0, 0)); // [10, 20], slot 1 empty
    d.SetClassAt(3, std::make_unique<CDivisionValue>(12, 30, 0, 0)); // overlaps [10, 20]
    EXPECT_EQ(d.ClassifyRecord(0), 2);
    // 15 lies in classes 2 and 3; the lower index takes it, which is why class 3 counts 0 further
    // down.
    EXPECT_EQ(d.ClassifyRecord(1), 2);
    EXPECT_EQ(d.ClassifyRecord(2), -1);
    EXPECT_EQ(d.ClassifyRecord(3), -1);
    EXPECT_EQ(d.ClassifyRecord(4), -1);
    EXPECT_EQ(d.ClassifyRecord(5), 0);
    EXPECT_EQ(d.ClassifyRecord(6), -1); // beyond the records
    EXPECT_EQ(d.CountClassifiedRecords(), 3);
    EXPECT_EQ(counts(d), (std::vector<int>{1, 0, 2, 0}));
    EXPECT_EQ(d.GetClassRecordCount(7), 0);
}

// A damaged file may hold NaN or infinities: they are no value of any class and no distinct
// value of the default classes (ten finite values stay ten classes).
TEST(DivisionCounting, NonFiniteValuesAreUnusable)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Ten distinct values still get a class each; taking one of the three non-finite values as
    // distinct would switch to equal widths.
    Values values = steps(1, 1, 10);
    values.push_back(std::nan(""));
    values.push_back(inf);
    values.push_back(-inf);
    CPersonalAttribute a = quantity(values);
    CDivision d(&a);
    d.MakeDefaultClasses(2);
    ASSERT_EQ(d.GetClassCount(), 10);
    EXPECT_EQ(d.GetAt(9)->GetLabel(), "10以上");
    EXPECT_EQ(d.CountClassifiedRecords(), 10);
    // Record 11 is plus infinity. By comparison alone it would satisfy 10以上, so it has to be ruled
    // out before the classes are asked.
    EXPECT_EQ(d.ClassifyRecord(11), -1);
    EXPECT_EQ(d.MakeEqualWidthClasses(3, 0, 1), 1);
    EXPECT_EQ(labels(d),
              (std::vector<std::string>{"1以上4以下", "4より大きい7以下", "7より大きい10以下"}));
}

TEST(DivisionCopy, IsDeepAndKeepsEmptySlots)
{
    CPersonalAttribute a = quantity({1.0, 2.0});
    CDivision d(&a);
    d.MakeEqualWidthClassesInRange(2, 1, 0, 2.0, 1.0);
    // Growing from 2 to 3 keeps both ranges and adds a null slot, which the copy must carry over
    // as null.
    d.SetClassCount(3);
    CDivision copy(d);
    EXPECT_EQ(copy.GetAttribute(), &a);
    EXPECT_EQ(copy.IsEqualWidth(), 1);
    EXPECT_EQ(copy.GetAt(2), nullptr);
    ASSERT_NE(copy.GetAt(0), d.GetAt(0));
    dynamic_cast<CDivisionValue &>(*copy.GetAt(0)).SetLower(-5);
    EXPECT_EQ(range(d, 0).GetLower(), 1.0);
    CDivision other;
    other = copy;
    EXPECT_EQ(labels(other), labels(copy));
    EXPECT_EQ(other.CountClassifiedRecords(), 2);

    CDivisionCode code(3);
    CDivisionValue value(1, 2, 0, 0);
    EXPECT_FALSE(code.Assign(value));
    EXPECT_TRUE(value.Assign(CDivisionValue(4, 5, 1, 1)));
    EXPECT_EQ(value.GetLower(), 4.0);
}

TEST(DivisionChi2, KeepsBothArraysParallel)
{
    CPersonalAttribute a = quantity({1.0});
    CDivisionChi2 d;
    d.SetClassCount(3);
    EXPECT_EQ(d.GetPopulationClassCount(), 3);
    // Set before the attribute, because SetAttribute replaces the survey classes to suit the
    // attribute's kind but has to leave the population classes alone.
    d.SetPopulationClassAt(1, std::make_unique<CDivisionCode>(4));
    d.SetAttribute(&a);
    ASSERT_NE(d.GetAt(2), nullptr);
    EXPECT_EQ(range(d, 2).GetLowerKind(), 2);
    EXPECT_EQ(range(d, 2).GetUpperKind(), 2);
    EXPECT_EQ(d.GetPopulationClassAt(1)->GetCode(0), 4.0);
    EXPECT_EQ(d.GetPopulationClassAt(3), nullptr);
    CDivisionChi2 copy(d);
    EXPECT_NE(copy.GetPopulationClassAt(1), d.GetPopulationClassAt(1));
    EXPECT_EQ(copy.GetPopulationClassAt(1)->GetCode(0), 4.0);
    d.SetAttribute(nullptr);
    EXPECT_NE(dynamic_cast<const CDivisionCode *>(d.GetAt(0)), nullptr);
}

TEST(DivisionCross, CountsRecordsTakenInBothDirections)
{
    // Rows: codes 1, 2; columns: ranges [0, 10), [10, 20). Record 3 has no column value, record
    // 4 a column value in no class, record 5 an excluded row code.
    CPersonalAttribute rows("性別", 7, "", CPersonalAttribute::QualityChoices, 0, -1);
    rows.AddItem("男", 1, 0, 0);
    rows.AddItem("女", 2, 0, 0);
    rows.AddItem("不明", 9, 1, 0);
    CPersonalAttribute cols = quantity({1.0, 12.0, 15.0, std::nullopt, 50.0, 3.0, 19.0});
    const double rowValues[] = {1, 1, 2, 2, 1, 9, 2};
    for (int i = 0; i < 7; ++i)
        rows.SetInputValue(i, rowValues[i]);
    CDivision r(&rows);
    r.MakeDefaultClasses(2);
    CDivision c(&cols);
    c.SetClassCount(2);
    c.SetClassAt(0, std::make_unique<CDivisionValue>(0, 10, 0, 1));
    c.SetClassAt(1, std::make_unique<CDivisionValue>(10, 20, 0, 1));
    CDivisionCross cross(r, c);
    ASSERT_EQ(cross.GetClassCount(), 2);
    // Records 0 and 1 fall into row class 0, records 2 and 6 into row class 1. The other three
    // count nowhere, not even in a row class they do have.
    EXPECT_EQ(cross.CountCrossRecords(), 4);
    EXPECT_EQ(counts(cross), (std::vector<int>{2, 2}));
    EXPECT_EQ(counts(*cross.GetColumnDivision(0)), (std::vector<int>{1, 1}));
    EXPECT_EQ(counts(*cross.GetColumnDivision(1)), (std::vector<int>{0, 2}));
    EXPECT_EQ(cross.GetColumnDivision(2), nullptr);
    EXPECT_EQ(cross.GetColumnDivision(0)->GetAttribute(), &cols);
    // The divisions it was built from are not counted.
    EXPECT_EQ(counts(r), (std::vector<int>{0, 0}));
}

} // namespace
