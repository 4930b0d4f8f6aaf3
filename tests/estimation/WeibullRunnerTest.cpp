#include "estimation/Weibull.h"

#include "dataset/BXRCalc.h"
#include "estimation/LibraryDataMatrix.h"
#include "estimation/WeibullEstimationParams.h"
#include "estimation/WeibullSettings.h"
#include "output/BXROutput.h"
#include "platform/core/MessageService.h"
#include "res/DialogIds.h"
#include "tests/estimation/DichotomousCases.h"
#include "tests/estimation/GatewayTestEnvironment.h"
#include "tests/support/RecordingDrawingContext.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WeibullRunner : public ::testing::Test
{
protected:
    GatewayTestEnvironment m_env;
    RecordingDrawingContextFactory m_bitmaps;
};

WeibullEstimationParams wtpDefaults(const CBXRCalc &calc)
{
    WeibullEstimationParams p;
    SetWeibullDefaults(calc, p);
    return p;
}

} // namespace

TEST_F(WeibullRunner, RowsCarryTheBidsAndOneFlagPerAnswer)
{
    DichotomousCase c;
    c.format = CBXRCalc::WtpDouble;
    c.bids = {1000};
    c.accepted = {2000};
    c.refused = {500};
    c.attributes = {{"x", ""}};
    CBXRCalc calc;
    buildDataSet(c, calc);
    WeibullData data;
    data.doubleBounded = true;
    data.attributes = {0, 1, 2, 3, 4};
    data.flags = {0, 0, 0, 0, 0};
    // yes-no at 1000 and 2000, no-no at 1000 and 500, yes-yes at 1000 and 2000
    data.values = {{1000, 1000, 1000}, {1, 2, 1}, {2000, 500, 2000}, {2, 2, 1}, {0.5, 1.5, 2.5}};
    LibraryDataMatrix m;
    FillWeibullDataMatrix(calc, data, m);
    EXPECT_EQ(m.rowCount(), 3.0);
    const double rows[3][6] = {{1000, 2000, 0, 0, 1, 0.5},
                               {500, 0, 0, 1, 0, 1.5},
                               {2000, 0, 1, 0, 0, 2.5}};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(m.at(1, r), r);
        for (int col = 2; col <= 7; ++col)
            EXPECT_EQ(m.at(col, r), rows[r - 1][col - 2]) << "row " << r << " col " << col;
    }

    DichotomousCase single;
    single.format = CBXRCalc::WtpSingle;
    single.bids = {700};
    CBXRCalc one;
    buildDataSet(single, one);
    WeibullData s;
    s.attributes = {0, 1};
    s.flags = {0, 0};
    s.values = {{700, 700}, {1, 2}};
    LibraryDataMatrix ms;
    FillWeibullDataMatrix(one, s, ms);
    const double singleRows[2][5] = {{700, 0, 1, 0, 0}, {700, 0, 0, 1, 0}};
    for (int r = 1; r <= 2; ++r)
        for (int col = 2; col <= 6; ++col)
            EXPECT_EQ(ms.at(col, r), singleRows[r - 1][col - 2]) << "row " << r << " col " << col;
}

TEST_F(WeibullRunner, TechniqueNames)
{
    EXPECT_EQ(GetWeibullTechniqueName(0), "定義式利用");
    EXPECT_EQ(GetWeibullTechniqueName(1), "線形化関数利用");
    EXPECT_EQ(GetWeibullTechniqueName(2), "");
}

TEST_F(WeibullRunner, AutomaticModeOpensTheDialogWithItsDefaultsWhenTheFitFails)
{
    DichotomousCase c;
    c.format = CBXRCalc::WtpSingle;
    c.bids = {500, 1000};
    c.records = {{500, 1}, {1000, 3}};
    CBXRCalc calc;
    buildDataSet(c, calc);
    const std::string tooFew = "標本サイズがパラメータ値より小さいです";
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK, tooFew);
    messages.expect(MessageKind::Warning, IDOK, tooFew);
    ScriptedDialogService dialogs;
    bool checked = false;
    dialogs.pressOk(IddWeibullWtp, [&](DialogRecord &record) {
        const auto *s = recordAs<WeibullWtpSettings>(record);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->flag, 1);
        EXPECT_EQ(s->technique, 1);
        EXPECT_EQ(s->constantInitialValue, 8.0);
        EXPECT_EQ(s->sigmaInitialValue, 2.0);
        EXPECT_EQ(s->iterationLimit, 500);
        EXPECT_EQ(s->lowerCut, 0.0);
        EXPECT_EQ(s->upperCut, 1000.0);
        EXPECT_EQ(s->simpsonIntervals, 25000);
        EXPECT_EQ(s->sigmaSquaredFlag, 0);
        EXPECT_EQ(s->constantFlag, 1);
        checked = true;
    });
    dialogs.pressCancel(IddWeibullWtp);
    CBXROutput output;
    double out[2] = {-5.0, -1.0};
    EXPECT_EQ(RunWeibull(calc, output, 1, 1, out), 0);
    EXPECT_TRUE(checked);
    EXPECT_EQ(output.GetTitle(), "支払意思額推定-ワイブル回帰");
    EXPECT_EQ(output.GetObjectCount(), 0);
    EXPECT_EQ(out[0], -5.0);
}

TEST_F(WeibullRunner, AutomaticModeEstimatesWithTheDefaults)
{
    CBXRCalc calc;
    buildSyntheticDataSet(calc, CBXRCalc::WtpSingle, 300, 0);
    ScriptedMessageService messages;
    ScriptedDialogService dialogs; // no dialog may come
    CBXROutput output;
    double out[2] = {0.0, -1.0};
    EXPECT_EQ(RunWeibull(calc, output, 1, 1, out), 1);
    EXPECT_GT(out[0], 1000.0);
    EXPECT_EQ(out[1], -1.0);
    EXPECT_EQ(output.GetBitmapCount(), 1);

    dialogs.pressCancel(IddWeibull);
    CBXROutput regression;
    EXPECT_EQ(RunWeibull(calc, regression, 0, 1, nullptr), 0);
    EXPECT_EQ(regression.GetTitle(), "属性との回帰-ワイブル回帰");
}

TEST_F(WeibullRunner, EveryMeanStatusButZeroShowsItsBoxAndNoSheet)
{
    CBXRCalc calc;
    buildSyntheticDataSet(calc, CBXRCalc::WtpDouble, 300, 0);
    struct Case
    {
        const char *name;
        int fakeStatus;                     // the stand-in mean library's status, or -1
        void (*change)(WeibullEstimationParams &);
        const char *box;
    };
    const Case cases[] = {
        {"Gamma overflows", 1, nullptr, "ガンマ関数において平均値が上限を超えました"},
        {"mean overflows", 2, nullptr, "平均値が上限を超えました"},
        {"odd intervals", -1, [](WeibullEstimationParams &p) { p.simpsonIntervals = 3; },
         "シンプソン近似の区間分割数が奇数になっています"},
        {"reversed cuts", -1,
         [](WeibullEstimationParams &p) {
             p.lowerCut = 5000;
             p.upperCut = 100;
         },
         "範囲指定が逆転しています"},
        {"negative lower cut", -1, [](WeibullEstimationParams &p) { p.lowerCut = -0.5; },
         "下限値が０を下回っています"},
        {"iteration limit", -1, [](WeibullEstimationParams &p) { p.iterationLimit = 1; },
         "繰り返し計算の試行回数が上限に達しました"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<FakeMeanLibraries> fake;
        if (c.fakeStatus >= 0)
            fake = std::make_unique<FakeMeanLibraries>(
                (m_env.root() / ("fake" + std::to_string(c.fakeStatus))).string(), c.fakeStatus);
        ScriptedMessageService messages;
        messages.expect(MessageKind::Warning, IDOK, c.box);
        WeibullEstimationParams params = wtpDefaults(calc);
        if (c.change)
            c.change(params);
        CBXROutput output;
        double out[2] = {-5.0, -1.0};
        EXPECT_FALSE(EstimateWeibull(&params, nullptr, calc, output, 1, out));
        EXPECT_EQ(output.GetObjectCount(), 0);
        EXPECT_EQ(output.GetBitmapCount(), 0);
        EXPECT_EQ(out[0], -5.0);
    }
}

TEST_F(WeibullRunner, ZeroBidIsRefused)
{
    DichotomousCase c;
    c.format = CBXRCalc::WtpSingle;
    c.bids = {0, 1000, 2000};
    for (int i = 0; i < 30; ++i)
        c.records.push_back({c.bids[static_cast<std::size_t>(i % 3)], i % 2 == 0 ? 1.0 : 2.0});
    CBXRCalc calc;
    buildDataSet(c, calc);
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK, "0以下の提示額を含むデータは推定できません。");
    const WeibullEstimationParams params = wtpDefaults(calc);
    CBXROutput output;
    EXPECT_FALSE(EstimateWeibull(&params, nullptr, calc, output, 1, nullptr));
    EXPECT_EQ(output.GetObjectCount(), 0);
}

TEST_F(WeibullRunner, ChosenAttributesStopAtTwentyOne)
{
    for (const int attributes : {21, 22}) {
        SCOPED_TRACE(attributes);
        CBXRCalc calc;
        buildSyntheticDataSet(calc, CBXRCalc::WtpDouble, 600, attributes);
        CBXROutput output;
        WeibullSettings settings(&calc, &output);
        settings.sigmaInitialValue = 1.0;
        for (int a = 0; a < attributes; ++a) {
            settings.chosenAttributes.push_back(4 + a);
            settings.entryFlags.push_back(0);
            settings.attributeInitialValues[4 + a] = 0.0;
        }
        ScriptedMessageService messages;
        if (attributes > 21)
            messages.expect(MessageKind::Warning, IDOK, "選択可能な属性は21種類までです。");
        EXPECT_EQ(EstimateWeibull(nullptr, &settings, calc, output, 0, nullptr), attributes <= 21);
        EXPECT_EQ(output.GetObjectCount() > 0, attributes <= 21);
    }
}

TEST_F(WeibullRunner, StandardisedAttributeWithOneValueIsRefused)
{
    CBXRCalc calc;
    buildSyntheticDataSet(calc, CBXRCalc::WtpSingle, 100, 1);
    for (int r = 0; r < calc.GetRecordCount(); ++r)
        calc.SetInputValue(2, r, 7.0);
    CBXROutput output;
    WeibullSettings settings(&calc, &output);
    settings.chosenAttributes = {2};
    settings.entryFlags = {1};
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK, "「x1」は値がすべて等しいため標準化できません。");
    EXPECT_FALSE(EstimateWeibull(nullptr, &settings, calc, output, 0, nullptr));
    EXPECT_EQ(output.GetObjectCount(), 0);
}
