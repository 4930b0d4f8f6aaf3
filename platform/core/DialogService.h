#pragma once

#include <functional>
#include <memory>

// Analysis dialogs: a runner asks the dialog service to run the dialog of its analysis on a
// parameter record. The record is a plain core struct derived from DialogRecord (the settings the
// dialog edits); the Qt dialog class owns or derives from it. A dialog edits a copy of the record
// and the copy is taken back only on OK; a record without a copy hook (one that cannot be
// copied, as the merge dialog's) is edited in place. Tests install a scripted service that fills
// the record and presses OK or Cancel.

struct DialogRecord
{
    virtual ~DialogRecord() = default;

    // The copy hook: a copy of the record, of the record's own type, for a dialog to edit; null
    // when the record cannot be copied, and the dialog then works on the record itself.
    virtual std::unique_ptr<DialogRecord> CloneForDialog() const { return nullptr; }
    // Takes every value of `edited`, a copy CloneForDialog made; called only on IDOK. Does
    // nothing for a record without a copy hook or when `edited` is of another type.
    virtual void AssignFromDialog(const DialogRecord &edited) { (void)edited; }
};

// Gives a copyable record its copy hook: `struct X : CopyableDialogRecord<X>`, or below a record
// base `struct Y : CopyableDialogRecord<Y, Base>`. Every level that a dialog runs on derives so,
// or its copy would lose the fields of the level below.
template <typename Derived, typename Base = DialogRecord>
struct CopyableDialogRecord : Base
{
    using Base::Base;

    std::unique_ptr<DialogRecord> CloneForDialog() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived &>(*this));
    }
    void AssignFromDialog(const DialogRecord &edited) override
    {
        if (const auto *same = dynamic_cast<const Derived *>(&edited))
            static_cast<Derived &>(*this) = *same;
    }
};

// Runs on OK with the edited record; the dialog closes only when it returns true (an estimation
// that failed keeps its dialog open).
using DialogOkHandler = std::function<bool(DialogRecord &record)>;

class DialogService
{
public:
    virtual ~DialogService() = default;
    // Runs the dialog of template `templateId` modally on `record`. Returns IDOK when it was
    // closed with OK (after `onOk`, when given, returned true) and IDCANCEL otherwise. The dialog
    // and `onOk` work on a copy of the record (CloneForDialog), which is taken back only on IDOK:
    // a refused OK followed by Cancel leaves the record as it came.
    virtual int runDialog(unsigned templateId, DialogRecord &record, const DialogOkHandler &onOk) = 0;
};

// The installed service; without one every dialog is cancelled. Never null.
DialogService &dialogService();
// Installs `service` (not owned; null restores the default) and returns the previous one.
DialogService *installDialogService(DialogService *service);

// What every service does around its dialog: `show` runs the dialog on a copy of `record` and
// returns IDOK or IDCANCEL; the copy is taken back only on IDOK. A record without a copy hook,
// or whose copy is not of its own type, is given to `show` itself. Returns what `show` returned.
int RunOnRecordCopy(DialogRecord &record, const std::function<int(DialogRecord &edited)> &show);
