#include "estimation/Logistic.h"

#include "dataset/BXRCalc.h"
#include "estimation/LastBid.h"
#include "estimation/LibraryDataMatrix.h"
#include "estimation/LogisticEstimationParams.h"
#include "estimation/LogisticSettings.h"
#include "output/BXROutput.h"
#include "platform/core/MessageService.h"
#include "res/DialogIds.h"
#include "tests/estimation/DichotomousCases.h"
#include "tests/estimation/GatewayTestEnvironment.h"
#include "tests/support/RecordingDrawingContext.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class LogisticRunner : public ::testing::Test
{
protected:
    GatewayTestEnvironment m_env;
    RecordingDrawingContextFactory m_bitmaps;
};

// The plain cell (not in a table) at a place, or null.
const CBXROutputObj *cellAt(const CBXROutput &output, int col, int row)
{
    for (int i = 0; i < output.GetObjectCount(); ++i) {
        const CBXROutputObj *o = output.GetAt(i);
        if (o->GetCol() == col && o->GetRow() == row
            && (dynamic_cast<const CBXROutputText *>(o) || dynamic_cast<const CBXROutputDouble *>(o)
                || dynamic_cast<const CBXROutputInt *>(o)))
            return o;
    }
    return nullptr;
}

// The row of the text at column col; 0 when there is none.
int rowOf(const CBXROutput &output, int col, const std::string &text)
{
    for (int i = 0; i < output.GetObjectCount(); ++i) {
        const auto *t = dynamic_cast<const CBXROutputText *>(output.GetAt(i));
        if (t && t->GetCol() == col && t->GetText() == text)
            return t->GetRow();
    }
    return 0;
}

DichotomousCase doubleBoundedLayout()
{
    DichotomousCase c;
    c.format = CBXRCalc::WtpDouble;
    c.bids = {1000, 2000};
    c.accepted = {2000, 4000};
    c.refused = {500, 1000};
    c.attributes = {{"x", ""}};
    return c;
}

LogisticEstimationParams wtpDefaults(const CBXRCalc &calc)
{
    LogisticEstimationParams p;
    SetLogisticDefaults(calc, p);
    return p;
}

// A single-bounded data set of 400 records whose WTP is log-logistic with the given spread of
// ln WTP around ln 1500; bids 100 to 10000, or with a bid of 0 among them.
void logLogisticDataSet(CBXRCalc &calc, double spread, bool zeroBid = false)
{
    DichotomousCase c;
    c.format = CBXRCalc::WtpSingle;
    c.bids = {zeroBid ? 0.0 : 100.0, 300, 1000, 3000, 10000};
    std::uint64_t state = 12345;
    const auto uniform = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return (static_cast<double>(state >> 11) + 0.5) * (1.0 / 9007199254740992.0);
    };
    for (int i = 0; i < 400; ++i) {
        const double u = uniform();
        const double wtp = std::exp(std::log(1500.0) + spread * std::log(u / (1.0 - u)));
        const double bid = c.bids[static_cast<std::size_t>(uniform() * 5.0) % 5];
        c.records.push_back({bid, wtp > bid ? 1.0 : 2.0});
    }
    buildDataSet(c, calc);
}

} // namespace

TEST_F(LogisticRunner, DoubleBoundedRowsTakeTheAnswerPairAndItsBids)
{
    CBXRCalc calc;
    buildDataSet(doubleBoundedLayout(), calc);
    struct Case
    {
        const char *name;
        bool log;
    };
    for (const Case c : {Case{"bids as they are", false}, Case{"logarithm of the bids", true}}) {
        SCOPED_TRACE(c.name);
        LogisticData data;
        data.singleModel = false;
        data.doubleBounded = true;
        data.logBids = c.log;
        data.attributes = {0, 1, 2, 3};
        data.flags = {0, 0, 0, 0};
        // yes-no, no-yes, yes-yes, no-no
        data.values = {{1000, 1000, 1000, 1000}, {1, 2, 1, 2}, {2000, 500, 2000, 500},
                       {2, 1, 1, 2}};
        LibraryDataMatrix m;
        PrepareLogisticData(calc, data, m);
        const auto bid = [&c](double x) { return c.log ? std::log(x) : x; };
        EXPECT_EQ(m.rowCount(), 4.0);
        const double expected[4][4] = {{3.0, bid(1000), bid(2000)},
                                       {3.0, bid(500), bid(1000)},
                                       {1.0, bid(2000), 0.0},
                                       {2.0, bid(500), 0.0}};
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(m.at(1, r), r);
            for (int col = 2; col <= 4; ++col)
                EXPECT_EQ(m.at(col, r), expected[r - 1][col - 2]) << "row " << r << " col " << col;
        }
    }
}

TEST_F(LogisticRunner, SingleBoundedFitOfDoubleBoundedDataTakesTwoRowsPerRecord)
{
    CBXRCalc calc;
    buildDataSet(doubleBoundedLayout(), calc);
    LogisticData data;
    data.doubleBounded = true;
    data.attributes = {0, 1, 2, 3};
    data.flags = {0, 0, 0, 0};
    data.values = {{1000, 2000}, {1, 2}, {2000, 1000}, {2, 1}};
    LibraryDataMatrix wtp;
    PrepareLogisticData(calc, data, wtp);
    EXPECT_EQ(wtp.rowCount(), 4.0);
    const double rows[4][2] = {{1, 1000}, {2, 2000}, {2, 2000}, {1, 1000}};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(wtp.at(1, r), r);
        EXPECT_EQ(wtp.at(2, r), rows[r - 1][0]);
        EXPECT_EQ(wtp.at(3, r), rows[r - 1][1]);
    }

    // Regression: the bid among the attributes gives the second bid in the second row.
    data.flag = 0;
    data.attributes = {0, 1, 2, 3, 0, 4};
    data.flags = {0, 0, 0, 0, 0, 0};
    data.values.push_back(data.values[0]);
    data.values.push_back({7.5, 8.5});
    LibraryDataMatrix reg;
    PrepareLogisticData(calc, data, reg);
    const double columns[4][2] = {{1000, 7.5}, {2000, 7.5}, {2000, 8.5}, {1000, 8.5}};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(reg.at(3, r), columns[r - 1][0]) << r;
        EXPECT_EQ(reg.at(4, r), columns[r - 1][1]) << r;
    }
}

TEST_F(LogisticRunner, DoubleBoundedDataFittedAsSingleStopPast10000Records)
{
    const std::string box = "二段階二肢選択式データの場合、10,000件を超えるデータは推定できません";
    // Both uses: the WTP estimate (flag 1) and the regression sheet (flag 0).
    for (const int flag : {1, 0}) {
        for (const int records : {10000, 10001}) {
            SCOPED_TRACE(testing::Message() << "flag " << flag << ", " << records << " records");
            CBXRCalc calc;
            buildSyntheticDataSet(calc, CBXRCalc::WtpDouble, records, 0);
            ScriptedMessageService messages;
            if (records > 10000)
                messages.expect(MessageKind::Warning, IDOK, box);
            LogisticEstimationParams params = wtpDefaults(calc);
            params.singleBoundedFlag = 1;
            CBXROutput output;
            EXPECT_EQ(EstimateLogistic(flag, calc, output, params, nullptr), records <= 10000);
            EXPECT_EQ(output.GetObjectCount() > 0, records <= 10000);
            EXPECT_EQ(output.GetBitmapCount(), records <= 10000 ? flag : 0);
        }
    }
}

TEST_F(LogisticRunner, ChosenAttributesStopAtTheColumnsOfTheMatrix)
{
    struct Case
    {
        const char *name;
        int format;
        int single;
        int attributes;
        const char *box; // empty: estimated
    };
    const Case cases[] = {
        {"S, 25 attributes", CBXRCalc::WtpSingle, 0, 25, ""},
        {"S, 26 attributes", CBXRCalc::WtpSingle, 0, 26, "選択可能な属性は25種類までです。"},
        {"D fitted as S, 26 attributes", CBXRCalc::WtpDouble, 1, 26,
         "選択可能な属性は25種類までです。"},
        {"D, 23 attributes", CBXRCalc::WtpDouble, 0, 23, ""},
        {"D, 24 attributes", CBXRCalc::WtpDouble, 0, 24, "選択可能な属性は23種類までです。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CBXRCalc calc;
        buildSyntheticDataSet(calc, c.format, 600, c.attributes);
        LogisticEstimationParams params;
        params.constantInitialValue = 2.0;
        params.bidInitialValue = -0.001;
        params.bidScale = 1.0;
        params.iterationLimit = 500;
        params.lowerCut = params.upperCut = -1.0;
        params.simpsonIntervals = -1;
        params.singleBoundedFlag = c.single;
        params.constantFlag = 1;
        const int first = c.format == CBXRCalc::WtpDouble ? 4 : 2;
        for (int a = 0; a < c.attributes; ++a) {
            params.explanatoryAttributes.push_back(first + a);
            params.explanatoryInitialValues.push_back(0.0);
            params.standardizeFlags.push_back(0);
        }
        ScriptedMessageService messages;
        const bool refused = *c.box != '\0';
        if (refused)
            messages.expect(MessageKind::Warning, IDOK, c.box);
        CBXROutput output;
        EXPECT_EQ(EstimateLogistic(0, calc, output, params, nullptr), !refused);
        EXPECT_EQ(output.GetObjectCount() == 0, refused);
    }
}

TEST_F(LogisticRunner, AutomaticModeOpensTheDialogWithItsDefaultsWhenTheFitFails)
{
    CBXRCalc calc;
    DichotomousCase c;
    c.format = CBXRCalc::WtpSingle;
    c.bids = {500, 1000};
    c.records = {{500, 1}, {1000, 3}};
    buildDataSet(c, calc);
    const std::string tooFew = "標本サイズがパラメータ値より小さいです";
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK, tooFew);
    messages.expect(MessageKind::Warning, IDOK, tooFew);
    ScriptedDialogService dialogs;
    bool checked = false;
    dialogs.pressOk(IddLogisticWtp, [&](DialogRecord &record) {
        const auto *s = recordAs<LogisticWtpSettings>(record);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->flag, 1);
        EXPECT_EQ(s->constantInitialValue, 2.0);
        EXPECT_EQ(s->bidInitialValue, -0.001);
        EXPECT_EQ(s->bidScale, 1.0);
        EXPECT_EQ(s->iterationLimit, 500);
        EXPECT_EQ(s->lowerCut, 0.0);
        EXPECT_EQ(s->upperCut, 1000.0);
        EXPECT_EQ(s->regressionForm, 0);
        EXPECT_EQ(s->simpsonIntervals, 25000);
        EXPECT_EQ(s->singleBoundedFlag, 1);
        checked = true;
    });
    dialogs.pressCancel(IddLogisticWtp);
    CBXROutput output;
    double out[2] = {-5.0, -1.0};
    EXPECT_EQ(RunLogistic(calc, output, 1, 1, out), 0);
    EXPECT_TRUE(checked);
    EXPECT_EQ(output.GetTitle(), "支払意思額推定-ロジスティック回帰");
    EXPECT_EQ(output.GetObjectCount(), 0);
    EXPECT_EQ(out[0], -5.0);
}

TEST_F(LogisticRunner, AutomaticModeEstimatesWithTheDefaultsAndHandsTheMeanOn)
{
    CBXRCalc calc;
    buildSyntheticDataSet(calc, CBXRCalc::WtpDouble, 300, 0);
    ScriptedMessageService messages;
    ScriptedDialogService dialogs; // no dialog may come
    CBXROutput output;
    double out[2] = {0.0, -1.0};
    EXPECT_EQ(RunLogistic(calc, output, 1, 1, out), 1);
    const int meanRow = rowOf(output, 2, "平均値");
    const auto *mean = dynamic_cast<const CBXROutputDouble *>(cellAt(output, 4, meanRow));
    ASSERT_NE(mean, nullptr);
    EXPECT_EQ(out[0], mean->GetValue());
    EXPECT_EQ(out[1], -1.0);
    EXPECT_EQ(output.GetBitmapCount(), 1);

    // The regression shows its dialog in every mode.
    dialogs.pressCancel(IddLogistic);
    CBXROutput regression;
    EXPECT_EQ(RunLogistic(calc, regression, 0, 1, nullptr), 0);
    EXPECT_EQ(regression.GetTitle(), "属性との回帰-ロジスティック回帰");
}

TEST_F(LogisticRunner, InfiniteMeanShowsItsMarkAndTravelsNoFurther)
{
    CBXRCalc calc;
    // A spread of 1.5 in ln WTP: the log-logistic curve falls too slowly for a finite mean.
    logLogisticDataSet(calc, 1.5);
    ScriptedMessageService messages;
    ScriptedDialogService dialogs;
    dialogs.pressOk(IddLogisticWtp, [](DialogRecord &record) {
        recordAs<LogisticWtpSettings>(record)->regressionForm = 1;
    });
    CBXROutput output;
    double out[2] = {-5.0, -1.0};
    EXPECT_EQ(RunLogistic(calc, output, 1, 0, out), 0);
    EXPECT_EQ(out[0], -5.0);
    const int meanRow = rowOf(output, 2, "平均値");
    ASSERT_GT(meanRow, 0);
    const auto *mark = dynamic_cast<const CBXROutputText *>(cellAt(output, 4, meanRow));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetText(), "∞");
    EXPECT_EQ(mark->GetAlignment(), 3);
    const auto *truncated
        = dynamic_cast<const CBXROutputDouble *>(cellAt(output, 4, meanRow + 1));
    ASSERT_NE(truncated, nullptr);
    EXPECT_TRUE(std::isfinite(truncated->GetValue()));
    EXPECT_NE(dynamic_cast<const CBXROutputDouble *>(cellAt(output, 4, meanRow + 2)), nullptr);
    EXPECT_EQ(output.GetBitmapCount(), 1);
}

TEST_F(LogisticRunner, MeanStatusOneIsAnInfiniteMeanToo)
{
    CBXRCalc calc;
    buildSyntheticDataSet(calc, CBXRCalc::WtpSingle, 300, 0);
    FakeMeanLibraries fake((m_env.root() / "fake").string(), 1);
    ScriptedMessageService messages;
    CBXROutput output;
    double out[2] = {-5.0, -1.0};
    EXPECT_EQ(EstimateLogisticRun(1, calc, output, wtpDefaults(calc), out),
              LogisticOutcome::InfiniteMean);
    const auto *mark
        = dynamic_cast<const CBXROutputText *>(cellAt(output, 4, rowOf(output, 2, "平均値")));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetText(), "∞");
    EXPECT_EQ(out[0], -5.0);
}

TEST_F(LogisticRunner, BidInitialValueOfOneLeavesAFiniteMeanANumber)
{
    // Both answers alike in every record (a mixed pair would make the interval's probability
    // negative at a rising start), bids in thousands: the fit from +1.0 reaches the falling
    // curve, and its finite mean is shown and handed on.
    DichotomousCase c;
    c.format = CBXRCalc::WtpDouble;
    c.bids = {1, 4};
    c.accepted = {1.2, 4.2};
    c.refused = {0.8, 3.8};
    const struct
    {
        double first, second, answer;
        int count;
    } groups[] = {{1, 1.2, 1, 70}, {1, 0.8, 2, 30}, {4, 4.2, 1, 20}, {4, 3.8, 2, 80}};
    for (const auto &g : groups)
        for (int i = 0; i < g.count; ++i)
            c.records.push_back({g.first, g.answer, g.second, g.answer});
    CBXRCalc calc;
    buildDataSet(c, calc);
    ScriptedMessageService messages;
    LogisticEstimationParams params = wtpDefaults(calc);
    params.bidInitialValue = 1.0;
    CBXROutput output;
    double out[2] = {0.0, -1.0};
    ASSERT_EQ(EstimateLogisticRun(1, calc, output, params, out), LogisticOutcome::Written);
    const auto *mean
        = dynamic_cast<const CBXROutputDouble *>(cellAt(output, 4, rowOf(output, 2, "平均値")));
    ASSERT_NE(mean, nullptr);
    EXPECT_EQ(out[0], mean->GetValue());
}

TEST_F(LogisticRunner, RefusedSettingsAndFailedFitsShowOneBoxAndWriteNothing)
{
    struct Case
    {
        const char *name;
        void (*change)(LogisticEstimationParams &);
        const char *box;
    };
    const Case cases[] = {
        {"odd intervals", [](LogisticEstimationParams &p) { p.simpsonIntervals = 25001; },
         "シンプソン近似の区間分割数が奇数になっています"},
        {"reversed cuts",
         [](LogisticEstimationParams &p) {
             p.lowerCut = 3000;
             p.upperCut = 1000;
         },
         "範囲指定が逆転しています"},
        {"negative lower cut", [](LogisticEstimationParams &p) { p.lowerCut = -1.0; },
         "下限値が０を下回っています"},
        {"iteration limit", [](LogisticEstimationParams &p) { p.iterationLimit = 1; },
         "繰り返し計算の試行回数が上限に達しました"},
    };
    CBXRCalc calc;
    buildSyntheticDataSet(calc, CBXRCalc::WtpDouble, 300, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessageService messages;
        messages.expect(MessageKind::Warning, IDOK, c.box);
        LogisticEstimationParams params = wtpDefaults(calc);
        c.change(params);
        CBXROutput output;
        double out[2] = {-5.0, -1.0};
        EXPECT_FALSE(EstimateLogistic(1, calc, output, params, out));
        EXPECT_EQ(output.GetObjectCount(), 0);
        EXPECT_EQ(output.GetBitmapCount(), 0);
        EXPECT_EQ(out[0], -5.0);
    }
}

TEST_F(LogisticRunner, ZeroBidIsRefusedWhereItsLogarithmIsTaken)
{
    CBXRCalc calc;
    logLogisticDataSet(calc, 0.5, true);
    const std::string box = "0以下の提示額を含むデータは推定できません。";
    {
        ScriptedMessageService messages;
        messages.expect(MessageKind::Warning, IDOK, box);
        LogisticEstimationParams params = wtpDefaults(calc);
        params.logFlag = 1;
        CBXROutput output;
        EXPECT_FALSE(EstimateLogistic(1, calc, output, params, nullptr));
        EXPECT_EQ(output.GetObjectCount(), 0);
    }
    ScriptedMessageService messages;
    CBXROutput output;
    EXPECT_TRUE(EstimateLogistic(1, calc, output, wtpDefaults(calc), nullptr));
}

TEST_F(LogisticRunner, StandardisedAttributeWithOneValueIsRefused)
{
    CBXRCalc calc;
    buildSyntheticDataSet(calc, CBXRCalc::WtpDouble, 100, 2);
    for (int r = 0; r < calc.GetRecordCount(); ++r)
        calc.SetInputValue(5, r, 3.0);
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK, "「x2」は値がすべて等しいため標準化できません。");
    LogisticEstimationParams params = wtpDefaults(calc);
    params.lowerCut = params.upperCut = -1.0;
    params.explanatoryAttributes = {4, 5};
    params.explanatoryInitialValues = {0.0, 0.0};
    params.standardizeFlags = {0, 1};
    CBXROutput output;
    EXPECT_FALSE(EstimateLogistic(0, calc, output, params, nullptr));
    EXPECT_EQ(output.GetObjectCount(), 0);
}

TEST_F(LogisticRunner, DataOfAnotherFormatAreRefused)
{
    CBXRCalc calc;
    calc.NewDataSet();
    calc.SetRecordCount(3);
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK, "推定に使用できるデータが１件も存在しません。");
    CBXROutput output;
    EXPECT_FALSE(EstimateLogistic(1, calc, output, wtpDefaults(calc), nullptr));
    EXPECT_EQ(output.GetObjectCount(), 0);
}
