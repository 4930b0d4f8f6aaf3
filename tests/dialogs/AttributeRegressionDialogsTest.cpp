// The logistic and Weibull regressions on attributes: the attributes offered, the single-bounded
// check with its "提示額" entry, the limits at their boundaries, the sub-dialogs on the chosen
// list, and OK through the dialog service with an estimation that fails and then succeeds.
#include "tests/dialogs/DialogTestSupport.h"

#include "dataset/BXRCalc.h"
#include "dialogs/DlgLogistic.h"
#include "dialogs/DlgWeibull.h"
#include "dialogs/GridListInitialValue.h"
#include "dialogs/RightCheckListBox.h"
#include "res/EstimationDialogControls.h"
#include "widgets/ConditionEdit.h"

namespace {

namespace Id = IdcLogistic;

using Texts = std::vector<std::string>;
using Data = std::vector<long long>;

// Three data sets with the same two user attributes behind a different number of answer
// attributes. 性別 is therefore attribute 2, 4 or 1, which lets the tests tell an attribute index
// from a list row.
class AttributeRegression : public DialogTest
{
protected:
    void SetUp() override
    {
        // 0 提示額, 1 提示結果, 2 性別, 3 年齢
        makeDataSet(m_single, CBXRCalc::WtpSingle, {"性別", "年齢"});
        // 0 初回提示額, 1 初回提示結果, 2 二回目提示額, 3 二回目提示結果, 4 性別, 5 年齢
        makeDataSet(m_double, CBXRCalc::WtpDouble, {"性別", "年齢"});
        // 0 支払意思額回答, 1 性別, 2 年齢
        makeDataSet(m_free, CBXRCalc::WtpFree, {"性別", "年齢"});
    }

    // Settings and dialogs hold pointers to these data sets. As fixture members they outlive the
    // dialogs, which are locals of the test bodies.
    CBXRCalc m_single;
    CBXRCalc m_double;
    CBXRCalc m_free;
};

QListWidget *list(CDialogEx &d, int id)
{
    return d.Item<QListWidget>(id);
}

} // namespace

TEST_F(AttributeRegression, OfferedAttributesByModelAndFormat)
{
    struct Case
    {
        const char *name;
        // Opening is deferred to the loop, so a dialog is created under its own trace and
        // destroyed before the next case.
        std::function<std::unique_ptr<CDialogEx>()> open;
        Texts texts;
        Data data;
    };
    const Case cases[] = {
        {"logistic, single-bounded: the bid by its name",
         [&] { return openDialog<CDlgLogistic>(LogisticSettings(&m_single, nullptr)); },
         {"提示額", "性別", "年齢"}, {0, 2, 3}},
        {"logistic, double-bounded: no bid, no response",
         [&] { return openDialog<CDlgLogistic>(LogisticSettings(&m_double, nullptr)); },
         {"性別", "年齢"}, {4, 5}},
        {"Weibull, single-bounded: the user's own",
         [&] { return openDialog<CDlgWeibull>(WeibullSettings(&m_single, nullptr)); },
         {"性別", "年齢"}, {2, 3}},
        {"Weibull, double-bounded",
         [&] { return openDialog<CDlgWeibull>(WeibullSettings(&m_double, nullptr)); },
         {"性別", "年齢"}, {4, 5}},
        {"Weibull, free answer",
         [&] { return openDialog<CDlgWeibull>(WeibullSettings(&m_free, nullptr)); },
         {"性別", "年齢"}, {1, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CDialogEx> d = c.open();
        EXPECT_EQ(listTexts(*d, Id::AttributeList), c.texts);
        // Entry data is the attribute's index in the data set, not its row. In the first case row
        // 1 holds 2, because the response attribute 1 is left out.
        EXPECT_EQ(listData(*d, Id::AttributeList), c.data);
    }
}

TEST_F(AttributeRegression, TechniqueButtonAndSingleBoundedCheck)
{
    auto single = openDialog<CDlgLogistic>(LogisticSettings(&m_single, nullptr));
    // A single-bounded data set leaves no choice, so the check is ticked and locked. With
    // double-bounded data it starts clear and can be used.
    EXPECT_EQ(single->IsDlgButtonChecked(Id::SingleBounded), 1);
    EXPECT_FALSE(single->IsDlgItemEnabled(Id::SingleBounded));
    EXPECT_FALSE(single->IsDlgItemEnabled(Id::SelectTechnique));
    auto twice = openDialog<CDlgLogistic>(LogisticSettings(&m_double, nullptr));
    EXPECT_EQ(twice->IsDlgButtonChecked(Id::SingleBounded), 0);
    EXPECT_TRUE(twice->IsDlgItemEnabled(Id::SingleBounded));
    EXPECT_FALSE(twice->IsDlgItemEnabled(Id::SelectTechnique));
    auto weibull = openDialog<CDlgWeibull>(WeibullSettings(&m_double, nullptr));
    EXPECT_TRUE(weibull->IsDlgItemEnabled(IdcWeibull::SelectTechnique));
}

TEST_F(AttributeRegression, TickingTheCheckAddsTheBidAndClearingItRemovesItFromBothLists)
{
    auto dialog = openDialog<CDlgLogistic>(LogisticSettings(&m_double, nullptr));
    CDlgLogistic &d = *dialog;
    clickControl(d, Id::SingleBounded);
    EXPECT_EQ(listTexts(d, Id::AttributeList), (Texts{"提示額", "性別", "年齢"}));
    EXPECT_EQ(listData(d, Id::AttributeList), (Data{0, 4, 5}));
    // Rows 0 and 2 are the bid and 年齢. Leaving 性別 behind gives both lists something to keep when
    // the bid is removed later.
    selectEntries(list(d, Id::AttributeList), {0, 2});
    clickControl(d, Id::MoveToChosen);
    EXPECT_EQ(listTexts(d, Id::ChosenList), (Texts{"提示額", "年齢"}));
    // The bid is a variable of its own now: the initial values name it "提示額".
    onNextModal([](CDialogEx &v) {
        auto *grid = v.Item<CGridListInitialValue>(IdcSetInitialValueLogistic::ValueGrid);
        EXPECT_EQ(grid->GetItemText(0, 0), "提示額");
        EXPECT_EQ(grid->GetItemText(1, 0), "年齢");
        // Treated as single-bounded: the bid's coefficient is the grid's.
        EXPECT_FALSE(v.IsDlgItemEnabled(IdcSetInitialValueLogistic::SecondValue));
    });
    // The sub-dialog runs inside this click, so its handler has to be registered beforehand.
    clickControl(d, Id::InitialValues);
    // The second click clears the check. The bid must go although it was already moved to the
    // chosen list, while the other choices stay where they are.
    clickControl(d, Id::SingleBounded);
    EXPECT_EQ(listTexts(d, Id::AttributeList), (Texts{"性別"}));
    EXPECT_EQ(listTexts(d, Id::ChosenList), (Texts{"年齢"}));
    onNextModal([](CDialogEx &v) {
        // Without the bid among the variables, its initial value is entered in this separate field
        // again.
        EXPECT_TRUE(v.IsDlgItemEnabled(IdcSetInitialValueLogistic::SecondValue));
    });
    clickControl(d, Id::InitialValues);
}

TEST_F(AttributeRegression, LimitsAtTheirBoundaries)
{
    // The fixture's data sets have two user attributes, too few to reach a limit. With 26, even
    // the highest limit of 25 can be passed by one.
    CBXRCalc single, twice;
    makeDataSet(single, CBXRCalc::WtpSingle, numberedNames(26));
    makeDataSet(twice, CBXRCalc::WtpDouble, numberedNames(26));
    struct Case
    {
        const char *name;
        unsigned templateId;
        CBXRCalc *calc;
        bool tickSingle;
        int chosen;
        int limit; // 0: accepted
    };
    // Cases come in pairs, the limit itself and one more. The limit follows the treatment, not the
    // data: the double-bounded set allows 23, but 25 once the check is ticked.
    const Case cases[] = {
        {"logistic single-bounded 25", IddLogistic, &single, false, 25, 0},
        {"logistic single-bounded 26", IddLogistic, &single, false, 26, 25},
        {"logistic double-bounded 23", IddLogistic, &twice, false, 23, 0},
        {"logistic double-bounded 24", IddLogistic, &twice, false, 24, 23},
        {"logistic treated as single-bounded 25", IddLogistic, &twice, true, 25, 0},
        {"logistic treated as single-bounded 26", IddLogistic, &twice, true, 26, 25},
        {"Weibull 21", IddWeibull, &twice, false, 21, 0},
        {"Weibull 22", IddWeibull, &twice, false, 22, 21},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The warning is announced before the dialog runs, and pending() at the end of the case
        // shows that it was really raised.
        if (c.limit != 0)
            m_messages.expect(MessageKind::Warning, IDOK,
                              "選択可能な属性は" + std::to_string(c.limit) + "種類までです。");
        int estimated = 0;
        onNextModal([&c](CDialogEx &d) {
            if (c.tickSingle)
                clickControl(d, Id::SingleBounded);
            // Where the bid is offered it is row 0, so it is among the chosen entries and counts
            // towards the limit: 25 means the bid and 24 user attributes.
            selectRange(list(d, Id::AttributeList), 0, c.chosen - 1);
            clickControl(d, Id::MoveToChosen);
            // A failed ASSERT leaves this lambda alone, before OK is clicked with the wrong number
            // chosen.
            ASSERT_EQ(d.ListGetCount(Id::ChosenList), c.chosen);
            clickControl(d, IDOK);
        });
        // Returns true on its first call, so an accepted choice ends the dialog. The counter shows
        // whether OK got as far as the estimation.
        const DialogOkHandler onOk = [&](DialogRecord &) { return ++estimated > 0; };
        int result = IDCANCEL;
        if (c.templateId == IddLogistic) {
            LogisticSettings s(c.calc, nullptr);
            result = dialogService().runDialog(c.templateId, s, onOk);
        } else {
            WeibullSettings s(c.calc, nullptr);
            result = dialogService().runDialog(c.templateId, s, onOk);
        }
        EXPECT_EQ(result, c.limit == 0 ? IDOK : IDCANCEL);
        EXPECT_EQ(estimated, c.limit == 0 ? 1 : 0);
        EXPECT_EQ(m_messages.pending(), 0u);
    }
}

TEST_F(AttributeRegression, FailedEstimationKeepsTheChoiceAndTheSettings)
{
    WeibullSettings s(&m_double, nullptr);
    int calls = 0;
    const DialogOkHandler onOk = [&](DialogRecord &edited) {
        // The handler receives the base record. Casting to a reference throws if the dialog passes
        // another type, so a mismatch cannot go unnoticed.
        const auto &r = dynamic_cast<const WeibullSettings &>(edited);
        // The order is that of choosing, not of the data set: 年齢 (5) was moved before 性別 (4). The
        // flags follow the same order, with row 0 checked.
        EXPECT_EQ(r.chosenAttributes, (std::vector<int>{5, 4}));
        EXPECT_EQ(r.entryFlags, (std::vector<int>{1, 0}));
        EXPECT_EQ(r.iterationLimit, 80);
        // False on the first call and true on the second, so one run covers both a failed and a
        // successful estimation.
        return ++calls == 2;
    };
    onNextModal([](CDialogEx &d) {
        clickEntry(list(d, Id::AttributeList), 1); // 年齢
        clickControl(d, Id::MoveToChosen);
        // Once 年齢 has moved, 性別 is row 0; the double click moves it without the button.
        doubleClickEntry(list(d, Id::AttributeList), 0); // 性別
        clickCheck(d.Item<CRightCheckListBox>(Id::ChosenList), 0);
        // Registered while the outer dialog is already running, for the options dialog that the
        // Options click opens.
        onNextModal([](CDialogEx &o) {
            EXPECT_EQ(o.GetTemplateId(), IddOptionWeibull);
            EXPECT_FALSE(o.IsDlgItemEnabled(IdcOptionWeibull::UpperTruncation));
            typeAndLeave(o.Item<CConditionEdit>(IdcOptionWeibull::IterationLimit),
                         QStringLiteral("80"));
            clickControl(o, IDOK);
        });
        clickControl(d, IdcWeibull::Options);
        clickControl(d, IDOK);
        // The failed estimation must leave the dialog open with its choice, so the next OK works
        // without choosing again.
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(listTexts(d, Id::ChosenList), (Texts{"年齢", "性別"}));
        clickControl(d, IDOK);
    });
    EXPECT_EQ(dialogService().runDialog(IddWeibull, s, onOk), IDOK);
    EXPECT_EQ(calls, 2);
    // After the successful OK the caller's record holds what the handler saw.
    EXPECT_EQ(s.chosenAttributes, (std::vector<int>{5, 4}));
    EXPECT_EQ(s.iterationLimit, 80);
}

TEST_F(AttributeRegression, LogisticOptionsAreTheRegressionOnes)
{
    auto dialog = openDialog<CDlgLogistic>(LogisticSettings(&m_double, nullptr));
    onNextModal([](CDialogEx &o) {
        EXPECT_EQ(o.GetTemplateId(), IddOptionLogisticAtr);
        EXPECT_TRUE(o.IsDlgItemEnabled(IdcOptionLogisticAtr::BidScale));
        clickControl(o, IDOK);
    });
    clickControl(*dialog, Id::Options);
    // Accepting the options dialog without a change leaves both settings at -1.
    EXPECT_EQ(dialog->regressionForm, -1);
    EXPECT_EQ(dialog->lowerCut, -1.0);
}
