// Each failure of the estimation runners: its one box, no cells, and the dialog kept open where
// the estimation runs from the dialog's OK.
#include "common/AppServices.h"
#include "dataset/WtpDouble.h"
#include "dataset/WtpSingle.h"
#include "estimation/LeastSquares.h"
#include "estimation/LibraryGateway.h"
#include "estimation/Ols2Settings.h"
#include "estimation/Tobit.h"
#include "estimation/TobitSettings.h"
#include "estimation/Turnbull.h"
#include "estimation/TurnbullOptions.h"
#include "estimation/WtpFreeCard.h"
#include "estimation/WtpFreeCardSettings.h"
#include "estimation/WtpTurnbullSettings.h"
#include "output/BXROutput.h"
#include "platform/core/FsPath.h"
#include "tests/estimation/GatewayTestEnvironment.h"
#include "tests/estimation/RunnerFixtures.h"
#include "tests/support/FixedClock.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The environment and the fixed clock are made anew for each test. Message and dialog services are
// created inside the tests, because most scripts differ from case to case.
class RunnerFailures : public ::testing::Test
{
protected:
    GatewayTestEnvironment m_env;
    FixedClock m_clock{2024, 5, 1, 10, 0, 0};
};

// A free-answer data set: the answers, then one quantity attribute per further column.
void fillFree(CBXRCalc &calc, const std::vector<double> &answers,
              const std::vector<std::vector<double>> &columns = {})
{
    calc.NewDataSet();
    calc.SetWtpType(CBXRCalc::WtpFree);
    // Attribute 0 holds the answers, so column j becomes attribute j + 1 and is named after that
    // number: columns[2] is attribute 3, 「変数3」. The box texts below rely on this.
    for (std::size_t j = 0; j < columns.size(); ++j)
        calc.InsertAttribute(calc.GetAttributeCount(), "変数" + std::to_string(j + 1), "", 2, 0);
    calc.SetRecordCount(static_cast<int>(answers.size()));
    for (int r = 0; r < calc.GetRecordCount(); ++r) {
        calc.SetInputValue(0, r, answers[static_cast<std::size_t>(r)]);
        // Every column needs at least as many values as there are answers; the index is not
        // checked.
        for (std::size_t j = 0; j < columns.size(); ++j)
            calc.SetInputValue(static_cast<int>(j) + 1, r, columns[j][static_cast<std::size_t>(r)]);
    }
}

// One respondent's two bids with the response to each. In the responses 1 accepts and 2 refuses; 3
// is neither and serves below to make a record unusable.
struct DoubleRecord
{
    double firstBid, firstResponse, secondBid, secondResponse;
};

void fillDouble(CBXRCalc &calc, const std::vector<double> &first,
                const std::vector<double> &accepted, const std::vector<double> &refused,
                const std::vector<DoubleRecord> &records)
{
    calc.NewDataSet();
    calc.SetWtpType(CBXRCalc::WtpDouble);
    // The cast holds because the type was set to WtpDouble just before. The three lists go
    // together by position: after first[i] the second bid is accepted[i] on a yes and refused[i]
    // on a no, such as 500, then 1000 or 250.
    static_cast<CWtpDouble &>(*calc.GetWtp()).SetBids(first, accepted, refused);
    // The answer attributes must exist before the loop looks them up by question number, 1 or 2.
    calc.RebuildWtpAnswerAttributes();
    calc.SetRecordCount(static_cast<int>(records.size()));
    for (int r = 0; r < calc.GetRecordCount(); ++r) {
        const DoubleRecord &d = records[static_cast<std::size_t>(r)];
        calc.SetInputValue(calc.FindWtpAnswerAttribute(1), r, d.firstBid);
        calc.SetInputValue(calc.FindWtpResponseAttribute(1), r, d.firstResponse);
        calc.SetInputValue(calc.FindWtpAnswerAttribute(2), r, d.secondBid);
        calc.SetInputValue(calc.FindWtpResponseAttribute(2), r, d.secondResponse);
    }
}

std::vector<double> sequence(int n, double start, double step)
{
    std::vector<double> v;
    // Multiplying instead of adding up keeps rounding errors from growing along the list.
    // sequence(3, 100, 10) gives 100, 110, 120; a count of 0 gives an empty list.
    for (int i = 0; i < n; ++i)
        v.push_back(start + step * i);
    return v;
}

ScriptedDialogService::Fill olsChoice(std::vector<int> explanatory, std::vector<int> flags)
{
    // Captured by value: the dialog runs this later, when the arguments may be gone. Attribute 0,
    // the answers, is the explained variable; flags[i] tells whether explanatory[i] is to be
    // standardised.
    return [=](DialogRecord &r) {
        auto *s = recordAs<Ols2Settings>(r);
        ASSERT_NE(s, nullptr);
        s->explained = 0;
        s->explanatory = explanatory;
        s->explanatoryFlags = flags;
    };
}

ScriptedDialogService::Fill tobitChoice(std::vector<int> explanatory, std::vector<int> flags,
                                        int iterationLimit = 500)
{
    return [=](DialogRecord &r) {
        auto *s = recordAs<TobitSettings>(r);
        ASSERT_NE(s, nullptr);
        s->explained = 0;
        s->explanatory = explanatory;
        s->explanatoryFlags = flags;
        // The default of 500 leaves room to converge, while a limit of 1 brings about the
        // iteration failure.
        s->iterationLimit = iterationLimit;
    };
}

// 40 records: y on x1 and x2 with noise; x3 constant, x4 = 2 x1.
void fillRegression(CBXRCalc &calc)
{
    std::vector<double> y, x1, x2, x3, x4;
    // The noise comes from remainders, so the data are the same in every run. For i = 1: x1 = 2,
    // x2 = 13 % 11 = 2, noise 29 % 17 = 12, and y = 4 - 3 + 12 - 4 = 9. For i = 0 the sum is -2
    // and y is cut to 0, which gives the tobit estimation its censored answers.
    for (int i = 0; i < 40; ++i) {
        x1.push_back(i % 7 + 1);
        x2.push_back((i * 13) % 11);
        x3.push_back(3.0);
        x4.push_back(2.0 * x1.back());
        y.push_back(std::max(0.0, 2.0 * x1.back() - 1.5 * x2.back() + ((i * 29) % 17) - 4.0));
    }
    // The order fixes the attribute numbers used in the cases: x1 to x4 are attributes 1 to 4, so
    // {1, 4} is the collinear pair and 3 the constant column.
    fillFree(calc, y, {x1, x2, x3, x4});
}

TEST_F(RunnerFailures, LeastSquaresFailuresShowOneBoxAndWriteNothing)
{
    struct Case
    {
        const char *name;
        std::vector<int> explanatory;
        std::vector<int> flags;
        bool libraryMissing;
        MessageKind kind;
        const char *text;
    };
    const Case cases[] = {
        {"library missing",
         {1, 2},
         {0, 0},
         true,
         MessageKind::Warning,
         "BxrLeastSquares.so をロードできません。"},
        {"status 1",
         {1, 4},
         {0, 0},
         false,
         MessageKind::Warning,
         "相関関係の高い説明変数があり、推定できません。"},
        {"constant standardised column",
         {1, 3},
         {0, 1},
         false,
         MessageKind::Warning,
         "「変数3」は値がすべて等しいため標準化できません。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CBXRCalc calc;
        fillRegression(calc);
        double before = 0.0;
        // Attribute 3 is the column that the last case flags for standardising. Comparing it
        // before and after shows that the estimation worked on copies and did not write to the
        // data set.
        ASSERT_TRUE(calc.GetValidValue(3, 0, before));
        std::filesystem::create_directories(m_env.root() / "empty");
        // The library is looked for in an empty folder while this object lives. It ends with the
        // loop pass, so the next case finds the library again; it stays null where the library
        // should load.
        std::unique_ptr<ScopedLibraryFolder> folder;
        if (c.libraryMissing)
            folder = std::make_unique<ScopedLibraryFolder>((m_env.root() / "empty").string());
        ScriptedMessageService messages;
        messages.expect(c.kind, IDOK, c.text);
        ScriptedDialogService dialogs;
        // One OK and no cancel after it: the least-squares estimation starts once the dialog has
        // closed, so a failure does not bring the dialog back. The tobit test below needs a cancel
        // as well.
        dialogs.pressOk(Ols2Settings::TemplateId, olsChoice(c.explanatory, c.flags));
        CBXROutput output;
        CalcOls(calc, output);
        EXPECT_EQ(output.GetTitle(), "属性との回帰-重回帰分析");
        EXPECT_EQ(output.GetObjectCount(), 0);
        double after = 0.0;
        ASSERT_TRUE(calc.GetValidValue(3, 0, after));
        EXPECT_EQ(after, before);
    }
}

TEST_F(RunnerFailures, LeastSquaresDialogRefusesMoreThan24Variables)
{
    CBXRCalc calc;
    // All 25 columns are identical and thus collinear too. The box about the limit of 24 shows
    // that the count is checked before any estimation.
    fillFree(calc, sequence(30, 100.0, 10.0),
             std::vector<std::vector<double>>(25, sequence(30, 1, 1)));
    std::vector<int> all;
    for (int a = 1; a <= 25; ++a)
        all.push_back(a);
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK, "選択可能な属性は24種類までです。");
    ScriptedDialogService dialogs;
    // The check belongs to the dialog's OK, so the dialog refuses and stays open; the cancel then
    // closes it.
    dialogs.pressOk(Ols2Settings::TemplateId, olsChoice(all, std::vector<int>(25, 0)))
        .pressCancel(Ols2Settings::TemplateId);
    CBXROutput output;
    CalcOls(calc, output);
    EXPECT_EQ(dialogs.refusals(), 1);
    EXPECT_EQ(output.GetObjectCount(), 0);
}

TEST_F(RunnerFailures, CoreRefusesMoreExplanatoryVariablesThanTheMatrixHolds)
{
    CBXRCalc calc;
    fillFree(calc, sequence(30, 100.0, 10.0),
             std::vector<std::vector<double>>(25, sequence(30, 1, 1)));
    // Past the dialogs: 25 explanatory arrays reach the kernel and the tobit estimation.
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK, "選択可能な属性は24種類までです。")
        .expect(MessageKind::Warning, IDOK, "選択可能な属性は24種類までです。");
    // 26 arrays are the explained variable plus 25 explanatory ones, one more than allowed. The
    // kernel call and the tobit estimation each show the box, hence the two expected messages.
    std::vector<std::vector<double>> values(26, sequence(30, 1, 1));
    std::vector<double> results(LeastSquaresResultCells, 0.0);
    EXPECT_FALSE(CallOlsKernel(values, results, false, 1.0));
    // The record is filled by hand, so no dialog check stands between it and EstimateTobit. The
    // limit must therefore hold in the estimation too.
    TobitSettings settings(&calc, nullptr);
    settings.explained = 0;
    for (int a = 1; a <= 25; ++a) {
        settings.explanatory.push_back(a);
        settings.explanatoryFlags.push_back(0);
    }
    CBXROutput output;
    EXPECT_FALSE(EstimateTobit(calc, output, settings));
    EXPECT_EQ(output.GetObjectCount(), 0);
}

TEST_F(RunnerFailures, TobitFailuresKeepTheDialogOpen)
{
    struct Case
    {
        const char *name;
        std::vector<int> explanatory;
        std::vector<int> flags;
        int iterationLimit;
        bool libraryMissing;
        const char *text;
    };
    // Flags follow the position in the list, not the attribute number: {3, 1} with {1, 0}
    // standardises attribute 3. The collinear case fails in the least-squares step that supplies
    // the starting values, before any tobit iteration.
    const Case cases[] = {
        {"library missing", {1, 2}, {0, 0}, 500, true, "BxrLeastSquares.so をロードできません。"},
        {"least-squares start collinear",
         {1, 4},
         {0, 0},
         500,
         false,
         "相関関係の高い説明変数があり、推定できません。"},
        {"status 21", {1, 2}, {0, 0}, 1, false, "繰り返し計算の試行回数が上限に達しました"},
        {"constant standardised column",
         {3, 1},
         {1, 0},
         500,
         false,
         "「変数3」は値がすべて等しいため標準化できません。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CBXRCalc calc;
        fillRegression(calc);
        std::filesystem::create_directories(m_env.root() / "empty");
        std::unique_ptr<ScopedLibraryFolder> folder;
        if (c.libraryMissing)
            folder = std::make_unique<ScopedLibraryFolder>((m_env.root() / "empty").string());
        ScriptedMessageService messages;
        messages.expect(MessageKind::Warning, IDOK, c.text);
        ScriptedDialogService dialogs;
        // Here the estimation runs inside the OK. The failure refuses it, the dialog stays open,
        // and the script must cancel to get out.
        dialogs
            .pressOk(TobitSettings::TemplateId,
                     tobitChoice(c.explanatory, c.flags, c.iterationLimit))
            .pressCancel(TobitSettings::TemplateId);
        CBXROutput output;
        RunTobit(calc, output);
        EXPECT_EQ(dialogs.refusals(), 1);
        EXPECT_EQ(output.GetObjectCount(), 0);
    }
}

TEST_F(RunnerFailures, TurnbullFailuresShowOnePlainBoxAndKeepTheDialogOpen)
{
    const std::vector<double> first{500.0, 1000.0}, accepted{1000.0, 2000.0}, refused{250.0, 500.0};
    // Every answer accepts both bids up to the second-highest: code 11.
    const std::vector<DoubleRecord> allAccepted{
        {500, 1, 1000, 1}, {1000, 1, 2000, 1}, {500, 1, 1000, 1}, {1000, 1, 2000, 2}};
    // Every answer refuses from the highest bid down: code 12.
    const std::vector<DoubleRecord> allRefused{
        {500, 2, 250, 2}, {1000, 2, 500, 2}, {500, 2, 250, 2}, {500, 2, 250, 1}};
    std::vector<double> many = sequence(30, 100.0, 100.0);
    // 100 to 3000 are 30 bids, and the upper and lower lists add 50, 150, ... 3050, another 31.
    // That makes 61 different amounts, past the limit.
    std::vector<double> manyUp = sequence(30, 150.0, 100.0), manyDown = sequence(30, 50.0, 100.0);
    // Just five different amounts occur in these records, so the refusal must come from the bids
    // set for the question format, not from those found in the data.
    const std::vector<DoubleRecord> some{{100, 1, 150, 2}, {200, 2, 150, 1}, {300, 1, 350, 1}};
    // One unusable response is enough to lose a record, whether it is the first or the second.
    const std::vector<DoubleRecord> unusable{{500, 3, 1000, 1}, {1000, 1, 2000, 3}};
    struct Case
    {
        const char *name;
        std::vector<double> first, accepted, refused;
        std::vector<DoubleRecord> records;
        bool blockProgressFile;
        std::string text;
    };
    // The cases up to "no usable record" fail on the data or bids. The last one has mixed answers,
    // so neither code 11 nor code 12 applies and the run gets as far as the progress file.
    const Case cases[] = {
        {"code 11", first, accepted, refused, allAccepted, false, "提示額がすべて受諾されています"},
        {"code 12", first, accepted, refused, allRefused, false, "提示額がすべて拒否されています"},
        {"60 bids or more", many, manyUp, manyDown, some, false,
         "提示額の種類が多すぎるため推定できません。"},
        {"no usable record", first, accepted, refused, unusable, false,
         "推定に使用できるデータが１件も存在しません。"},
        {"progress file not written",
         first,
         accepted,
         refused,
         {{500, 1, 1000, 2},
          {500, 2, 250, 1},
          {1000, 1, 2000, 2},
          {1000, 2, 500, 2},
          {500, 1, 1000, 1},
          {1000, 2, 500, 1}},
         true,
         "途中経過ファイルの作成に失敗しました"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CBXRCalc calc;
        fillDouble(calc, c.first, c.accepted, c.refused, c.records);
        // A folder where the progress file should go: the file cannot replace it.
        std::filesystem::path blocker;
        ASSERT_TRUE(toFsPath(GetProgressFileFolder() + "/turnbull.txt", blocker));
        // Cleared first, so that a file or folder left there cannot decide the outcome of a case.
        std::filesystem::remove_all(blocker);
        // The subfolder x keeps the blocking folder from being empty, so a plain remove cannot
        // clear it away either.
        if (c.blockProgressFile)
            std::filesystem::create_directories(blocker / "x");
        ScriptedMessageService messages;
        messages.expect(MessageKind::Plain, IDOK, c.text);
        ScriptedDialogService dialogs;
        dialogs.pressOk(WtpTurnbullSettings::TemplateId)
            .pressCancel(WtpTurnbullSettings::TemplateId);
        CBXROutput output;
        // Marker values: a failed run returns 0 and must not write to the caller's pair, so both
        // are expected back unchanged.
        double pair[2] = {7.0, -1.0};
        EXPECT_EQ(RunTurnbull(calc, output, 0, pair), 0);
        EXPECT_EQ(dialogs.refusals(), 1);
        EXPECT_EQ(output.GetObjectCount(), 0);
        EXPECT_FALSE(output.HasBitmaps());
        EXPECT_EQ(pair[0], 7.0);
        EXPECT_EQ(pair[1], -1.0);
        std::filesystem::remove_all(blocker);
    }
}

TEST_F(RunnerFailures, SingleBoundedDataWithoutUsableRecordFail)
{
    CBXRCalc calc;
    calc.NewDataSet();
    calc.SetWtpType(CBXRCalc::WtpSingle);
    static_cast<CWtpSingle &>(*calc.GetWtp()).SetBids({100.0, 200.0});
    calc.RebuildWtpAnswerAttributes();
    calc.SetRecordCount(2);
    // Record 0 has a bid without a response, record 1 a response without a bid. Neither is
    // complete, so two records still leave none to use.
    calc.SetInputValue(calc.FindWtpAnswerAttribute(1), 0, 100.0);
    calc.SetInputValue(calc.FindWtpResponseAttribute(1), 1, 1.0);
    ScriptedMessageService messages;
    messages.expect(MessageKind::Plain, IDOK, "推定に使用できるデータが１件も存在しません。");
    CBXROutput output;
    // Called directly, without runner or dialog, and with no pair to fill.
    EXPECT_FALSE(EstimateTurnbull(calc, output, TurnbullOptions{}, nullptr));
    EXPECT_EQ(output.GetObjectCount(), 0);
}

TEST_F(RunnerFailures, AutomaticReportOpensTheTurnbullDialogWhenThePresetFails)
{
    CBXRCalc calc;
    fillDouble(calc, {500.0, 1000.0}, {1000.0, 2000.0}, {250.0, 500.0},
               {{500, 1, 1000, 1}, {1000, 1, 2000, 1}, {500, 1, 1000, 1}, {1000, 1, 2000, 2}});
    // The preset run and the dialog's OK both fail; then the dialog is cancelled.
    ScriptedMessageService messages;
    messages.expect(MessageKind::Plain, IDOK, "提示額がすべて受諾されています")
        .expect(MessageKind::Plain, IDOK, "提示額がすべて受諾されています");
    // Receives a copy of the dialog's record as it stands when the dialog opens, since the record
    // itself cannot be looked at after RunTurnbull returns.
    WtpTurnbullSettings seen(nullptr, nullptr, 0, nullptr);
    ScriptedDialogService dialogs;
    dialogs
        .pressOk(WtpTurnbullSettings::TemplateId,
                 [&seen](DialogRecord &r) {
                     if (auto *s = recordAs<WtpTurnbullSettings>(r))
                         seen = *s;
                 })
        .pressCancel(WtpTurnbullSettings::TemplateId);
    CBXROutput output;
    double pair[2] = {0.0, -1.0};
    EXPECT_EQ(RunTurnbull(calc, output, 1, pair), 0);
    // The dialog opens with the lower mean alone at 95 %, as radio buttons.
    EXPECT_EQ(seen.lowerMeanFlag, 1);
    EXPECT_EQ(seen.middleMeanFlag, 0);
    EXPECT_EQ(seen.upperMeanFlag, 0);
    EXPECT_EQ(seen.confidenceIndex, 1);
    EXPECT_EQ(seen.mode, 1);
    // The record carries the caller's own pointer, so a successful OK would deliver its result to
    // the same pair as the preset run.
    EXPECT_EQ(seen.result, pair);
    EXPECT_EQ(output.GetObjectCount(), 0);
    EXPECT_EQ(pair[1], -1.0);
}

TEST_F(RunnerFailures, FreeAnswerWithoutUsableValueTellsAndLeavesThePair)
{
    CBXRCalc calc;
    // Both answers are special codes, declared below: 9999 for "don't know" and -1 for "no
    // answer". The data set has two records but no usable value, so the title is set and the box
    // differs from the one for an empty data set.
    fillFree(calc, {9999.0, -1.0});
    auto &format = *calc.GetWtp();
    format.SetNoAnswerCode(-1.0);
    format.SetDontKnowCode(9999.0);
    ScriptedMessageService messages;
    messages.expect(MessageKind::Information, IDOK, "推定に使用できるデータが１件も存在しません。");
    CBXROutput output;
    double pair[2] = {5.0, -1.0};
    // Mode 1 runs the presets, and their failure ends the run without a dialog; none is scripted
    // here.
    EXPECT_EQ(RunWtpFreeCard(calc, output, 1, pair), 0);
    EXPECT_EQ(output.GetTitle(), "支払意思額推定-自由回答式・支払カード式");
    EXPECT_EQ(output.GetObjectCount(), 0);
    EXPECT_EQ(pair[0], 5.0);
    EXPECT_EQ(pair[1], -1.0);
}

TEST_F(RunnerFailures, EmptyDataSetGetsTheInformationBoxAndNoTitle)
{
    CBXRCalc calc;
    calc.NewDataSet();
    ScriptedMessageService messages;
    // One box for each of the four runners called below. They share one output, so a title set by
    // any of them would show at the end.
    for (int i = 0; i < 4; ++i)
        messages.expect(MessageKind::Information, IDOK, "入力データが１件も存在しません。");
    CBXROutput output;
    // The null pair is fine on this path, because the run ends at the record check before there is
    // a result to deliver.
    EXPECT_EQ(RunWtpFreeCard(calc, output, 0, nullptr), 0);
    EXPECT_EQ(RunTurnbull(calc, output, 0, nullptr), 0);
    CalcOls(calc, output);
    RunTobit(calc, output);
    EXPECT_EQ(output.GetTitle(), "");
    EXPECT_EQ(output.GetObjectCount(), 0);
}

} // namespace
