#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "estimation/Turnbull.h"
#include "reports/AutoExecuteSettings.h"
#include "reports/AveSelectAttributeSettings.h"
#include "reports/MakeFrequencySettings.h"
#include "reports/PopCentralValueSettings.h"
#include "reports/ResultReport.h"
#include "reports/TimeSeriesDialogSettings.h"
#include "res/DialogIds.h"
#include "tests/estimation/GatewayTestEnvironment.h"
#include "tests/estimation/RunnerFixtures.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingOutputSink.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

// The result report with the real runners on the runners' data sets, its dialogs scripted, seen
// through a recording output sink.

namespace {

const std::string Basic = "基本統計-基礎データ";
const std::string Means = "基本統計-平均値・標準偏差等";
const std::string Frequency = "基本統計-度数分布";
const std::string FreeCard = "支払意思額推定-自由回答式・支払カード式";
const std::string Turnbull = "支払意思額推定-ターンブル法";
const std::string Weibull = "支払意思額推定-ワイブル回帰";
const std::string Logistic = "支払意思額推定-ロジスティック回帰";
const std::string Totals = "母集団集計値の算出";
const std::string Series = "時系列集計";

using Titles = std::vector<std::string>;

Titles titlesOf(const RecordingOutputSink &sink)
{
    Titles titles;
    for (const auto &shown : sink.shown)
        titles.push_back(shown.title);
    return titles;
}

// The sheet of the shown output with that title; empty when there is none.
std::string sheetOf(const RecordingOutputSink &sink, const std::string &title)
{
    for (const auto &shown : sink.shown) {
        if (shown.title == title)
            return shown.sheet;
    }
    return std::string();
}

// The number a cell line "  R<row>C<col> <number> ..." of a sheet holds; NaN when absent.
double sheetNumber(const std::string &sheet, int row, int col)
{
    const std::string key = "  R" + std::to_string(row) + "C" + std::to_string(col) + " ";
    const std::size_t at = sheet.find(key);
    if (at == std::string::npos)
        return std::nan("");
    const char *first = sheet.data() + at + key.size();
    double value = std::nan("");
    std::from_chars(first, sheet.data() + sheet.size(), value);
    return value;
}

bool hasCell(const std::string &sheet, int row, int col)
{
    return sheet.find("  R" + std::to_string(row) + "C" + std::to_string(col) + " ")
           != std::string::npos;
}

class ResultReport : public testing::Test
{
protected:
    ResultReport() { m_messages.allowUnexpected(false); }

    void load(const std::string &name, int years = 0)
    {
        loadRunnerFixture(m_calc, name);
        m_calc.SetPopulationSize(1000);
        if (years > 0)
            m_calc.SetPaymentYearly(years);
    }

    // Presses OK on dialog 144 with the creation method, WTP method and skip flag.
    void answerReport(int creation, int method, int skip)
    {
        m_dialogs.pressOk(IddAutoExecute, [=](DialogRecord &record) {
            auto *s = recordAs<AutoExecuteSettings>(record);
            ASSERT_NE(s, nullptr);
            s->creationMethod = creation;
            if (s->IsMethodEnabled())
                s->wtpMethod = method;
            s->skipBasicStatistics = skip;
        });
    }

    GatewayTestEnvironment m_environment;
    FixedClock m_clock{2024, 2, 1, 9, 30, 15};
    CBXRCalc m_calc;
    ScriptedMessageService m_messages;
    ScriptedDialogService m_dialogs;
    RecordingOutputSink m_sink;
};

TEST_F(ResultReport, AnEmptyDataSetIsRefusedBeforeTheDialog)
{
    m_messages.expect(MessageKind::Information, IDOK, "入力データが１件も存在しません。");
    CreateResultReport(m_sink, m_calc);
    EXPECT_TRUE(m_dialogs.shown().empty());
    EXPECT_TRUE(m_sink.shown.empty());
}

TEST_F(ResultReport, CancelRunsNothing)
{
    load("free9");
    m_dialogs.pressCancel(IddAutoExecute);
    CreateResultReport(m_sink, m_calc);
    EXPECT_TRUE(m_sink.shown.empty());
    EXPECT_EQ(m_sink.ignored, 0);
}

// Automatic creation per answer format: the sheets in order, and the estimate of the WTP step
// (the runners' reference pair) in the population totals.
TEST_F(ResultReport, AutomaticCreationRunsTheStepsOfEachFormat)
{
    struct Case
    {
        const char *fixture;
        int method;
        std::string estimator;
        bool withDeviation;
    };
    const Case cases[] = {
        {"free9", 2, FreeCard, true},    {"card", 1, FreeCard, true},
        {"single30", 0, Turnbull, true}, {"double", 0, Turnbull, true},
        {"single30", 1, Weibull, false}, {"double", 2, Logistic, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.method));
        load(c.fixture);
        RecordingOutputSink sink;
        answerReport(0, c.method, 0);
        CreateResultReport(sink, m_calc);
        EXPECT_EQ(titlesOf(sink), (Titles{Basic, Means, Frequency, c.estimator, Totals}));
        const std::string totals = sheetOf(sink, Totals);
        double mean = 0.0;
        double deviation = 0.0;
        if (c.estimator == FreeCard) {
            ASSERT_TRUE(runnerPair(c.fixture, mean, deviation));
            EXPECT_NEAR(sheetNumber(totals, 6, 5), mean, 1e-9 * mean);
            EXPECT_NEAR(sheetNumber(totals, 7, 5), deviation, 1e-9 * deviation);
        }
        if (c.estimator == Turnbull) {
            // Mode 1 estimates the lower mean at 95 %: the pair the runner itself gives.
            double pair[2] = {0.0, -1.0};
            CBXROutput scratch;
            ASSERT_EQ(RunTurnbull(m_calc, scratch, 1, pair), 1);
            EXPECT_NEAR(sheetNumber(totals, 6, 5), pair[0], 1e-12 * pair[0]);
            EXPECT_NEAR(sheetNumber(totals, 7, 5), pair[1], 1e-12 * pair[1]);
        }
        // The regressions give no deviation: no interval in the totals.
        EXPECT_EQ(hasCell(totals, 7, 5), c.withDeviation);
        // The total of the population of 1000, rounded for display.
        const double value = sheetNumber(totals, 6, 5);
        EXPECT_GT(value, 0.0);
        EXPECT_NEAR(sheetNumber(totals, c.withDeviation ? 13 : 12, 5), 1000 * value,
                    1e-6 * 1000 * value);
    }
}

TEST_F(ResultReport, WithoutAnswerFormatNoEstimateTravels)
{
    load("free9");
    m_calc.Reset();
    m_calc.InsertAttribute(0, "年齢", "歳", CPersonalAttribute::Quantity, 0);
    m_calc.SetRecordCount(3);
    for (int r = 0; r < 3; ++r)
        m_calc.SetInputValue(0, r, 20.0 + r);
    m_calc.SetPopulationSize(1000);
    answerReport(0, 0, 0);
    CreateResultReport(m_sink, m_calc);
    EXPECT_EQ(titlesOf(m_sink), (Titles{Basic, Means, Frequency, Totals}));
    // No estimate: a WTP value of 0 and a total of 0.
    EXPECT_EQ(sheetNumber(sheetOf(m_sink, Totals), 6, 5), 0.0);
    EXPECT_EQ(sheetNumber(sheetOf(m_sink, Totals), 12, 5), 0.0);
}

TEST_F(ResultReport, SkippingBasicStatisticsAndThePaymentDecideTheSteps)
{
    struct Case
    {
        const char *name;
        int method, years, months, noPeriod;
        Titles titles;
    };
    const Case cases[] = {
        {"lump sum", 0, 0, 0, 0, {Turnbull, Totals}},
        {"yearly", 1, 3, 0, 0, {Turnbull, Totals, Series}},
        {"yearly without a period", 1, 3, 0, 1, {Turnbull, Totals}},
        {"monthly", 2, 1, 6, 0, {Turnbull, Totals, Series}},
        {"monthly without a period", 2, 1, 6, 1, {Turnbull, Totals}},
        {"other", 3, 0, 0, 0, {Turnbull, Totals}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        load("single30");
        m_calc.SetPaymentFields(c.method, c.years, c.months, c.method == 3 ? "寄付" : "");
        m_calc.SetNoPaymentPeriod(c.noPeriod);
        RecordingOutputSink sink;
        answerReport(0, 0, 1);
        CreateResultReport(sink, m_calc);
        EXPECT_EQ(titlesOf(sink), c.titles);
        if (c.titles.size() == 3) {
            // The time series of the estimate: at the start of each period, 4.0 %, 95 %.
            const std::string series = sheetOf(sink, Series);
            double pair[2] = {0.0, -1.0};
            CBXROutput scratch;
            ASSERT_EQ(RunTurnbull(m_calc, scratch, 1, pair), 1);
            EXPECT_NEAR(sheetNumber(series, 5, 4), pair[0], 1e-12 * pair[0]);
            EXPECT_NEAR(sheetNumber(series, 6, 4), pair[1], 1e-12 * pair[1]);
            EXPECT_EQ(sheetNumber(series, 11, 3), 0.04);
        }
    }
}

// Manual creation: every step shows its dialog; the WTP dialog cancelled leaves no sheet and no
// estimate for the totals and the time series, whose dialogs then start empty.
TEST_F(ResultReport, ManualCreationWithTheWtpDialogCancelled)
{
    load("single30", 3);
    answerReport(1, 0, 0);
    // The means and frequency dialogs accepted with the attributes they start with.
    m_dialogs.pressOk(IddFundamentalConfirm)
        .pressOk(IddAveSelectAttribute,
                 [](DialogRecord &record) {
                     auto *s = recordAs<AveSelectAttributeSettings>(record);
                     ASSERT_NE(s, nullptr);
                     s->chosenAttributes = s->PreselectedAttributes();
                 })
        .pressOk(IddMakeFrequency,
                 [](DialogRecord &record) {
                     auto *s = recordAs<MakeFrequencySettings>(record);
                     ASSERT_NE(s, nullptr);
                     for (const int a : s->PreselectedAttributes()) {
                         s->chosenAttributes.push_back(a);
                         s->OnAttributeAdded(a);
                     }
                 })
        .pressCancel(IddWtpTurnbull)
        .pressOk(IddPopCentralValue,
                 [](DialogRecord &record) {
                     auto *s = recordAs<PopCentralValueSettings>(record);
                     ASSERT_NE(s, nullptr);
                     EXPECT_EQ(s->mode, 2);
                     EXPECT_EQ(s->estimate, nullptr);
                     s->wtpValue = 700;
                 })
        .pressOk(IddTimeSeries, [](DialogRecord &record) {
            auto *s = recordAs<TimeSeriesDialogSettings>(record);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->mode, 2);
            EXPECT_EQ(s->estimate, nullptr);
            EXPECT_EQ(s->GetWtpValue(), 0.0);
            s->wtpValue = 700;
        });
    CreateResultReport(m_sink, m_calc);
    EXPECT_EQ(titlesOf(m_sink), (Titles{Basic, Means, Frequency, Totals, Series}));
    EXPECT_EQ(m_sink.ignored, 1);
    EXPECT_EQ(sheetNumber(sheetOf(m_sink, Totals), 12, 5), 700000.0);
}

// Manual creation hands a successful estimate to the next dialogs.
TEST_F(ResultReport, ManualCreationStartsTheFigureDialogsFromTheEstimate)
{
    load("free9", 2);
    double mean = 0.0;
    double deviation = 0.0;
    ASSERT_TRUE(runnerPair("free9", mean, deviation));
    answerReport(1, 0, 1);
    m_dialogs.pressOk(IddWtpFreeCard)
        .pressOk(IddPopCentralValue,
                 [&](DialogRecord &record) {
                     auto *s = recordAs<PopCentralValueSettings>(record);
                     ASSERT_NE(s, nullptr);
                     ASSERT_NE(s->estimate, nullptr);
                     EXPECT_NEAR(s->wtpValue, mean, 1e-9 * mean);
                     EXPECT_NEAR(s->standardDeviation, deviation, 1e-9 * deviation);
                 })
        .pressCancel(IddTimeSeries);
    CreateResultReport(m_sink, m_calc);
    EXPECT_EQ(titlesOf(m_sink), (Titles{FreeCard, Totals}));
    EXPECT_EQ(m_sink.ignored, 1);
}

// Mode 1's preset estimation that fails opens the estimator's dialog; cancelled, the report goes
// on without an estimate.
TEST_F(ResultReport, AFailedPresetEstimationOpensItsDialog)
{
    load("single30");
    const int response = m_calc.FindWtpResponseAttribute(1);
    ASSERT_GE(response, 0);
    for (int r = 0; r < m_calc.GetRecordCount(); ++r)
        m_calc.GetAttribute(response)->ClearInputValue(r);
    m_messages.allowUnexpected(true);
    answerReport(0, 0, 1);
    m_dialogs.pressCancel(IddWtpTurnbull);
    CreateResultReport(m_sink, m_calc);
    EXPECT_EQ(m_dialogs.shown(), (std::vector<unsigned>{IddAutoExecute, IddWtpTurnbull}));
    EXPECT_EQ(titlesOf(m_sink), (Titles{Totals}));
    EXPECT_EQ(sheetNumber(sheetOf(m_sink, Totals), 6, 5), 0.0);
}

} // namespace
