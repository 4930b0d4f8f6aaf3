/*
 * Checks how the reports behave around their dialogs and tests the helpers below them directly.
 * The dialog tests put a scripted dialog service in place, call a report and look at the title,
 * objects, bitmaps or sheet text it leaves in the output. The other tests work without a dialog:
 * on the dialog records, the exclusion and number helpers, the statistics against reference
 * values, and the frequency graph through recorded drawing calls.
 */
#include "reports/Average.h"
#include "reports/AveSelectAttributeSettings.h"
#include "reports/CalcCorrelationSettings.h"
#include "reports/Correlation.h"
#include "reports/CrossTabulation.h"
#include "reports/DoCrossTabulationSettings.h"
#include "reports/ExcludeCondition.h"
#include "reports/Frequency.h"
#include "reports/Fundamental.h"
#include "reports/FundamentalConfirmSettings.h"
#include "reports/MakeFrequencySettings.h"

#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "tests/reports/ReportFixture.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/RecordingDrawingContext.h"
#include "tests/support/ResultSheet.h"
#include "platform/core/Cp932.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

namespace {

const std::string DataFolder = std::string(BXR_TEST_DATA_DIR) + "/reports/";

// gtest makes a new object for each test, so the profile, clock and bitmap factory are set up
// before a test body starts and removed after it.
class Reports : public ::testing::Test
{
protected:
    // Reads the fixture file anew on each call. The data set is owned by the caller and outlives
    // the temporary ReportFixture.
    std::unique_ptr<CBXRCalc> build(const char *name)
    {
        return ReportFixture(DataFolder + "report_fixtures.txt").build(name);
    }

    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 2, 1, 9, 30, 15};
    RecordingDrawingContextFactory m_bitmaps;
};

// The analyses that refuse an empty data set: the information box, no title, no dialog.
TEST_F(Reports, EmptyDataSetGetsTheInformationBoxOnly)
{
    // The means run in modes 0 and 1 to show that the refusal does not depend on whether a dialog
    // would follow.
    const std::pair<const char *, std::function<void(CBXRCalc &, CBXROutput &)>> runners[] = {
        {"means", [](CBXRCalc &d, CBXROutput &o) { CalcAverage(d, o, 0); }},
        {"means mode 1", [](CBXRCalc &d, CBXROutput &o) { CalcAverage(d, o, 1); }},
        {"correlation", [](CBXRCalc &d, CBXROutput &o) { CalcCorrelation(d, o); }},
        {"frequency", [](CBXRCalc &d, CBXROutput &o) { CalcFrequency(d, o, 1); }},
        {"cross table", [](CBXRCalc &d, CBXROutput &o) { CalcCrossTabulation(d, o); }},
    };
    for (const auto &[name, run] : runners) {
        SCOPED_TRACE(name);
        CBXRCalc dataSet;
        dataSet.NewDataSet();
        CBXROutput output;
        ScriptedDialogService dialogs;
        ScriptedMessageService messages;
        messages.expect(MessageKind::Information, IDOK, "入力データが１件も存在しません。");
        run(dataSet, output);
        EXPECT_EQ(output.GetTitle(), "");
        EXPECT_EQ(output.GetObjectCount(), 0);
        // No dialog was scripted and none may have been shown, so the refusal has to come before
        // the dialog.
        EXPECT_TRUE(dialogs.shown().empty());
    }
    // The basic data report does not refuse it.
    CBXRCalc dataSet;
    // Still without records. Mode 1 is used because no dialog service exists in this part.
    dataSet.NewDataSet();
    CBXROutput output;
    CalcFundamental(dataSet, output, 1);
    EXPECT_EQ(output.GetTitle(), "基本統計-基礎データ");
    EXPECT_GT(output.GetObjectCount(), 10);
}

TEST_F(Reports, CancelLeavesOnlyTheTitle)
{
    // Holds the dialog to cancel, the report that shows it and the title that must remain.
    struct Case
    {
        const char *name;
        unsigned templateId;
        std::function<void(CBXRCalc &, CBXROutput &)> run;
        const char *title;
    };
    // None of the modes here is 1, since the reports that take a mode show no dialog in it and
    // there would be nothing to cancel.
    const Case cases[] = {
        {"basic", IddFundamentalConfirm,
         [](CBXRCalc &d, CBXROutput &o) { CalcFundamental(d, o, 0); }, "基本統計-基礎データ"},
        {"means", IddAveSelectAttribute, [](CBXRCalc &d, CBXROutput &o) { CalcAverage(d, o, 2); },
         "基本統計-平均値・標準偏差等"},
        {"correlation", IddCalcCorrelation,
         [](CBXRCalc &d, CBXROutput &o) { CalcCorrelation(d, o); }, "基本統計-相関係数"},
        {"frequency", IddMakeFrequency, [](CBXRCalc &d, CBXROutput &o) { CalcFrequency(d, o, 0); },
         "基本統計-度数分布"},
        {"cross table", IddDoCrossTabulation,
         [](CBXRCalc &d, CBXROutput &o) { CalcCrossTabulation(d, o); },
         "基本統計-クロス表・カイ二乗独立性検定"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto dataSet = build("none");
        CBXROutput output;
        ScriptedDialogService dialogs;
        dialogs.pressCancel(c.templateId);
        c.run(*dataSet, output);
        // The title has to be set before the dialog appears, as it must survive Cancel while
        // objects and bitmaps stay at none.
        EXPECT_EQ(output.GetTitle(), c.title);
        EXPECT_EQ(output.GetObjectCount(), 0);
        EXPECT_FALSE(output.HasBitmaps());
    }
}

// OK through the seam: the dialog's choice reaches the report; the dialog's OK completes the
// divisions left without classes; the records start with their defaults.
TEST_F(Reports, OkRunsOnTheDialogsChoice)
{
    auto dataSet = build("none");
    const int age = dataSet->FindAttributeIndex("年齢");
    const int sex = dataSet->FindAttributeIndex("性別");
    {
        CBXROutput output;
        ScriptedDialogService dialogs;
        // The callback plays the person at the dialog: it first checks the values the record
        // starts with and then overwrites them.
        dialogs.pressOk(IddAveSelectAttribute, [&](DialogRecord &record) {
            auto *s = recordAs<AveSelectAttributeSettings>(record);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->mode, 2);
            EXPECT_EQ(s->enableFlag, 1);
            EXPECT_EQ(s->conditions->size(), static_cast<size_t>(dataSet->GetAttributeCount()));
            // Mode 2 starts with the quantities (kinds 1 and 2) chosen.
            const std::vector<int> preselected = s->PreselectedAttributes();
            EXPECT_EQ(preselected.size(), 7u);
            EXPECT_EQ(preselected.front(), age);
            // Replaces the preselection with 性別 alone. The sheet must then say that means and
            // standard deviations are not calculated, which proves that the choice made here
            // reached the report.
            s->chosenAttributes = {sex};
        });
        CalcAverage(*dataSet, output, 2);
        EXPECT_NE(resultSheetText(output).find("平均値・標準偏差等は計算されません。"),
                  std::string::npos);
    }
    {
        CBXROutput output;
        ScriptedDialogService dialogs;
        dialogs.pressOk(IddDoCrossTabulation, [&](DialogRecord &record) {
            auto *s = recordAs<DoCrossTabulationSettings>(record);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->significanceIndex, 1);
            EXPECT_EQ(s->testFlag, 1);
            EXPECT_EQ(s->GetSignificanceLevel(), 0.05);
            EXPECT_FALSE(s->divisions[0].has_value());
            // Each attribute is set and then announced for its slot, 0 and then 1. No classes are
            // given, so the ones found in the sheet below must have been made on OK.
            s->firstAttribute = sex;
            s->OnAttributeAdded(sex, 0);
            s->secondAttribute = age;
            s->OnAttributeAdded(age, 1);
            // Turns the test off; its heading must then be absent from the sheet.
            s->testFlag = 0;
        });
        CalcCrossTabulation(*dataSet, output);
        const std::string sheet = resultSheetText(output);
        EXPECT_NE(sheet.find("区分2-10"), std::string::npos); // age's ten default classes
        EXPECT_EQ(sheet.find("カイ二乗独立性検定："), std::string::npos);
    }
}

TEST_F(Reports, ModeOneNeedsNoDialog)
{
    auto dataSet = build("none");
    ScriptedDialogService dialogs; // fails on any dialog
    CBXROutput means;
    CalcAverage(*dataSet, means, 1);
    CBXROutput frequency;
    CalcFrequency(*dataSet, frequency, 1);
    CBXROutput basic;
    CalcFundamental(*dataSet, basic, 1);
    EXPECT_GT(means.GetObjectCount(), 0);
    // One graph per attribute whose division takes a record: 空 and 単一 (7 outside the two
    // placeholder classes) take none.
    EXPECT_EQ(frequency.GetBitmapCount(), dataSet->GetAttributeCount() - 2);
    EXPECT_EQ(frequency.GetBitmapAt(0)->GetName(), "度数分布グラフ：年齢");
    EXPECT_GT(basic.GetObjectCount(), 0);
}

// Works on the records without any dialog. The steps build on each other: slot 1 is filled,
// emptied, filled again and completed in turn.
TEST(ReportRecords, SlotsKeepOneDivisionEach)
{
    IsolatedProfile profile;
    CBXRCalc dataSet;
    dataSet.NewDataSet();
    DoCrossTabulationSettings cross(&dataSet);
    const double levels[] = {0.01, 0.05, 0.1, 0.0, 0.0};
    // Indexes 3 and -1 lie outside the three levels and must give 0 instead of reading past the
    // table.
    const int indexes[] = {0, 1, 2, 3, -1};
    for (int k = 0; k < 5; ++k) {
        cross.significanceIndex = indexes[k];
        EXPECT_EQ(cross.GetSignificanceLevel(), levels[k]);
    }
    // Puts attribute 0 into slot 1. The arguments are the attribute and then the slot, while
    // OnAttributeRemoved takes the slot alone.
    cross.OnAttributeAdded(0, 1);
    ASSERT_TRUE(cross.divisions[1].has_value());
    cross.divisions[1]->MakeEqualWidthClassesInRange(3, 0, 1, 3.0, 0.0);
    cross.OnAttributeRemoved(1);
    EXPECT_FALSE(cross.divisions[1].has_value());
    cross.OnAttributeAdded(0, 1);
    EXPECT_EQ(cross.divisions[1]->GetClassCount(), 0); // the classes set before are gone
    // Gives classes to a division that has none, at least two here.
    cross.CompleteDivisions();
    EXPECT_GE(cross.divisions[1]->GetClassCount(), 2);
    // An attribute that does not exist must leave the slot empty, so code that uses a slot has to
    // check it first.
    cross.OnAttributeAdded(5, 0); // no such attribute
    EXPECT_FALSE(cross.divisions[0].has_value());

    // The preselection follows the mode: nothing in mode 0, attribute 0 in mode 2.
    MakeFrequencySettings frequency(&dataSet, 0);
    EXPECT_TRUE(frequency.PreselectedAttributes().empty());
    frequency.mode = 2;
    EXPECT_EQ(frequency.PreselectedAttributes(), std::vector<int>{0});
    // Divisions are found by attribute index here, not by slot; adding makes the entry and
    // removing erases it.
    frequency.OnAttributeAdded(0);
    EXPECT_EQ(frequency.divisions.size(), 1u);
    frequency.CompleteDivisions();
    EXPECT_EQ(frequency.divisions.at(0).GetClassCount(), 2);
    frequency.OnAttributeRemoved(0);
    EXPECT_TRUE(frequency.divisions.empty());

    // The copy hook copies the divisions by value.
    DoCrossTabulationSettings original(&dataSet);
    original.OnAttributeAdded(0, 0);
    // The edit must stay in the copy until AssignFromDialog: the original has 0 classes after
    // MakeDefaultClasses(2) on the copy and 2 after the assignment. Shared divisions would let a
    // dialog change the original before OK.
    auto copy = original.CloneForDialog();
    auto *edited = dynamic_cast<DoCrossTabulationSettings *>(copy.get());
    ASSERT_NE(edited, nullptr);
    edited->divisions[0]->MakeDefaultClasses(2);
    EXPECT_EQ(original.divisions[0]->GetClassCount(), 0);
    original.AssignFromDialog(*edited);
    EXPECT_EQ(original.divisions[0]->GetClassCount(), 2);
}

TEST(ExclusionHelpers, ListsRangesAndConditions)
{
    struct Case
    {
        const char *text;
        std::vector<double> values;
    };
    // A piece without a digit adds nothing: read as 0 it would exclude every 0.
    const Case lists[] = {
        {"1,3,5", {1, 3, 5}}, {"1,,3", {1, 3}},    {",2,", {2}}, {"-3,2.5", {-3, 2.5}},
        {"-,.,abc", {}},      {"4abc, 7", {4, 7}}, {"", {}},     {"0,-0.5", {0, -0.5}},
        {"+2,.5", {2, 0.5}},  {"1.5.2", {1.5}},
    };
    for (const Case &c : lists) {
        SCOPED_TRACE(c.text);
        std::vector<double> values;
        ParseExcludeList(c.text, values);
        EXPECT_EQ(values, c.values);
    }
    EXPECT_EQ(IsListedValue(3, {1, 3}), 1);
    EXPECT_EQ(IsListedValue(0, {}), 0);
    struct Range
    {
        double x;
        int lowerKind, upperKind;
        int in;
    };
    // Range 10 .. 20.
    const Range ranges[] = {{10, 0, 1, 1}, {15, 0, 1, 1}, {20, 0, 1, 0}, {10, 1, 0, 0},
                            {20, 1, 0, 1}, {9, 0, 2, 0},  {9, 2, 0, 1},  {25, 2, 2, 0}};
    for (const Range &r : ranges) {
        SCOPED_TRACE(r.x);
        EXPECT_EQ(IsInExcludeRange(r.x, 10, 20, r.lowerKind, r.upperKind), r.in);
    }
    // Equal bounds that are both included form a range of one value.
    EXPECT_EQ(IsInExcludeRange(10, 10, 10, 0, 0), 1);
    ExcludeCondition condition;
    condition.lowerText = "10";
    condition.upperText = "20";
    EXPECT_EQ(IsUsedValue(15, &condition), 1); // both kinds 2: no range
    condition.lowerKind = 0;
    condition.upperKind = 1;
    condition.listText = "3";
    // IsUsedValue answers the opposite question: 1 means the value is kept. 15 is dropped by the
    // range 10 <= x < 20 and 3 by the list alone, while 0 meets neither. A null condition excludes
    // nothing.
    EXPECT_EQ(IsUsedValue(15, &condition), 0);
    EXPECT_EQ(IsUsedValue(3, &condition), 0);
    EXPECT_EQ(IsUsedValue(0, &condition), 1);
    EXPECT_EQ(IsUsedValue(0, nullptr), 1);
}

TEST(BasicDataHelpers, NamesAndGroupedIntegers)
{
    // -100 checks that no comma follows the sign when the digits fill a whole group. The smallest
    // 64-bit value has no positive counterpart in its type, so a plain negation before formatting
    // would overflow.
    const std::pair<std::int64_t, const char *> grouped[]
        = {{0, "0"},
           {999, "999"},
           {1234, "1,234"},
           {-1234, "-1,234"},
           {1000000, "1,000,000"},
           {-100, "-100"},
           {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (const auto &[value, text] : grouped)
        EXPECT_EQ(FormatGroupedInteger(value), text);
    EXPECT_EQ(GetPaymentMethodName(3), "その他");
    // An index past the last name gives an empty text.
    EXPECT_EQ(GetPaymentMethodName(4), "");
}

// Mean, sd and the n-divisor deviation before rounding, against R (reference.txt).
TEST_F(Reports, StatisticsAgreeWithR)
{
    // Keys join the first two columns, as in "mean means-mode1/年齢". NA values are left out because
    // std::stod throws on them, so a missing key also means that there is no reference.
    std::map<std::string, double> reference;
    std::ifstream in(DataFolder + "reference.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, key, value;
        std::getline(fields, kind, '\t');
        std::getline(fields, key, '\t');
        std::getline(fields, value, '\t');
        if (value != "NA")
            reference[kind + " " + key] = std::stod(value);
    }
    auto dataSet = build("none");
    int compared = 0;
    for (int i = 0; i < dataSet->GetAttributeCount(); ++i) {
        std::string key;
        // Attribute names are held in code page 932 and the reference keys in UTF-8, so without
        // the conversion the Japanese names would not match.
        ASSERT_TRUE(cp932ToUtf8(dataSet->GetAttribute(i)->GetName(), key));
        key = "means-mode1/" + key;
        // Attributes without a reference are passed over. The count of 7 after the loop makes sure
        // that a change of names can't skip them all unnoticed.
        if (!reference.count("mean " + key))
            continue;
        SCOPED_TRACE(key);
        std::vector<double> values;
        // The null condition means that no value is excluded.
        CollectUsedValues(*dataSet, i, nullptr, values);
        double mean = 0, minimum = 0, maximum = 0, sd = 0, sdn = 0;
        CBXRCalc::CalcMeanMinMax(values, mean, minimum, maximum);
        CBXRCalc::CalcStdDev(values, mean, sd, sdn);
        // The tolerance is relative: for a mean of 50 it is 5e-12.
        EXPECT_NEAR(mean, reference["mean " + key], 1e-13 * std::fabs(mean));
        EXPECT_NEAR(sdn, reference["sdn " + key], 1e-13 * std::fabs(sdn));
        // With a single value the divisor n - 1 is zero, so there is no sd to compare.
        if (reference.count("sd " + key) && values.size() > 1) {
            EXPECT_NEAR(sd, reference["sd " + key], 1e-13 * std::fabs(sd));
        }
        ++compared;
    }
    EXPECT_EQ(compared, 7);
    PearsonResult r;
    CalcPearson(*dataSet, dataSet->FindAttributeIndex("所得"), dataSet->FindAttributeIndex("性別"),
                nullptr, nullptr, r);
    EXPECT_NEAR(r.r, reference["cor correlation-choice"], 1e-13);
}

// The bars as coordinates: the axis top from the largest count, the bars 60 % of an x step
// wide and centred in it, the counts centred over them.
TEST(FrequencyGraph, BarsAndLabelsOnTheRecordingContext)
{
    // Must exist before the graph is written, so that the bitmap is a RecordingDrawingContext and
    // the cast below succeeds.
    RecordingDrawingContextFactory factory;
    struct Case
    {
        unsigned largest;
        double top;
    };
    // Each top lies above its count, so the tallest bar never reaches the top of the axis. 4999
    // and 5000 sit on either side of a change of step: 5100 against 6000.
    const Case cases[]
        = {{5, 20}, {37, 50}, {250, 260}, {600, 700}, {7, 20}, {1, 10}, {4999, 5100}, {5000, 6000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.largest);
        EXPECT_EQ(FrequencyGraphTop(c.largest), c.top);
    }
    for (const Case &c : {cases[0], cases[1], cases[2], cases[3]}) {
        SCOPED_TRACE(c.largest);
        CBXROutput output;
        // The largest count is in the middle, at index 1, which the label check below relies on.
        // For 37 the counts are 18, 37 and 12.
        const std::vector<unsigned> counts = {c.largest / 2, c.largest, c.largest / 3};
        WriteFrequencyGraph(output, counts, "年齢");
        ASSERT_EQ(output.GetBitmapCount(), 1);
        EXPECT_EQ(output.GetBitmapAt(0)->GetName(), "度数分布グラフ：年齢");
        const auto *dc
            = dynamic_cast<RecordingDrawingContext *>(output.GetBitmapAt(0)->GetBitmap());
        ASSERT_NE(dc, nullptr);
        // The template with the recording metrics (font height 15): left margin = widest y label
        // + 36, right 26, top = title height 15 + 36, bottom = label height 15 + 36.
        const int digits = static_cast<int>(std::to_string(static_cast<int>(c.top)).size());
        // A digit is 7 wide in the recording metrics. For the top 50 this gives left = 2 * 7 + 36
        // = 50, w = (640 - 50 - 26) / 3 = 188, b = 112 and o = 38.
        const int left = digits * 7 + 36;
        const int x0 = left, y0 = 480 - 51, height = 480 - 51 - 51;
        const double w = (640 - left - 26) / 3.0;
        const int b = static_cast<int>(w * 0.6), o = static_cast<int>((w - b) / 2);
        std::vector<RecordingDrawingContext::Record> fills;
        std::vector<RecordingDrawingContext::Record> texts;
        for (const auto &r : dc->records()) {
            // The colour picks out the bars among the recorded fills.
            if (r.op == RecordingDrawingContext::Op::Fill && r.brush.color == RGB(156, 154, 255))
                fills.push_back(r);
            // Keeps the texts made of digits only, that is the y labels and the counts, and drops
            // the title.
            if (r.op == RecordingDrawingContext::Op::Text
                && r.text.find_first_not_of("0123456789") == std::string::npos)
                texts.push_back(r);
        }
        ASSERT_EQ(fills.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            // For the count 37 with the top 50, the middle bar starts at 188 + 50 + 38 = 276 and
            // its top is 429 - 279 = 150, so it runs from (276, 150) to (388, 429). The casts cut
            // off fractions, and the expected values have to do so at the same places to match
            // exactly.
            const int l = static_cast<int>(i * w) + x0 + o;
            const int top = y0 - static_cast<int>(height * static_cast<double>(counts[i]) / c.top);
            EXPECT_EQ(fills[i].points[0], (Point{l, top}));
            EXPECT_EQ(fills[i].points[1], (Point{l + b, y0}));
        }
        // The counts over the bars come after the y labels; each is centred over its bar.
        ASSERT_GE(texts.size(), 3u);
        // The last three digit texts are the counts in bar order, so the second from the end
        // belongs to the middle bar.
        const auto &label = texts[texts.size() - 2];
        const std::string text = std::to_string(c.largest);
        const int l = static_cast<int>(1 * w) + x0 + o;
        const int top = y0 - static_cast<int>(height * static_cast<double>(c.largest) / c.top);
        EXPECT_EQ(label.text, text);
        // For 37 the text is 14 wide, so x = 56 + 276 - 7 = 325. With the font height of 15 and a
        // gap of 2 above the bar, y = 150 - 17 = 133.
        EXPECT_EQ(label.points[0],
                  (Point{b / 2 + l - static_cast<int>(text.size()) * 7 / 2, top - 15 - 2}));
    }
}

} // namespace
