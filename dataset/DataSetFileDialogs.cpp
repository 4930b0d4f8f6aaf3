#include "dataset/DataSetFileDialogs.h"

#include "common/AppServices.h"
#include "common/PathText.h"

std::vector<FileFilter> dataSetFileFilters()
{
    return {{"BXRﾃﾞｰﾀｾｯﾄﾌｧｲﾙ(*.bxr)", "*.bxr"}, {"全てのﾌｧｲﾙ(*.*)", "*.*"}};
}

std::string dataSetFolder()
{
    std::string folder = GetAppProfileString("Application", "FilePath", GetProgramFolder().c_str());
    RemoveTrailingSlash(folder);
    return folder;
}

FileDialogRequest dataSetFileRequest(FileDialogRequest::Mode mode, const char *title)
{
    FileDialogRequest request;
    request.mode = mode;
    request.title = title;
    request.filters = dataSetFileFilters();
    request.defaultExtension = "bxr";
    request.initialFolder = dataSetFolder();
    return request;
}

void rememberDataSetFolder(const std::string &chosenPath)
{
    WriteAppProfileString("Application", "FilePath", GetPathDirectory(chosenPath).c_str());
}
