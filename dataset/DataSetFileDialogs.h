#pragma once

#include "platform/core/FileDialogService.h"

#include <string>
#include <vector>

// What the dialogs that choose data-set files share. Texts are code page 932, paths use '/'.

// "BXRﾃﾞｰﾀｾｯﾄﾌｧｲﾙ(*.bxr)" / "*.bxr", then "全てのﾌｧｲﾙ(*.*)" / "*.*".
std::vector<FileFilter> dataSetFileFilters();
// "Application"/"FilePath", by default the program's folder, without a trailing '/'.
std::string dataSetFolder();
// A data-set file dialog: the title, the filters above, the default extension "bxr" and the
// remembered folder.
FileDialogRequest dataSetFileRequest(FileDialogRequest::Mode mode, const char *title);
// Writes the folder of the chosen file to "Application"/"FilePath".
void rememberDataSetFolder(const std::string &chosenPath);
