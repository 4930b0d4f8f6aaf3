/*
 * Checks when a data set counts as modified, by taking a baseline of its content, making one edit
 * and asking IsModified. `fill` builds a fully populated data set and takes the baseline as its
 * last step, and tables of single edits are then run against fresh copies of it. Further tests
 * cover edits that leave the numeric check values equal, work out the check value formula by hand,
 * and compare values taken during loading with freshly computed ones. The state before
 * initialisation and the wait cursor shown during the check are covered too.
 */
#include "dataset/BXRCalc.h"
#include "dataset/WtpDouble.h"

#include "common/AppServices.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/RecordingBusyIndicator.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// A data set with every field that enters the check values set to something other than its
// default, with the check values taken.
void fill(CBXRCalc &calc, int type)
{
    calc.NewDataSet();
    // The type is set before the format object is fetched, because the unchecked casts further
    // down rely on the concrete class that belongs to the type.
    calc.SetWtpType(type);
    calc.SetSurveyName("調査名");
    calc.SetSurveyOrganisation("主体");
    calc.SetSurveyPeriod(OleDate::fromDateTime(2023, 4, 1, 10), OleDate::fromDateTime(2023, 5, 31));
    calc.SetSurveyMethod("郵送");
    calc.SetPaymentVehicle("税");
    calc.SetPaymentMonthly(2, 3);
    calc.SetNoPaymentPeriod(0);
    calc.SetPopulationArea("市内");
    calc.SetPopulationSize(120000);
    calc.SetPopulationUnit(1);
    calc.SetPopulationDate(OleDate::fromDateTime(2022, 10, 1, 12));
    calc.SetPopulationMemo("住民基本台帳");
    calc.SetSamplingMethod("無作為");
    calc.SetSamplingFrame("名簿");
    calc.SetRequiredResponses(400);
    calc.SetExpectedResponseRate(40.0);
    calc.SetDrawnCount(1000);
    calc.SetSamplingMemo("memo");
    calc.SetCollectedCount(420);
    calc.SetInputSampleCount(410);

    CWtpBase &format = *calc.GetWtp();
    format.SetUnit("円");
    format.SetNoAnswerCode(-1.0);
    // This is a code that is present and has the value 0, which is not the same as having no code.
    // A later case clears it and expects a change.
    format.SetDontKnowCode(0.0);
    format.SetNoteCodeAt(0, 97.0);
    format.SetNoteTextAt(0, "備考一");
    format.SetNoteTextAt(1, "備考二");
    // Both types are handled through the card class, which holds the list of bids.
    if (type == CBXRCalc::WtpCard || type == CBXRCalc::WtpSingle)
        static_cast<CWtpCard &>(format).SetBids({100.0, 500.0, 1000.0});
    if (type == CBXRCalc::WtpDouble) {
        auto &twice = static_cast<CWtpDouble &>(format);
        // The three lists run in parallel: first bid, second bid after acceptance, second bid
        // after refusal. Row 0 offers 500, then 1000 or 250; row 1 offers 1000, then 2000 or 500.
        twice.SetBids({500.0, 1000.0}, {1000.0, 2000.0}, {250.0, 500.0});
        twice.GetSecondInputCodes().m_noAnswerCode.Set(-5.0);
        twice.SetSecondNoteCodeAt(1, 88.0);
        twice.SetSecondNoteTextAt(0, "二回目");
    }
    // The answer attributes are brought in line with the format before the baseline is taken.
    // Otherwise the later case that merely rebuilds them could find a difference.
    calc.RebuildWtpAnswerAttributes();

    // The answer attributes come first and their number is taken as found, so the user's
    // attributes are added behind them at `head` and `head + 1`.
    const int head = calc.GetAttributeCount();
    calc.InsertAttribute(head, "年齢", "歳", CPersonalAttribute::Quantity, 0);
    CPersonalAttribute &age = *calc.GetAttribute(head);
    age.SetMin(0.0);
    age.SetMax(120.0);
    age.SetDecimals(0);
    // The arguments are label, code, exclude flag and value. The second item therefore has code
    // 999, is excluded and has the value 0.
    age.AddItem("数値", 0.0, 0, 0.0);
    age.AddItem("無回答", 999.0, 1, 0.0);
    calc.InsertAttribute(head + 1, "性別", "", CPersonalAttribute::QualityChoices, 0);
    calc.GetAttribute(head + 1)->AddItem("男", 1.0, 0, 0.0);
    calc.SetRecordCount(3);
    calc.RenumberRecords();
    // Values are given for some records and left empty for others. Age has 34 in record 0, nothing
    // in record 1 and 999 in record 2, so later cases can edit both filled and empty cells.
    calc.SetInputValue(head, 0, 34.0);
    calc.SetInputValue(head, 2, 999.0);
    calc.SetInputValue(head + 1, 1, 1.0);

    const int p = calc.AddPopulation("年齢分布", "人", "国勢調査", "メモ");
    calc.GetPopulation(p)->AddClass("20代", 100.0);
    // A frequency of 0 that is present, so that clearing it can be told apart from leaving it at
    // zero.
    calc.GetPopulation(p)->AddClass("30代", 0.0);
    calc.AddPopulation("世帯", "", "", "");
    // This has to stay the last step: a field set after it would count as a change before the test
    // has made its own edit.
    calc.TakeChecksums();
}

// Finds the attribute by name, as its position depends on how many answer attributes the type puts
// in front of it. It works until an edit renames the attribute.
CPersonalAttribute &userAttribute(CBXRCalc &calc)
{
    return *calc.GetAttribute(calc.FindAttributeIndex("年齢"));
}

// One edit and the verdict expected for it. The type has to suit the edit, since some edits cast
// the format object to the class of that type.
struct Case
{
    const char *name;
    int type;
    std::function<void(CBXRCalc &)> edit;
    bool modified;
};

class ChangeDetection : public ::testing::Test
{
protected:
    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 2, 1, 9, 30};

    // Each case gets a data set of its own, so edits do not add up and a failure points to one
    // field. The check before the edit shows that the baseline itself is unmodified; if that
    // fails, the ASSERT leaves the function and the remaining cases are not run.
    void run(const Case *cases, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            const Case &c = cases[i];
            SCOPED_TRACE(c.name);
            CBXRCalc calc;
            fill(calc, c.type);
            ASSERT_FALSE(calc.IsModified());
            c.edit(calc);
            EXPECT_EQ(calc.IsModified(), c.modified);
        }
    }
};

// Short names that keep the case tables readable.
constexpr int Free = CBXRCalc::WtpFree;
constexpr int Card = CBXRCalc::WtpCard;
constexpr int Single = CBXRCalc::WtpSingle;
constexpr int Twice = CBXRCalc::WtpDouble;

// Valid only while the data set has the double format, as the cast is not checked at run time.
CWtpDouble &twice(CBXRCalc &c)
{
    return static_cast<CWtpDouble &>(*c.GetWtp());
}

TEST_F(ChangeDetection, EveryFedOverviewFieldCounts)
{
    // Each edit moves one field slightly off the value given by `fill`, for example a population
    // of 120000 to 120001. The rows marked false fix what must not count. Dates are compared by
    // day: 1 October at 12:00 moved to 23:59 is no change, while 2 October at 12:00 is one.
    const Case cases[] = {
        {"survey name", Free, [](CBXRCalc &c) { c.SetSurveyName("調査名2"); }, true},
        {"organisation", Free, [](CBXRCalc &c) { c.SetSurveyOrganisation(""); }, true},
        {"period from", Free,
         [](CBXRCalc &c) {
             // The setter takes both ends of the period, so both are read first and the end date
             // is handed back as it was. The start alone moves, by one day.
             OleDate from, to;
             c.GetSurveyPeriod(from, to);
             c.SetSurveyPeriod(OleDate::fromDateTime(2023, 4, 2, 10), to);
         },
         true},
        {"period to", Free,
         [](CBXRCalc &c) {
             // Here the start is kept and the end moves by one year with the same day and month,
             // so the year has to count.
             OleDate from, to;
             c.GetSurveyPeriod(from, to);
             c.SetSurveyPeriod(from, OleDate::fromDateTime(2024, 5, 31));
         },
         true},
        {"survey method", Free, [](CBXRCalc &c) { c.SetSurveyMethod("面接"); }, true},
        {"payment vehicle", Free, [](CBXRCalc &c) { c.SetPaymentVehicle("寄付"); }, true},
        {"payment method", Free, [](CBXRCalc &c) { c.SetPaymentFields(1, 2, 3, ""); }, true},
        {"payment years", Free, [](CBXRCalc &c) { c.SetPaymentMonthly(3, 3); }, true},
        {"payment months", Free, [](CBXRCalc &c) { c.SetPaymentMonthly(2, 4); }, true},
        {"no payment period", Free, [](CBXRCalc &c) { c.SetNoPaymentPeriod(1); }, true},
        {"other payment text", Free, [](CBXRCalc &c) { c.SetPaymentFields(2, 2, 3, "x"); }, true},
        {"population area", Free, [](CBXRCalc &c) { c.SetPopulationArea("県内"); }, true},
        {"population size", Free, [](CBXRCalc &c) { c.SetPopulationSize(120001); }, true},
        {"population unit", Free, [](CBXRCalc &c) { c.SetPopulationUnit(0); }, true},
        {"population date", Free,
         [](CBXRCalc &c) { c.SetPopulationDate(OleDate::fromDateTime(2022, 10, 2, 12)); }, true},
        {"population memo", Free, [](CBXRCalc &c) { c.SetPopulationMemo(""); }, true},
        {"sampling method", Free, [](CBXRCalc &c) { c.SetSamplingMethod("層化"); }, true},
        {"sampling frame", Free, [](CBXRCalc &c) { c.SetSamplingFrame("台帳"); }, true},
        {"required responses", Free, [](CBXRCalc &c) { c.SetRequiredResponses(401); }, true},
        {"response rate", Free, [](CBXRCalc &c) { c.SetExpectedResponseRate(40.5); }, true},
        {"drawn count", Free, [](CBXRCalc &c) { c.SetDrawnCount(999); }, true},
        {"sampling memo", Free, [](CBXRCalc &c) { c.SetSamplingMemo("memo2"); }, true},
        {"collected count", Free, [](CBXRCalc &c) { c.SetCollectedCount(421); }, true},
        {"input sample count", Free, [](CBXRCalc &c) { c.SetInputSampleCount(0); }, true},
        {"record count", Free, [](CBXRCalc &c) { c.SetRecordCountField(4); }, true},
        {"record number", Free, [](CBXRCalc &c) { c.SetRecordRow(1, 7); }, true},
        {"type", Free,
         [](CBXRCalc &c) {
             c.CreateWtp(Card);
             c.GetWtp()->SetUnit("円");
         },
         true},
        // Fields the check values leave out.
        {"time of day of a date", Free,
         [](CBXRCalc &c) { c.SetPopulationDate(OleDate::fromDateTime(2022, 10, 1, 23, 59)); },
         false},
        {"file version", Free, [](CBXRCalc &c) { c.SetFileVersion("0.05"); }, false},
        {"file path", Free, [](CBXRCalc &c) { c.SetFilePath("/tmp/other.bxr"); }, false},
        {"format change flag", Free, [](CBXRCalc &c) { c.ClearWtpTypeChangeFree(); }, false},
        {"payment setter that changes nothing", Free,
         [](CBXRCalc &c) { c.SetPaymentMonthly(2, 3); }, false},
    };
    run(cases, std::size(cases));
}

TEST_F(ChangeDetection, EveryFedAnswerFormatFieldCounts)
{
    // Edits of the format object alone, without a rebuild of its attributes.
    const Case cases[] = {
        {"unit", Free, [](CBXRCalc &c) { c.SetWtpUnit("ドル"); }, true},
        {"no-answer code", Free, [](CBXRCalc &c) { c.GetWtp()->SetNoAnswerCode(-2.0); }, true},
        {"present 0 emptied", Free, [](CBXRCalc &c) { c.GetWtp()->ClearDontKnowCode(); }, true},
        {"note 1 code", Free, [](CBXRCalc &c) { c.GetWtp()->ClearNoteCodeAt(0); }, true},
        {"note 1 memo", Free, [](CBXRCalc &c) { c.GetWtp()->SetNoteTextAt(0, "x"); }, true},
        {"note 2 code", Free, [](CBXRCalc &c) { c.GetWtp()->SetNoteCodeAt(1, 5.0); }, true},
        {"note 2 memo", Free, [](CBXRCalc &c) { c.GetWtp()->SetNoteTextAt(1, ""); }, true},
        {"card amount", Card,
         [](CBXRCalc &c) {
             static_cast<CWtpCard &>(*c.GetWtp()).SetBids({100, 500, 1001});
         },
         true},
        {"card amount added", Card,
         [](CBXRCalc &c) {
             // The added amount is 0, so this shows that the length of the list counts and not
             // just the sum of its amounts.
             static_cast<CWtpCard &>(*c.GetWtp()).SetBids({100, 500, 1000, 0});
         },
         true},
        {"single bid", Single,
         [](CBXRCalc &c) {
             static_cast<CWtpCard &>(*c.GetWtp()).SetBids({100, 500});
         },
         true},
        {"first bid", Twice,
         [](CBXRCalc &c) {
             // SetBids replaces all three lists at once. The two that are not under test are read
             // back and passed in again, which leaves 500 to 501 as the sole difference.
             twice(c).SetBids({501, 1000}, twice(c).GetSecondBidsIfAccepted(),
                              twice(c).GetSecondBidsIfRefused());
         },
         true},
        {"second bid after acceptance", Twice,
         [](CBXRCalc &c) {
             // Changes the last amount of the list for accepted bids, 2000 to 2001, and keeps the
             // other two lists.
             twice(c).SetBids(twice(c).GetAmounts(), {1000, 2001},
                              twice(c).GetSecondBidsIfRefused());
         },
         true},
        {"second bid after refusal", Twice,
         [](CBXRCalc &c) {
             // Changes the last amount of the list for refused bids, 500 to 499, and keeps the
             // other two lists.
             twice(c).SetBids(twice(c).GetAmounts(), twice(c).GetSecondBidsIfAccepted(),
                              {250, 499});
         },
         true},
        {"second no-answer code", Twice,
         [](CBXRCalc &c) { twice(c).GetSecondInputCodes().m_noAnswerCode.Clear(); }, true},
        {"second don't-know code", Twice,
         [](CBXRCalc &c) { twice(c).GetSecondInputCodes().m_dontKnowCode.Set(3.0); }, true},
        {"second note code", Twice, [](CBXRCalc &c) { twice(c).SetSecondNoteCodeAt(0, 1.0); },
         true},
        {"second note memo", Twice, [](CBXRCalc &c) { twice(c).SetSecondNoteTextAt(1, "z"); },
         true},
        // Left out.
        {"bid row count", Card,
         [](CBXRCalc &c) { static_cast<CWtpCard &>(*c.GetWtp()).SetBidRowCount(20); }, false},
        {"rebuild without a change", Twice, [](CBXRCalc &c) { c.RebuildWtpAnswerAttributes(); },
         false},
    };
    run(cases, std::size(cases));
}

TEST_F(ChangeDetection, EveryFedAttributeAndPopulationFieldCounts)
{
    // The swap cases alter no single entry, so they show that the order of attributes and
    // statistics counts as well. Emptying the frequency that was 0 counts too. The rows marked
    // false concern flags about locking and editing, which are not part of the survey content.
    const Case cases[] = {
        {"reserved flag", Single, [](CBXRCalc &c) { userAttribute(c).SetReservedAnswerFlag(1); },
         true},
        {"name", Single, [](CBXRCalc &c) { userAttribute(c).SetName("年令"); }, true},
        {"kind", Single, [](CBXRCalc &c) { userAttribute(c).SetKind(1); }, true},
        {"unit", Single, [](CBXRCalc &c) { userAttribute(c).SetUnit(""); }, true},
        {"minimum", Single, [](CBXRCalc &c) { userAttribute(c).ClearMin(); }, true},
        {"maximum", Single, [](CBXRCalc &c) { userAttribute(c).SetMax(130.0); }, true},
        {"decimals", Single, [](CBXRCalc &c) { userAttribute(c).ClearDecimals(); }, true},
        {"item label", Single, [](CBXRCalc &c) { userAttribute(c).SetItemLabelAt(1, "不明"); },
         true},
        {"item code", Single, [](CBXRCalc &c) { userAttribute(c).SetItemCodeAt(1, 998.0); }, true},
        {"item value", Single, [](CBXRCalc &c) { userAttribute(c).SetItemValueAt(1, 1.0); }, true},
        {"item exclude flag", Single, [](CBXRCalc &c) { userAttribute(c).SetItemExcludeAt(1, 0); },
         true},
        {"item added", Single, [](CBXRCalc &c) { userAttribute(c).InsertItem(2); }, true},
        {"respondent value", Single,
         [](CBXRCalc &c) { c.SetInputValue(c.FindAttributeIndex("年齢"), 0, 35.0); }, true},
        {"respondent value emptied", Single,
         [](CBXRCalc &c) { userAttribute(c).ClearInputValue(0); }, true},
        {"response code of an answer attribute", Single,
         [](CBXRCalc &c) { c.GetAttribute(1)->SetItemCodeAt(0, 9.0); }, true},
        {"two attributes swapped", Single,
         [](CBXRCalc &c) { std::swap(c.GetAttributes()[2], c.GetAttributes()[3]); }, true},
        {"population name", Free, [](CBXRCalc &c) { c.GetPopulation(0)->SetName("x"); }, true},
        {"population unit", Free, [](CBXRCalc &c) { c.GetPopulation(0)->SetUnit("世帯"); }, true},
        {"population source", Free, [](CBXRCalc &c) { c.GetPopulation(1)->SetSource("統計"); },
         true},
        {"population memo", Free, [](CBXRCalc &c) { c.GetPopulation(0)->SetMemo(""); }, true},
        {"class name", Free,
         [](CBXRCalc &c) { c.GetPopulation(0)->GetClasses()[1].SetName("40代"); }, true},
        {"class frequency", Free,
         [](CBXRCalc &c) { c.GetPopulation(0)->GetClasses()[0].GetFrequency().Set(101.0); }, true},
        {"class frequency emptied", Free,
         [](CBXRCalc &c) { c.GetPopulation(0)->GetClasses()[1].GetFrequency().Clear(); }, true},
        {"statistics swapped", Free,
         [](CBXRCalc &c) { std::swap(c.GetPopulations()[0], c.GetPopulations()[1]); }, true},
        // Left out.
        {"locked word", Single, [](CBXRCalc &c) { userAttribute(c).SetLockedWord(0x10003); },
         false},
        {"locked items editable", Single,
         [](CBXRCalc &c) { c.GetAttribute(1)->SetLockedItemsEditable(0); }, false},
        {"editable flag", Single, [](CBXRCalc &c) { userAttribute(c).SetNotEditable(); }, false},
    };
    run(cases, std::size(cases));
}

TEST_F(ChangeDetection, EditsWhoseCheckValuesCollideAreSeen)
{
    // `before` sets up the content that becomes the baseline. `after` puts in different content
    // that yields the same check values.
    struct Collision
    {
        const char *name;
        std::function<void(CBXRCalc &)> before;
        std::function<void(CBXRCalc &)> after;
    };
    // In the text pair both sums come to 297. In the other two pairs an empty field gives 0 + 0,
    // and a field set to -1 gives -1 + 1, which is also 0.
    const Collision cases[] = {
        // 2 + 97 + 2 × 99 = 2 + 99 + 2 × 98.
        {"text ac renamed to cb", [](CBXRCalc &c) { c.SetSurveyMethod("ac"); },
         [](CBXRCalc &c) { c.SetSurveyMethod("cb"); }},
        // value + set: 0 + 0 against -1 + 1.
        {"empty code against a set -1", [](CBXRCalc &c) { c.GetWtp()->ClearNoAnswerCode(); },
         [](CBXRCalc &c) { c.GetWtp()->SetNoAnswerCode(-1.0); }},
        {"empty value against a set -1", [](CBXRCalc &c) { userAttribute(c).ClearInputValue(1); },
         [](CBXRCalc &c) { userAttribute(c).SetInputValue(1, -1.0); }},
    };
    for (const Collision &c : cases) {
        SCOPED_TRACE(c.name);
        CBXRCalc calc;
        fill(calc, Free);
        c.before(calc);
        // The baseline from `fill` is replaced, so that the content set by `before` is what later
        // edits are compared with.
        calc.TakeChecksums();
        // Copies of all four values, to prove below that the second edit leaves each of them
        // exactly equal.
        const double parts[] = {calc.GetOverviewChecksum(), calc.GetWtpChecksum(),
                                calc.GetAttributesChecksum(), calc.GetPopulationsChecksum()};
        c.after(calc);
        // The check values alone cannot tell ...
        EXPECT_EQ(calc.GetOverviewChecksum(), parts[0]);
        EXPECT_EQ(calc.GetWtpChecksum(), parts[1]);
        EXPECT_EQ(calc.GetAttributesChecksum(), parts[2]);
        EXPECT_EQ(calc.GetPopulationsChecksum(), parts[3]);
        // ... the snapshot does.
        EXPECT_TRUE(calc.IsModified());
        // Putting the old content back makes the data set unmodified again, so the snapshot
        // compares content and does not remember that an edit took place.
        c.before(calc);
        EXPECT_FALSE(calc.IsModified());
    }
}

TEST_F(ChangeDetection, CheckValuesOfSmallRecords)
{
    // Worked by hand from the accumulators: each raises the running weight by 0.001 first and
    // returns weight × (content + weight).
    double w = 1.0;
    // The weight is captured by reference and keeps growing from call to call, so equal contents
    // give different terms at different positions. Even empty content adds the weight squared: as
    // second term it gives 1.002 × 1.002 = 1.004004.
    auto term = [&w](double content) {
        w += 0.001;
        return w * (content + w);
    };
    CPopulation p("a", "", "", "");
    // The first weight is 1.001 and the content 98, so this term is 1.001 × 99.001 = 99.100001.
    double expected = term(1.0 + 97.0); // "a": length 1 + 97 × position 1
    for (int i = 0; i < 3; ++i)
        expected += term(0.0); // empty texts
    EXPECT_DOUBLE_EQ(p.GetChecksum(), expected);
    p.AddClass("", 5.0);
    // The two terms are taken in separate statements because each call moves the weight on, and
    // C++ does not fix the order in which the operands of a sum are evaluated. With weights 1.005
    // and 1.006 they come to 1.010025 and 1.006 × 7.006 = 7.048036.
    const double className = term(0.0);
    const double frequency = term(5.0 + 1.0); // value + set flag
    expected -= className + frequency;        // class 0 is subtracted
    EXPECT_DOUBLE_EQ(p.GetChecksum(), expected);

    // flag 0, name "", kind 0, unit "", minimum and maximum empty, decimals -1.
    const CPersonalAttribute a;
    // The weight starts again at 1, as each record computes its check value on its own.
    w = 1.0;
    double attribute = 0.0;
    for (int i = 0; i < 6; ++i)
        attribute += term(0.0);
    // The seventh weight is 1.007, so this term is 1.007 × (-1 + 1.007) = 0.007049.
    attribute += term(-1.0);
    EXPECT_DOUBLE_EQ(a.GetChecksum(), attribute);
}

TEST_F(ChangeDetection, TuningValuesDoNotEnter)
{
    // The first data set is filled before the settings are written and the second is created after
    // them, so the two hold the same survey content under different tuning values.
    CBXRCalc first;
    fill(first, Twice);
    ASSERT_TRUE(WriteAppProfileString("Calc", "RhoMin", "0.5"));
    ASSERT_TRUE(WriteAppProfileString("Calc", "TnblIteration", "3"));
    CBXRCalc second;
    fill(second, Twice);
    // Shows that the changed settings really reached the second data set. Without this, the equal
    // check values below would prove nothing.
    ASSERT_NE(first.GetRhoMin(), second.GetRhoMin());
    EXPECT_EQ(first.GetOverviewChecksum(), second.GetOverviewChecksum());
    EXPECT_EQ(first.GetWtpChecksum(), second.GetWtpChecksum());
    EXPECT_EQ(first.GetAttributesChecksum(), second.GetAttributesChecksum());
    EXPECT_EQ(first.GetPopulationsChecksum(), second.GetPopulationsChecksum());
}

TEST_F(ChangeDetection, TheCheckShowsTheWaitCursor)
{
    RecordingBusyIndicator busy;
    CBXRCalc calc;
    EXPECT_FALSE(calc.IsModified());
    EXPECT_TRUE(busy.changes.empty()); // an uninitialised data set needs no pass
    fill(calc, Twice);
    // Discards whatever was recorded while the data set was filled, so the entries below come from
    // the check alone.
    busy.changes.clear();
    EXPECT_FALSE(calc.IsModified());
    // One switch on and one switch off: the cursor is restored once the check is over, and it does
    // not flicker between the parts.
    EXPECT_EQ(busy.changes, (std::vector<bool>{true, false}));
}

// Load takes the attributes' check values while it reads them; they must be those the check
// computes afresh, also when one data set loads file after file.
TEST_F(ChangeDetection, LoadedFileHasTheCheckValuesOfItsContent)
{
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    // Declared outside the loop on purpose: the second file is loaded over the first, so anything
    // left from the earlier load would show up in the check values.
    CBXRCalc loaded;
    // The casts give both entries the type int, since the element type of a braced list is deduced
    // and has to be the same throughout.
    for (int type : {static_cast<int>(CBXRCalc::WtpFree), static_cast<int>(Twice)}) {
        SCOPED_TRACE(type);
        CBXRCalc saved;
        fill(saved, type);
        const std::string path = folder.file("set" + std::to_string(type) + ".bxr");
        ASSERT_EQ(saved.Save(path), 0);
        ASSERT_EQ(loaded.Load(path), 0);
        // The order here has to match the part numbers 0 to 3 used by GetStoredChecksum: overview,
        // answer format, attributes, populations.
        const double afresh[] = {loaded.GetOverviewChecksum(), loaded.GetWtpChecksum(),
                                 loaded.GetAttributesChecksum(), loaded.GetPopulationsChecksum()};
        for (int part = 0; part < 4; ++part) {
            // Exact equality is asked for, not closeness, so the values taken during loading have
            // to come out as the very same numbers as those computed afresh.
            EXPECT_EQ(loaded.GetStoredChecksum(part), afresh[part]) << "part " << part;
            EXPECT_EQ(loaded.GetStoredChecksum(part), saved.GetStoredChecksum(part))
                << "part " << part;
        }
        EXPECT_FALSE(loaded.IsModified());
        // The last of an odd number of values.
        userAttribute(loaded).SetInputValue(2, 998.0);
        EXPECT_TRUE(loaded.IsModified());
    }
}

TEST_F(ChangeDetection, ConstructedDataSetIsNeverModified)
{
    // Before Reset the object has no initialised data set, so the edits below are not reported
    // even though they change its content.
    CBXRCalc calc;
    EXPECT_FALSE(calc.IsModified());
    calc.SetSurveyName("x");
    calc.InsertAttribute(0, "a", "", 0, 0);
    calc.AddPopulation("p", "", "", "");
    EXPECT_FALSE(calc.IsModified());
    calc.Reset();
    EXPECT_TRUE(calc.IsModified()); // reset, but the check values were never taken
    // Taking the check values gives the reset data set its baseline, and from then on it counts as
    // unmodified.
    calc.TakeChecksums();
    EXPECT_FALSE(calc.IsModified());
}

} // namespace
