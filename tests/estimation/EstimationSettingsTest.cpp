/*
 * Checks the settings records of the estimation dialogs without opening a dialog or running a fit.
 * A test usually gives the fixture's data set a bid design, constructs settings on it, changes
 * some fields and then looks at the defaults, the parameter structures built from them, or the
 * answer of an OK check. The bid design matters because the upper cut, the single-bounded flag,
 * the limits on chosen variables and the selectable attributes are derived from it. Settings that
 * depend on the design are therefore constructed after makeSingle or makeDouble. Warnings are
 * caught by a scripted message service, and the last test covers the copy, edit and assign cycle
 * of the records.
 */
#include "dataset/BXRCalc.h"
#include "dataset/WtpDouble.h"
#include "estimation/CalcLogistic.h"
#include "estimation/CalcWeibull.h"
#include "estimation/InitialValueLogitSettings.h"
#include "estimation/InitialValueSettings.h"
#include "estimation/LastBid.h"
#include "estimation/LogisticSettings.h"
#include "estimation/LogitCommonPair.h"
#include "estimation/LogitSettings.h"
#include "estimation/Ols2Settings.h"
#include "estimation/OptionLogisticAtrSettings.h"
#include "estimation/OptionOlsSettings.h"
#include "estimation/OptionSettings.h"
#include "estimation/SelectTechniqueSettings.h"
#include "estimation/TobitSettings.h"
#include "estimation/WeibullSettings.h"
#include "estimation/WtpFreeCardSettings.h"
#include "estimation/WtpTurnbullSettings.h"
#include "output/BXROutput.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

// Holds one data set and one output that the settings under test point to. GoogleTest builds a new
// fixture for each test, so bids and attributes do not carry over from one test to the next.
class EstimationSettings : public ::testing::Test
{
protected:
    // Single-bounded bids in the order the settings screen keeps them (not ascending).
    void makeSingle(const std::vector<double> &bids)
    {
        // The order matters: the type is set on the new data set first, because the unchecked cast
        // below relies on GetWtp returning a CWtpSingle. The answer attributes are rebuilt last,
        // once the bids are in place.
        m_calc.NewDataSet();
        m_calc.SetWtpType(CBXRCalc::WtpSingle);
        static_cast<CWtpSingle &>(*m_calc.GetWtp()).SetBids(bids);
        m_calc.RebuildWtpAnswerAttributes();
    }
    // The three lists run in parallel: entry i of the second and third is the follow-up bid after
    // accepting or refusing first[i]. A follow-up of -1 stands for a missing one.
    void makeDouble(const std::vector<double> &first, const std::vector<double> &ifAccepted,
                    const std::vector<double> &ifRefused)
    {
        m_calc.NewDataSet();
        m_calc.SetWtpType(CBXRCalc::WtpDouble);
        static_cast<CWtpDouble &>(*m_calc.GetWtp()).SetBids(first, ifAccepted, ifRefused);
        m_calc.RebuildWtpAnswerAttributes();
    }
    // An attribute of the user's own, appended; its index.
    int addOwnAttribute(const char *name)
    {
        // The count before the insertion is the index of the new last attribute. It holds for the
        // current data set, so it has to be taken again after another makeSingle or makeDouble.
        const int index = m_calc.GetAttributeCount();
        m_calc.InsertAttribute(index, name, "", 0, 0);
        return index;
    }

    // Members are constructed from top to bottom, so the isolated profile and the fixed clock are
    // in place before the data set and the output exist, and are destroyed after them.
    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 2, 1, 9, 30, 15};
    CBXRCalc m_calc;
    CBXROutput m_output;
};

// GetLastBid takes the maximum over all the bid lists of a single- or double-bounded design, not
// the last entry, and falls back to 0 when no usable amount is left.
TEST_F(EstimationSettings, LastBidIsTheLargestPresentedAmount)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char *name;
        int type;
        std::vector<double> first, ifAccepted, ifRefused;
        double expected;
    };
    // With first bids {100, 200}, second bids {200, -1} after acceptance and {50, 100} after
    // refusal, the result is 200, since -1 never wins. When all the entries are -1 the result is 0
    // and not -1. A NaN is passed over, so {100, NaN} gives 100. A payment card gives 0 even
    // though it has bids up to 500.
    const Case cases[] = {
        {"single-bounded, unsorted", CBXRCalc::WtpSingle, {100, 300, 200}, {}, {}, 300},
        {"single-bounded without bids", CBXRCalc::WtpSingle, {}, {}, {}, 0},
        {"single-bounded, not a number", CBXRCalc::WtpSingle, {100, NaN}, {}, {}, 100},
        // The last second bid after acceptance is a missing follow-up.
        {"double-bounded, -1 last", CBXRCalc::WtpDouble, {100, 200}, {200, -1}, {50, 100}, 200},
        {"double-bounded, largest after refusal",
         CBXRCalc::WtpDouble,
         {100, 200},
         {-1, -1},
         {50, 400},
         400},
        {"double-bounded, all missing", CBXRCalc::WtpDouble, {-1}, {-1}, {-1}, 0},
        {"double-bounded without bids", CBXRCalc::WtpDouble, {}, {}, {}, 0},
        {"payment card", CBXRCalc::WtpCard, {100, 500}, {}, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.type == CBXRCalc::WtpDouble) {
            makeDouble(c.first, c.ifAccepted, c.ifRefused);
        } else {
            m_calc.NewDataSet();
            m_calc.SetWtpType(c.type);
            // This one cast serves both the single-bounded and the payment card cases, so it
            // relies on the single-bounded object being a CWtpCard as well.
            static_cast<CWtpCard &>(*m_calc.GetWtp()).SetBids(c.first);
        }
        EXPECT_EQ(GetLastBid(m_calc), c.expected);
        EXPECT_TRUE(IsLastBid(m_calc, c.expected));
        // nextafter yields the closest double above the expected amount, so IsLastBid has to
        // compare without a tolerance. For an expected 0 it is the smallest positive double.
        EXPECT_FALSE(IsLastBid(m_calc, std::nextafter(c.expected, 1e9)));
        // The settings take it as their upper cut.
        EXPECT_EQ(CCalcLogistic(1, &m_calc, &m_output).upperCut, c.expected);
        EXPECT_EQ(CCalcWeibull(1, &m_calc, &m_output).upperCut, c.expected);
    }
}

// Pins the values a user finds when a dialog is first opened. A changed default alters the result
// of a run in which the user touches nothing, so it should show up here.
TEST_F(EstimationSettings, DefaultsOfTheSettings)
{
    // The largest usable bid is 200, which is where the upper cuts of 200.0 below come from.
    makeDouble({100, 200}, {200, -1}, {50, 100});
    const CCalcLogistic logistic(1, &m_calc, &m_output);
    EXPECT_EQ(logistic.constantInitialValue, 2.0);
    EXPECT_EQ(logistic.bidInitialValue, -0.001);
    EXPECT_EQ(logistic.bidScale, 1.0);
    EXPECT_EQ(logistic.iterationLimit, 500);
    EXPECT_EQ(logistic.lowerCut, 0.0);
    EXPECT_EQ(logistic.upperCut, 200.0);
    EXPECT_EQ(logistic.regressionForm, 0);
    EXPECT_EQ(logistic.simpsonIntervals, 25000);
    EXPECT_EQ(logistic.constantFlag, 1);
    // Attribute 4 has no initial value of its own, so the getter answers with the general default
    // of 1.0.
    EXPECT_EQ(logistic.GetAttributeInitialValue(4), 1.0);

    const CCalcWeibull weibull(0, &m_calc, &m_output);
    EXPECT_EQ(weibull.flag, 0);
    EXPECT_EQ(weibull.technique, 1);
    EXPECT_EQ(weibull.constantInitialValue, 8.0);
    EXPECT_EQ(weibull.sigmaInitialValue, 2.0);
    EXPECT_EQ(weibull.iterationLimit, 500);
    EXPECT_EQ(weibull.sigmaSquaredFlag, 0);
    EXPECT_EQ(weibull.simpsonIntervals, 25000);
    EXPECT_EQ(weibull.constantFlag, 1);

    LogisticEstimationParams logisticPreset;
    // A leftover entry, put in so that the check further down proves that SetLogisticDefaults
    // empties the list and does not just fill in the numbers.
    logisticPreset.explanatoryAttributes = {3};
    SetLogisticDefaults(m_calc, logisticPreset);
    EXPECT_EQ(logisticPreset.constantInitialValue, 2.0);
    EXPECT_EQ(logisticPreset.bidInitialValue, -0.001);
    EXPECT_EQ(logisticPreset.upperCut, 200.0);
    EXPECT_EQ(logisticPreset.simpsonIntervals, 25000);
    EXPECT_EQ(logisticPreset.constantFlag, 1);
    // 0 because the data set is double-bounded.
    EXPECT_EQ(logisticPreset.singleBoundedFlag, 0);
    EXPECT_EQ(logisticPreset.logFlag, 0);
    EXPECT_TRUE(logisticPreset.explanatoryAttributes.empty());
    WeibullEstimationParams weibullPreset;
    SetWeibullDefaults(m_calc, weibullPreset);
    EXPECT_EQ(weibullPreset.technique, 1);
    EXPECT_EQ(weibullPreset.constantInitialValue, 8.0);
    EXPECT_EQ(weibullPreset.sigmaInitialValue, 2.0);
    EXPECT_EQ(weibullPreset.upperCut, 200.0);
    EXPECT_EQ(weibullPreset.simpsonIntervals, 25000);

    const TurnbullOptions preset;
    EXPECT_EQ(preset.lowerMeanFlag, 1);
    // Both flags are 0 or 1, so a sum of 0 means that neither of these means is preselected.
    EXPECT_EQ(preset.middleMeanFlag + preset.upperMeanFlag, 0);
    EXPECT_EQ(preset.confidenceIndex, 1);
    // The option record is built without a data set, so its upper cut is a fixed 1.0 and not the
    // largest bid.
    const OptionLogisticSettings options;
    EXPECT_EQ(options.iterationLimit, 500);
    EXPECT_EQ(options.upperCut, 1.0);
    EXPECT_EQ(options.simpsonIntervals, 2);
    EXPECT_EQ(options.regressionForm, -1);
    // -1 means that no technique has been chosen yet; 0 and 1 are real values of the field.
    EXPECT_EQ(SelectTechniqueSettings().technique, -1);
    const LogitSettings logit(&m_calc, &m_output);
    EXPECT_EQ(logit.constantInitialValue, 2.0);
    EXPECT_EQ(logit.constantFlag, 1);
    EXPECT_EQ(logit.iterationLimit, 500);
    const TobitSettings tobit(&m_calc, &m_output);
    EXPECT_EQ(tobit.initialValueSource, 0);
    EXPECT_EQ(tobit.constantInitialValue, 1.0);
    EXPECT_EQ(tobit.sigmaInitialValue, 1.0);
    EXPECT_EQ(tobit.scale, 1.0);
    EXPECT_EQ(tobit.sigmaSquaredFlag, 0);
    // No explained variable is chosen at first; attribute indices start at 0, so -1 cannot be
    // mistaken for one.
    EXPECT_EQ(tobit.explained, -1);
    const Ols2Settings ols(&m_calc);
    EXPECT_EQ(ols.scale, 1.0);
    EXPECT_EQ(ols.constantFlag, 1);
}

// Mode 0 is the interactive one. It turns the two exclusion flags on and lets several Turnbull
// means be chosen, while modes 1 and 2 turn the flags off and allow one mean.
TEST_F(EstimationSettings, DefaultsThatDependOnTheModeOrTheFormat)
{
    struct Case
    {
        int mode;
        int trimFlags;
    };
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 0}}) {
        SCOPED_TRACE(c.mode);
        const WtpFreeCardSettings freeCard(&m_calc, c.mode);
        EXPECT_EQ(freeCard.exclude5Flag, c.trimFlags);
        EXPECT_EQ(freeCard.exclude10Flag, c.trimFlags);
        EXPECT_EQ(freeCard.confidenceIndex, 1);
        const WtpTurnbullSettings turnbull(&m_calc, &m_output, c.mode, nullptr);
        EXPECT_EQ(turnbull.IsOneMeanOnly(), c.mode != 0);
        // The weights 1, 2 and 4 give each combination of the three flags its own sum, so 1 means
        // the lower mean alone; the middle mean alone would give 2, lower and middle together 3.
        EXPECT_EQ(turnbull.lowerMeanFlag + 2 * turnbull.middleMeanFlag + 4 * turnbull.upperMeanFlag,
                  1);
        EXPECT_EQ(turnbull.confidenceIndex, 1);
    }

    // Single-bounded data set the flag from the start, and the logistic regression then allows 25
    // attributes.
    makeSingle({100, 300});
    EXPECT_EQ(LogisticWtpSettings(&m_calc, &m_output, nullptr).singleBoundedFlag, 1);
    EXPECT_EQ(LogisticSettings(&m_calc, &m_output).GetChosenLimit(), 25);
    makeDouble({100}, {200}, {50});
    // Double-bounded data start with the flag at 0, but the user may set it to have them fitted as
    // single-bounded. GetBidFlag and GetChosenLimit read the flag at the time of the call, so the
    // limit goes from 23 to 25 without a new settings object.
    LogisticWtpSettings wtp(&m_calc, &m_output, nullptr);
    EXPECT_EQ(wtp.singleBoundedFlag, 0);
    EXPECT_EQ(wtp.GetBidFlag(), 0);
    wtp.singleBoundedFlag = 1;
    EXPECT_EQ(wtp.GetBidFlag(), 1);
    LogisticSettings regression(&m_calc, &m_output);
    EXPECT_EQ(regression.enableFlag, 0);
    EXPECT_EQ(regression.GetChosenLimit(), 23);
    regression.singleBoundedFlag = 1;
    EXPECT_EQ(regression.GetChosenLimit(), 25);
    EXPECT_EQ(WeibullSettings(&m_calc, &m_output).enableFlag, 1);
}

// The values differ from the defaults, so a field the builder forgets to copy shows up as a
// mismatch.
TEST_F(EstimationSettings, TheLogisticWtpBuilderTakesTheSettings)
{
    makeDouble({100, 200}, {200, 400}, {50, 100});
    LogisticWtpSettings settings(&m_calc, &m_output, nullptr);
    settings.constantInitialValue = 1.5;
    settings.bidInitialValue = -0.02;
    settings.bidScale = 0.01;
    settings.iterationLimit = 120;
    settings.lowerCut = 10.0;
    settings.upperCut = 350.0;
    settings.simpsonIntervals = 400;
    settings.constantFlag = 0; // not used in WTP estimation
    // An initial value for an attribute, which the WTP builder must leave out: the three attribute
    // lists are expected to be empty below.
    settings.attributeInitialValues[5] = 3.0;
    for (const int form : {0, 1}) {
        for (const int single : {0, 1}) {
            // Gives the four combinations the labels 0, 1, 10 and 11.
            SCOPED_TRACE(form * 10 + single);
            settings.regressionForm = form;
            settings.singleBoundedFlag = single;
            const LogisticEstimationParams params = settings.BuildEstimationParams();
            EXPECT_EQ(params.constantInitialValue, 1.5);
            EXPECT_EQ(params.bidInitialValue, -0.02);
            EXPECT_EQ(params.bidScale, 0.01);
            EXPECT_EQ(params.iterationLimit, 120);
            EXPECT_EQ(params.lowerCut, 10.0);
            EXPECT_EQ(params.upperCut, 350.0);
            EXPECT_EQ(params.simpsonIntervals, 400);
            EXPECT_EQ(params.singleBoundedFlag, single);
            // The regression form becomes the log flag: form 1 gives logFlag 1.
            EXPECT_EQ(params.logFlag, form);
            // Stays 1 although the settings hold 0, since the WTP model keeps its constant.
            EXPECT_EQ(params.constantFlag, 1);
            EXPECT_TRUE(params.explanatoryAttributes.empty());
            EXPECT_TRUE(params.explanatoryInitialValues.empty());
            EXPECT_TRUE(params.standardizeFlags.empty());
        }
    }
}

// Unlike the WTP builder, this one honours constantFlag, ignores regressionForm and passes on the
// chosen attributes with their flags and initial values.
TEST_F(EstimationSettings, TheLogisticRegressionBuilderTakesTheChosenAttributes)
{
    makeDouble({100, 200}, {200, 400}, {50, 100});
    LogisticSettings settings(&m_calc, &m_output);
    settings.constantInitialValue = 0.5;
    settings.bidInitialValue = -0.3;
    settings.bidScale = 2.0;
    settings.iterationLimit = 77;
    settings.regressionForm = 1; // never a log form in regression on attributes
    settings.constantFlag = 0;
    settings.singleBoundedFlag = 1;
    // Deliberately unsorted. The initial values are looked up by attribute and not by position: 5
    // and 7 have no entry and get 1.0, 2 gets 0.25, and the entry for 9 is dropped because 9 is
    // not chosen. The result is {1.0, 0.25, 1.0}, parallel to {5, 2, 7}.
    settings.chosenAttributes = {5, 2, 7};
    settings.entryFlags = {1, 0, 1};
    settings.attributeInitialValues = {{2, 0.25}, {9, 4.0}};
    const LogisticEstimationParams params = settings.BuildEstimationParams();
    EXPECT_EQ(params.constantInitialValue, 0.5);
    EXPECT_EQ(params.bidInitialValue, -0.3);
    EXPECT_EQ(params.bidScale, 2.0);
    EXPECT_EQ(params.iterationLimit, 77);
    // The cuts and the interval count come out as -1 here, where the WTP builder passes real
    // amounts in the same fields.
    EXPECT_EQ(params.lowerCut, -1.0);
    EXPECT_EQ(params.upperCut, -1.0);
    EXPECT_EQ(params.simpsonIntervals, -1);
    EXPECT_EQ(params.singleBoundedFlag, 1);
    EXPECT_EQ(params.logFlag, 0);
    EXPECT_EQ(params.constantFlag, 0);
    EXPECT_EQ(params.explanatoryAttributes, (std::vector<int>{5, 2, 7}));
    EXPECT_EQ(params.standardizeFlags, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(params.explanatoryInitialValues, (std::vector<double>{1.0, 0.25, 1.0}));
}

// Neighbouring numbers of the same type all differ, so two swapped fields would be noticed. The
// technique and the squared sigma flag are set to the opposite of their defaults, 1 and 0.
TEST_F(EstimationSettings, TheWeibullBuilderPacksTheSettings)
{
    makeSingle({100, 300});
    WeibullWtpSettings settings(&m_calc, &m_output, nullptr);
    settings.lowerCut = 5.0;
    settings.upperCut = 250.0;
    settings.sigmaInitialValue = 1.25;
    settings.constantInitialValue = 6.5;
    settings.simpsonIntervals = 1000;
    settings.technique = 0;
    settings.iterationLimit = 300;
    settings.sigmaSquaredFlag = 1;
    const WeibullEstimationParams params = settings.BuildEstimationParams();
    EXPECT_EQ(params.lowerCut, 5.0);
    EXPECT_EQ(params.upperCut, 250.0);
    EXPECT_EQ(params.sigmaInitialValue, 1.25);
    EXPECT_EQ(params.constantInitialValue, 6.5);
    EXPECT_EQ(params.simpsonIntervals, 1000);
    EXPECT_EQ(params.technique, 0);
    EXPECT_EQ(params.iterationLimit, 300);
    EXPECT_EQ(params.sigmaSquaredFlag, 1);
}

// Tries each limit with exactly that many variables and with one more, and checks that the warning
// names the same number.
TEST_F(EstimationSettings, ChosenVariableLimitsAtTheirBoundaries)
{
    makeDouble({100}, {200}, {50});
    LogisticSettings logistic(&m_calc, &m_output);
    WeibullSettings weibull(&m_calc, &m_output);
    Ols2Settings ols(&m_calc);
    TobitSettings tobit(&m_calc, &m_output);
    LogitSettings logit(&m_calc, &m_output);
    // Just the length counts in these checks, so the list repeats attribute 1 n times.
    const auto sized = [](int n) { return std::vector<int>(static_cast<std::size_t>(n), 1); };
    struct Case
    {
        const char *name;
        int limit;
        const char *text;
        // The functions capture the settings objects above by reference, and each sets all the
        // fields it depends on. The two logistic cases share one object and can therefore run in
        // either order.
        std::function<bool(int)> check; // with n chosen variables
    };
    const Case cases[] = {
        {"logistic, double-bounded", 23, "選択可能な属性は23種類までです。",
         [&](int n) {
             logistic.singleBoundedFlag = 0;
             logistic.chosenAttributes = sized(n);
             return logistic.CheckChosenLimit();
         }},
        {"logistic, fitted as single-bounded", 25, "選択可能な属性は25種類までです。",
         [&](int n) {
             logistic.singleBoundedFlag = 1;
             logistic.chosenAttributes = sized(n);
             return logistic.CheckChosenLimit();
         }},
        {"Weibull", 21, "選択可能な属性は21種類までです。",
         [&](int n) {
             weibull.chosenAttributes = sized(n);
             return weibull.CheckChosenLimit();
         }},
        {"least squares", 24, "選択可能な属性は24種類までです。",
         [&](int n) {
             ols.explanatory = sized(n);
             return ols.AcceptOk();
         }},
        {"tobit", 24, "選択可能な属性は24種類までです。",
         [&](int n) {
             tobit.explanatory = sized(n);
             return tobit.CheckExplanatoryLimit();
         }},
        // Counted over the three lists together.
        {"logit", 25, "選択可能な属性は各効用項の合計で25種類までです。",
         [&](int n) {
             // The three lists add up to n: 10 + (n - 15) + 5. For the limit of 25 term B gets 10
             // entries, for 26 it gets 11. A common pair counts once although it names two
             // attributes. n must be at least 15, or the size of term B would be negative.
             logit.termA = sized(10);
             logit.termB = sized(n - 15);
             logit.commonPairs.assign(5, LogitCommonPair{1, 2}.Pack());
             return logit.CheckTermLimit();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new service for each case, so the number of shown boxes starts at 0.
        ScriptedMessageService messages;
        // The answer is scripted before the first check, but the box is expected from the second
        // one: at the limit the check passes silently, one above it the check fails with a single
        // warning.
        messages.expect(MessageKind::Warning, IDOK, c.text);
        EXPECT_TRUE(c.check(c.limit));
        EXPECT_EQ(messages.shown().size(), 0u);
        EXPECT_FALSE(c.check(c.limit + 1));
        ASSERT_EQ(messages.shown().size(), 1u);
    }
}

// AcceptOk does more than validate: it also changes the settings. With the explained variable
// standardised it resets the scale to 1.0, and otherwise it leaves the user's scale alone.
TEST_F(EstimationSettings, LeastSquaresOkFixesTheScaleOfAStandardisedExplainedVariable)
{
    Ols2Settings ols(&m_calc);
    ols.explanatory = {3, 4};
    ols.scale = 0.001;
    ASSERT_TRUE(ols.AcceptOk());
    EXPECT_EQ(ols.scale, 0.001);
    // Marks the explained variable as standardised; the 0.001 accepted a moment ago is now
    // overwritten.
    ols.explainedFlag = 1;
    ASSERT_TRUE(ols.AcceptOk());
    EXPECT_EQ(ols.scale, 1.0);
}

// In mode 0 the three flags work like independent check boxes. In modes 1 and 2 they work like
// radio buttons, so setting one clears the others.
TEST_F(EstimationSettings, TurnbullChoosesOneMeanOnlyOutsideTheInteractiveMode)
{
    using Mean = WtpTurnbullSettings::Mean;
    // The lower mean is already on by default, so switching on the other two makes the sum 3.
    WtpTurnbullSettings interactive(&m_calc, &m_output, 0, nullptr);
    interactive.SetMeanFlag(Mean::UpperMean, 1);
    interactive.SetMeanFlag(Mean::MiddleMean, 1);
    const TurnbullOptions all = interactive.GetOptions();
    EXPECT_EQ(all.lowerMeanFlag + all.middleMeanFlag + all.upperMeanFlag, 3);
    // All of them may be cleared here; no mean is forced back on.
    for (const Mean mean : {Mean::LowerMean, Mean::MiddleMean, Mean::UpperMean})
        interactive.SetMeanFlag(mean, 0);
    const TurnbullOptions none = interactive.GetOptions();
    EXPECT_EQ(none.lowerMeanFlag + none.middleMeanFlag + none.upperMeanFlag, 0);

    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        WtpTurnbullSettings report(&m_calc, &m_output, mode, nullptr);
        report.confidenceIndex = 2;
        // Choosing the middle mean has to switch off the lower one, which was the default.
        report.SetMeanFlag(Mean::MiddleMean, 1);
        TurnbullOptions options = report.GetOptions();
        EXPECT_EQ(options.lowerMeanFlag, 0);
        EXPECT_EQ(options.middleMeanFlag, 1);
        EXPECT_EQ(options.upperMeanFlag, 0);
        EXPECT_EQ(options.confidenceIndex, 2);
        // Clearing the chosen radio button does nothing.
        report.SetMeanFlag(Mean::MiddleMean, 0);
        report.SetMeanFlag(Mean::UpperMean, 1);
        options = report.GetOptions();
        EXPECT_EQ(options.middleMeanFlag, 0);
        EXPECT_EQ(options.upperMeanFlag, 1);
        EXPECT_EQ(options.lowerMeanFlag, 0);
    }
}

// The map of initial values is kept in step with the explanatory list through the two
// notifications: adding a variable stores 1.0 and removing it erases the entry.
TEST_F(EstimationSettings, TobitInitialValuesFollowTheExplanatoryList)
{
    TobitSettings tobit(&m_calc, &m_output);
    tobit.OnVariableAdded(3);
    EXPECT_EQ(tobit.attributeInitialValues.at(3), 1.0);
    tobit.attributeInitialValues[3] = 0.2;
    tobit.OnVariableRemoved(3);
    EXPECT_EQ(tobit.attributeInitialValues.count(3), 0u);
    // Plants an old value for a variable that is not in the list. Adding the variable must
    // overwrite it with 1.0, not keep the 0.2.
    tobit.attributeInitialValues[3] = 0.2;
    tobit.OnVariableAdded(3);
    EXPECT_EQ(tobit.attributeInitialValues.at(3), 1.0);
    // Attribute 8 was never added; the getter falls back to 1.0 where at() on the map would throw.
    EXPECT_EQ(tobit.GetAttributeInitialValue(8), 1.0);
}

// The attributes that hold the WTP answers must not be offered as explanatory variables, whereas
// the user's own attributes must be.
TEST_F(EstimationSettings, OfferedAttributes)
{
    makeDouble({100}, {200}, {50});
    const int own = addOwnAttribute("年齢");
    const LogisticSettings logistic(&m_calc, &m_output);
    const WeibullSettings weibull(&m_calc, &m_output);
    // Stage 1 is the first bid and stage 2 the follow-up; a double-bounded data set has a bid and
    // a response attribute for both.
    for (const int stage : {1, 2}) {
        EXPECT_FALSE(logistic.IsSelectable(m_calc.FindWtpAnswerAttribute(stage)));
        EXPECT_FALSE(logistic.IsSelectable(m_calc.FindWtpResponseAttribute(stage)));
        EXPECT_FALSE(weibull.IsSelectable(m_calc.FindWtpAnswerAttribute(stage)));
        EXPECT_FALSE(weibull.IsSelectable(m_calc.FindWtpResponseAttribute(stage)));
    }
    EXPECT_TRUE(logistic.IsSelectable(own));
    EXPECT_TRUE(weibull.IsSelectable(own));

    // The single-bounded bid stays on offer for the logistic regression, not for the Weibull one.
    makeSingle({100, 300});
    // makeSingle has started a new data set, so the attribute is added again and its new index is
    // used, with new settings objects to match.
    const int single = addOwnAttribute("年齢");
    const LogisticSettings singleLogistic(&m_calc, &m_output);
    const WeibullSettings singleWeibull(&m_calc, &m_output);
    EXPECT_TRUE(singleLogistic.IsSelectable(m_calc.FindWtpAnswerAttribute(1)));
    EXPECT_FALSE(singleLogistic.IsSelectable(m_calc.FindWtpResponseAttribute(1)));
    EXPECT_FALSE(singleWeibull.IsSelectable(m_calc.FindWtpAnswerAttribute(1)));
    EXPECT_TRUE(singleLogistic.IsSelectable(single));
    EXPECT_TRUE(singleWeibull.IsSelectable(single));
}

// The packed form is termA + 65536 * termB, so {3, 7} becomes 3 + 458752 = 458755, which is
// 0x00070003.
TEST_F(EstimationSettings, LogitCommonPairsPackTermAInTheLowHalf)
{
    const LogitCommonPair pair{3, 7};
    EXPECT_EQ(pair.Pack(), 0x00070003u);
    // The high half is all ones, so termB must come back as the unsigned 65535 and not as -1; the
    // low half 0x0010 gives 16.
    const LogitCommonPair back = LogitCommonPair::Unpack(0xFFFF0010u);
    EXPECT_EQ(back.termA, 16);
    EXPECT_EQ(back.termB, 65535);
}

// Every record a dialog edits copies itself whole, whatever its place in its hierarchy.
TEST_F(EstimationSettings, EveryRecordCopiesItsOwnType)
{
    // The records are held through their common base, so the loop below reaches CloneForDialog by
    // virtual dispatch alone. A new settings class belongs in this list.
    std::vector<std::unique_ptr<DialogRecord>> records;
    records.push_back(std::make_unique<LogisticWtpSettings>(&m_calc, &m_output, nullptr));
    records.push_back(std::make_unique<LogisticSettings>(&m_calc, &m_output));
    records.push_back(std::make_unique<WeibullWtpSettings>(&m_calc, &m_output, nullptr));
    records.push_back(std::make_unique<WeibullSettings>(&m_calc, &m_output));
    records.push_back(std::make_unique<Ols2Settings>(&m_calc));
    records.push_back(std::make_unique<TobitSettings>(&m_calc, &m_output));
    records.push_back(std::make_unique<LogitSettings>(&m_calc, &m_output));
    records.push_back(std::make_unique<SelectTechniqueSettings>());
    records.push_back(std::make_unique<WtpFreeCardSettings>(&m_calc, 0));
    records.push_back(std::make_unique<WtpTurnbullSettings>(&m_calc, &m_output, 0, nullptr));
    records.push_back(std::make_unique<OptionLogisticSettings>());
    records.push_back(std::make_unique<OptionLogitSettings>());
    records.push_back(std::make_unique<OptionTobitSettings>());
    records.push_back(std::make_unique<OptionWeibullSettings>());
    records.push_back(std::make_unique<OptionLogisticAtrSettings>());
    records.push_back(std::make_unique<OptionOlsSettings>());
    records.push_back(std::make_unique<InitialValueSettings>(&m_calc));
    records.push_back(std::make_unique<InitialValueLogitSettings>(&m_calc));
    for (const auto &record : records) {
        // Through a reference to a polymorphic base, typeid reports the type of the object itself
        // and not DialogRecord.
        const DialogRecord &original = *record;
        SCOPED_TRACE(typeid(original).name());
        const std::unique_ptr<DialogRecord> copy = original.CloneForDialog();
        ASSERT_NE(copy, nullptr);
        const DialogRecord &made = *copy;
        // A class that merely inherits CloneForDialog from its parent would return a copy of the
        // parent's type, lose its own fields and fail here.
        EXPECT_EQ(typeid(made), typeid(original));
    }

    // A value of the lowest level and one of the second base come back on assignment.
    LogisticSettings settings(&m_calc, &m_output);
    // The same cycle as in a dialog: the copy is edited while the original keeps its values, and
    // AssignFromDialog then brings the edits back.
    const std::unique_ptr<DialogRecord> copy = settings.CloneForDialog();
    auto &edited = dynamic_cast<LogisticSettings &>(*copy);
    edited.chosenAttributes = {4};
    edited.attributeInitialValues[4] = 0.5;
    edited.singleBoundedFlag = 1;
    // Takes over a list, a map entry and a flag, so fields declared at different levels of the
    // hierarchy all have to be assigned.
    settings.AssignFromDialog(edited);
    EXPECT_EQ(settings.chosenAttributes, std::vector<int>{4});
    EXPECT_EQ(settings.GetAttributeInitialValue(4), 0.5);
    EXPECT_EQ(settings.singleBoundedFlag, 1);
}

} // namespace
