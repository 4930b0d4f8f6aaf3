#pragma once

class QtDialogService;

// Registers the dialogs of the result report, the basic statistics, the exclusions and
// divisions, the goodness of fit, the population figures and the comparisons with the dialog
// service, by template id, so that the reports and their sub-dialog functions open them through
// the seam. Template 1242 runs the variant its record names; 1175 and 1177 are the two division
// editors of the same record.
void RegisterReportDialogs(QtDialogService &service);
