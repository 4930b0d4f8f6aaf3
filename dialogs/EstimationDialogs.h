#pragma once

class QtDialogService;

// Registers the estimation dialogs and their option, initial-value, technique and
// common-variable dialogs with the dialog service, by template id, so that the runners and the
// settings' sub-dialog functions open them through the seam.
void RegisterEstimationDialogs(QtDialogService &service);
