/*
 * Connects the toolkit-neutral dialog records to the Qt print dialogs. Each runner casts the
 * record to the type it expects, runs a modal dialog on it and returns IDOK or IDCANCEL. The two
 * option dialogs write their results to the record only after IDOK, so a cancelled one leaves its
 * flags, settings and surface as they were.
 */
#include "output/qt/PrintDialogRegistration.h"

#include "output/PrintDialogs.h"
#include "output/qt/ApplicationPrinter.h"
#include "output/qt/DlgGraphPrint.h"
#include "output/qt/DlgPrinting.h"
#include "output/qt/QtPrinterSettings.h"
#include "platform/core/MessageService.h"
#include "platform/qt/QtServices.h"

#include <QtDebug>

namespace {

int runGraphPrint(QWidget *parent, DialogRecord &record)
{
    auto *request = dynamic_cast<GraphPrintSettings *>(&record);
    if (request == nullptr) {
        qWarning("graph print dialog run on a record of another type");
        return IDCANCEL;
    }
    // The dialog takes the settings by reference, so this shared pointer keeps them alive while it
    // runs. Without usable settings in the record, the graph dialog starts on a new printer of its
    // own.
    std::shared_ptr<QtPrinterSettings> settings = qtPrinterSettings(request->settings);
    if (!settings)
        settings = std::make_shared<QtPrinterSettings>();
    CDlgGraphPrint dialog(*settings, parent);
    if (request->noCurrentGraph)
        dialog.SetNoCurrentGraph();
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    request->printAll = dialog.GetPrintAll();
    // The record and the print surface share one settings object, so printing uses the very
    // QPrinter the user just confirmed.
    request->settings = settings;
    request->printer = makePrintSurface(settings);
    return IDOK;
}

int runCalcPrint(QWidget *parent, DialogRecord &record, ApplicationPrinter &printer)
{
    auto *request = dynamic_cast<CalcPrintSettings *>(&record);
    if (request == nullptr) {
        qWarning("data-set print dialog run on a record of another type");
        return IDCANCEL;
    }
    std::shared_ptr<QtPrinterSettings> settings = qtPrinterSettings(request->settings);
    // Unlike the graph dialog, this falls back on the application's printer, so a choice confirmed
    // here is made on those shared settings.
    if (!settings)
        settings = printer.settings();
    CDlgCalcPrint dialog(*settings, parent);
    // The setters can only switch a box on. The dialog's fields start at 0, so a flag of 0 needs
    // no call.
    if (request->basicData)
        dialog.SetBasicData();
    if (request->wtpSettings)
        dialog.SetWtpSettings();
    if (request->attributeSettings)
        dialog.SetAttributeSettings();
    if (request->populationStatistics)
        dialog.SetPopulationStatistics();
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    // All four flags are copied back, so a box the user cleared also resets its flag in the
    // record.
    request->basicData = dialog.GetBasicData();
    request->wtpSettings = dialog.GetWtpSettings();
    request->attributeSettings = dialog.GetAttributeSettings();
    request->populationStatistics = dialog.GetPopulationStatistics();
    request->settings = settings;
    request->printer = makePrintSurface(settings);
    return IDOK;
}

int runPrinting(QWidget *parent, DialogRecord &record)
{
    auto *job = dynamic_cast<PrintingJobRecord *>(&record);
    if (job == nullptr) {
        qWarning("printing dialog run on a record of another type");
        return IDCANCEL;
    }
    CDlgPrinting dialog(*job, parent);
    // The dialog ends with IDCANCEL after a completed job too, so this result does not tell
    // whether printing succeeded.
    return dialog.DoModal();
}

} // namespace

void RegisterPrintDialogs(QtDialogService &service, ApplicationPrinter &printer)
{
    service.registerDialog(IddGraphPrint,
                           [](QWidget *parent, DialogRecord &record, const DialogOkHandler &) {
                               return runGraphPrint(parent, record);
                           });
    // Only this handler needs the application's printer; it captures a reference, not a copy.
    service.registerDialog(
        IddCalcPrint, [&printer](QWidget *parent, DialogRecord &record, const DialogOkHandler &) {
            return runCalcPrint(parent, record, printer);
        });
    service.registerDialog(IddPrinting,
                           [](QWidget *parent, DialogRecord &record, const DialogOkHandler &) {
                               return runPrinting(parent, record);
                           });
}
