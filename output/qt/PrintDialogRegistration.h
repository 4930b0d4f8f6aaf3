#pragma once

class ApplicationPrinter;
class QtDialogService;

// Registers the print dialogs with the dialog service: the graph print dialog (IddGraphPrint) on
// the settings its record brings (a new printer the first time), the data-set print dialog
// (IddCalcPrint) on the application's printer, which keeps the confirmed choice, and the
// printing progress dialog (IddPrinting). A confirmed print dialog hands back its settings and a
// print surface on the chosen printer. `printer` is not owned and outlives the service's use.
void RegisterPrintDialogs(QtDialogService &service, ApplicationPrinter &printer);
