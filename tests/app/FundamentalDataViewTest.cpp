#include "app/FundamentalDataView1.h"
#include "app/FundamentalDataView2.h"
#include "res/OutputViewIds.h"
#include "res/ScreenControls.h"
#include "tests/app/ScreenTestSupport.h"
#include "widgets/SpinButtonCtrl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>

namespace Idc0 = IdcFundamentalDataView1;
namespace Idc1 = IdcFundamentalDataView2;

namespace {

using OverviewTest = ScreenFixture<CFundamentalDataView1>;
using SamplingTest = ScreenFixture<CFundamentalDataView2>;

std::string repeat(const char *cp932, int times)
{
    std::string s;
    for (int k = 0; k < times; ++k)
        s += cp932;
    return s;
}

} // namespace

TEST_F(OverviewTest, EveryFieldComesBackAsItWasLoaded)
{
    const std::string name = repeat("調", 75);
    const std::string method = std::string("郵送配布郵送回収") + "インターネット";
    ASSERT_EQ(name.size(), 150u);
    ASSERT_EQ(method.size(), 30u);
    m_calc.SetSurveyName(name);
    m_calc.SetSurveyOrganisation("環境省");
    const OleDate from = OleDate::fromDateTime(2021, 4, 1, 13, 45, 10);
    const OleDate to(OleDate::Null, 123.25);
    m_calc.SetSurveyPeriod(from, to);
    m_calc.SetSurveyMethod(method);
    m_calc.SetWtpType(CBXRCalc::WtpSingle);
    m_calc.SetPaymentVehicle("協力金");
    m_calc.SetPaymentMonthly(3, 5);
    m_calc.SetNoPaymentPeriod(1);

    open(0);
    EXPECT_EQ(text(Idc0::SurveyName), name);
    EXPECT_EQ(text(Idc0::SurveyMethod), method);
    EXPECT_EQ(item<QComboBox>(Idc0::AnswerFormat)->currentIndex(), 2);
    EXPECT_TRUE(item<QRadioButton>(Idc0::Monthly)->isChecked());
    EXPECT_EQ(text(Idc0::Years), "3");
    EXPECT_EQ(text(Idc0::Months), "5");
    EXPECT_TRUE(item<QCheckBox>(Idc0::NoPaymentPeriod)->isChecked());
    EXPECT_EQ(item<QDateEdit>(Idc0::PeriodFrom)->date(), QDate(2021, 4, 1));
    EXPECT_EQ(focusId(), Idc0::SurveyName);
    saveScreenShot(*m_view, "screen0-overview");

    m_calc.SetSurveyName("");
    m_calc.SetSurveyMethod("");
    deactivate();
    EXPECT_EQ(m_calc.GetSurveyName(), name);
    EXPECT_EQ(m_calc.GetSurveyOrganisation(), "環境省");
    EXPECT_EQ(m_calc.GetSurveyMethod(), method);
    OleDate f, t;
    m_calc.GetSurveyPeriod(f, t);
    EXPECT_EQ(f, from);
    EXPECT_EQ(t, to);
    EXPECT_EQ(m_calc.GetWtpType(), 2);
    EXPECT_EQ(m_calc.GetPaymentVehicle(), "協力金");
    EXPECT_EQ(m_calc.GetPaymentMethod(), 2);
    EXPECT_EQ(m_calc.GetPaymentYears(), 3);
    EXPECT_EQ(m_calc.GetPaymentMonths(), 5);
    EXPECT_EQ(m_calc.GetNoPaymentPeriod(), 1);
}

TEST_F(OverviewTest, AChangedDateKeepsItsTimeOfDay)
{
    m_calc.SetSurveyPeriod(OleDate::fromDateTime(2021, 4, 1, 13, 45, 10),
                           OleDate(OleDate::Invalid, 0.0));
    open(0);
    item<QDateEdit>(Idc0::PeriodFrom)->setDate(QDate(2022, 5, 6));
    item<QDateEdit>(Idc0::PeriodTo)->setDate(QDate(2022, 6, 7));
    deactivate();
    OleDate f, t;
    m_calc.GetSurveyPeriod(f, t);
    EXPECT_EQ(f, OleDate::fromDateTime(2022, 5, 6, 13, 45, 10));
    EXPECT_EQ(t, OleDate::fromDateTime(2022, 6, 7));
}

TEST_F(OverviewTest, PaymentMethodsStoreTheirOwnFields)
{
    struct Case
    {
        int radio;
        int method, years, months;
        const char *other;
    };
    const Case cases[] = {
        {Idc0::LumpSum, 0, 0, 0, ""},
        {Idc0::Yearly, 1, 4, 0, ""},
        {Idc0::Monthly, 2, 4, 7, ""},
        {Idc0::OtherPayment, 3, 0, 0, "半年ごと"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.method);
        m_calc.SetPaymentOther("半年ごと");
        open(0);
        item<QRadioButton>(c.radio)->click();
        type(Idc0::Years, "4");
        type(Idc0::Months, "7");
        item<QRadioButton>(c.radio)->setFocus();
        deactivate();
        EXPECT_EQ(m_calc.GetPaymentMethod(), c.method);
        EXPECT_EQ(m_calc.GetPaymentYears(), c.years);
        EXPECT_EQ(m_calc.GetPaymentMonths(), c.months);
        EXPECT_EQ(m_calc.GetPaymentOtherText(), c.other);
    }
}

TEST_F(OverviewTest, TheNoPeriodBoxTurnsTheYearsOffAndOn)
{
    open(0);
    item<QRadioButton>(Idc0::Yearly)->click();
    EXPECT_TRUE(item(Idc0::Years)->isEnabled());
    EXPECT_TRUE(item(Idc0::YearsSpin)->isEnabled());
    EXPECT_FALSE(item(Idc0::Months)->isEnabled());
    EXPECT_FALSE(item(Idc0::OtherPaymentText)->isEnabled());
    item<QCheckBox>(Idc0::NoPaymentPeriod)->click();
    EXPECT_FALSE(item(Idc0::Years)->isEnabled());
    EXPECT_FALSE(item(Idc0::YearsSpin)->isEnabled());
    EXPECT_TRUE(item(Idc0::PaymentPeriodLabel)->isEnabled());
    item<QCheckBox>(Idc0::NoPaymentPeriod)->click();
    EXPECT_TRUE(item(Idc0::Years)->isEnabled());
    item<QRadioButton>(Idc0::LumpSum)->click();
    EXPECT_FALSE(item(Idc0::NoPaymentPeriod)->isEnabled());
    EXPECT_FALSE(item(Idc0::PaymentPeriodLabel)->isEnabled());
}

TEST_F(OverviewTest, TheFormatQuestion)
{
    // A new data set changes its format without a question.
    open(0);
    auto *format = item<QComboBox>(Idc0::AnswerFormat);
    format->setFocus();
    press(format, Qt::Key_Down);
    EXPECT_EQ(format->currentIndex(), 1);
    EXPECT_TRUE(m_messages.shown().empty());
    deactivate();
    EXPECT_EQ(m_calc.GetWtpType(), 1);

    // Once a WTP screen was shown: No restores the format.
    m_calc.ClearWtpTypeChangeFree();
    open(0);
    format = item<QComboBox>(Idc0::AnswerFormat);
    format->setFocus();
    m_messages.expect(
        MessageKind::YesNoDefaultNo, IDNO,
        "回答形式を変更すると失われるデータが有ります。\n回答形式を変更してもよろしいですか。");
    press(format, Qt::Key_Down);
    EXPECT_EQ(format->currentIndex(), 1);
    m_messages.expect(MessageKind::YesNoDefaultNo, IDYES);
    press(format, Qt::Key_Down);
    EXPECT_EQ(format->currentIndex(), 2);
    deactivate();
    EXPECT_EQ(m_calc.GetWtpType(), 2);

    // A data set with records (entered on the input screen, never shown on a WTP screen): the
    // switch would drop them, so it asks too.
    m_calc.NewDataSet();
    m_calc.SetRecordCount(3);
    open(0);
    format = item<QComboBox>(Idc0::AnswerFormat);
    format->setFocus();
    m_messages.expect(MessageKind::YesNoDefaultNo, IDNO);
    press(format, Qt::Key_Down);
    EXPECT_EQ(format->currentIndex(), 0);
    deactivate();
    EXPECT_EQ(m_calc.GetRecordCount(), 3);
}

TEST_F(OverviewTest, MonthsAboveElevenAreRefused)
{
    open(0);
    item<QRadioButton>(Idc0::Monthly)->click();
    type(Idc0::Months, "12");
    press(item(Idc0::Months), Qt::Key_Tab);
    EXPECT_EQ(focusId(), Idc0::Months);
    ASSERT_FALSE(m_status.texts.empty());
    EXPECT_EQ(m_status.texts.back(), "11 以下の整数を入力してください。");
    EXPECT_EQ(m_messages.beeps(), 1);
}

TEST_F(OverviewTest, ForwardedCommandsWaitForAValidBox)
{
    open(0);
    item<QRadioButton>(Idc0::Monthly)->click();
    type(Idc0::SurveyName, "調査A");
    type(Idc0::Months, "12");
    for (int command : {IdmPrint, IdmDataExport, IdmDataMerge}) {
        EXPECT_TRUE(m_view->commands().onCommand(command));
        EXPECT_EQ(focusId(), Idc0::Months);
    }
    m_view->OnUpdate(HintAskLeave, nullptr, -1);
    EXPECT_TRUE(m_host.posted.empty());
    EXPECT_EQ(m_host.leaveAnswers, std::vector<bool>{false});
    EXPECT_EQ(m_calc.GetSurveyName(), "");

    type(Idc0::Months, "11");
    struct Case
    {
        int command, posted;
    };
    const Case cases[] = {{IdmPrint, IdFilePrint},
                          {IdmDataExport, IdcDataExportHook},
                          {IdmDataMerge, IdcDataMergeHook}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        m_calc.SetSurveyName("");
        m_host.posted.clear();
        EXPECT_TRUE(m_view->commands().onCommand(c.command));
        EXPECT_EQ(m_host.posted, std::vector<int>{c.posted});
        EXPECT_EQ(m_calc.GetSurveyName(), "調査A");
    }
    m_view->OnUpdate(HintAskLeave, nullptr, -1);
    EXPECT_EQ(m_host.leaveAnswers.back(), true);
}

TEST_F(OverviewTest, EnterMovesOnInBoxesAndCombos)
{
    open(0);
    struct Case
    {
        int from, to;
    };
    const Case cases[] = {{Idc0::SurveyName, Idc0::SurveyOrganisation},
                          {Idc0::SurveyMethod, Idc0::AnswerFormat},
                          {Idc0::AnswerFormat, Idc0::PaymentVehicle}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        item(c.from)->setFocus();
        press(focus(), Qt::Key_Return);
        EXPECT_EQ(focusId(), c.to);
    }
}

TEST_F(OverviewTest, HelpAndTheReferenceSize)
{
    open(0);
    int width = 0, height = 0;
    CFundamentalDataView1::GetFormSize(width, height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 440);
    struct Case
    {
        int id;
        unsigned context;
    };
    const Case cases[] = {{Idc0::Yearly, (136u << 16) | 1028},
                          {Idc0::Months, (136u << 16) | 1028},
                          {Idc0::SurveyName, (136u << 16) | 1009},
                          {Idc0::YearsSpin, (136u << 16) | 1040}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        QWidget *w = item(c.id);
        const QPoint centre = w->mapTo(m_view.get(), w->rect().center());
        EXPECT_EQ(m_view->helpContextAt(centre), c.context);
    }
    EXPECT_EQ(m_view->helpContextAt(QPoint(2, 430)), 136u);
    EXPECT_EQ(m_view->helpContextFor(item(Idc0::OtherPaymentText)), (136u << 16) | 1028);
}

TEST_F(SamplingTest, EveryFieldComesBackAsItWasLoaded)
{
    const std::string memo = repeat("メ", 160);
    m_calc.SetPopulationArea("東京都");
    m_calc.SetPopulationSize(999999999999999);
    m_calc.SetPopulationUnit(1);
    const OleDate date(OleDate::Valid, 44000.123456789);
    m_calc.SetPopulationDate(date);
    m_calc.SetPopulationMemo(memo);
    m_calc.SetSamplingMethod("層化二段無作為抽出法の変形版");
    m_calc.SetSamplingFrame("住民基本台帳");
    m_calc.SetRequiredResponses(400);
    m_calc.SetExpectedResponseRate(33.3);
    m_calc.SetDrawnCount(1300);
    m_calc.SetSamplingMemo("回収");
    m_calc.SetCollectedCount(420);
    m_calc.SetInputSampleCount(400);
    open(1);
    EXPECT_EQ(text(Idc1::RequiredSamples), "1202");
    EXPECT_EQ(text(Idc1::PopulationSize), "999999999999999");
    EXPECT_EQ(focusId(), Idc1::TargetArea);
    saveScreenShot(*m_view, "screen1-sampling");
    deactivate();
    EXPECT_EQ(m_calc.GetPopulationArea(), "東京都");
    EXPECT_EQ(m_calc.GetPopulationSize(), 999999999999999);
    EXPECT_EQ(m_calc.GetPopulationUnit(), 1);
    EXPECT_EQ(m_calc.GetPopulationDate(), date);
    EXPECT_EQ(m_calc.GetPopulationMemo(), memo);
    EXPECT_EQ(m_calc.GetSamplingMethod(), "層化二段無作為抽出法の変形版");
    EXPECT_EQ(m_calc.GetSamplingFrame(), "住民基本台帳");
    EXPECT_EQ(m_calc.GetRequiredResponses(), 400);
    EXPECT_EQ(m_calc.GetExpectedResponseRate(), 33.3);
    EXPECT_EQ(m_calc.GetDrawnCount(), 1300);
    EXPECT_EQ(m_calc.GetSamplingMemo(), "回収");
    EXPECT_EQ(m_calc.GetCollectedCount(), 420);
    EXPECT_EQ(m_calc.GetInputSampleCount(), 400);
}

TEST_F(SamplingTest, TheRequiredSampleCountFollowsTypingAndSpins)
{
    m_calc.SetRequiredResponses(400);
    m_calc.SetExpectedResponseRate(80);
    open(1);
    EXPECT_EQ(text(Idc1::RequiredSamples), "500");
    type(Idc1::ResponseRate, "30");
    EXPECT_EQ(text(Idc1::RequiredSamples), "1334");
    item<CSpinButtonCtrl>(Idc1::ResponseRateSpin)->Step(true);
    EXPECT_EQ(text(Idc1::ResponseRate), "31");
    EXPECT_EQ(text(Idc1::RequiredSamples), "1291");
    item<CSpinButtonCtrl>(Idc1::RequiredResponsesSpin)->Step(true);
    EXPECT_EQ(text(Idc1::RequiredSamples), "1294");
    type(Idc1::ResponseRate, "");
    EXPECT_EQ(text(Idc1::RequiredSamples), "");
    type(Idc1::ResponseRate, "0");
    EXPECT_EQ(text(Idc1::RequiredSamples), "");
    type(Idc1::ResponseRate, "7");
    type(Idc1::RequiredResponses, "");
    EXPECT_EQ(text(Idc1::RequiredSamples), "");
    type(Idc1::RequiredResponses, "7");
    type(Idc1::ResponseRate, "0.7");
    EXPECT_EQ(text(Idc1::RequiredSamples), "1000");
}

TEST_F(SamplingTest, LoweringTheCollectedCountLowersTheUsedCount)
{
    m_calc.SetCollectedCount(300);
    m_calc.SetInputSampleCount(250);
    open(1);
    type(Idc1::ResponsesCollected, "200");
    press(item(Idc1::ResponsesCollected), Qt::Key_Tab);
    EXPECT_EQ(text(Idc1::SamplesUsed), "200");
    ASSERT_FALSE(m_status.texts.empty());
    EXPECT_EQ(m_status.texts.back(), "入力に用いる標本数を調整しました。");
    EXPECT_EQ(m_messages.beeps(), 0);
    EXPECT_TRUE(item<QLineEdit>(Idc1::SamplesUsed)->hasSelectedText());

    // Neither typing nor the spin raises it above the collected count.
    type(Idc1::SamplesUsed, "201");
    press(item(Idc1::SamplesUsed), Qt::Key_Tab);
    EXPECT_EQ(focusId(), Idc1::SamplesUsed);
    EXPECT_EQ(m_status.texts.back(), "200 以下の整数を入力してください。");
    type(Idc1::SamplesUsed, "199");
    item<CSpinButtonCtrl>(Idc1::SamplesUsedSpin)->Step(true);
    item<CSpinButtonCtrl>(Idc1::SamplesUsedSpin)->Step(true);
    EXPECT_EQ(text(Idc1::SamplesUsed), "200");
}

TEST_F(SamplingTest, TheRateStaysBetweenItsBounds)
{
    m_calc.SetExpectedResponseRate(99);
    open(1);
    auto *spin = item<CSpinButtonCtrl>(Idc1::ResponseRateSpin);
    spin->Step(true);
    spin->Step(true);
    EXPECT_EQ(text(Idc1::ResponseRate), "100");
    type(Idc1::ResponseRate, "2");
    spin->Step(false);
    spin->Step(false);
    EXPECT_EQ(text(Idc1::ResponseRate), "1");
    type(Idc1::ResponseRate, "0");
    press(item(Idc1::ResponseRate), Qt::Key_Tab);
    EXPECT_EQ(focusId(), Idc1::ResponseRate);
    EXPECT_EQ(m_status.texts.back(), "0.0000000001 以上の数値を入力してください。");
    // Print waits for the valid rate.
    EXPECT_TRUE(m_view->commands().onCommand(IdmPrint));
    EXPECT_TRUE(m_host.posted.empty());
}

TEST_F(SamplingTest, HelpAnswersTheSpinsAsTheirBoxes)
{
    open(1);
    struct Case
    {
        int id;
        unsigned context;
    };
    const Case cases[] = {{Idc1::PopulationSizeSpin, (137u << 16) | 1047},
                          {Idc1::PopulationUnit, (137u << 16) | 1047},
                          {Idc1::ResponseRateSpin, (137u << 16) | 1058},
                          {Idc1::SamplesUsedSpin, (137u << 16) | 1075},
                          {Idc1::SamplingMemo, (137u << 16) | 1053}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        QWidget *w = item(c.id);
        EXPECT_EQ(m_view->helpContextAt(w->mapTo(m_view.get(), w->rect().center())), c.context);
    }
    EXPECT_EQ(m_view->helpContextFor(item(Idc1::SamplesDrawnSpin)), (137u << 16) | 1064);
}
