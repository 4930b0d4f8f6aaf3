#pragma once

#include <functional>

// Analysis dialogs: a runner asks the dialog service to run the dialog of its analysis on a
// parameter record. The record is a plain core struct derived from DialogRecord (the settings the
// dialog edits); the Qt dialog class owns or derives from it, copies it in at start and back on
// OK. Tests install a scripted service that fills the record and presses OK or Cancel.

struct DialogRecord
{
    virtual ~DialogRecord() = default;
};

// Runs on OK with the edited record; the dialog closes only when it returns true (an estimation
// that failed keeps its dialog open).
using DialogOkHandler = std::function<bool(DialogRecord &record)>;

class DialogService
{
public:
    virtual ~DialogService() = default;
    // Runs the dialog of template `templateId` modally on `record`. Returns IDOK when it was
    // closed with OK (after `onOk`, when given, returned true) and IDCANCEL otherwise; the record
    // is changed only on IDOK.
    virtual int runDialog(unsigned templateId, DialogRecord &record, const DialogOkHandler &onOk) = 0;
};

// The installed service; without one every dialog is cancelled. Never null.
DialogService &dialogService();
// Installs `service` (not owned; null restores the default) and returns the previous one.
DialogService *installDialogService(DialogService *service);
