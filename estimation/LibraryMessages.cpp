#include "estimation/LibraryMessages.h"

#include "common/AppServices.h"

void ShowLibraryLoadError(const std::string &libraryFileName)
{
    ShowWarning(libraryFileName + " をロードできません。");
}

void ShowLibraryFunctionMissing(const std::string &libraryFileName, const std::string &exportName)
{
    ShowWarning(libraryFileName + " 内に関数 " + exportName + " が存在しません。");
}

void ShowLibraryBusy(const std::string &libraryFileName)
{
    ShowWarning(libraryFileName
                + " が他の統計処理からアクセスされています。\n"
                  "他の統計処理が終わってからやり直してください。");
}
