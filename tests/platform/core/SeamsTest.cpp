#include "platform/core/Clock.h"
#include "platform/core/DialogService.h"
#include "platform/core/FileDialogService.h"
#include "platform/core/MessageService.h"
#include "platform/core/WaitCursor.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingBusyIndicator.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ScriptedFileDialogService.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

struct OptionRecord : DialogRecord
{
    int iterations = 100;
};

struct CopiedRecord : CopyableDialogRecord<CopiedRecord>
{
    int iterations = 100;
};

struct CopiedSubRecord : CopyableDialogRecord<CopiedSubRecord, CopiedRecord>
{
    double scale = 1.0;
};

// Forgets its own copy hook, so a copy would lose `scale`.
struct SlicedSubRecord : CopiedRecord
{
    double scale = 1.0;
};

} // namespace

TEST(Seams, WaitCursorShowsWhileAnyLives)
{
    RecordingBusyIndicator busy;
    {
        CWaitCursor outer;
        EXPECT_EQ(waitCursorDepth(), 1);
        {
            CWaitCursor inner;
            EXPECT_EQ(waitCursorDepth(), 2);
        }
        EXPECT_EQ(busy.changes, std::vector<bool>{true});
    }
    EXPECT_EQ(busy.changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(waitCursorDepth(), 0);

    // An indicator installed while a wait cursor lives is told at once.
    CWaitCursor running;
    RecordingBusyIndicator late;
    EXPECT_EQ(late.changes, std::vector<bool>{true});
}

TEST(Seams, ScriptedDialogKeepsTheDialogOpenWhileTheEstimationFails)
{
    ScriptedDialogService dialogs;
    dialogs.pressOk(187, [](DialogRecord &r) { recordAs<OptionRecord>(r)->iterations = 5; })
        .pressOk(187, [](DialogRecord &r) { recordAs<OptionRecord>(r)->iterations = 500; })
        .pressCancel(190);
    OptionRecord record;
    int runs = 0;
    const auto estimate = [&](DialogRecord &r) {
        ++runs;
        return recordAs<OptionRecord>(r)->iterations >= 100;
    };
    EXPECT_EQ(dialogService().runDialog(187, record, estimate), IDOK);
    EXPECT_EQ(record.iterations, 500);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(dialogs.refusals(), 1);
    EXPECT_EQ(dialogService().runDialog(190, record, {}), IDCANCEL);
    EXPECT_EQ(dialogs.shown(), (std::vector<unsigned>{187, 190}));
    EXPECT_EQ(recordAs<OptionRecord>(record), &record);
}

// A dialog that ends itself with OK (a failed data check inside it) runs no handler, and its
// copy is taken back as on any OK.
TEST(Seams, ADialogEndingItselfWithOkSkipsTheHandler)
{
    ScriptedDialogService dialogs;
    dialogs.pressOk(187, [](DialogRecord &r) { recordAs<CopiedRecord>(r)->iterations = 5; })
        .endWithOk(187, [](DialogRecord &r) { recordAs<CopiedRecord>(r)->iterations = 7; });
    CopiedRecord record;
    int runs = 0;
    const auto refuse = [&](DialogRecord &) {
        ++runs;
        return false;
    };
    EXPECT_EQ(dialogService().runDialog(187, record, refuse), IDOK);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(dialogs.refusals(), 1);
    EXPECT_EQ(record.iterations, 7);
}

TEST(Seams, ACopiedRecordChangesOnlyOnOk)
{
    ScriptedDialogService dialogs;
    const auto setIterations = [](int n) {
        return [n](DialogRecord &r) { recordAs<CopiedRecord>(r)->iterations = n; };
    };
    dialogs.pressOk(187, setIterations(5)).pressCancel(187);
    dialogs.pressOk(187, setIterations(5)).pressOk(187, setIterations(500));
    CopiedRecord record;
    std::vector<int> seen;
    const auto estimate = [&](DialogRecord &r) {
        // The handler works on the dialog's copy, never on the runner's record.
        EXPECT_NE(&r, &record);
        seen.push_back(recordAs<CopiedRecord>(r)->iterations);
        return recordAs<CopiedRecord>(r)->iterations >= 100;
    };
    // A refused OK and then Cancel: the record is as it came.
    EXPECT_EQ(dialogService().runDialog(187, record, estimate), IDCANCEL);
    EXPECT_EQ(record.iterations, 100);
    // The open dialog keeps the copy's edits between a refused OK and the next.
    EXPECT_EQ(dialogService().runDialog(187, record, estimate), IDOK);
    EXPECT_EQ(record.iterations, 500);
    EXPECT_EQ(seen, (std::vector<int>{5, 5, 500}));

    // Every level of a record hierarchy comes back whole.
    dialogs.pressOk(188, [](DialogRecord &r) {
        recordAs<CopiedSubRecord>(r)->iterations = 7;
        recordAs<CopiedSubRecord>(r)->scale = 0.5;
    });
    CopiedSubRecord sub;
    EXPECT_EQ(dialogService().runDialog(188, sub, {}), IDOK);
    EXPECT_EQ(sub.iterations, 7);
    EXPECT_EQ(sub.scale, 0.5);
}

TEST(Seams, ARecordWithoutACopyHookIsEditedInPlace)
{
    ScriptedDialogService dialogs;
    dialogs.pressOk(187, [](DialogRecord &r) { recordAs<OptionRecord>(r)->iterations = 5; })
        .pressCancel(187);
    OptionRecord record;
    EXPECT_EQ(dialogService().runDialog(187, record, [&](DialogRecord &r) {
        EXPECT_EQ(&r, &record);
        return false;
    }),
              IDCANCEL);
    EXPECT_EQ(record.iterations, 5);

    // A sub-record that forgot its copy hook is a test failure, and is edited in place.
    SlicedSubRecord sliced;
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogService inner;
            inner.pressOk(189, [](DialogRecord &r) { recordAs<SlicedSubRecord>(r)->scale = 2.0; });
            EXPECT_EQ(dialogService().runDialog(189, sliced, {}), IDOK);
        },
        "the copy hook of dialog 189");
    EXPECT_EQ(sliced.scale, 2.0);
}

TEST(Seams, ScriptedDialogsFailOnAnUnexpectedDialog)
{
    OptionRecord record;
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogService dialogs;
            dialogs.pressOk(187);
            EXPECT_EQ(dialogService().runDialog(188, record, {}), IDCANCEL);
        },
        "expected dialog 187, got 188");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogService dialogs;
            dialogService().runDialog(188, record, {});
        },
        "unexpected dialog 188");
    EXPECT_NONFATAL_FAILURE({ ScriptedDialogService dialogs; dialogs.pressCancel(1); },
                            "never used");
}

TEST(Seams, FileDialogsAnswerFromTheScriptAndRecordTheRequest)
{
    ScriptedFileDialogService files;
    files.choose("/data/調査.bxr", 1).cancel();
    FileDialogRequest request;
    request.title = "データセットファイルを開く";
    request.filters = {{"BXRﾃﾞｰﾀｾｯﾄﾌｧｲﾙ(*.bxr)", "*.bxr"}, {"全てのﾌｧｲﾙ(*.*)", "*.*"}};
    request.defaultExtension = "bxr";
    request.mustExist = true;
    const FileDialogResult chosen = fileDialogService().run(request);
    EXPECT_TRUE(chosen.accepted);
    EXPECT_EQ(chosen.path, "/data/調査.bxr");
    EXPECT_EQ(chosen.filterIndex, 1);
    EXPECT_FALSE(fileDialogService().run(request).accepted);
    ASSERT_EQ(files.requests().size(), 2u);
    EXPECT_EQ(files.requests()[0].title, "データセットファイルを開く");
    EXPECT_TRUE(files.requests()[0].mustExist);
    EXPECT_NONFATAL_FAILURE(fileDialogService().run(request), "unexpected file dialog");
}

TEST(Seams, WithoutAScreenDialogsAreCancelledAndTheClockIsTheSystems)
{
    OptionRecord record;
    EXPECT_EQ(dialogService().runDialog(187, record, [](DialogRecord &) { return true; }), IDCANCEL);
    EXPECT_FALSE(fileDialogService().run(FileDialogRequest()).accepted);
    const LocalDateTime now = currentClock().now();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    {
        FixedClock fixed(2024, 3, 15, 9, 30, 5);
        EXPECT_EQ(currentClock().now().year, 2024);
        EXPECT_EQ(currentClock().now().second, 5);
        EXPECT_EQ(currentClock().now().dayOfWeek, 5);  // a Friday
    }
    EXPECT_GE(currentClock().now().year, 2024);
}
