/*
 * Pins down the course of RunAnalysis: record check, title, presets in mode 1, then the dialog,
 * whose OK runs the estimation or just a check. A fake estimation stands in for the real ones; it
 * logs its iteration counts and whether a wait cursor was open. The fixture's scripted services
 * play the user's part, so a test queues its dialog answers and expected boxes before it calls
 * RunAnalysis. The outcome, the settings record, the output and the logs are then compared.
 */
#include "estimation/RunnerConvention.h"

#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "platform/core/MessageService.h"
#include "platform/core/WaitCursor.h"
#include "tests/support/FixedClock.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/RecordingBusyIndicator.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr unsigned DialogId = 1190;
const char *const Title = "支払意思額推定-ターンブル法";
const char *const FailureText = "推定できませんでした";
const char *const NoRecordsText = "入力データが１件も存在しません。";

// The record that the fake dialog edits. Its default of 100 iterations is the smallest count the
// fake estimation accepts, so an untouched record would succeed and a test must lower the count to
// provoke a failure.
struct FakeSettings : CopyableDialogRecord<FakeSettings>
{
    explicit FakeSettings(int runMode)
        : mode(runMode)
    {}
    int mode;
    int iterations = 100;
};

// An estimation that fails (with its own box, as the estimators do) while it is given fewer than
// 100 iterations, and writes one cell when it succeeds.
class FakeEstimation
{
public:
    explicit FakeEstimation(CBXROutput &output)
        : m_output(output)
    {}

    bool run(int iterations)
    {
        runs.push_back(iterations);
        // Taken while the estimation runs, before the early return, so failed runs are logged too.
        // The fake opens no wait cursor itself; a true here means that its caller did.
        waitCursorSeen.push_back(waitCursorDepth() > 0);
        if (iterations < 100) {
            ShowWarning(FailureText);
            return false;
        }
        m_output.AddText(1, 1, "** 推定 **");
        return true;
    }
    DialogOkHandler handler()
    {
        // The handler captures this object, so the fake must outlive any RunnerSteps that holds
        // it. A false result from run refuses the OK.
        return [this](DialogRecord &record) {
            return run(recordAs<FakeSettings>(record)->iterations);
        };
    }

    std::vector<int> runs;
    std::vector<bool> waitCursorSeen;

private:
    CBXROutput &m_output;
};

class RunnerConvention : public ::testing::Test
{
protected:
    RunnerConvention()
    {
        m_calc.NewDataSet();
        // Three records without any values are enough: the fake estimation reads no data, but with
        // a count of 0 RunAnalysis would stop at the record check.
        m_calc.SetRecordCount(3);
    }

    ScriptedDialogService::Fill setIterations(int n, int expectedMode = -1)
    {
        // Plays the user's typing: it runs on the dialog's record when the scripted OK comes up,
        // before the handler sees the record. ASSERT_NE needs a function without a return value,
        // which this lambda is.
        return [n, expectedMode](DialogRecord &record) {
            FakeSettings *settings = recordAs<FakeSettings>(record);
            ASSERT_NE(settings, nullptr);
            // The default -1 leaves the mode unchecked; 0 and above are compared.
            if (expectedMode >= 0) {
                EXPECT_EQ(settings->mode, expectedMode);
            }
            settings->iterations = n;
        };
    }
    // Builds the usual steps, with the estimation run from the OK. Without an argument the preset
    // stays an empty function, which means that there are no presets to try, even in mode 1.
    RunnerSteps steps(std::function<bool()> preset = {})
    {
        RunnerSteps s;
        s.title = Title;
        s.onOk = m_estimation.handler();
        s.preset = std::move(preset);
        return s;
    }

    IsolatedProfile m_profile;
    FixedClock m_clock{2024, 2, 1, 9, 30, 15};
    CBXRCalc m_calc;
    CBXROutput m_output;
    // Keeps a reference to m_output, so the output is declared first and destroyed later.
    FakeEstimation m_estimation{m_output};
    ScriptedDialogService m_dialogs;
    ScriptedMessageService m_messages;
    RecordingBusyIndicator m_busy;
};

TEST_F(RunnerConvention, OkRunsTheEstimationUnderTheWaitCursor)
{
    m_dialogs.pressOk(DialogId, setIterations(200, 0));
    FakeSettings settings(0);
    EXPECT_EQ(RunAnalysis(m_calc, m_output, 0, DialogId, settings, steps()),
              RunnerOutcome::Estimated);
    EXPECT_EQ(m_output.GetTitle(), Title);
    EXPECT_EQ(m_estimation.runs, std::vector<int>{200});
    EXPECT_EQ(m_estimation.waitCursorSeen, std::vector<bool>{true});
    // One switch on and one switch off: the busy state is neither left on nor switched repeatedly
    // for a single estimation.
    EXPECT_EQ(m_busy.changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(settings.iterations, 200);
    EXPECT_EQ(m_output.GetObjectCount(), 1);
}

TEST_F(RunnerConvention, CancelLeavesTheTitleOnly)
{
    m_dialogs.pressCancel(DialogId);
    FakeSettings settings(0);
    EXPECT_EQ(RunAnalysis(m_calc, m_output, 0, DialogId, settings, steps()),
              RunnerOutcome::NotProduced);
    // The title is set before the dialog opens, so a cancel does not take it back.
    EXPECT_EQ(m_output.GetTitle(), Title);
    EXPECT_EQ(m_output.GetObjectCount(), 0);
    EXPECT_TRUE(m_estimation.runs.empty());
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(RunnerConvention, AFailedEstimationKeepsTheDialogOpen)
{
    m_messages.expect(MessageKind::Warning, IDOK, FailureText)
        .expect(MessageKind::Warning, IDOK, FailureText);
    // The fake fails below 100, so 5 and 50 are refused and 100 is the first count to pass.
    m_dialogs.pressOk(DialogId, setIterations(5))
        .pressOk(DialogId, setIterations(50))
        .pressOk(DialogId, setIterations(100));
    FakeSettings settings(0);
    EXPECT_EQ(RunAnalysis(m_calc, m_output, 0, DialogId, settings, steps()),
              RunnerOutcome::Estimated);
    // One box per failure, and the one dialog stayed open throughout.
    EXPECT_EQ(m_messages.shown().size(), 2u);
    EXPECT_EQ(m_dialogs.shown(), std::vector<unsigned>{DialogId});
    EXPECT_EQ(m_dialogs.refusals(), 2);
    EXPECT_EQ(m_estimation.runs, (std::vector<int>{5, 50, 100}));
    // The caller's record receives the values of the accepted OK, not those of the two refused
    // ones.
    EXPECT_EQ(settings.iterations, 100);
}

TEST_F(RunnerConvention, ARefusedOkAndCancelLeaveTheRecordAsItCame)
{
    m_messages.expect(MessageKind::Warning, IDOK, FailureText);
    m_dialogs.pressOk(DialogId, setIterations(5)).pressCancel(DialogId);
    FakeSettings settings(0);
    EXPECT_EQ(RunAnalysis(m_calc, m_output, 0, DialogId, settings, steps()),
              RunnerOutcome::NotProduced);
    // The 5 typed before the refused OK went into the dialog's working copy. The cancel drops that
    // copy, so the caller still has the default 100.
    EXPECT_EQ(settings.iterations, 100);
    EXPECT_EQ(m_output.GetObjectCount(), 0);
}

TEST_F(RunnerConvention, ModeOneEstimatesWithPresetsAndShowsNoDialog)
{
    int presetRuns = 0;
    const auto preset = [&] {
        ++presetRuns;
        // 100 is just enough to succeed, and the settings record plays no part in this run. The
        // wait cursor check below shows that presets get the cursor as well, not just the dialog's
        // OK.
        return m_estimation.run(100);
    };
    FakeSettings settings(1);
    EXPECT_EQ(RunAnalysis(m_calc, m_output, 1, DialogId, settings, steps(preset)),
              RunnerOutcome::Estimated);
    EXPECT_EQ(presetRuns, 1);
    EXPECT_EQ(m_estimation.waitCursorSeen, std::vector<bool>{true});
    EXPECT_TRUE(m_dialogs.shown().empty());
    EXPECT_EQ(m_output.GetTitle(), Title);
}

TEST_F(RunnerConvention, ModeOneOpensTheDialogWithItsDefaultsWhenThePresetsFail)
{
    m_messages.expect(MessageKind::Warning, IDOK, FailureText);
    m_dialogs.pressOk(DialogId, [](DialogRecord &record) {
        FakeSettings *settings = recordAs<FakeSettings>(record);
        ASSERT_NE(settings, nullptr);
        // The failed preset ran with 10 iterations, but that figure was never in the record: the
        // dialog opens with the default 100 and mode 1.
        EXPECT_EQ(settings->iterations, 100);
        EXPECT_EQ(settings->mode, 1);
        settings->iterations = 300;
    });
    FakeSettings settings(1);
    EXPECT_EQ(RunAnalysis(m_calc, m_output, 1, DialogId, settings,
                          steps([&] { return m_estimation.run(10); })),
              RunnerOutcome::Estimated);
    EXPECT_EQ(m_estimation.runs, (std::vector<int>{10, 300}));
    EXPECT_EQ(m_dialogs.shown(), std::vector<unsigned>{DialogId});

    // A runner without a dialog after a failed preset (free answer, payment card) ends there.
    CBXROutput second;
    RunnerSteps noDialog = steps([&] { return m_estimation.run(10); });
    noDialog.dialogWhenPresetFails = false;
    m_messages.expect(MessageKind::Warning, IDOK, FailureText);
    // Nothing is scripted for a dialog here. The failed preset shows its box and ends the run,
    // with the title already set; the count of dialogs shown stays at 1 from the first half.
    EXPECT_EQ(RunAnalysis(m_calc, second, 1, DialogId, settings, noDialog),
              RunnerOutcome::NotProduced);
    EXPECT_EQ(second.GetTitle(), Title);
    EXPECT_EQ(m_dialogs.shown().size(), 1u);
}

TEST_F(RunnerConvention, OtherModesShowTheDialog)
{
    int presetRuns = 0;
    const auto preset = [&] {
        ++presetRuns;
        // The preset would succeed if it were called, so a wrong call would show both in
        // presetRuns and in a missing dialog.
        return true;
    };
    // Mode 2: the dialog with the mode in its record; the presets are not run.
    m_dialogs.pressOk(DialogId, setIterations(150, 2));
    FakeSettings report(2);
    EXPECT_EQ(RunAnalysis(m_calc, m_output, 2, DialogId, report, steps(preset)),
              RunnerOutcome::Estimated);
    // Flag 0 gives no presets: the dialog also in mode 1.
    m_dialogs.pressOk(DialogId, setIterations(150));
    FakeSettings regression(1);
    EXPECT_EQ(RunAnalysis(m_calc, m_output, 1, DialogId, regression, steps()),
              RunnerOutcome::Estimated);
    EXPECT_EQ(presetRuns, 0);
    EXPECT_EQ(m_estimation.runs, (std::vector<int>{150, 150}));
}

TEST_F(RunnerConvention, ADialogThatEstimatesNothingIsReadAfterOk)
{
    // The handler holds only the dialog's own check (here: at least 100 iterations).
    RunnerSteps collect;
    collect.title = Title;
    // With okEstimates off an accepted OK yields Confirmed instead of Estimated, and the caller
    // does its work from the settings record afterwards. The check refuses 20 and lets 400
    // through; it shows no box of its own.
    collect.okEstimates = false;
    collect.onOk
        = [](DialogRecord &record) { return recordAs<FakeSettings>(record)->iterations >= 100; };
    m_dialogs.pressOk(DialogId, setIterations(20)).pressOk(DialogId, setIterations(400));
    FakeSettings settings(0);
    EXPECT_EQ(RunAnalysis(m_calc, m_output, 0, DialogId, settings, collect),
              RunnerOutcome::Confirmed);
    EXPECT_EQ(settings.iterations, 400);
    EXPECT_EQ(m_dialogs.refusals(), 1);

    // No handler at all: the OK is accepted unchecked, so even 7 iterations reach the record.
    RunnerSteps plain;
    plain.title = Title;
    m_dialogs.pressOk(DialogId, setIterations(7));
    EXPECT_EQ(RunAnalysis(m_calc, m_output, 0, DialogId, settings, plain),
              RunnerOutcome::Confirmed);
    EXPECT_EQ(settings.iterations, 7);
}

TEST_F(RunnerConvention, AnEmptyDataSetShowsTheBoxAndNothingElse)
{
    CBXRCalc empty;
    // A new data set without SetRecordCount has no records, which is the state under test.
    empty.NewDataSet();
    int presetRuns = 0;
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        m_messages.expect(MessageKind::Information, IDOK, NoRecordsText);
        CBXROutput output;
        FakeSettings settings(mode);
        EXPECT_EQ(RunAnalysis(empty, output, mode, DialogId, settings, steps([&] {
                                  ++presetRuns;
                                  return true;
                              })),
                  RunnerOutcome::NoRecords);
        // The record check comes before the title, so the output stays untouched; a cancelled
        // dialog, in contrast, leaves a title. The same holds in modes 0, 1 and 2.
        EXPECT_EQ(output.GetTitle(), "");
        EXPECT_EQ(output.GetObjectCount(), 0);
    }
    EXPECT_EQ(presetRuns, 0);
    EXPECT_TRUE(m_dialogs.shown().empty());
    EXPECT_TRUE(m_estimation.runs.empty());
}

} // namespace
