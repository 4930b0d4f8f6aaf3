// The sheets of the estimation runners against goldens made from the sheet rules and reference
// numbers (tests/data/estimation/runners/make_runner_fixtures.py, with R for the fits).
#include "common/NumberText.h"
#include "estimation/LeastSquares.h"
#include "estimation/Ols2Settings.h"
#include "estimation/Tobit.h"
#include "estimation/TobitSettings.h"
#include "estimation/Turnbull.h"
#include "estimation/WtpFreeCard.h"
#include "estimation/WtpFreeCardSettings.h"
#include "estimation/WtpTurnbullSettings.h"
#include "output/BXROutput.h"
#include "tests/estimation/GatewayTestEnvironment.h"
#include "tests/estimation/RunnerFixtures.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingDrawingContext.h"
#include "tests/support/ResultSheet.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <functional>
#include <string>

namespace {

// The members last for a whole test, so the rows of a case table share one environment, clock and
// drawing factory, while the data set, output and scripted services are built again in every loop
// pass.
class RunnerSheets : public ::testing::Test
{
protected:
    GatewayTestEnvironment m_env;
    FixedClock m_clock{2024, 5, 1, 10, 0, 0};
    RecordingDrawingContextFactory m_drawing;
};

using Fill = ScriptedDialogService::Fill;

// One runner call with its expected results. The rows are brace lists in field order, so a field
// added here has to be added at the same position in each row.
struct Case
{
    // Also the key for the data set, the golden sheet and the reference pair, so all of them must
    // carry the same name.
    const char *name;
    // Runs the runner on the loaded data set with the scripted dialog already installed; returns
    // its result (1 for the runners without one) and writes the pair into out.
    std::function<int(CBXRCalc &, CBXROutput &, double *)> run;
    unsigned templateId; // 0: no dialog
    // Left empty where templateId is 0, because it is then never handed to the dialog service.
    Fill fill;
    const char *title;
    // Sheets are compared with no absolute allowance, so a 0 in the golden must be met exactly.
    // With 1e-6, a number near 2000 may be off by about 0.002.
    double rel;  // tolerance of the numbers against the reference
    int bitmaps; // graphs the output holds
    bool pair;   // whether the runner returns a reference pair
};

// The flags are captured by value because the filler runs only when the dialog opens, long after
// this function has returned. A record of another type stops the filler before the null pointer is
// used, but does not stop the test.
Fill freeCard(int exclude5, int exclude10, int confidence)
{
    return [=](DialogRecord &r) {
        auto *s = recordAs<WtpFreeCardSettings>(r);
        ASSERT_NE(s, nullptr);
        s->exclude5Flag = exclude5;
        s->exclude10Flag = exclude10;
        s->confidenceIndex = confidence;
    };
}

// Each mean has its own flag, so they combine freely: turnbull(1, 0, 1, 1) asks for the lower and
// upper mean without the middle one, at confidence index 1.
Fill turnbull(int lower, int middle, int upper, int confidence)
{
    return [=](DialogRecord &r) {
        auto *s = recordAs<WtpTurnbullSettings>(r);
        ASSERT_NE(s, nullptr);
        s->lowerMeanFlag = lower;
        s->middleMeanFlag = middle;
        s->upperMeanFlag = upper;
        s->confidenceIndex = confidence;
    };
}

// 支払意思額回答 (0) on 年齢 (1), 所得 (2) and 人数 (3).
Fill ols(int explainedFlag, double scale, int constant)
{
    return [=](DialogRecord &r) {
        auto *s = recordAs<Ols2Settings>(r);
        ASSERT_NE(s, nullptr);
        s->explained = 0;
        s->explainedFlag = explainedFlag;
        s->explanatory = {1, 2, 3};
        s->explanatoryFlags = {0, 0, 0};
        s->scale = scale;
        s->constantFlag = constant;
    };
}

// Without manual, the source and the initial values stay as the dialog received them. With it, the
// map is keyed by attribute index, so a missing key means an attribute whose value was not typed
// in.
Fill tobit(bool manual)
{
    return [=](DialogRecord &r) {
        auto *s = recordAs<TobitSettings>(r);
        ASSERT_NE(s, nullptr);
        s->explained = 0;
        s->explanatory = {1, 2, 3};
        s->explanatoryFlags = {0, 0, 0};
        if (manual) {
            s->initialValueSource = 1;
            s->sigmaInitialValue = 1500.0;
            s->constantInitialValue = 200.0;
            // 所得 was never edited: 1.0.
            s->attributeInitialValues = {{1, 10.0}, {3, 1.0}};
        }
    };
}

// Binds the mode in a closure so that runners with different modes fit the one signature of
// Case::run. The row with mode 1 is the one that scripts no dialog.
const auto freeRunner = [](int mode) {
    return
        [mode](CBXRCalc &c, CBXROutput &o, double *out) { return RunWtpFreeCard(c, o, mode, out); };
};
const auto turnbullRunner
    = [](CBXRCalc &c, CBXROutput &o, double *out) { return RunTurnbull(c, o, 0, out); };
// The constant 1 only satisfies the shared check of the result; a failed fit has to show in the
// title, the sheet or a message. The pair is left alone, hence pair is false in these rows.
const auto olsRunner = [](CBXRCalc &c, CBXROutput &o, double *) {
    CalcOls(c, o);
    return 1;
};
const auto tobitRunner = [](CBXRCalc &c, CBXROutput &o, double *) {
    RunTobit(c, o);
    return 1;
};

constexpr const char FreeTitle[] = "支払意思額推定-自由回答式・支払カード式";
constexpr const char TurnbullTitle[] = "支払意思額推定-ターンブル法";

TEST_F(RunnerSheets, MatchTheGoldenSheets)
{
    const unsigned freeDialog = WtpFreeCardSettings::TemplateId;
    const unsigned turnbullDialog = WtpTurnbullSettings::TemplateId;
    const Case cases[] = {
        // Four codes and an empty answer among 25 values: one and two values trimmed.
        {"free25", freeRunner(0), freeDialog, freeCard(1, 1, 1), FreeTitle, 1e-12, 0, true},
        {"free19", freeRunner(0), freeDialog, freeCard(1, 1, 2), FreeTitle, 1e-12, 0, true},
        {"free9", freeRunner(2), freeDialog, freeCard(1, 1, 0), FreeTitle, 1e-12, 0, true},
        {"free1", freeRunner(0), freeDialog, freeCard(1, 1, 1), FreeTitle, 1e-12, 0, true},
        {"free25auto", freeRunner(1), 0, {}, FreeTitle, 1e-12, 0, true},
        {"card", freeRunner(0), freeDialog, freeCard(1, 1, 1), FreeTitle, 1e-12, 0, true},
        // Pooling, median interval, 30 records.
        {"single30", turnbullRunner, turnbullDialog, turnbull(1, 1, 1, 1), TurnbullTitle, 1e-12, 1,
         true},
        // No rate falls to one half, 31 records.
        {"single31", turnbullRunner, turnbullDialog, turnbull(1, 0, 0, 2), TurnbullTitle, 1e-12, 1,
         true},
        {"singlehalf", turnbullRunner, turnbullDialog, turnbull(0, 1, 1, 0), TurnbullTitle, 1e-12,
         1, true},
        // Unsorted first bids, a missing second bid, two means (the pair holds the upper).
        {"double", turnbullRunner, turnbullDialog, turnbull(1, 0, 1, 1), TurnbullTitle, 1e-6, 1,
         true},
        {"doublehalf", turnbullRunner, turnbullDialog, turnbull(1, 1, 1, 2), TurnbullTitle, 1e-6, 1,
         true},
        // A standardised explained variable (the scale set is forced to 1), 99 records.
        {"ols99", olsRunner, Ols2Settings::TemplateId, ols(1, 5.0, 1), "属性との回帰-重回帰分析",
         1e-9, 0, false},
        {"ols100", olsRunner, Ols2Settings::TemplateId, ols(0, 10.0, 0), "属性との回帰-重回帰分析",
         1e-9, 0, false},
        {"tobitls", tobitRunner, TobitSettings::TemplateId, tobit(false),
         "属性との回帰-トビットモデル", 1e-6, 0, false},
        {"tobitmanual", tobitRunner, TobitSettings::TemplateId, tobit(true),
         "属性との回帰-トビットモデル", 1e-6, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CBXRCalc calc;
        loadRunnerFixture(calc, c.name);
        // Neither service is passed to the runner, so both must exist before the call. Being local
        // to the loop body, they carry no message or unused dialog step into the next row.
        ScriptedMessageService messages;
        ScriptedDialogService dialogs;
        if (c.templateId != 0)
            dialogs.pressOk(c.templateId, c.fill);
        CBXROutput output;
        // The deviation starts at -1, which no standard deviation can be, so a runner that writes
        // nothing is told apart from one that reports a deviation of 0.
        double pair[2] = {0.0, -1.0};
        EXPECT_EQ(c.run(calc, output, pair), 1);
        EXPECT_EQ(output.GetTitle(), c.title);
        EXPECT_TRUE(SheetsAgree(runnerGolden(c.name), resultSheetText(output), c.rel));
        EXPECT_EQ(output.GetBitmapCount(), c.bitmaps);
        // A sheet that matches is not enough: the runner must also finish without showing a
        // message.
        EXPECT_TRUE(messages.shown().empty());
        if (!c.pair)
            continue;
        double mean = 0.0, deviation = 0.0;
        // A missing pair ends the whole test, not just this row, so the rows after it do not run.
        ASSERT_TRUE(runnerPair(c.name, mean, deviation));
        EXPECT_NEAR(pair[0], mean, c.rel * std::fabs(mean));
        EXPECT_NEAR(pair[1], deviation, c.rel * std::fabs(deviation));
    }
}

// R's mean, sd / sqrt(n) and median of the usable answers (runner_reference.R).
TEST_F(RunnerSheets, FreeAnswerFiguresAgreeWithR)
{
    // No dialog is scripted here, since mode 1 is run without one.
    for (const char *name : {"free25", "free19", "free9", "card"}) {
        SCOPED_TRACE(name);
        std::vector<double> r;
        std::ifstream in(runnerFixturePath("runner_reference.txt"));
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string c, key;
            fields >> c >> key;
            double v = 0.0;
            // The name and key do not change within a line, so a line gives either all its numbers
            // or none. Both are tested before the extraction, and reading stops at the end of the
            // line.
            while (c == name && key == "whole" && fields >> v)
                r.push_back(v);
        }
        // Mean, standard error and median, in that order. The check also catches an unreadable
        // reference file, which would yield no numbers, and guards the indexing below.
        ASSERT_EQ(r.size(), 3u);
        CBXRCalc calc;
        loadRunnerFixture(calc, name);
        ScriptedMessageService messages;
        CBXROutput output;
        double pair[2] = {0.0, -1.0};
        ASSERT_EQ(RunWtpFreeCard(calc, output, 1, pair), 1);
        // The tolerance is the reference times 1e-12 without an absolute value, so it relies on
        // the reference not being negative.
        EXPECT_NEAR(pair[0], r[0], 1e-12 * r[0]);
        EXPECT_NEAR(pair[1], r[1], 1e-12 * r[1]);
        const CBXROutputText *median = nullptr;
        for (int i = 0; i < output.GetObjectCount(); ++i) {
            const auto *t = dynamic_cast<const CBXROutputText *>(output.GetAt(i));
            // The median is not part of the pair, so it is looked up by its cell, column 4 and row
            // 17. Objects that are not text give a null cast and are passed over; moving that cell
            // in the sheet means changing these numbers.
            if (t != nullptr && t->GetCol() == 4 && t->GetRow() == 17)
                median = t;
        }
        ASSERT_NE(median, nullptr);
        // The cell holds text, so the reference is put through FormatNumber and the two strings
        // must be identical; no tolerance applies.
        EXPECT_EQ(median->GetText(), FormatNumber(r[2], -1));
    }
}

} // namespace
