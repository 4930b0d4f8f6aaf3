// The estimator option dialogs: what each template switches off, the edits' limits at their
// boundaries, the cut test, and copy-in and copy-back through the settings' own sub-dialog
// functions (the dialog service; Cancel changes nothing).
#include "tests/dialogs/DialogTestSupport.h"

#include "common/NumberText.h"
#include "dataset/BXRCalc.h"
#include "dialogs/DlgOption.h"
#include "dialogs/DlgOptionLogisticAtr.h"
#include "dialogs/DlgOptionOls.h"
#include "estimation/LogisticSettings.h"
#include "estimation/LogitSettings.h"
#include "estimation/Ols2Settings.h"
#include "estimation/TobitSettings.h"
#include "estimation/WeibullSettings.h"
#include "platform/qt/QtText.h"
#include "res/EstimationDialogControls.h"
#include "widgets/ConditionEdit.h"

#include <QRadioButton>

#include <algorithm>

namespace {

namespace Id = IdcOptionLogistic;

using Ids = std::set<int>;

// Merges control groups into one set. As sets are compared, neither the order of the groups nor an
// id named twice matters.
Ids unite(std::initializer_list<Ids> parts)
{
    Ids all;
    for (const Ids &p : parts)
        all.insert(p.begin(), p.end());
    return all;
}

// Named groups of controls that are switched off together. They include labels and hints as well
// as edits, so a label left enabled beside a disabled edit makes the comparison fail.
const Ids Sigma{Id::SigmaGroup, Id::SigmaAsEntered, Id::SigmaSquared};
const Ids Scale{Id::BidScaleLabel, Id::BidScaleHint, Id::BidScale};
const Ids Cuts{Id::LowerTruncationLabel, Id::LowerTruncation, Id::UpperTruncationLabel,
               Id::UpperTruncation};
const Ids Intervals{Id::SubIntervals, Id::SubIntervalsLabel, Id::SubIntervalsHint};
const Ids Constant{Id::ConstantTerm};

// Holds no state: these tests open the dialogs directly from option records, while OptionCopies
// below goes through the estimators' settings.
class OptionDialogs : public DialogTest
{};

// The scale of 1.0 is inside the range the edit accepts, whose lower bound is 1e-6. The flag
// decides only whether it can be changed.
OptionLogisticSettings logistic(int bidScaleEnabled)
{
    OptionLogisticSettings s;
    s.bidScaleEnabled = bidScaleEnabled;
    s.bidScale = 1.0;
    return s;
}

// The two flags work independently. Truncation opens the cuts and the sub-intervals but closes the
// constant, and sigma opens the sigma group.
OptionWeibullSettings weibull(int truncation, int sigma)
{
    OptionWeibullSettings s;
    s.truncationEnabled = truncation;
    s.sigmaEnabled = sigma;
    return s;
}

std::string text(const CDialogEx &d, int id)
{
    return d.GetDlgItemText(id);
}

} // namespace

// Compares the complete set of disabled controls, so a control that is off without being listed
// fails the test just as one that is wrongly on.
TEST_F(OptionDialogs, EachTemplateSwitchesOffItsControls)
{
    // The lambdas in the table capture these records by reference and run only in the loop below,
    // so the records must stay in scope until it ends.
    OptionLogisticAtrSettings atr0, atr1;
    atr1.bidScaleEnabled = 1;
    OptionOlsSettings ols0, ols1;
    ols1.scaleFixed = 1;
    struct Case
    {
        const char *name;
        // Returns the base type so that dialogs of different classes fit in one table. Opening is
        // put off to the loop, so only one dialog exists at a time.
        std::function<std::unique_ptr<CDialogEx>()> open;
        Ids off;
    };
    const Case cases[] = {
        {"1199 without the bid scale", [] { return openDialog<CDlgOptionLogistic>(logistic(0)); },
         unite({Sigma, Scale})},
        {"1199 with the bid scale", [] { return openDialog<CDlgOptionLogistic>(logistic(1)); },
         Sigma},
        {"1198", [] { return openDialog<CDlgOptionLogit>(OptionLogitSettings()); },
         unite({Scale, Cuts, Sigma})},
        {"1288", [] { return openDialog<CDlgOptionTobit>(OptionTobitSettings()); },
         unite({Cuts, Constant})},
        {"1291 neither", [] { return openDialog<CDlgOptionWeibull>(weibull(0, 0)); },
         unite({Scale, Cuts, Intervals, Sigma})},
        {"1291 sigma", [] { return openDialog<CDlgOptionWeibull>(weibull(0, 1)); },
         unite({Scale, Cuts, Intervals})},
        {"1291 truncation", [] { return openDialog<CDlgOptionWeibull>(weibull(1, 0)); },
         unite({Scale, Sigma, Constant})},
        {"1291 both", [] { return openDialog<CDlgOptionWeibull>(weibull(1, 1)); },
         unite({Scale, Constant})},
        {"1296 without the bid scale", [&] { return openDialog<CDlgOptionLogisticAtr>(atr0); },
         {IdcOptionLogisticAtr::BidScale}},
        {"1296 with the bid scale", [&] { return openDialog<CDlgOptionLogisticAtr>(atr1); }, {}},
        {"1002", [&] { return openDialog<CDlgOptionOls>(ols0); }, {}},
        {"1002 with the scale fixed", [&] { return openDialog<CDlgOptionOls>(ols1); },
         {IdcOptionOls::Scale}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CDialogEx> d = c.open();
        EXPECT_EQ(disabledIds(*d), c.off);
    }
}

// Follows the radio fields both ways: 0 and 1 pick a button, and -1 leaves the whole group
// unchecked and has to survive OK.
TEST_F(OptionDialogs, RadioGroupsShowTheirFieldsAndMinusOneClearsBoth)
{
    OptionLogisticSettings none = logistic(1);
    none.regressionForm = -1;
    // The sigma group is disabled in this dialog, yet it shows its field, and OK hands back the
    // same 1.
    none.sigmaInputMode = 1;
    auto d = openDialog<CDlgOptionLogistic>(none);
    // GetCheckedRadioButton gives 0 when no button of the range is checked.
    EXPECT_EQ(d->GetCheckedRadioButton(Id::BidAsIs, Id::BidLogarithm), 0);
    EXPECT_EQ(d->IsDlgButtonChecked(Id::SigmaSquared), 1);
    // OK with no form chosen keeps -1.
    clickControl(*d, IDOK);
    EXPECT_EQ(d->QDialog::result(), IDOK);
    EXPECT_EQ(d->regressionForm, -1);
    EXPECT_EQ(d->sigmaInputMode, 1);

    OptionLogisticSettings logForm = logistic(1);
    logForm.regressionForm = 1;
    auto e = openDialog<CDlgOptionLogistic>(logForm);
    EXPECT_EQ(e->GetCheckedRadioButton(Id::BidAsIs, Id::BidLogarithm), Id::BidLogarithm);
    // A click on the other button of the group moves the field from 1 to 0.
    clickControl(*e, Id::BidAsIs);
    clickControl(*e, IDOK);
    EXPECT_EQ(e->regressionForm, 0);
}

// The refusal shows as text in the dialog's status line and as focus held in the edit. No beep and
// no message box go with it.
TEST_F(OptionDialogs, EditsRefuseValuesOutsideTheirRangesSilently)
{
    struct Case
    {
        const char *name;
        int id;
        const char *typed;
        std::string message; // empty: accepted
    };
    // The bound is formatted by the same function that formats numbers elsewhere, so the test does
    // not fix how 1e-6 is spelled.
    const std::string positive = FormatNumber(1e-6, -1) + " 以上の数値を入力してください。";
    // Most cases come in neighbours on both sides of a limit, and the limits themselves are
    // accepted: 500 passes and 501 fails, 0.000001 passes and 0.0000009 fails. A single
    // sub-interval is odd and also too small, and the message is the one for the minimum.
    // 2147483646 is the largest even number a 32-bit int can hold.
    const Case cases[] = {
        {"500 iterations", Id::IterationLimit, "500", ""},
        {"501 iterations", Id::IterationLimit, "501", "500 以下の整数を入力してください。"},
        {"1 iteration", Id::IterationLimit, "1", ""},
        {"0 iterations", Id::IterationLimit, "0", "1 以上の整数を入力してください。"},
        {"smallest scale", Id::BidScale, "0.000001", ""},
        {"scale below it", Id::BidScale, "0.0000009", positive},
        {"empty scale", Id::BidScale, "", "数値を入力してください。"},
        {"lower cut 0", Id::LowerTruncation, "0", ""},
        {"odd sub-intervals", Id::SubIntervals, "3", "偶数値を入力してください。"},
        {"even sub-intervals", Id::SubIntervals, "4", ""},
        {"one sub-interval", Id::SubIntervals, "1", "2 以上の整数を入力してください。"},
        {"largest sub-interval count", Id::SubIntervals, "2147483646", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog for each case, so an edit that holds the focus after a refusal can't
        // disturb the next one.
        auto d = openDialog<CDlgOptionLogistic>(logistic(1));
        auto *edit = d->Item<CConditionEdit>(c.id);
        typeAndLeave(edit, toQString(c.typed));
        EXPECT_EQ(d->GetStatusText(), c.message);
        // A refused edit takes the focus back, an accepted one lets it go.
        EXPECT_EQ(edit->hasFocus(), !c.message.empty());
    }
    EXPECT_EQ(m_messages.beeps(), 0);
}

// Each edit is valid by itself here; the cuts are compared with each other only when OK is
// clicked. The comparison is strict, so equal values are refused too.
TEST_F(OptionDialogs, UpperCutNotAboveTheLowerIsRefused)
{
    const std::string refusal = "裾きり点には頭きり点よりも大きな数値を設定してください。";
    // Equal cuts in the logistic dialog: the upper edit gets the focus with its text selected.
    OptionLogisticSettings equal = logistic(1);
    equal.lowerCut = 100.0;
    equal.upperCut = 100.0;
    auto d = openDialog<CDlgOptionLogistic>(equal);
    clickControl(*d, IDOK);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->GetStatusText(), refusal);
    auto *upper = d->Item<CConditionEdit>(Id::UpperTruncation);
    EXPECT_TRUE(upper->hasFocus());
    // With all of its text selected, the next typing replaces the old value instead of adding to
    // it.
    EXPECT_EQ(upper->selectedText(), upper->text());
    // 100.5 is just above the lower cut of 100, and the same dialog then closes with OK, so an
    // earlier refusal leaves nothing behind.
    typeAndLeave(upper, QStringLiteral("100.5"));
    clickControl(*d, IDOK);
    EXPECT_EQ(d->QDialog::result(), IDOK);
    EXPECT_EQ(d->upperCut, 100.5);

    // Weibull with truncation: the same refusal, the text not selected.
    OptionWeibullSettings reversed = weibull(1, 0);
    reversed.lowerCut = 300.0;
    reversed.upperCut = 200.0;
    auto w = openDialog<CDlgOptionWeibull>(reversed);
    clickControl(*w, IDOK);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->GetStatusText(), refusal);
    auto *weibullUpper = w->Item<CConditionEdit>(Id::UpperTruncation);
    EXPECT_TRUE(weibullUpper->hasFocus());
    // The focus moves here as in the logistic dialog, but a user has to clear the old value before
    // typing a new one.
    EXPECT_EQ(weibullUpper->selectedText(), QString());

    // The test runs on disabled cut edits too.
    OptionLogitSettings logit;
    // The cut edits are off in this dialog, so a user can't correct equal cuts there. The record
    // passed in must already have an upper cut above the lower one for OK to work.
    logit.lowerCut = 5.0;
    logit.upperCut = 5.0;
    auto l = openDialog<CDlgOptionLogit>(logit);
    clickControl(*l, IDOK);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->GetStatusText(), refusal);
    EXPECT_EQ(m_messages.beeps(), 0);
}

// The count passed in is neither shown nor kept: 25000 appears as "0" and comes back from the
// dialog as 2. A caller that needs its own count must not copy this field back, as the Weibull
// regression test at the end shows.
TEST_F(OptionDialogs, WeibullWithoutTruncationShowsNoIntervalsAndStoresTwo)
{
    OptionWeibullSettings s = weibull(0, 0);
    s.simpsonIntervals = 25000;
    auto d = openDialog<CDlgOptionWeibull>(s);
    // The shown 0 is not a usable count, but the edit is disabled and OK still goes through.
    EXPECT_EQ(text(*d, Id::SubIntervals), "0");
    clickControl(*d, IDOK);
    EXPECT_EQ(d->QDialog::result(), IDOK);
    EXPECT_EQ(d->simpsonIntervals, 2);
}

// A fixed scale overrides the one passed in: 7.5 is shown as "1", and OK stores 1.0 in the dialog.
TEST_F(OptionDialogs, LeastSquaresScaleFixedShowsOneAndStoresIt)
{
    OptionOlsSettings s;
    s.scale = 7.5;
    s.scaleFixed = 1;
    auto d = openDialog<CDlgOptionOls>(s);
    EXPECT_EQ(text(*d, IdcOptionOls::Scale), "1");
    clickControl(*d, IDOK);
    EXPECT_EQ(d->scale, 1.0);
}

// --- Copy-in and copy-back through the callers' sub-dialog functions ---------------------------

namespace {

// Supplies a double-bounded and a single-bounded data set. They differ in what the options offer:
// the bid scale can be changed only for the first, and the upper cut starts at 8000 for the first
// and 4000 for the second.
class OptionCopies : public DialogTest
{
protected:
    void SetUp() override
    {
        makeDataSet(m_calc, CBXRCalc::WtpDouble, {"性別", "年齢"});
        makeDataSet(m_single, CBXRCalc::WtpSingle, {"性別"});
    }

    CBXRCalc m_calc;
    CBXRCalc m_single;
};

} // namespace

// Opens the options three times: cancelled after an edit, confirmed with every value changed, and
// confirmed untouched on single-bounded data.
TEST_F(OptionCopies, LogisticWtpOptions)
{
    LogisticWtpSettings s(&m_calc, nullptr, nullptr);
    s.simpsonIntervals = 25000;
    // Cancel after edits changes nothing.
    onNextModal([](CDialogEx &d) {
        EXPECT_EQ(d.GetTemplateId(), IddOptionLogistic);
        typeAndLeave(d.Item<CConditionEdit>(Id::IterationLimit), QStringLiteral("300"));
        clickControl(d, IDCANCEL);
    });
    s.DoOptionDialog();
    // 500 is the value from before the dialog. The next run shows it again, so the cancelled 300
    // isn't kept anywhere.
    EXPECT_EQ(s.iterationLimit, 500);

    // Reads all fields before typing anything, which separates the copy into the dialog from the
    // copy back. The new values all differ from the shown ones, so a field that is not copied back
    // is noticed.
    onNextModal([](CDialogEx &d) {
        EXPECT_EQ(text(d, Id::IterationLimit), "500");
        EXPECT_EQ(text(d, Id::BidScale), "1");
        EXPECT_EQ(text(d, Id::LowerTruncation), "0");
        EXPECT_EQ(text(d, Id::UpperTruncation), "8000");
        EXPECT_EQ(text(d, Id::SubIntervals), "25000");
        EXPECT_EQ(d.GetCheckedRadioButton(Id::BidAsIs, Id::BidLogarithm), Id::BidAsIs);
        // Double-bounded data: the bid scale may be changed.
        EXPECT_TRUE(d.IsDlgItemEnabled(Id::BidScale));
        typeAndLeave(d.Item<CConditionEdit>(Id::IterationLimit), QStringLiteral("300"));
        typeAndLeave(d.Item<CConditionEdit>(Id::BidScale), QStringLiteral("100"));
        typeAndLeave(d.Item<CConditionEdit>(Id::LowerTruncation), QStringLiteral("50"));
        // The upper cut has to stay above the new lower cut of 50, or OK would be refused and the
        // dialog would not close.
        typeAndLeave(d.Item<CConditionEdit>(Id::UpperTruncation), QStringLiteral("9000"));
        typeAndLeave(d.Item<CConditionEdit>(Id::SubIntervals), QStringLiteral("1000"));
        clickControl(d, Id::BidLogarithm);
        clickControl(d, IDOK);
    });
    s.DoOptionDialog();
    EXPECT_EQ(s.iterationLimit, 300);
    EXPECT_EQ(s.bidScale, 100.0);
    EXPECT_EQ(s.lowerCut, 50.0);
    EXPECT_EQ(s.upperCut, 9000.0);
    EXPECT_EQ(s.simpsonIntervals, 1000);
    EXPECT_EQ(s.regressionForm, 1);

    // Single-bounded data: the bid scale stays as it was.
    LogisticWtpSettings single(&m_single, nullptr, nullptr);
    onNextModal([](CDialogEx &d) {
        EXPECT_FALSE(d.IsDlgItemEnabled(Id::BidScale));
        EXPECT_EQ(text(d, Id::UpperTruncation), "4000");
        clickControl(d, IDOK);
    });
    // No field is edited here, so OK has to hand back the same scale and upper cut that went in.
    single.DoOptionDialog();
    EXPECT_EQ(single.bidScale, 1.0);
    EXPECT_EQ(single.upperCut, 4000.0);
}

// Guards against a partial copy: a valid edit must not reach the settings when OK fails on another
// field and the user then cancels.
TEST_F(OptionCopies, RefusedOkThenCancelLeavesTheSettings)
{
    LogisticWtpSettings s(&m_calc, nullptr, nullptr);
    onNextModal([](CDialogEx &d) {
        typeAndLeave(d.Item<CConditionEdit>(Id::IterationLimit), QStringLiteral("20"));
        // 0 is accepted by the edit itself but is not above the lower cut, which is 0 as well, so
        // the refusal comes from OK.
        typeAndLeave(d.Item<CConditionEdit>(Id::UpperTruncation), QStringLiteral("0"));
        clickControl(d, IDOK);
        EXPECT_TRUE(d.isVisible());
        clickControl(d, IDCANCEL);
    });
    s.DoOptionDialog();
    // The 20 was valid and was in the dialog when OK was clicked, yet the settings still hold 500.
    EXPECT_EQ(s.iterationLimit, 500);
    EXPECT_EQ(s.upperCut, 8000.0);
}

TEST_F(OptionCopies, LogisticRegressionOptions)
{
    LogisticSettings s(&m_calc, nullptr);
    onNextModal([](CDialogEx &d) {
        namespace A = IdcOptionLogisticAtr;
        EXPECT_EQ(d.GetTemplateId(), IddOptionLogisticAtr);
        EXPECT_EQ(text(d, A::BidScale), "1");
        EXPECT_TRUE(d.IsDlgItemEnabled(A::BidScale));
        EXPECT_EQ(d.IsDlgButtonChecked(A::ConstantTerm), 1);
        typeAndLeave(d.Item<CConditionEdit>(A::IterationLimit), QStringLiteral("40"));
        typeAndLeave(d.Item<CConditionEdit>(A::BidScale), QStringLiteral("10"));
        // The box starts checked, so one click switches the constant off and constantFlag comes
        // back as 0.
        clickControl(d, A::ConstantTerm);
        clickControl(d, IDOK);
    });
    s.DoOptionDialog();
    EXPECT_EQ(s.iterationLimit, 40);
    EXPECT_EQ(s.bidScale, 10.0);
    EXPECT_EQ(s.constantFlag, 0);
    // These three fields have to read -1 after OK; the values confirmed in the dialog must not
    // spill into them.
    EXPECT_EQ(s.lowerCut, -1.0);
    EXPECT_EQ(s.upperCut, -1.0);
    EXPECT_EQ(s.regressionForm, -1);
}

// Covers the same reset as in the logit dialog, this time when the settings record opens its
// options itself.
TEST_F(OptionCopies, LogitOptionsResetTheConstantValueWhenItGoesOff)
{
    LogitSettings s(&m_calc, nullptr);
    // Set away from 2.0 so that the reset at the end can be seen.
    s.constantInitialValue = 5.0;
    onNextModal([](CDialogEx &d) {
        EXPECT_EQ(d.GetTemplateId(), IddOptionLogit);
        EXPECT_EQ(text(d, Id::SubIntervals), "2");
        // Validated, though not taken over.
        auto *intervals = d.Item<CConditionEdit>(Id::SubIntervals);
        // 3 is odd, so the edit keeps the focus. It has to be given an even number before the test
        // can go on to the next edit.
        typeAndLeave(intervals, QStringLiteral("3"));
        EXPECT_TRUE(intervals->hasFocus());
        typeAndLeave(intervals, QStringLiteral("6"));
        typeAndLeave(d.Item<CConditionEdit>(Id::IterationLimit), QStringLiteral("99"));
        clickControl(d, Id::ConstantTerm);
        clickControl(d, IDOK);
    });
    s.DoOptionDialog();
    EXPECT_EQ(s.iterationLimit, 99);
    EXPECT_EQ(s.constantFlag, 0);
    // Switching the constant off discards the 5.0 and puts 2.0 in its place.
    EXPECT_EQ(s.constantInitialValue, 2.0);
}

// The constant is shown as checked but locked, so the dialog gives no way to run this model
// without it.
TEST_F(OptionCopies, TobitOptions)
{
    TobitSettings s(&m_calc, nullptr);
    onNextModal([](CDialogEx &d) {
        EXPECT_EQ(d.GetTemplateId(), IddOptionTobit);
        EXPECT_EQ(d.IsDlgButtonChecked(Id::ConstantTerm), 1);
        EXPECT_FALSE(d.IsDlgItemEnabled(Id::ConstantTerm));
        EXPECT_EQ(d.IsDlgButtonChecked(Id::SigmaAsEntered), 1);
        typeAndLeave(d.Item<CConditionEdit>(Id::BidScale), QStringLiteral("1000"));
        typeAndLeave(d.Item<CConditionEdit>(Id::IterationLimit), QStringLiteral("250"));
        clickControl(d, Id::SigmaSquared);
        clickControl(d, IDOK);
    });
    s.DoOptionDialog();
    // The edit with the BidScale id feeds the field named scale in these settings.
    EXPECT_EQ(s.scale, 1000.0);
    EXPECT_EQ(s.iterationLimit, 250);
    EXPECT_EQ(s.sigmaSquaredFlag, 1);
}

// The two settings classes share one template but open different parts of it: the first has
// truncation and sigma on, the second has both off.
TEST_F(OptionCopies, WeibullOptionsOfBothModes)
{
    WeibullWtpSettings wtp(&m_calc, nullptr, nullptr);
    wtp.technique = 0;
    onNextModal([](CDialogEx &d) {
        EXPECT_EQ(d.GetTemplateId(), IddOptionWeibull);
        // The sigma group is not in the set, so with technique at 0 it is open for the click
        // below.
        EXPECT_EQ(disabledIds(d), unite({Scale, Constant}));
        EXPECT_EQ(text(d, Id::UpperTruncation), "8000");
        typeAndLeave(d.Item<CConditionEdit>(Id::UpperTruncation), QStringLiteral("6000"));
        typeAndLeave(d.Item<CConditionEdit>(Id::SubIntervals), QStringLiteral("500"));
        clickControl(d, Id::SigmaSquared);
        clickControl(d, IDOK);
    });
    wtp.DoOptionDialog();
    EXPECT_EQ(wtp.upperCut, 6000.0);
    EXPECT_EQ(wtp.simpsonIntervals, 500);
    EXPECT_EQ(wtp.sigmaSquaredFlag, 1);

    WeibullSettings regression(&m_calc, nullptr);
    onNextModal([](CDialogEx &d) {
        // Without truncation the constant is the part that opens, and the cuts, the sub-intervals
        // and the sigma group are all closed.
        EXPECT_EQ(disabledIds(d), unite({Scale, Cuts, Intervals, Sigma}));
        EXPECT_EQ(text(d, Id::SubIntervals), "0");
        EXPECT_EQ(d.IsDlgButtonChecked(Id::ConstantTerm), 1);
        clickControl(d, Id::ConstantTerm);
        typeAndLeave(d.Item<CConditionEdit>(Id::IterationLimit), QStringLiteral("77"));
        clickControl(d, IDOK);
    });
    regression.DoOptionDialog();
    EXPECT_EQ(regression.constantFlag, 0);
    EXPECT_EQ(regression.iterationLimit, 77);
    // The dialog showed "0" and turns its own count into 2 on OK, but the settings keep 25000:
    // DoOptionDialog doesn't take this field back in regression mode.
    EXPECT_EQ(regression.simpsonIntervals, 25000);
}

// The argument of DoOptionDialog decides whether the scale is fixed: 0 leaves it open for editing,
// 1 locks it at 1.
TEST_F(OptionCopies, LeastSquaresOptions)
{
    Ols2Settings s(&m_calc);
    s.scale = 3.0;
    onNextModal([](CDialogEx &d) {
        EXPECT_EQ(d.GetTemplateId(), IddOptionOls);
        EXPECT_EQ(text(d, IdcOptionOls::Scale), "3");
        typeAndLeave(d.Item<CConditionEdit>(IdcOptionOls::Scale), QStringLiteral("10"));
        clickControl(d, IdcOptionOls::ConstantTerm);
        clickControl(d, IDOK);
    });
    s.DoOptionDialog(0);
    EXPECT_EQ(s.scale, 10.0);
    EXPECT_EQ(s.constantFlag, 0);

    onNextModal([](CDialogEx &d) {
        // The settings hold 10 from the first run, but a fixed scale is shown as 1.
        EXPECT_EQ(text(d, IdcOptionOls::Scale), "1");
        EXPECT_FALSE(d.IsDlgItemEnabled(IdcOptionOls::Scale));
        clickControl(d, IDOK);
    });
    s.DoOptionDialog(1);
    // OK without an edit still changes the record: the earlier 10 is overwritten and does not come
    // back with a later call that passes 0.
    EXPECT_EQ(s.scale, 1.0);
}
