// The initial-value dialogs: what each shows and enables, the grid's values (a cell that is no
// number reads 0), the first bid's row name, and copy-in and copy-back through the settings'
// sub-dialog functions (Cancel changes nothing, the logit maps included).
#include "tests/dialogs/DialogTestSupport.h"

#include "dataset/BXRCalc.h"
#include "dialogs/DlgSetInitialValue.h"
#include "dialogs/DlgSetInitialValueLogit.h"
#include "dialogs/GridListInitialValue.h"
#include "estimation/LogisticSettings.h"
#include "estimation/LogitCommonPair.h"
#include "estimation/LogitSettings.h"
#include "estimation/TobitSettings.h"
#include "estimation/WeibullSettings.h"
#include "platform/qt/QtText.h"
#include "res/EstimationDialogControls.h"
#include "widgets/ConditionEdit.h"

namespace {

namespace Id = IdcSetInitialValueLogistic;
namespace L = IdcSetInitialValueLogit;

using Ids = std::set<int>;

class InitialValueDialogs : public DialogTest
{
protected:
    // The tests name attributes by these indexes, which depend on the kind of data set: 性別 is 4 in
    // m_double, 2 in m_single and 1 in m_free, because the bid and answer attributes come first.
    void SetUp() override
    {
        // 0 初回提示額, 1 初回提示結果, 2 二回目提示額, 3 二回目提示結果, 4 性別, 5 年齢, 6 所得
        makeDataSet(m_double, CBXRCalc::WtpDouble, {"性別", "年齢", "所得"});
        // 0 提示額, 1 提示結果, 2 性別, 3 年齢
        makeDataSet(m_single, CBXRCalc::WtpSingle, {"性別", "年齢"});
        // 0 支払意思額回答, 1 性別, 2 年齢
        makeDataSet(m_free, CBXRCalc::WtpFree, {"性別", "年齢"});
    }

    CBXRCalc m_double;
    CBXRCalc m_single;
    CBXRCalc m_free;
};

// Reads one column from top to bottom, in the order of the rows. A grid without rows gives an
// empty list, so comparing the result also checks the row count.
std::vector<std::string> gridColumn(const CGridListInitialValue &grid, int column)
{
    std::vector<std::string> texts;
    for (int row = 0; row < grid.GetItemCount(); ++row)
        texts.push_back(grid.GetItemText(row, column));
    return texts;
}

// Clicks a cell of the grid, as a user starts editing it.
void clickCell(CGridListInitialValue *grid, int row, int column)
{
    // A failed ASSERT leaves only this helper and the calling test goes on, which is why some
    // callers check IsEditing() themselves.
    ASSERT_NE(grid, nullptr);
    QRect rect;
    ASSERT_TRUE(grid->GetSubItemRect(row, column, rect));
    // The click goes to the viewport, the child widget on which an item view shows its cells and
    // receives its mouse events.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

void typeIntoEditor(CGridListInitialValue *grid, const QString &text)
{
    // An editor has to be open already, usually through clickCell. The text is left in it
    // uncommitted, so the next step of the test, such as a click on OK, decides what becomes of
    // it.
    ASSERT_TRUE(grid->IsEditing());
    CConditionEdit *editor = grid->GetEditor();
    editor->selectAll();
    // Deletes the old text explicitly, because typing an empty string would otherwise leave it in
    // place. The test for an empty value depends on this.
    QTest::keyClick(editor, Qt::Key_Delete);
    typeText(editor, text);
}

} // namespace

TEST_F(InitialValueDialogs, LogisticEnablesByModeModelAndConstant)
{
    struct Case
    {
        int wtp;
        int single;
        int constant;
    };
    // The cases cover both modes with both bid formats, and each mode once more without a constant
    // term.
    for (const Case c : {Case{1, 0, 1}, Case{1, 1, 1}, Case{0, 0, 1}, Case{0, 1, 1},
                         Case{1, 0, 0}, Case{0, 1, 0}}) {
        SCOPED_TRACE("wtp " + std::to_string(c.wtp) + " single " + std::to_string(c.single)
                     + " constant " + std::to_string(c.constant));
        InitialValueSettings s(&m_double);
        s.wtpFlag = c.wtp;
        s.singleBoundedFlag = c.single;
        s.constantFlag = c.constant;
        s.constantInitialValue = 2.0;
        s.secondInitialValue = -0.001;
        auto d = openDialog<CDlgSetInitialValueLogistic>(s);
        // Three separate rules make up the expected set: no constant term disables the constant,
        // regression on single-bounded data disables the second value, and WTP mode disables the
        // grid. The last case, {0, 1, 0}, therefore has the constant and the second value disabled
        // and the grid enabled.
        Ids off;
        if (c.constant == 0)
            off.insert(Id::Constant);
        if (c.wtp == 0 && c.single == 1)
            off.insert(Id::SecondValue);
        if (c.wtp == 1)
            off.insert(Id::ValueGrid);
        EXPECT_EQ(disabledIds(*d), off);
        // Without a constant term the edit shows 0, although 2.0 is stored in the settings.
        EXPECT_EQ(d->GetDlgItemText(Id::Constant), c.constant != 0 ? "2" : "0");
        EXPECT_EQ(d->GetDlgItemText(Id::SecondValue), "-0.001");
    }
}

TEST_F(InitialValueDialogs, TobitManualControlsFollowTheSource)
{
    namespace T = IdcSetInitialValueTobit;
    // The controls that take part only when the values are entered by hand. They are enabled and
    // disabled together, labels and hint included.
    const Ids manual{T::ConstantLabel, T::Constant, T::SecondLabel, T::SecondHint, T::SecondValue,
                     T::ValueGrid};
    InitialValueSettings s(&m_free);
    s.source = 0;
    s.constantFlag = 1;
    s.constantInitialValue = 200.0;
    s.secondInitialValue = 1500.0;
    // Two rows but only one stored value: attribute 1 starts at 10, and attribute 2 falls back to
    // 1. This is why OK returns 10 and 1 below.
    s.SetRows({1, 2}, {{1, 10.0}});
    auto d = openDialog<CDlgSetInitialValueTobit>(s);
    EXPECT_EQ(disabledIds(*d), manual);
    EXPECT_EQ(d->GetDlgItemText(T::Constant), "200");
    clickControl(*d, T::Manual);
    EXPECT_EQ(disabledIds(*d), Ids{});
    EXPECT_TRUE(d->isVisible());
    clickControl(*d, T::FromLeastSquares);
    EXPECT_EQ(disabledIds(*d), manual);
    // The switch is made once more because the step before it went back to least squares, and OK
    // has to report the manual source.
    clickControl(*d, T::Manual);
    clickControl(*d, IDOK);
    EXPECT_EQ(d->QDialog::result(), IDOK);
    EXPECT_EQ(d->source, 1);
    EXPECT_EQ(d->rowValues, (std::vector<double>{10.0, 1.0}));
}

TEST_F(InitialValueDialogs, WeibullSecondValueIsSigmaOrTheBidCoefficient)
{
    struct Case
    {
        int sigma;
        int wtp;
        const char *label;
        const char *typed;
        std::string message;
    };
    // As a sigma the second value has to be at least 0.000001, so 0.0000001 is refused and 0.5
    // passes. As a bid coefficient it may be negative. The label and the limit depend on the sigma
    // flag alone, the grid on the WTP flag alone.
    const Case cases[] = {
        {1, 1, "シグマ（σ：正の実数）(&S):", "0.0000001", "0.000001 以上の数値を入力してください。"},
        {1, 0, "シグマ（σ：正の実数）(&S):", "0.5", ""},
        {0, 1, "提示額(&P)", "-2", ""},
        {0, 0, "提示額(&P)", "-0.25", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label + std::string(" wtp ") + std::to_string(c.wtp));
        InitialValueSettings s(&m_double);
        s.sigmaFlag = c.sigma;
        s.wtpFlag = c.wtp;
        s.constantFlag = 1;
        s.constantInitialValue = 8.0;
        s.secondInitialValue = 2.0;
        auto d = openDialog<CDlgSetInitialValueWeibull>(s);
        EXPECT_EQ(d->GetDlgItemText(Id::SecondLabel), c.label);
        EXPECT_EQ(d->IsDlgItemEnabled(Id::ValueGrid), c.wtp == 0);
        EXPECT_EQ(d->GetDlgItemText(Id::Constant), "8");
        // Taken anew in each case, since the count runs on through the loop.
        const int beeps = m_messages.beeps();
        typeAndLeave(d->Item<CConditionEdit>(Id::SecondValue), toQString(c.typed));
        EXPECT_EQ(d->GetStatusText(), c.message);
        // The initial-value status line beeps.
        EXPECT_EQ(m_messages.beeps() - beeps, c.message.empty() ? 0 : 1);
    }
    // Without a constant term the constant shows 0 and is disabled.
    InitialValueSettings off(&m_double);
    off.constantFlag = 0;
    off.constantInitialValue = 8.0;
    auto d = openDialog<CDlgSetInitialValueWeibull>(off);
    EXPECT_EQ(d->GetDlgItemText(Id::Constant), "0");
    EXPECT_FALSE(d->IsDlgItemEnabled(Id::Constant));
}

TEST_F(InitialValueDialogs, GridCellsAreEditedInTheValueColumnAndReadAsNumbers)
{
    InitialValueSettings s(&m_double);
    s.constantFlag = 1;
    // Only attribute 4 has a stored value, so the rows of attributes 0 and 5 start at 1.
    s.SetRows({0, 4, 5}, {{4, 0.5}});
    auto d = openDialog<CDlgSetInitialValueLogistic>(s);
    auto *grid = d->Item<CGridListInitialValue>(Id::ValueGrid);
    // Regression on double-bounded data: the first bid is "提示額".
    EXPECT_EQ(gridColumn(*grid, 0), (std::vector<std::string>{"提示額", "性別", "年齢"}));
    EXPECT_EQ(gridColumn(*grid, 1), (std::vector<std::string>{"1", "0.5", "1"}));
    // A click on the name opens the editor on the value, starting from the cell's number.
    clickCell(grid, 2, 0);
    ASSERT_TRUE(grid->IsEditing());
    EXPECT_EQ(grid->GetCurrentColumn(), 1);
    EXPECT_EQ(grid->GetEditor()->text(), QStringLiteral("1"));
    typeIntoEditor(grid, QStringLiteral("-2.5"));
    // A cell that holds no number is read as 0.
    grid->SetItemText(0, 1, "abc");
    clickControl(*d, IDOK);
    EXPECT_EQ(d->QDialog::result(), IDOK);
    EXPECT_EQ(d->rowValues, (std::vector<double>{0.0, 0.5, -2.5}));
}

TEST_F(InitialValueDialogs, GridRefusesAnEmptyValue)
{
    InitialValueSettings s(&m_double);
    s.SetRows({4}, {});
    auto d = openDialog<CDlgSetInitialValueLogistic>(s);
    auto *grid = d->Item<CGridListInitialValue>(Id::ValueGrid);
    clickCell(grid, 0, 1);
    typeIntoEditor(grid, QString());
    const int beeps = m_messages.beeps();
    // OK has to end the open edit first. The blank text is refused there, so the dialog stays open
    // and the editor remains on the cell for a correction.
    clickControl(*d, IDOK);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->GetStatusText(), "数値を入力してください。");
    EXPECT_EQ(m_messages.beeps(), beeps + 1);
    EXPECT_TRUE(grid->IsEditing());
}

TEST_F(InitialValueDialogs, LogitShowsTheThreeListsAndNamesTheBid)
{
    struct Case
    {
        const char *name;
        const CBXRCalc *calc;
        int bid;
        std::string bidName;
    };
    // Only single-bounded data shows the bid under its attribute's own name. The other two use the
    // fixed text, and for the free answer that differs from the name of attribute 0.
    const Case cases[] = {
        {"double-bounded", &m_double, 0, "提示額"},
        {"single-bounded", &m_single, 0, m_single.GetAttribute(0)->GetName()},
        {"free answer", &m_free, 0, "提示額"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The settings take a non-const pointer, while the table of cases holds const ones.
        InitialValueLogitSettings s(const_cast<CBXRCalc *>(c.calc));
        s.constantFlag = 1;
        s.constantInitialValue = 2.0;
        // Positions are counted from the end so that they fit all three data sets. With the 7
        // attributes of m_double term A gets 0 and 6 and term B gets 5; with the 3 of m_free they
        // are 0 and 2, and 1.
        s.termA = {c.bid, c.calc->GetAttributeCount() - 1};
        s.termB = {c.calc->GetAttributeCount() - 2};
        // A common pair is stored as one packed number, and the same number is the key of its
        // value in pairInitialValues.
        s.commonPairs = {LogitCommonPair{c.bid, c.calc->GetAttributeCount() - 2}.Pack()};
        s.attributeInitialValues = {{c.bid, -0.001}};
        s.pairInitialValues = {{s.commonPairs[0], 0.25}};
        auto d = openDialog<CDlgSetInitialValueLogit>(s);
        auto *a = d->Item<CGridListInitialValue>(L::TermAGrid);
        auto *b = d->Item<CGridListInitialValue>(L::TermBGrid);
        auto *common = d->Item<CGridListInitialValue>(L::CommonGrid);
        const std::string last = c.calc->GetAttribute(c.calc->GetAttributeCount() - 1)->GetName();
        const std::string second = c.calc->GetAttribute(c.calc->GetAttributeCount() - 2)->GetName();
        EXPECT_EQ(gridColumn(*a, 0), (std::vector<std::string>{c.bidName, last}));
        // The bid shows its stored value, and the last attribute, which has no entry in the map,
        // shows 1.
        EXPECT_EQ(gridColumn(*a, 1), (std::vector<std::string>{"-0.001", "1"}));
        EXPECT_EQ(gridColumn(*b, 0), (std::vector<std::string>{second}));
        // The common grid has two name columns, term A's attribute and then term B's, so its value
        // is in column 2 and not in column 1.
        EXPECT_EQ(gridColumn(*common, 0), (std::vector<std::string>{c.bidName}));
        EXPECT_EQ(gridColumn(*common, 1), (std::vector<std::string>{second}));
        EXPECT_EQ(gridColumn(*common, 2), (std::vector<std::string>{"0.25"}));
    }
}

TEST_F(InitialValueDialogs, LogitConstantShowsItsValueEvenWhenSwitchedOff)
{
    for (const int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        InitialValueLogitSettings s(&m_double);
        s.constantFlag = flag;
        s.constantInitialValue = 2.0;
        auto d = openDialog<CDlgSetInitialValueLogit>(s);
        // Unlike the logistic and Weibull dialogs, which show 0 without a constant term, this one
        // keeps showing the stored value and only disables the edit.
        EXPECT_EQ(d->GetDlgItemText(L::Constant), "2");
        EXPECT_EQ(disabledIds(*d), flag == 0 ? Ids{L::Constant} : Ids{});
    }
}

// --- Copy-in and copy-back through the settings ------------------------------------------------

TEST_F(InitialValueDialogs, LogisticWtpValuesComeBackOnlyOnOk)
{
    LogisticWtpSettings s(&m_double, nullptr, nullptr);
    // Cancel comes first, on the same settings. The second pass expects the starting values 2 and
    // -0.001 again, which proves that the 3 and -1 typed before Cancel were dropped.
    for (const int button : {IDCANCEL, IDOK}) {
        onNextModal([button](CDialogEx &d) {
            EXPECT_EQ(d.GetTemplateId(), IddSetInitialValueLogistic);
            EXPECT_EQ(d.GetDlgItemText(Id::Constant), "2");
            EXPECT_EQ(d.GetDlgItemText(Id::SecondValue), "-0.001");
            EXPECT_FALSE(d.IsDlgItemEnabled(Id::ValueGrid));
            typeAndLeave(d.Item<CConditionEdit>(Id::Constant), QStringLiteral("3"));
            typeAndLeave(d.Item<CConditionEdit>(Id::SecondValue), QStringLiteral("-1"));
            clickControl(d, button);
        });
        s.DoInitialValueDialog(s.GetBidFlag(), nullptr);
    }
    EXPECT_EQ(s.constantInitialValue, 3.0);
    EXPECT_EQ(s.bidInitialValue, -1.0);
}

TEST_F(InitialValueDialogs, LogisticRegressionRowsGoIntoTheMap)
{
    LogisticSettings s(&m_double, nullptr);
    // Attribute 5 is chosen but has no stored value, so its row starts at 1.
    s.attributeInitialValues = {{4, 0.5}};
    const std::vector<int> chosen{4, 5};
    onNextModal([](CDialogEx &d) {
        auto *grid = d.Item<CGridListInitialValue>(Id::ValueGrid);
        EXPECT_EQ(gridColumn(*grid, 1), (std::vector<std::string>{"0.5", "1"}));
        clickCell(grid, 1, 1);
        typeIntoEditor(grid, QStringLiteral("3"));
        clickControl(d, IDCANCEL);
    });
    s.DoInitialValueDialog(s.GetBidFlag(), &chosen);
    // Cancel drops the typed 3 and also adds no entry for attribute 5 with the 1 its row had
    // shown.
    EXPECT_EQ(s.attributeInitialValues, (std::map<int, double>{{4, 0.5}}));

    onNextModal([](CDialogEx &d) {
        auto *grid = d.Item<CGridListInitialValue>(Id::ValueGrid);
        clickCell(grid, 1, 1);
        typeIntoEditor(grid, QStringLiteral("3"));
        clickControl(d, IDOK);
    });
    s.DoInitialValueDialog(s.GetBidFlag(), &chosen);
    // Row 1 stands for the second chosen attribute, so the 3 is stored under key 5. The entry for
    // 4 keeps its value.
    EXPECT_EQ(s.attributeInitialValues, (std::map<int, double>{{4, 0.5}, {5, 3.0}}));
}

TEST_F(InitialValueDialogs, TobitValuesComeBackWithTheirSource)
{
    namespace T = IdcSetInitialValueTobit;
    TobitSettings s(&m_free, nullptr);
    s.OnVariableAdded(1);
    s.OnVariableAdded(2);
    onNextModal([](CDialogEx &d) {
        EXPECT_EQ(d.GetTemplateId(), IddSetInitialValueTobit);
        EXPECT_FALSE(d.IsDlgItemEnabled(T::Constant));
        // The edits are disabled until the manual source is chosen, so this click has to come
        // before anything is typed.
        clickControl(d, T::Manual);
        typeAndLeave(d.Item<CConditionEdit>(T::Constant), QStringLiteral("200"));
        typeAndLeave(d.Item<CConditionEdit>(T::SecondValue), QStringLiteral("1500"));
        auto *grid = d.Item<CGridListInitialValue>(T::ValueGrid);
        clickCell(grid, 0, 1);
        typeIntoEditor(grid, QStringLiteral("10"));
        clickControl(d, IDOK);
    });
    s.DoInitialValueDialog({1, 2});
    EXPECT_EQ(s.initialValueSource, 1);
    EXPECT_EQ(s.constantInitialValue, 200.0);
    EXPECT_EQ(s.sigmaInitialValue, 1500.0);
    // Row 0 is attribute 1 and takes the typed 10. Attribute 2 was not touched and comes back with
    // the 1 its row started with.
    EXPECT_EQ(s.attributeInitialValues, (std::map<int, double>{{1, 10.0}, {2, 1.0}}));
}

TEST_F(InitialValueDialogs, WeibullValuesOfBothModes)
{
    WeibullWtpSettings wtp(&m_double, nullptr, nullptr);
    wtp.technique = 0;
    onNextModal([](CDialogEx &d) {
        EXPECT_EQ(d.GetTemplateId(), IddSetInitialValueWeibull);
        EXPECT_EQ(d.GetDlgItemText(Id::Constant), "8");
        EXPECT_EQ(d.GetDlgItemText(Id::SecondValue), "2");
        typeAndLeave(d.Item<CConditionEdit>(Id::SecondValue), QStringLiteral("1"));
        clickControl(d, IDOK);
    });
    // WTP mode has no variables, so no list of chosen attributes is passed.
    wtp.DoInitialValueDialog(nullptr);
    EXPECT_EQ(wtp.sigmaInitialValue, 1.0);

    WeibullSettings regression(&m_double, nullptr);
    const std::vector<int> chosen{6};
    onNextModal([](CDialogEx &d) {
        EXPECT_EQ(d.GetDlgItemText(Id::SecondLabel), "提示額(&P)");
        typeAndLeave(d.Item<CConditionEdit>(Id::SecondValue), QStringLiteral("-0.5"));
        auto *grid = d.Item<CGridListInitialValue>(Id::ValueGrid);
        EXPECT_EQ(gridColumn(*grid, 0), (std::vector<std::string>{"所得"}));
        // A click on the name is enough, since the editor opens in the value column.
        clickCell(grid, 0, 0);
        typeIntoEditor(grid, QStringLiteral("0.01"));
        clickControl(d, IDOK);
    });
    regression.DoInitialValueDialog(&chosen);
    // In regression the second value is the bid coefficient, yet it is stored in sigmaInitialValue
    // as well, so this member may hold a negative number.
    EXPECT_EQ(regression.sigmaInitialValue, -0.5);
    EXPECT_EQ(regression.attributeInitialValues, (std::map<int, double>{{6, 0.01}}));
}

TEST_F(InitialValueDialogs, LogitMapsChangeOnlyOnOk)
{
    LogitSettings s(&m_double, nullptr);
    s.termA = {0};
    s.termB = {5};
    s.commonPairs = {LogitCommonPair{4, 6}.Pack()};
    s.attributeInitialValues = {{0, -0.001}};
    const auto before = s.attributeInitialValues;
    // Cancel runs before OK on the same settings, so that the checks inside the loop see them
    // unchanged and the ones after it see what the second pass wrote.
    for (const int button : {IDCANCEL, IDOK}) {
        onNextModal([button](CDialogEx &d) {
            EXPECT_EQ(d.GetTemplateId(), IddSetInitialValueLogit);
            auto *b = d.Item<CGridListInitialValue>(L::TermBGrid);
            clickCell(b, 0, 0);
            typeIntoEditor(b, QStringLiteral("0.2"));
            auto *common = d.Item<CGridListInitialValueAB>(L::CommonGrid);
            // This click also takes the user away from the editor still open in the term B grid;
            // its 0.2 must be kept, as the check after the loop expects it under attribute 5.
            clickCell(common, 0, 0);
            ASSERT_TRUE(common->IsEditing());
            // The first two columns hold names, so the value column is 2 here, where the other
            // grids have 1.
            EXPECT_EQ(common->GetCurrentColumn(), 2);
            typeIntoEditor(common, QStringLiteral("0.3"));
            typeAndLeave(d.Item<CConditionEdit>(L::Constant), QStringLiteral("1.5"));
            clickControl(d, button);
        });
        s.DoInitialValueDialog();
        if (button == IDCANCEL) {
            EXPECT_EQ(s.attributeInitialValues, before);
            EXPECT_TRUE(s.pairInitialValues.empty());
            // 2.0 is the value the settings start with, as the test never sets it.
            EXPECT_EQ(s.constantInitialValue, 2.0);
        }
    }
    // The entry for attribute 0 was not edited and keeps its value, and attribute 5 from term B is
    // added. Pair values go into a map of their own, under the packed pair.
    EXPECT_EQ(s.attributeInitialValues, (std::map<int, double>{{0, -0.001}, {5, 0.2}}));
    EXPECT_EQ(s.pairInitialValues, (std::map<std::uint32_t, double>{{s.commonPairs[0], 0.3}}));
    EXPECT_EQ(s.constantInitialValue, 1.5);
}
