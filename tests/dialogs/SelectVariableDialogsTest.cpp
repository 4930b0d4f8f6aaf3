// The least-squares and tobit dialogs on the variable-selection base: buttons, moves in
// attribute order, double clicks, the WTP answer preselected, the 24-variable limit, the
// sub-dialogs' copy rules, and OK through the dialog service with an estimation that fails and
// then succeeds.
#include "tests/dialogs/DialogTestSupport.h"

#include "dataset/BXRCalc.h"
#include "dialogs/DlgOls2.h"
#include "dialogs/DlgTobit.h"
#include "dialogs/GridListInitialValue.h"
#include "dialogs/RightCheckListBox.h"
#include "platform/qt/QtText.h"
#include "res/EstimationDialogControls.h"
#include "widgets/ConditionEdit.h"

namespace {

namespace Id = IdcTobit;

using Texts = std::vector<std::string>;

// Holds one single-bounded data set. makeDataSet puts the answer's own attributes first, two in
// this format and one for the free answer or the card, so 性別 is index 2 here but the first passed
// name is index 1 there.
class SelectVariable : public DialogTest
{
protected:
    void SetUp() override
    {
        // 0 提示額, 1 提示結果, 2 性別, 3 年齢, 4 所得, 5 職業
        makeDataSet(m_single, CBXRCalc::WtpSingle, {"性別", "年齢", "所得", "職業"});
    }

    CBXRCalc m_single;
};

QListWidget *list(CDialogEx &d, int id)
{
    return d.Item<QListWidget>(id);
}

CRightCheckListBox *checkList(CDialogEx &d, int id)
{
    return d.Item<CRightCheckListBox>(id);
}

// Expected enabled state of the five buttons. The tables fill it by position, so swapping fields
// would change what each row means without a compile error.
struct Buttons
{
    bool toExplained, backFromExplained, toExplanatory, backFromExplanatory, ok;
};

void expectButtons(const CDialogEx &d, const Buttons &b)
{
    EXPECT_EQ(d.IsDlgItemEnabled(Id::ToExplained), b.toExplained);
    EXPECT_EQ(d.IsDlgItemEnabled(Id::BackFromExplained), b.backFromExplained);
    EXPECT_EQ(d.IsDlgItemEnabled(Id::ToExplanatory), b.toExplanatory);
    EXPECT_EQ(d.IsDlgItemEnabled(Id::BackFromExplanatory), b.backFromExplanatory);
    EXPECT_EQ(d.IsDlgItemEnabled(IDOK), b.ok);
}

} // namespace

// The steps run on one dialog, each starting from the selection and lists the step before left
// behind, so reordering or dropping a row changes what the later ones see.
TEST_F(SelectVariable, ButtonsFollowTheLists)
{
    auto dialog = openDialog<CDlgTobit>(TobitSettings(&m_single, nullptr));
    CDlgTobit &d = *dialog;
    EXPECT_EQ(listTexts(d, Id::AttributeList),
              (Texts{"提示額", "提示結果", "性別", "年齢", "所得", "職業"}));
    EXPECT_EQ(listData(d, Id::AttributeList), (std::vector<long long>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(d.ListGetCount(Id::ExplainedList), 0);
    struct Step
    {
        const char *name;
        std::function<void()> act;
        Buttons expected;
    };
    auto *attributes = list(d, Id::AttributeList);
    // The explained list holds one variable: its button is off for two selected attributes and
    // again once the list is filled, while the explanatory button stays on in both cases. A move
    // leaves nothing selected, which turns its button off. OK waits until both lists have an
    // entry.
    const Step steps[] = {
        {"at start", [] {}, {false, false, false, false, false}},
        {"one attribute", [&] { clickEntry(attributes, 0); }, {true, false, true, false, false}},
        {"two attributes", [&] { clickEntry(attributes, 2, Qt::ControlModifier); },
         {false, false, true, false, false}},
        {"explained chosen",
         [&] {
             // A plain click first cuts the two-row selection of the previous step to 提示額, because
             // the button is disabled while two rows are selected.
             clickEntry(attributes, 0);
             clickControl(d, Id::ToExplained);
         },
         {false, false, false, false, false}},
        {"attribute with the explained list full", [&] { clickEntry(attributes, 1); },
         {false, false, true, false, false}},
        {"explanatory chosen", [&] { clickControl(d, Id::ToExplanatory); },
         {false, false, false, false, true}},
        {"explained entry selected", [&] { clickEntry(list(d, Id::ExplainedList), 0); },
         {false, true, false, false, true}},
        {"explanatory entry selected", [&] { clickEntry(list(d, Id::ExplanatoryList), 0); },
         {false, true, false, true, true}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        expectButtons(d, s.expected);
    }
}

// Two orders are at work: the explanatory list grows at its end, move by move, while the attribute
// list takes entries back at the place given by their index.
TEST_F(SelectVariable, MovesKeepTheAttributeOrder)
{
    auto dialog = openDialog<CDlgOls2>(Ols2Settings(&m_single));
    CDlgOls2 &d = *dialog;
    auto *attributes = list(d, Id::AttributeList);
    // 職業 alone, then 性別 and 所得 together (in list order).
    clickEntry(attributes, 5);
    clickControl(d, Id::ToExplanatory);
    // Row 5 has gone, so rows 4 and 2 are still 所得 and 性別. They are given in reverse, yet 性別
    // arrives first, as it stands higher in the list.
    selectEntries(attributes, {4, 2});
    clickControl(d, Id::ToExplanatory);
    EXPECT_EQ(listTexts(d, Id::ExplanatoryList), (Texts{"職業", "性別", "所得"}));
    EXPECT_EQ(listTexts(d, Id::AttributeList), (Texts{"提示額", "提示結果", "年齢"}));
    // 所得 goes back between 年齢 and the end; 性別 between 提示結果 and 年齢.
    selectEntries(list(d, Id::ExplanatoryList), {2, 1});
    clickControl(d, Id::BackFromExplanatory);
    EXPECT_EQ(listTexts(d, Id::AttributeList), (Texts{"提示額", "提示結果", "性別", "年齢", "所得"}));
    EXPECT_EQ(listData(d, Id::AttributeList), (std::vector<long long>{0, 1, 2, 3, 4}));
    EXPECT_EQ(listTexts(d, Id::ExplanatoryList), (Texts{"職業"}));
}

TEST_F(SelectVariable, DoubleClicksMoveToTheFirstFreeListAndBack)
{
    auto dialog = openDialog<CDlgOls2>(Ols2Settings(&m_single));
    CDlgOls2 &d = *dialog;
    doubleClickEntry(list(d, Id::AttributeList), 3); // 年齢
    EXPECT_EQ(listTexts(d, Id::ExplainedList), (Texts{"年齢"}));
    // 年齢 left from below this row, so 性別 is still row 2. With the explained list taken, it goes to
    // the explanatory list.
    doubleClickEntry(list(d, Id::AttributeList), 2); // 性別
    EXPECT_EQ(listTexts(d, Id::ExplanatoryList), (Texts{"性別"}));
    EXPECT_TRUE(d.IsDlgItemEnabled(IDOK));
    doubleClickEntry(list(d, Id::ExplainedList), 0);
    EXPECT_EQ(d.ListGetCount(Id::ExplainedList), 0);
    EXPECT_EQ(listTexts(d, Id::AttributeList), (Texts{"提示額", "提示結果", "年齢", "所得", "職業"}));
    EXPECT_FALSE(d.IsDlgItemEnabled(IDOK));
    doubleClickEntry(list(d, Id::ExplanatoryList), 0);
    EXPECT_EQ(d.ListGetCount(Id::AttributeList), 6);
}

// Free answer and payment card data carry the WTP answer as one attribute, which both dialogs put
// in the explained list on opening. The two bounded formats start with that list empty.
TEST_F(SelectVariable, WtpAnswerStartsExplainedForFreeAnswerAndCard)
{
    struct Case
    {
        const char *name;
        int type;
        Texts explained;
    };
    const Case cases[] = {
        {"free answer", CBXRCalc::WtpFree, {"支払意思額回答"}},
        {"payment card", CBXRCalc::WtpCard, {"支払意思額回答"}},
        {"single-bounded", CBXRCalc::WtpSingle, {}},
        {"double-bounded", CBXRCalc::WtpDouble, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CBXRCalc calc;
        makeDataSet(calc, c.type, {"性別"});
        auto ols = openDialog<CDlgOls2>(Ols2Settings(&calc));
        EXPECT_EQ(listTexts(*ols, Id::ExplainedList), c.explained);
        // The counts add up to the whole data set only if the preselected variable was moved out
        // of the attribute list; a copy would make the sum one too high.
        EXPECT_EQ(ols->ListGetCount(Id::AttributeList) + ols->ListGetCount(Id::ExplainedList),
                  calc.GetAttributeCount());
        auto tobit = openDialog<CDlgTobit>(TobitSettings(&calc, nullptr));
        EXPECT_EQ(listTexts(*tobit, Id::ExplainedList), c.explained);
    }
}

TEST_F(SelectVariable, MoreThan24ExplanatoryVariablesAreRefused)
{
    CBXRCalc calc;
    // In this format the explained list is filled from the start, so OK needs nothing more than
    // the explanatory variables, and row 0 of the attribute list is the first numbered name.
    makeDataSet(calc, CBXRCalc::WtpFree, numberedNames(26));
    for (const unsigned templateId : {IddOls2, IddTobit}) {
        for (const int count : {24, 25}) {
            SCOPED_TRACE(std::to_string(templateId) + " with " + std::to_string(count));
            int handled = 0;
            if (count == 25)
                m_messages.expect(MessageKind::Warning, IDOK, "選択可能な属性は24種類までです。");
            // runDialog does not return until the dialog closes, so the steps are registered
            // beforehand. At 25 the warning leaves the dialog open and the OK handler uncalled; at
            // 24 the dialog has closed when the click returns.
            onNextModal([count](CDialogEx &d) {
                selectRange(list(d, Id::AttributeList), 0, count - 1);
                clickControl(d, Id::ToExplanatory);
                ASSERT_EQ(d.ListGetCount(Id::ExplanatoryList), count);
                clickControl(d, IDOK);
                EXPECT_EQ(d.isVisible(), count == 25);
            });
            const DialogOkHandler onOk = [&handled](DialogRecord &) {
                ++handled;
                return true;
            };
            int result = IDCANCEL;
            if (templateId == IddOls2) {
                Ols2Settings s(&calc);
                result = dialogService().runDialog(templateId, s, onOk);
                if (result == IDOK) {
                    EXPECT_EQ(s.explanatory.size(), 24u);
                }
            } else {
                TobitSettings s(&calc, nullptr);
                result = dialogService().runDialog(templateId, s, onOk);
                if (result == IDOK) {
                    EXPECT_EQ(s.explanatory.size(), 24u);
                }
            }
            EXPECT_EQ(result, count == 24 ? IDOK : IDCANCEL);
            EXPECT_EQ(handled, count == 24 ? 1 : 0);
            EXPECT_EQ(m_messages.pending(), 0u);
        }
    }
}

// Ticking the explained variable fixes the scale at 1, but the dialog's own field follows only at
// OK: it is 10 after the first options dialog, still 10 after the cancelled one, which already
// showed 1, and 1.0 at the end.
TEST_F(SelectVariable, StandardisedExplainedVariableFixesTheScale)
{
    CBXRCalc calc;
    makeDataSet(calc, CBXRCalc::WtpFree, {"年齢", "所得"});
    auto dialog = openDialog<CDlgOls2>(Ols2Settings(&calc));
    CDlgOls2 &d = *dialog;
    onNextModal([](CDialogEx &o) {
        EXPECT_TRUE(o.IsDlgItemEnabled(IdcOptionOls::Scale));
        typeAndLeave(o.Item<CConditionEdit>(IdcOptionOls::Scale), QStringLiteral("10"));
        clickControl(o, IDOK);
    });
    clickControl(d, Id::Options);
    EXPECT_EQ(d.scale, 10.0);
    clickCheck(checkList(d, Id::ExplainedList), 0);
    onNextModal([](CDialogEx &o) {
        EXPECT_EQ(o.GetDlgItemText(IdcOptionOls::Scale), "1");
        EXPECT_FALSE(o.IsDlgItemEnabled(IdcOptionOls::Scale));
        clickControl(o, IDCANCEL);
    });
    clickControl(d, Id::Options);
    EXPECT_EQ(d.scale, 10.0);
    clickEntry(list(d, Id::AttributeList), 0);
    clickControl(d, Id::ToExplanatory);
    clickCheck(checkList(d, Id::ExplanatoryList), 0);
    clickControl(d, IDOK);
    EXPECT_EQ(d.QDialog::result(), IDOK);
    EXPECT_EQ(d.scale, 1.0);
    EXPECT_EQ(d.explained, 0);
    EXPECT_EQ(d.explainedFlag, 1);
    // The flags run parallel to the indexes: flag n belongs to explanatory variable n.
    EXPECT_EQ(d.explanatory, (std::vector<int>{1}));
    EXPECT_EQ(d.explanatoryFlags, (std::vector<int>{1}));
}

// An initial value lasts as long as its variable stays in a list. Moving 年齢 back erases its entry
// with the typed 5, so choosing it again starts from 1.
TEST_F(SelectVariable, TobitVariableChosenAgainStartsAtOne)
{
    CBXRCalc calc;
    makeDataSet(calc, CBXRCalc::WtpFree, {"年齢", "所得"});
    auto dialog = openDialog<CDlgTobit>(TobitSettings(&calc, nullptr));
    CDlgTobit &d = *dialog;
    clickEntry(list(d, Id::AttributeList), 0); // 年齢
    clickControl(d, Id::ToExplanatory);
    onNextModal([](CDialogEx &v) {
        clickControl(v, IdcSetInitialValueTobit::Manual);
        auto *grid = v.Item<CGridListInitialValue>(IdcSetInitialValueTobit::ValueGrid);
        // Row 0 is 年齢, not the explained WTP answer, although the map below has an entry for both.
        // Column 0 is the name, column 1 the value.
        EXPECT_EQ(grid->GetItemText(0, 0), "年齢");
        EXPECT_EQ(grid->GetItemText(0, 1), "1");
        grid->SetItemText(0, 1, "5");
        clickControl(v, IDOK);
    });
    clickControl(d, Id::InitialValues);
    // Every variable moved into a list enters the map, the explained one (the WTP answer) too.
    EXPECT_EQ(d.attributeInitialValues, (std::map<int, double>{{0, 1.0}, {1, 5.0}}));
    EXPECT_EQ(d.initialValueSource, 1);
    clickEntry(list(d, Id::ExplanatoryList), 0);
    clickControl(d, Id::BackFromExplanatory);
    EXPECT_EQ(d.attributeInitialValues, (std::map<int, double>{{0, 1.0}}));
    clickEntry(list(d, Id::AttributeList), 0);
    clickControl(d, Id::ToExplanatory);
    onNextModal([](CDialogEx &v) {
        auto *grid = v.Item<CGridListInitialValue>(IdcSetInitialValueTobit::ValueGrid);
        EXPECT_EQ(grid->GetItemText(0, 1), "1");
        clickControl(v, IDCANCEL);
    });
    clickControl(d, Id::InitialValues);
}

// The OK handler takes the place of the estimation: false keeps the dialog open with its lists and
// checks, true closes it and lets the edited values reach the caller's record.
TEST_F(SelectVariable, FailedEstimationKeepsTheDialogAndTheSecondOkRunsTheSame)
{
    CBXRCalc calc;
    makeDataSet(calc, CBXRCalc::WtpCard, {"年齢", "所得", "人数"});
    TobitSettings record(&calc, nullptr);
    std::vector<std::vector<int>> seen;
    bool succeed = false;
    // Both runs below share this handler, so the second must also arrive with explained 0 and
    // flags 0 and 1. The cast to a reference throws if the record is not a TobitSettings.
    const DialogOkHandler onOk = [&](DialogRecord &edited) {
        const auto &t = dynamic_cast<const TobitSettings &>(edited);
        seen.push_back(t.explanatory);
        EXPECT_EQ(t.explained, 0);
        EXPECT_EQ(t.explanatoryFlags, (std::vector<int>{0, 1}));
        return succeed;
    };
    onNextModal([&](CDialogEx &d) {
        // Rows 0 and 2 are 年齢 and 人数, indexes 1 and 3, since the answer at index 0 is already in
        // the explained list.
        selectEntries(list(d, Id::AttributeList), {2, 0});
        clickControl(d, Id::ToExplanatory);
        clickCheck(checkList(d, Id::ExplanatoryList), 1);
        clickControl(d, IDOK);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(listTexts(d, Id::ExplanatoryList), (Texts{"年齢", "人数"}));
        EXPECT_EQ(checkList(d, Id::ExplanatoryList)->GetCheck(1), 1);
        // The handler captured this by reference, so the next OK on the same open dialog sees the
        // new value.
        succeed = true;
        clickControl(d, IDOK);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(dialogService().runDialog(IddTobit, record, onOk), IDOK);
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1, 3}, {1, 3}}));
    EXPECT_EQ(record.explained, 0);
    EXPECT_EQ(record.explanatory, (std::vector<int>{1, 3}));
    EXPECT_EQ(record.explanatoryFlags, (std::vector<int>{0, 1}));
    EXPECT_EQ(record.attributeInitialValues,
              (std::map<int, double>{{0, 1.0}, {1, 1.0}, {3, 1.0}}));

    // A failed estimation and then Cancel: the record is as it came.
    TobitSettings untouched(&calc, nullptr);
    // The first run left this true, and OK would then close the dialog before Cancel is clicked.
    succeed = false;
    onNextModal([&](CDialogEx &d) {
        clickEntry(list(d, Id::AttributeList), 0);
        clickControl(d, Id::ToExplanatory);
        // With 年齢 gone, row 1 is 人数, which gives the same two variables as the first run.
        clickEntry(list(d, Id::AttributeList), 1);
        clickControl(d, Id::ToExplanatory);
        clickCheck(checkList(d, Id::ExplanatoryList), 1);
        clickControl(d, IDOK);
        clickControl(d, IDCANCEL);
    });
    EXPECT_EQ(dialogService().runDialog(IddTobit, untouched, onOk), IDCANCEL);
    // -1 is the value of a fresh record. The handler saw 0 during the run, so the edits were made
    // in a record other than the caller's.
    EXPECT_EQ(untouched.explained, -1);
    EXPECT_TRUE(untouched.explanatory.empty());
    EXPECT_TRUE(untouched.attributeInitialValues.empty());
}
