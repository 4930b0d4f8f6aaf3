#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/core/DialogService.h"

// Analysis dialogs for tests. Each step of the script names the dialog it expects, may fill the
// record and presses OK or Cancel. As a real dialog does, the steps fill a copy of the record
// (its copy hook), which is taken back only on IDOK; a record without a copy hook is filled in
// place. A copy hook that makes a record of another type is a test failure. On OK the runner's handler runs; when it refuses, the dialog
// stays open and takes the next step, which must be for the same dialog. A dialog that comes
// unscripted, or with another template id, is a test failure and is cancelled. Installs itself
// on construction; the destructor restores the previous service and fails the test when steps
// were never used.
class ScriptedDialogService : public DialogService
{
public:
    using Fill = std::function<void(DialogRecord &record)>;

    ScriptedDialogService();
    ~ScriptedDialogService() override;
    ScriptedDialogService(const ScriptedDialogService &) = delete;
    ScriptedDialogService &operator=(const ScriptedDialogService &) = delete;

    // Fills the record (when given) and presses OK.
    ScriptedDialogService &pressOk(unsigned templateId, Fill fill = {});
    ScriptedDialogService &pressCancel(unsigned templateId);
    // Fills the record (when given) and ends the dialog with IDOK without running the OK
    // handler, as a dialog that closes itself does (a data check that failed inside it).
    ScriptedDialogService &endWithOk(unsigned templateId, Fill fill = {});

    // Template ids of the dialogs run, in order (a dialog kept open counts once).
    const std::vector<unsigned> &shown() const { return m_shown; }
    // How often an OK handler refused.
    int refusals() const { return m_refusals; }

    int runDialog(unsigned templateId, DialogRecord &record, const DialogOkHandler &onOk) override;

private:
    int runSteps(unsigned templateId, DialogRecord &record, const DialogOkHandler &onOk);

    struct Step
    {
        enum Action { Ok, Cancel, EndWithOk };
        unsigned templateId;
        Action action;
        Fill fill;
    };
    std::deque<Step> m_script;
    std::vector<unsigned> m_shown;
    int m_refusals = 0;
    DialogService *m_previous;
};

// The record as the type the dialog edits; null for another type.
template <typename Record>
Record *recordAs(DialogRecord &record)
{
    return dynamic_cast<Record *>(&record);
}
