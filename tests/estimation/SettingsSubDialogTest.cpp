/*
 * Drives the sub-dialogs of the estimation settings with scripted key presses and checks what
 * passes in each direction. A test first queues OK or Cancel steps for a dialog id, then calls the
 * settings object's Do...Dialog method, which uses them up. The function given to an OK step sees
 * the open dialog's record: its expectations check what the settings handed over, and its
 * assignments stand for the user's edits. Afterwards the test reads the settings object to see
 * which edits were taken over. Steps must be queued before the call, and one call can use several,
 * since a refused OK leaves the dialog open.
 */
#include "dataset/BXRCalc.h"
#include "dataset/WtpDouble.h"
#include "estimation/CalcLogistic.h"
#include "estimation/CalcWeibull.h"
#include "estimation/InitialValueLogitSettings.h"
#include "estimation/InitialValueSettings.h"
#include "estimation/LogitCommonPair.h"
#include "estimation/LogitSettings.h"
#include "estimation/Ols2Settings.h"
#include "estimation/OptionLogisticAtrSettings.h"
#include "estimation/OptionOlsSettings.h"
#include "estimation/OptionSettings.h"
#include "estimation/SelectTechniqueSettings.h"
#include "estimation/TobitSettings.h"
#include "output/BXROutput.h"
#include "res/DialogIds.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <vector>

namespace {

// The sub-dialogs of the estimation dialogs: what each is given, what comes back on OK, and that
// Cancel, or a refused OK and then Cancel, leaves the settings as they were.
class SettingsSubDialog : public ::testing::Test
{
protected:
    // The type is set before GetWtp is cast, because the static_cast is unchecked and needs the
    // double-bounded object to be in place. The attributes are rebuilt last, when type and bids
    // are both known. The highest bid, 400, is also the upper cut that the tests expect to start
    // from.
    SettingsSubDialog()
    {
        m_calc.NewDataSet();
        m_calc.SetWtpType(CBXRCalc::WtpDouble);
        static_cast<CWtpDouble &>(*m_calc.GetWtp()).SetBids({100, 200}, {200, 400}, {50, 100});
        m_calc.RebuildWtpAnswerAttributes();
    }

    // Turns a function on a concrete record type into the filler the dialog service takes. Record
    // is named by the caller and Edit is deduced. If another kind of record arrives, the assertion
    // leaves the filler before the null pointer is dereferenced.
    template <typename Record, typename Edit> static ScriptedDialogService::Fill edit(Edit change)
    {
        return [change](DialogRecord &record) {
            Record *typed = recordAs<Record>(record);
            ASSERT_NE(typed, nullptr);
            change(*typed);
        };
    }

    // Members are built from the top down and destroyed in reverse, so the profile and the clock
    // are there before the data set and the output and outlive them. Keep them first.
    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 2, 1, 9, 30, 15};
    CBXRCalc m_calc;
    CBXROutput m_output;
    ScriptedDialogService m_dialogs;
};

TEST_F(SettingsSubDialog, LogisticWtpOptionsCopyBackSixValuesOnOk)
{
    // The first argument selects the use: 1 for a WTP estimation, 0 for a regression on
    // attributes. It decides which dialog opens and which values come back.
    CCalcLogistic settings(1, &m_calc, &m_output);
    settings.constantFlag = 1;
    m_dialogs.pressOk(IddOptionLogistic,
                      edit<OptionLogisticSettings>([](OptionLogisticSettings &o) {
                          EXPECT_EQ(o.iterationLimit, 500);
                          EXPECT_EQ(o.bidScale, 1.0);
                          EXPECT_EQ(o.lowerCut, 0.0);
                          // Equal to the highest bid of the fixture's data.
                          EXPECT_EQ(o.upperCut, 400.0);
                          EXPECT_EQ(o.simpsonIntervals, 25000);
                          EXPECT_EQ(o.regressionForm, 0);
                          EXPECT_EQ(o.bidScaleEnabled, 1); // double-bounded data
                          o.iterationLimit = 50;
                          o.bidScale = 0.5;
                          o.lowerCut = 10.0;
                          o.upperCut = 300.0;
                          o.simpsonIntervals = 100;
                          o.regressionForm = 1;
                          // The one edit that must not come back: in a WTP estimation the constant
                          // flag is still 1 after OK.
                          o.constantFlag = 0;
                      }));
    settings.DoOptionDialog();
    EXPECT_EQ(settings.iterationLimit, 50);
    EXPECT_EQ(settings.bidScale, 0.5);
    EXPECT_EQ(settings.lowerCut, 10.0);
    EXPECT_EQ(settings.upperCut, 300.0);
    EXPECT_EQ(settings.simpsonIntervals, 100);
    EXPECT_EQ(settings.regressionForm, 1);
    EXPECT_EQ(settings.constantFlag, 1);

    // A refused OK (upper cut not above the lower one) and then Cancel change nothing.
    m_dialogs
        .pressOk(IddOptionLogistic, edit<OptionLogisticSettings>([](OptionLogisticSettings &o) {
                     o.iterationLimit = 7;
                     // Equality is already refused; the upper cut has to be strictly greater. Both
                     // are 10 here.
                     o.upperCut = o.lowerCut;
                 }))
        .pressOk(IddOptionLogistic, edit<OptionLogisticSettings>([](OptionLogisticSettings &o) {
                     // The dialog stays open with the refusal in its status line and the edits
                     // kept.
                     EXPECT_EQ(o.statusText,
                               "裾きり点には頭きり点よりも大きな数値を設定してください。");
                     // The 7 comes from the refused step before, which shows that both steps work
                     // on the same record.
                     EXPECT_EQ(o.iterationLimit, 7);
                     // The cuts, 10 and 500, are now in order, but 3 sub-intervals is an odd
                     // number, so this OK is refused as well and only Cancel closes the dialog.
                     o.upperCut = 500.0;
                     o.simpsonIntervals = 3;
                 }))
        .pressCancel(IddOptionLogistic);
    // This single call uses up all three queued steps, the two refused OKs and the Cancel.
    settings.DoOptionDialog();
    EXPECT_EQ(m_dialogs.refusals(), 2);
    // Edits stay in the dialog's record until an OK is accepted, so neither 7 nor 500 reaches the
    // settings, which keep the values of the first call.
    EXPECT_EQ(settings.iterationLimit, 50);
    EXPECT_EQ(settings.upperCut, 300.0);
    EXPECT_EQ(settings.simpsonIntervals, 100);
}

TEST_F(SettingsSubDialog, LogisticRegressionOptionsClearTheCutsOnOk)
{
    CCalcLogistic settings(0, &m_calc, &m_output);
    m_dialogs.pressCancel(IddOptionLogisticAtr);
    settings.DoOptionDialog();
    // Cancel must not clear the cuts either; they are reset only by the OK below.
    EXPECT_EQ(settings.upperCut, 400.0);
    EXPECT_EQ(settings.regressionForm, 0);

    m_dialogs.pressOk(IddOptionLogisticAtr,
                      edit<OptionLogisticAtrSettings>([](OptionLogisticAtrSettings &o) {
                          EXPECT_EQ(o.bidScaleEnabled, 1);
                          EXPECT_EQ(o.constantFlag, 1);
                          o.iterationLimit = 30;
                          o.bidScale = 0.1;
                          o.constantFlag = 0;
                      }));
    settings.DoOptionDialog();
    EXPECT_EQ(settings.iterationLimit, 30);
    EXPECT_EQ(settings.bidScale, 0.1);
    // Unlike the WTP estimation, the regression does take the constant flag over.
    EXPECT_EQ(settings.constantFlag, 0);
    // After OK the cuts and the regression form are all -1, although the dialog's function touched
    // none of them. The sub-interval count keeps its 25000.
    EXPECT_EQ(settings.lowerCut, -1.0);
    EXPECT_EQ(settings.upperCut, -1.0);
    EXPECT_EQ(settings.regressionForm, -1);
    EXPECT_EQ(settings.simpsonIntervals, 25000);

    // Single-bounded data: the bid scale is not editable.
    CBXRCalc single;
    // No bids are set, because the data type alone decides whether the bid scale can be edited.
    single.NewDataSet();
    single.SetWtpType(CBXRCalc::WtpSingle);
    CCalcLogistic singleSettings(0, &single, &m_output);
    m_dialogs.pressOk(IddOptionLogisticAtr,
                      edit<OptionLogisticAtrSettings>(
                          [](OptionLogisticAtrSettings &o) { EXPECT_EQ(o.bidScaleEnabled, 0); }));
    singleSettings.DoOptionDialog();
}

TEST_F(SettingsSubDialog, LogisticInitialValuesFillTheMapOnOk)
{
    CCalcLogistic regression(0, &m_calc, &m_output);
    regression.constantFlag = 0;
    // Only attribute 6 has a stored value, so the dialog must offer 0.3 for it and the default 1.0
    // for attribute 4.
    regression.attributeInitialValues[6] = 0.3;
    const std::vector<int> chosen{4, 6};
    m_dialogs.pressOk(IddSetInitialValueLogistic,
                      edit<InitialValueSettings>([](InitialValueSettings &v) {
                          EXPECT_EQ(v.wtpFlag, 0);
                          EXPECT_EQ(v.singleBoundedFlag, 1);
                          EXPECT_EQ(v.constantFlag, 0);
                          EXPECT_EQ(v.constantInitialValue, 2.0);
                          // The second value is the bid coefficient here and goes back to
                          // bidInitialValue.
                          EXPECT_EQ(v.secondInitialValue, -0.001);
                          EXPECT_EQ(v.rowAttributes, (std::vector<int>{4, 6}));
                          EXPECT_EQ(v.rowValues, (std::vector<double>{1.0, 0.3}));
                          v.constantInitialValue = 3.0;
                          v.secondInitialValue = -0.01;
                          // Values belong to rowAttributes by position: 2.5 goes to attribute 4
                          // and 0.7 to attribute 6.
                          v.rowValues = {2.5, 0.7};
                      }));
    // The 1 arrives in the record as singleBoundedFlag; the WTP call further down passes 0.
    regression.DoInitialValueDialog(1, &chosen);
    EXPECT_EQ(regression.constantInitialValue, 3.0);
    EXPECT_EQ(regression.bidInitialValue, -0.01);
    EXPECT_EQ(regression.attributeInitialValues, (std::map<int, double>{{4, 2.5}, {6, 0.7}}));

    m_dialogs.pressCancel(IddSetInitialValueLogistic);
    regression.DoInitialValueDialog(1, &chosen);
    // Still the values of the accepted OK, not the ones from before it.
    EXPECT_EQ(regression.constantInitialValue, 3.0);
    EXPECT_EQ(regression.attributeInitialValues, (std::map<int, double>{{4, 2.5}, {6, 0.7}}));

    // WTP estimation has no rows, even when a list is given.
    CCalcLogistic wtp(1, &m_calc, &m_output);
    m_dialogs.pressOk(IddSetInitialValueLogistic,
                      edit<InitialValueSettings>([](InitialValueSettings &v) {
                          EXPECT_EQ(v.wtpFlag, 1);
                          EXPECT_EQ(v.singleBoundedFlag, 0);
                          EXPECT_TRUE(v.rowAttributes.empty());
                          v.secondInitialValue = -0.5;
                      }));
    wtp.DoInitialValueDialog(0, &chosen);
    EXPECT_EQ(wtp.bidInitialValue, -0.5);
    EXPECT_TRUE(wtp.attributeInitialValues.empty());
}

TEST_F(SettingsSubDialog, ATechniqueOtherThanTheDefinitionFormulaClearsSigmaSquared)
{
    // chosen is what the user picks; technique and squared are what the settings must hold
    // afterwards. In the cancel row, chosen is never used.
    struct Case
    {
        const char *name;
        bool ok;
        int chosen;
        int technique;
        int squared;
    };
    const Case cases[] = {
        {"definition formula keeps it", true, 0, 0, 1},
        {"linearised function clears it", true, 1, 1, 0},
        {"cancel keeps both", false, 1, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CCalcWeibull settings(1, &m_calc, &m_output);
        // Every row starts from technique 0 with the flag set, so that a cleared flag can be seen.
        // Picking technique 1 must turn the flag from 1 to 0, while picking 0 again leaves it at
        // 1.
        settings.technique = 0;
        settings.sigmaSquaredFlag = 1;
        if (c.ok) {
            const int chosen = c.chosen;
            m_dialogs.pressOk(IddSelectTechnique,
                              edit<SelectTechniqueSettings>([chosen](SelectTechniqueSettings &t) {
                                  EXPECT_EQ(t.technique, 0);
                                  t.technique = chosen;
                              }));
        } else {
            m_dialogs.pressCancel(IddSelectTechnique);
        }
        settings.DoTechniqueDialog();
        EXPECT_EQ(settings.technique, c.technique);
        EXPECT_EQ(settings.sigmaSquaredFlag, c.squared);
    }
}

TEST_F(SettingsSubDialog, WeibullOptionsCopyByTheEstimationsUse)
{
    CCalcWeibull wtp(1, &m_calc, &m_output);
    // Technique 0 is what enables the sigma input in the dialog. The regression object below keeps
    // its initial technique and must find the input disabled.
    wtp.technique = 0;
    m_dialogs.pressOk(IddOptionWeibull, edit<OptionWeibullSettings>([](OptionWeibullSettings &o) {
                          EXPECT_EQ(o.truncationEnabled, 1);
                          EXPECT_EQ(o.sigmaEnabled, 1);
                          EXPECT_EQ(o.constantFlag, 1);
                          EXPECT_EQ(o.upperCut, 400.0);
                          EXPECT_EQ(o.simpsonIntervals, 25000);
                          o.iterationLimit = 40;
                          o.lowerCut = 1.0;
                          o.upperCut = 2.0;
                          // Comes back under another name, as sigmaSquaredFlag.
                          o.sigmaInputMode = 1;
                          o.simpsonIntervals = 10;
                          // Not taken over in a WTP estimation, so the flag is still 1 after OK.
                          o.constantFlag = 0;
                      }));
    wtp.DoOptionDialog();
    EXPECT_EQ(wtp.iterationLimit, 40);
    EXPECT_EQ(wtp.lowerCut, 1.0);
    EXPECT_EQ(wtp.upperCut, 2.0);
    EXPECT_EQ(wtp.sigmaSquaredFlag, 1);
    EXPECT_EQ(wtp.simpsonIntervals, 10);
    EXPECT_EQ(wtp.constantFlag, 1);

    // Regression: no truncation, so the sub-interval count is not checked; the constant flag
    // comes back instead of the cuts.
    CCalcWeibull regression(0, &m_calc, &m_output);
    m_dialogs.pressOk(IddOptionWeibull, edit<OptionWeibullSettings>([](OptionWeibullSettings &o) {
                          EXPECT_EQ(o.truncationEnabled, 0);
                          EXPECT_EQ(o.sigmaEnabled, 0);
                          EXPECT_EQ(o.constantFlag, 1);
                          // The dialog gets 2 here, not the 25000 held by the settings, which must
                          // come through the OK unchanged.
                          EXPECT_EQ(o.simpsonIntervals, 2);
                          // An odd count would be refused if truncation were enabled. That this OK
                          // passes, with no refusals counted, shows the check is skipped.
                          o.simpsonIntervals = 3;
                          o.iterationLimit = 60;
                          o.constantFlag = 0;
                          // 5 and 6 are in valid order, so they cannot cause a refusal; the test
                          // is that they are dropped and the settings keep 0 and 400.
                          o.lowerCut = 5.0;
                          o.upperCut = 6.0;
                      }));
    regression.DoOptionDialog();
    EXPECT_EQ(m_dialogs.refusals(), 0);
    EXPECT_EQ(regression.iterationLimit, 60);
    EXPECT_EQ(regression.constantFlag, 0);
    EXPECT_EQ(regression.lowerCut, 0.0);
    EXPECT_EQ(regression.upperCut, 400.0);
    EXPECT_EQ(regression.simpsonIntervals, 25000);

    m_dialogs
        .pressOk(IddOptionWeibull, edit<OptionWeibullSettings>([](OptionWeibullSettings &o) {
                     o.iterationLimit = 1;
                     // An upper cut of 0 does not lie above the lower cut, and that is checked
                     // even without truncation. Had the OK been accepted, the iteration limit
                     // would be 1 instead of 60.
                     o.upperCut = 0.0;
                 }))
        .pressCancel(IddOptionWeibull);
    regression.DoOptionDialog();
    EXPECT_EQ(regression.iterationLimit, 60);
}

TEST_F(SettingsSubDialog, WeibullInitialValues)
{
    CCalcWeibull regression(0, &m_calc, &m_output);
    // Decides the meaning of the second value: with technique 0 it is sigma and starts at 2.0,
    // otherwise it is the bid coefficient. Both are stored in sigmaInitialValue.
    regression.technique = 0;
    const std::vector<int> chosen{5};
    m_dialogs.pressOk(IddSetInitialValueWeibull,
                      edit<InitialValueSettings>([](InitialValueSettings &v) {
                          EXPECT_EQ(v.wtpFlag, 0);
                          EXPECT_EQ(v.sigmaFlag, 1);
                          EXPECT_EQ(v.constantInitialValue, 8.0);
                          EXPECT_EQ(v.secondInitialValue, 2.0);
                          // Attribute 5 has no stored value yet, so its row starts at 1.0.
                          EXPECT_EQ(v.rowValues, std::vector<double>{1.0});
                          v.constantInitialValue = 7.0;
                          v.secondInitialValue = 1.5;
                          v.rowValues = {0.4};
                      }));
    regression.DoInitialValueDialog(&chosen);
    EXPECT_EQ(regression.constantInitialValue, 7.0);
    EXPECT_EQ(regression.sigmaInitialValue, 1.5);
    EXPECT_EQ(regression.attributeInitialValues.at(5), 0.4);

    CCalcWeibull wtp(1, &m_calc, &m_output);
    m_dialogs
        .pressOk(IddSetInitialValueWeibull, edit<InitialValueSettings>([](InitialValueSettings &v) {
                     EXPECT_EQ(v.wtpFlag, 1);
                     EXPECT_EQ(v.sigmaFlag, 0); // technique 1: the bid coefficient
                     EXPECT_TRUE(v.rowAttributes.empty());
                     v.secondInitialValue = -0.2;
                 }))
        .pressCancel(IddSetInitialValueWeibull);
    // A WTP estimation has no attribute rows, so it can be called with a null list.
    wtp.DoInitialValueDialog(nullptr);
    EXPECT_EQ(wtp.sigmaInitialValue, -0.2);
    // Uses the queued Cancel, which must keep the -0.2 accepted by the call before.
    wtp.DoInitialValueDialog(nullptr);
    EXPECT_EQ(wtp.sigmaInitialValue, -0.2);
}

// Calls AcceptOk directly on the records, without the dialog service, so each row tests only the
// check and its message.
TEST_F(SettingsSubDialog, OptionStatusLineChecks)
{
    // Every ordered comparison with NaN is false. The check must therefore ask whether the upper
    // cut is greater and refuse otherwise; asking whether it is less or equal would let NaN
    // through.
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    const char *const cutText = "裾きり点には頭きり点よりも大きな数値を設定してください。";
    const char *const evenText = "偶数値を入力してください。";
    struct Case
    {
        const char *name;
        // Selects the record under test: a newly built Weibull record, whose truncation is off, or
        // else a logistic one.
        bool weibullWithoutTruncation;
        double lower, upper;
        int intervals;
        const char *refusal; // null: accepted
    };
    // When both inputs are wrong the sub-interval message wins: 25001 is odd and the cuts 5 and 1
    // are in the wrong order, yet the even-number text is expected.
    const Case cases[] = {
        {"upper above lower", false, 0.0, 0.5, 2, nullptr},
        {"upper equal to lower", false, 100.0, 100.0, 2, cutText},
        {"upper below lower", false, 100.0, 99.0, 2, cutText},
        {"upper not a number", false, 0.0, NaN, 2, cutText},
        {"odd intervals", false, 0.0, 1.0, 3, evenText},
        {"odd intervals come first", false, 5.0, 1.0, 25001, evenText},
        {"even intervals", false, 0.0, 1.0, 4, nullptr},
        {"Weibull regression: intervals not edited", true, 0.0, 1.0, 3, nullptr},
        {"Weibull regression: cuts still checked", true, 1.0, 1.0, 2, cutText},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OptionWeibullSettings weibull;
        OptionLogisticSettings logistic;
        // The casts give both branches the common base type, without which the conditional
        // expression would not compile. The reference then binds to the chosen object itself, not
        // to a copy.
        OptionSettings &options = c.weibullWithoutTruncation
                                      ? static_cast<OptionSettings &>(weibull)
                                      : static_cast<OptionSettings &>(logistic);
        options.lowerCut = c.lower;
        options.upperCut = c.upper;
        options.simpsonIntervals = c.intervals;
        // Text left from an earlier display, so that an accepted OK is seen to empty the status
        // line and a refused one to replace it.
        options.statusText = "前の表示";
        EXPECT_EQ(options.AcceptOk(), c.refusal == nullptr);
        EXPECT_EQ(options.statusText, c.refusal == nullptr ? "" : c.refusal);
    }
}

TEST_F(SettingsSubDialog, LogitOptionsAndInitialValues)
{
    LogitSettings logit(&m_calc, &m_output);
    // Differs from the 2.0 expected after OK, so that the reset of the constant's initial value
    // can be seen.
    logit.constantInitialValue = 0.7;
    // The sub-interval count is validated but not taken over.
    m_dialogs
        .pressOk(IddOptionLogit, edit<OptionLogitSettings>([](OptionLogitSettings &o) {
                     EXPECT_EQ(o.constantFlag, 1);
                     // Odd, so the first OK is refused. The limit of 99 set beside it stays in the
                     // record and is taken over by the second OK, whose 6 is accepted.
                     o.simpsonIntervals = 5;
                     o.iterationLimit = 99;
                 }))
        .pressOk(IddOptionLogit, edit<OptionLogitSettings>([](OptionLogitSettings &o) {
                     EXPECT_EQ(o.statusText, "偶数値を入力してください。");
                     o.simpsonIntervals = 6;
                     o.constantFlag = 0;
                 }));
    logit.DoOptionDialog();
    EXPECT_EQ(logit.iterationLimit, 99);
    EXPECT_EQ(logit.constantFlag, 0);
    EXPECT_EQ(logit.constantInitialValue, 2.0);

    logit.termA = {3};
    logit.termB = {4};
    // A pair is packed into a single key, and the same key must be used to look its initial value
    // up again.
    logit.commonPairs = {LogitCommonPair{5, 6}.Pack()};
    // Attribute 4 gets no stored value. The dialog's function sets only that one, so the 0.5 must
    // pass through the dialog untouched.
    logit.attributeInitialValues[3] = 0.5;
    m_dialogs.pressOk(IddSetInitialValueLogit,
                      edit<InitialValueLogitSettings>([](InitialValueLogitSettings &v) {
                          EXPECT_EQ(v.constantFlag, 0);
                          EXPECT_EQ(v.termA, std::vector<int>{3});
                          EXPECT_EQ(v.commonPairs.size(), 1u);
                          v.attributeInitialValues[4] = 0.25;
                          v.pairInitialValues[v.commonPairs[0]] = 1.5;
                          // Taken over even though the constant is switched off.
                          v.constantInitialValue = 2.5;
                      }));
    logit.DoInitialValueDialog();
    EXPECT_EQ(logit.constantInitialValue, 2.5);
    EXPECT_EQ(logit.GetAttributeInitialValue(3), 0.5);
    EXPECT_EQ(logit.GetAttributeInitialValue(4), 0.25);
    EXPECT_EQ(logit.GetPairInitialValue(LogitCommonPair{5, 6}.Pack()), 1.5);

    m_dialogs.pressCancel(IddSetInitialValueLogit);
    logit.DoInitialValueDialog();
    EXPECT_EQ(logit.GetAttributeInitialValue(3), 0.5);
}

TEST_F(SettingsSubDialog, TobitAndLeastSquaresSubDialogs)
{
    TobitSettings tobit(&m_calc, &m_output);
    m_dialogs.pressOk(IddOptionTobit, edit<OptionTobitSettings>([](OptionTobitSettings &o) {
                          EXPECT_EQ(o.constantFlag, 1);
                          EXPECT_EQ(o.bidScale, 1.0);
                          o.iterationLimit = 20;
                          // The dialog's bidScale goes back to the settings' scale, and
                          // sigmaInputMode to sigmaSquaredFlag.
                          o.bidScale = 0.01;
                          o.sigmaInputMode = 1;
                      }));
    tobit.DoOptionDialog();
    EXPECT_EQ(tobit.iterationLimit, 20);
    EXPECT_EQ(tobit.scale, 0.01);
    EXPECT_EQ(tobit.sigmaSquaredFlag, 1);

    // Attribute 8 is not announced this way, yet both attributes must be offered with 1.0.
    tobit.OnVariableAdded(7);
    m_dialogs.pressOk(IddSetInitialValueTobit,
                      edit<InitialValueSettings>([](InitialValueSettings &v) {
                          EXPECT_EQ(v.source, 0);
                          EXPECT_EQ(v.constantFlag, 1);
                          EXPECT_EQ(v.rowAttributes, (std::vector<int>{7, 8}));
                          EXPECT_EQ(v.rowValues, (std::vector<double>{1.0, 1.0}));
                          v.source = 1;
                          v.constantInitialValue = 0.5;
                          v.secondInitialValue = 3.0;
                          v.rowValues = {0.1, 0.2};
                      }));
    tobit.DoInitialValueDialog({7, 8});
    EXPECT_EQ(tobit.initialValueSource, 1);
    EXPECT_EQ(tobit.constantInitialValue, 0.5);
    EXPECT_EQ(tobit.sigmaInitialValue, 3.0);
    EXPECT_EQ(tobit.attributeInitialValues, (std::map<int, double>{{7, 0.1}, {8, 0.2}}));

    Ols2Settings ols(&m_calc);
    m_dialogs
        .pressOk(IddOptionOls, edit<OptionOlsSettings>([](OptionOlsSettings &o) {
                     // The argument 1 of DoOptionDialog fixes the scale, and the dialog then shows
                     // it as 1.0.
                     EXPECT_EQ(o.scaleFixed, 1);
                     EXPECT_EQ(o.scale, 1.0);
                     o.constantFlag = 0;
                 }))
        .pressCancel(IddOptionOls);
    ols.DoOptionDialog(1);
    EXPECT_EQ(ols.constantFlag, 0);
    // Cancel leaves the flag at the 0 accepted before.
    ols.DoOptionDialog(0);
    EXPECT_EQ(ols.constantFlag, 0);
}

} // namespace
