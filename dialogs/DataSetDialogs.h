#pragma once

class QtDialogService;

// Registers the export (166) and merge (167) dialogs with the service.
void RegisterDataSetDialogs(QtDialogService &service);
