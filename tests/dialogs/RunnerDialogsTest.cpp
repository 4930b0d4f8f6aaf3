// The runners through the real dialogs: each analysis is set up by control id as a user would,
// and the result sheet must be the golden one its fixture holds (written from the sheet rules
// and R's figures by the fixture scripts beside them).
#include "tests/dialogs/DialogTestSupport.h"

#include "dataset/BXRCalc.h"
#include "dialogs/GridListInitialValue.h"
#include "dialogs/RightCheckListBox.h"
#include "estimation/LeastSquares.h"
#include "estimation/Logistic.h"
#include "estimation/Logit.h"
#include "estimation/Tobit.h"
#include "estimation/Turnbull.h"
#include "estimation/Weibull.h"
#include "estimation/WtpFreeCard.h"
#include "output/BXROutput.h"
#include "res/EstimationDialogControls.h"
#include "tests/estimation/DichotomousCases.h"
#include "tests/estimation/GatewayTestEnvironment.h"
#include "tests/estimation/RunnerFixtures.h"
#include "tests/support/RecordingDrawingContext.h"
#include "tests/support/ResultSheet.h"
#include "widgets/ConditionEdit.h"

namespace {

// Runs each analysis from its entry function to the finished result sheet, with the dialogs
// operated by callbacks. A test loads a data set, queues a callback with onNextModal and then
// calls the runner, which opens its dialog and returns after the callback has pressed OK.
// Subdialogs work the same way: their callback is queued inside the outer one, just before the
// click that opens them. The sheet text collected in CBXROutput is then compared with the stored
// golden sheet. A callback queued too late would never act, because the call that opens the dialog
// waits for it to close.
class RunnerDialogs : public DialogTest
{
protected:
    // As fixture members, the environment and the drawing factory exist before the test body
    // starts and outlast everything declared in it. The environment is built first and destroyed
    // last.
    GatewayTestEnvironment m_env;
    RecordingDrawingContextFactory m_drawing;
};

// Fills a condition field. The text is read as UTF-8, the field must be a CConditionEdit, and the
// grids are set through SetItemText instead.
void type(CDialogEx &d, int id, const char *text)
{
    typeAndLeave(d.Item<CConditionEdit>(id), QString::fromUtf8(text));
}

QListWidget *list(CDialogEx &d, int id)
{
    return d.Item<QListWidget>(id);
}

// The case name selects both the input data and the expected sheet, so the tests pass c.name here
// instead of repeating the literal.
std::string dichotomousGolden(const std::string &name)
{
    return readTextFile(dichotomousCaseFolder() + "/" + name + ".golden");
}

} // namespace

TEST_F(RunnerDialogs, LeastSquaresWithAStandardisedExplainedVariable)
{
    CBXRCalc calc;
    loadRunnerFixture(calc, "ols99"); // 支払意思額回答, 年齢, 所得, 人数
    // Queued before CalcOls, since the statements after that call run only once the dialog has
    // closed.
    onNextModal([](CDialogEx &d) {
        namespace Id = IdcOls2;
        // The WTP answer is the explained variable already.
        clickCheck(d.Item<CRightCheckListBox>(Id::ExplainedList), 0);
        // Rows 0 to 2 are the three columns besides the answer: 年齢, 所得 and 人数.
        selectRange(list(d, Id::AttributeList), 0, 2);
        clickControl(d, Id::ToExplanatory);
        clickControl(d, IDOK);
    });
    CBXROutput output;
    CalcOls(calc, output);
    EXPECT_EQ(output.GetTitle(), "属性との回帰-重回帰分析");
    // The last argument is the tolerance for the figures: 1e-9 here, 1e-6 for the Tobit and
    // Turnbull sheets, and 1e-12 for the free answers.
    EXPECT_TRUE(SheetsAgree(runnerGolden("ols99"), resultSheetText(output), 1e-9));
}

TEST_F(RunnerDialogs, TobitWithInitialValuesSetByHand)
{
    CBXRCalc calc;
    loadRunnerFixture(calc, "tobitmanual");
    onNextModal([](CDialogEx &d) {
        namespace Id = IdcTobit;
        namespace V = IdcSetInitialValueTobit;
        selectRange(list(d, Id::AttributeList), 0, 2);
        clickControl(d, Id::ToExplanatory);
        // Waits for the dialog that the InitialValues click below opens. That click returns after
        // this callback has pressed OK, so the outer OK runs with the values already entered.
        onNextModal([](CDialogEx &v) {
            clickControl(v, V::Manual);
            type(v, V::Constant, "200");
            type(v, V::SecondValue, "1500");
            // Row 0, column 1 is the starting value of the first variable. The other rows keep
            // what the dialog put there.
            v.Item<CGridListInitialValue>(V::ValueGrid)->SetItemText(0, 1, "10");
            clickControl(v, IDOK);
        });
        clickControl(d, Id::InitialValues);
        clickControl(d, IDOK);
    });
    CBXROutput output;
    RunTobit(calc, output);
    EXPECT_TRUE(SheetsAgree(runnerGolden("tobitmanual"), resultSheetText(output), 1e-6));
}

TEST_F(RunnerDialogs, FreeAnswerWithBothTrimmings)
{
    CBXRCalc calc;
    loadRunnerFixture(calc, "free25");
    // Nothing but OK is pressed, so the golden sheet also depends on the dialog's default
    // settings.
    onNextModal([](CDialogEx &d) { clickControl(d, IDOK); });
    CBXROutput output;
    double pair[2] = {0.0, -1.0};
    // The WTP runners report through their return value as well, and 1 is required here before the
    // sheet is compared.
    EXPECT_EQ(RunWtpFreeCard(calc, output, 0, pair), 1);
    EXPECT_TRUE(SheetsAgree(runnerGolden("free25"), resultSheetText(output), 1e-12));
}

TEST_F(RunnerDialogs, TurnbullLowerAndUpperMeans)
{
    CBXRCalc calc;
    loadRunnerFixture(calc, "double");
    onNextModal([](CDialogEx &d) {
        // Only the upper mean is clicked; the other settings stay as the dialog opens with them.
        clickControl(d, IdcWtpTurnbull::UpperMean);
        clickControl(d, IDOK);
    });
    CBXROutput output;
    double pair[2] = {0.0, -1.0};
    EXPECT_EQ(RunTurnbull(calc, output, 0, pair), 1);
    EXPECT_TRUE(SheetsAgree(runnerGolden("double"), resultSheetText(output), 1e-6));
    // Besides the sheet, the run must leave exactly one picture in the output.
    EXPECT_EQ(output.GetBitmapCount(), 1);
}

TEST_F(RunnerDialogs, LogitWithACommonPairAndInitialValues)
{
    const DichotomousCase c = readDichotomousCase("logit_single_100");
    CBXRCalc calc;
    buildDataSet(c, calc);
    onNextModal([](CDialogEx &d) {
        namespace Id = IdcLogit;
        namespace V = IdcSetInitialValueLogit;
        auto *attributes = list(d, Id::AttributeList); // 提示額, 年齢, 所得, 車時間, 電車時間
        // Row numbers count the entries still in the list. Rows 0 and 1 are first 提示額 and 年齢; once
        // they have moved to term A, row 0 is 所得, which goes to term B; then rows 0 and 1 are 車時間
        // and 電車時間, the common pair.
        selectEntries(attributes, {0, 1});
        clickControl(d, Id::ToTermA);
        // Row 1 of term A is 年齢, so the bid in row 0 stays unchecked.
        clickCheck(d.Item<CRightCheckListBox>(Id::TermAList), 1);
        clickEntry(attributes, 0);
        clickControl(d, Id::ToTermB);
        selectEntries(attributes, {0, 1});
        // Adding a common pair opens a dialog of its own, which is accepted as it stands.
        onNextModal([](CDialogEx &pair) { clickControl(pair, IDOK); });
        clickControl(d, Id::AddCommon);
        onNextModal([](CDialogEx &v) {
            auto *a = v.Item<CGridListInitialValue>(V::TermAGrid);
            a->SetItemText(0, 1, "-0.001");
            a->SetItemText(1, 1, "0.1");
            v.Item<CGridListInitialValue>(V::TermBGrid)->SetItemText(0, 1, "0.001");
            // The common grid takes its value in column 2, whereas the grids of the two terms take
            // theirs in column 1.
            v.Item<CGridListInitialValue>(V::CommonGrid)->SetItemText(0, 2, "0.01");
            clickControl(v, IDOK);
        });
        clickControl(d, Id::InitialValues);
        clickControl(d, IDOK);
    });
    CBXROutput output;
    CalcLogit(calc, output);
    // The computed sheet comes first and the golden one second, the reverse of the order in
    // SheetsAgree.
    EXPECT_EQ(compareWithGolden(resultSheetText(output), dichotomousGolden(c.name)), "");
}

TEST_F(RunnerDialogs, LogisticWtpWithTheLogarithmAndCuts)
{
    const DichotomousCase c = readDichotomousCase("logistic_wtp_double_log_cut");
    CBXRCalc calc;
    buildDataSet(c, calc);
    onNextModal([](CDialogEx &d) {
        // The two subdialogs are handled one after the other. Each callback is queued right before
        // its own click, so the initial values callback has finished before the one for the
        // options is queued.
        onNextModal([](CDialogEx &v) {
            type(v, IdcSetInitialValueLogistic::SecondValue, "-1");
            clickControl(v, IDOK);
        });
        clickControl(d, IdcLogisticWtp::InitialValues);
        onNextModal([](CDialogEx &o) {
            namespace O = IdcOptionLogistic;
            type(o, O::LowerTruncation, "100");
            type(o, O::UpperTruncation, "10000");
            clickControl(o, O::BidLogarithm);
            clickControl(o, IDOK);
        });
        clickControl(d, IdcLogisticWtp::Options);
        clickControl(d, IDOK);
    });
    CBXROutput output;
    double pair[2] = {0.0, -1.0};
    // The third argument goes with the dialog that opens: 1 with the WTP dialog used here, 0 with
    // the regression dialog, where the pair is null.
    EXPECT_EQ(RunLogistic(calc, output, 1, 0, pair), 1);
    EXPECT_EQ(compareWithGolden(resultSheetText(output), dichotomousGolden(c.name)), "");
}

TEST_F(RunnerDialogs, WeibullWtpWithTheDefiningFormula)
{
    const DichotomousCase c = readDichotomousCase("weibull_wtp_double_t0");
    CBXRCalc calc;
    buildDataSet(c, calc);
    onNextModal([](CDialogEx &d) {
        // The technique is chosen before the initial values and the options, and the main dialog's
        // OK comes after all three subdialogs have closed.
        onNextModal([](CDialogEx &t) {
            clickControl(t, IdcSelectTechnique::Technique0);
            clickControl(t, IDOK);
        });
        clickControl(d, IdcWeibullWtp::SelectTechnique);
        onNextModal([](CDialogEx &v) {
            type(v, IdcSetInitialValueWeibull::SecondValue, "1");
            clickControl(v, IDOK);
        });
        clickControl(d, IdcWeibullWtp::InitialValues);
        onNextModal([](CDialogEx &o) {
            // Only the upper truncation is typed; the lower one keeps the dialog's own value.
            type(o, IdcOptionWeibull::UpperTruncation, "6000");
            clickControl(o, IDOK);
        });
        clickControl(d, IdcWeibullWtp::Options);
        clickControl(d, IDOK);
    });
    CBXROutput output;
    double pair[2] = {0.0, -1.0};
    EXPECT_EQ(RunWeibull(calc, output, 1, 0, pair), 1);
    EXPECT_EQ(compareWithGolden(resultSheetText(output), dichotomousGolden(c.name)), "");
}

TEST_F(RunnerDialogs, LogisticRegressionOnStandardisedAttributes)
{
    const DichotomousCase c = readDichotomousCase("logistic_reg_double");
    CBXRCalc calc;
    buildDataSet(c, calc); // ... 4 年齢, 5 所得
    onNextModal([](CDialogEx &d) {
        namespace Id = IdcLogistic;
        // Rows 0 and 1 of the attribute list are data columns 4 and 5, 年齢 and 所得.
        selectEntries(list(d, Id::AttributeList), {0, 1});
        clickControl(d, Id::MoveToChosen);
        // The checks belong to the chosen list, so they can be set only after the move. Both
        // attributes are checked here.
        clickCheck(d.Item<CRightCheckListBox>(Id::ChosenList), 0);
        clickCheck(d.Item<CRightCheckListBox>(Id::ChosenList), 1);
        onNextModal([](CDialogEx &o) {
            type(o, IdcOptionLogisticAtr::BidScale, "100");
            clickControl(o, IDOK);
        });
        clickControl(d, Id::Options);
        onNextModal([](CDialogEx &v) {
            auto *grid = v.Item<CGridListInitialValue>(IdcSetInitialValueLogistic::ValueGrid);
            // One row for each chosen attribute, in the order of the chosen list. The constant and
            // the second value are left as the dialog gives them.
            grid->SetItemText(0, 1, "0.1");
            grid->SetItemText(1, 1, "0.1");
            clickControl(v, IDOK);
        });
        clickControl(d, Id::InitialValues);
        clickControl(d, IDOK);
    });
    CBXROutput output;
    EXPECT_EQ(RunLogistic(calc, output, 0, 0, nullptr), 1);
    EXPECT_EQ(compareWithGolden(resultSheetText(output), dichotomousGolden(c.name)), "");
}

TEST_F(RunnerDialogs, WeibullRegressionOnAttributes)
{
    const DichotomousCase c = readDichotomousCase("weibull_reg_double_99");
    CBXRCalc calc;
    buildDataSet(c, calc); // ... 4 所得, 5 年齢
    onNextModal([](CDialogEx &d) {
        namespace Id = IdcWeibull;
        selectEntries(list(d, Id::AttributeList), {0, 1});
        clickControl(d, Id::MoveToChosen);
        // Row 1 is 年齢 in this data set, where 所得 comes first, so one attribute is checked and the
        // other enters as it is.
        clickCheck(d.Item<CRightCheckListBox>(Id::ChosenList), 1);
        onNextModal([](CDialogEx &v) {
            type(v, IdcSetInitialValueWeibull::Constant, "7");
            type(v, IdcSetInitialValueWeibull::SecondValue, "1");
            auto *grid = v.Item<CGridListInitialValue>(IdcSetInitialValueWeibull::ValueGrid);
            // Both coefficients start at 0, so with the typed 7 and 1 all four starting values are
            // set by hand.
            grid->SetItemText(0, 1, "0");
            grid->SetItemText(1, 1, "0");
            clickControl(v, IDOK);
        });
        clickControl(d, Id::InitialValues);
        clickControl(d, IDOK);
    });
    CBXROutput output;
    EXPECT_EQ(RunWeibull(calc, output, 0, 0, nullptr), 1);
    EXPECT_EQ(compareWithGolden(resultSheetText(output), dichotomousGolden(c.name)), "");
}
