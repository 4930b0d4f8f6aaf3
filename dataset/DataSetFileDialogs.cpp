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

void rememberDataSetFolder(const std::string &chosenPath)
{
    WriteAppProfileString("Application", "FilePath", GetPathDirectory(chosenPath).c_str());
}
