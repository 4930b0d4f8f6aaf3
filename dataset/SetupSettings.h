#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

// What the operation settings dialog (template 165, "動作設定") edits: three integers of the
// profile section "Application", each 1 by default. The dialog shows "DataCheck" inverted, as
// the box asks to skip the check.
struct SetupSettings : CopyableDialogRecord<SetupSettings>
{
    static constexpr unsigned TemplateId = IddSetup;

    bool backup = true;         // "Backup" = 1: keep a ".bak" copy when saving (shown only)
    bool skipDataCheck = false; // "DataCheck" = 0: no data-set check before an analysis
    bool showGraphs = true;     // "DispGraph" = 1: the graph window opens after an analysis

    // The values as stored (defaults for missing entries).
    static SetupSettings Load();
    // Writes the three values; false when one could not be written.
    bool Store() const;
};
