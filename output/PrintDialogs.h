#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

#include <functional>
#include <memory>

class PrintSurface;

// What the print commands hand to their dialogs through the dialog seam: the graph print dialog
// (template 148), the data-set print dialog (151) and the printing progress dialog (150). Core
// never sees a printer; a print dialog hands back the chosen one as a PrintSurface.

// A printer with the settings a print dialog confirmed (copies, paper, ...); opaque to core. The
// Qt side keeps a QPrinter in it.
class PrinterSettings
{
public:
    virtual ~PrinterSettings() = default;
};

// The progress dialog while a job runs: the job calls processEvents after every page and at every
// check of its cancel flag, so that the stop button can act before the job ends.
class PrintProgress
{
public:
    virtual ~PrintProgress() = default;
    virtual void processEvents() = 0;
};

// A progress that handles nothing (a job run without its dialog).
class NoPrintProgress : public PrintProgress
{
public:
    void processEvents() override {}
};

// The common part of both print dialogs. The dialog edits a copy, taken back only on IDOK.
struct PrintDialogRecord : DialogRecord
{
    // In: the settings the dialog opens on; null opens it on the application's printer. Out, on
    // IDOK: the settings confirmed.
    std::shared_ptr<PrinterSettings> settings;
    // Out, on IDOK: the chosen printer, ready for one document; null when it cannot be opened.
    std::shared_ptr<PrintSurface> printer;
};

// Template 148: all graphs (radio 1132) or the current one (1030).
struct GraphPrintSettings : CopyableDialogRecord<GraphPrintSettings, PrintDialogRecord>
{
    int noCurrentGraph = 0; // in: 1 disables "current" and checks "all"
    int printAll = 0;       // out: 1 when "all" was checked at OK
};

// Template 151: the four section boxes 1392 to 1395; in: the pre-checked ones, out: the states
// at OK.
struct CalcPrintSettings : CopyableDialogRecord<CalcPrintSettings, PrintDialogRecord>
{
    int basicData = 0;
    int wtpSettings = 0;
    int attributeSettings = 0;
    int populationStatistics = 0;
};

// Template 150: the modal progress dialog runs `run` once on its first timer tick and ends
// itself afterwards; its stop button, once the person confirms, calls `requestCancel`. Its
// result is not used.
struct PrintingJobRecord : DialogRecord
{
    std::function<void(PrintProgress &progress)> run;
    std::function<void()> requestCancel;
};
