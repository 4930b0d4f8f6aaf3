#pragma once

#include "platform/core/DialogService.h"

#include <functional>
#include <string>

class CBXRCalc;
class CBXROutput;

// The convention every estimation runner follows, in one place. A runner builds the record of
// its dialog with its defaults (with the mode, for the dialogs that are given one), says what
// its estimation is and lets RunAnalysis do the rest.

// What a runner adds to the convention.
struct RunnerSteps
{
    // The output's title: the menu group and the analysis joined by a hyphen; code page 932.
    std::string title;
    // The dialog's OK handler, run on the edited record under the wait cursor: the estimation
    // with the dialog's own checks before it, or for a dialog that estimates nothing its checks
    // alone (least squares' limit). True closes the dialog; false (the user has been told why)
    // keeps it open. May be empty.
    DialogOkHandler onOk;
    // Whether onOk estimates. When it does not (CDlgOls2, CDlgWtpFreeCard), IDOK comes back as
    // Confirmed and the runner reads the record.
    bool okEstimates = true;
    // Mode 1's estimation with preset settings, run under the wait cursor; true when it produced
    // the output. Empty for a runner without one (and with the flag 0): the dialog is shown in
    // every mode.
    std::function<bool()> preset;
    // Whether mode 1 shows the dialog when the preset estimation failed (Turnbull, logistic,
    // Weibull); otherwise that run ends without output.
    bool dialogWhenPresetFails = true;
};

enum class RunnerOutcome {
    NoRecords,   // the data set has no record: the information box, no title, nothing else
    NotProduced, // the dialog was cancelled, or the preset estimation failed with no dialog
    Estimated,   // the preset estimation or the estimation of the dialog's OK succeeded
    Confirmed,   // a dialog that estimates nothing closed with IDOK: read the record now
};

// Runs one analysis by the convention:
// 1. a data set without records: the information box "入力データが１件も存在しません。", and
//    NoRecords;
// 2. the output's title;
// 3. mode 1 with a preset estimation: that estimation; Estimated when it succeeds, else the
//    dialog below (or NotProduced without one);
// 4. the dialog of `templateId` on `record` through the dialog service, with steps.onOk as its
//    OK handler: Estimated (or, when onOk estimates nothing, Confirmed) on IDOK, NotProduced on
//    Cancel. The record changes only on IDOK.
RunnerOutcome RunAnalysis(const CBXRCalc &dataSet, CBXROutput &output, int mode,
                          unsigned templateId, DialogRecord &record, const RunnerSteps &steps);
