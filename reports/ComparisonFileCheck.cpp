/*
 * Vets a data-set file as soon as its path is entered and supplies the folder where browsing
 * starts. CheckFile goes from the cheapest test to the dearest: the text, the file's existence, a
 * full load and then the data check, and the first one that fails sets the outcome. The folder
 * stored by RememberFolder is the one BrowseRequest reads next time.
 */
#include "reports/CompareDatasetSettings.h"

#include "common/AppServices.h"
#include "common/PathText.h"
#include "dataset/BXRCalc.h"
#include "dataset/DataSetTest.h"
#include "output/BXROutput.h"
#include "platform/core/FsPath.h"

#include <filesystem>
#include <system_error>

namespace {

bool isFile(const std::string &path)
{
    std::filesystem::path fsPath;
    std::error_code error;
    // The error_code overload reports a failed query as false instead of throwing.
    return toFsPath(path, fsPath) && std::filesystem::is_regular_file(fsPath, error);
}

bool isFolder(const std::string &path)
{
    std::filesystem::path fsPath;
    std::error_code error;
    return toFsPath(path, fsPath) && std::filesystem::is_directory(fsPath, error);
}

} // namespace

CompareDatasetSettings::FileCheck CompareDatasetSettings::CheckFile(int set,
                                                                    const std::string &text)
{
    FileCheck check;
    // The mark may stand anywhere in the text, so "a.bxr.bak" goes on to the next test. The name
    // is cleared only after this line, and HasAllEntries then refuses OK until an attribute is
    // chosen again.
    if (text.find(".bxr") == std::string::npos || (set != 0 && set != 1))
        return check;
    (set == 0 ? attributeName1 : attributeName2).clear();
    if (!isFile(text)) {
        check.outcome = FileOutcome::Missing;
        return check;
    }
    (set == 0 ? path1 : path2) = text;
    CBXRCalc loaded;
    // A file that cannot be read leaves a new data set without records. The records are counted
    // before the data check, which finds every data set without records faulty: checked first,
    // such a file would end the dialog instead of being refused.
    if (loaded.Load(text) != 0 || loaded.GetRecordCount() == 0) {
        check.outcome = FileOutcome::NoRecords;
        return check;
    }
    if (GetAppProfileInt("Application", "DataCheck", 1) != 0) {
        CBXROutput findings;
        // Without a check output the findings go to a local one, which is declared first so that
        // it outlives the test.
        CDataSetTest test(&loaded, checkOutput != nullptr ? checkOutput : &findings, 1);
        if (test.Run() == 1) {
            inputErrorFlag = 1;
            check.outcome = FileOutcome::InputErrors;
            return check;
        }
    }
    // The names are copied out as strings because loaded ends with this call.
    for (int i = 0; i < loaded.GetAttributeCount(); ++i) {
        const CPersonalAttribute *attribute = loaded.GetAttribute(i);
        if (attribute->GetKind() == CPersonalAttribute::QuantityChoices
            || attribute->GetKind() == CPersonalAttribute::Quantity)
            check.attributeNames.push_back(attribute->GetName());
    }
    check.outcome = FileOutcome::Accepted;
    return check;
}

FileDialogRequest CompareDatasetSettings::BrowseRequest()
{
    FileDialogRequest request;
    request.mode = FileDialogRequest::Open;
    request.title = "データセットファイルを開く";
    request.filters = {{"BXRﾃﾞｰﾀｾｯﾄﾌｧｲﾙ(*.bxr)", "*.bxr"}, {"全てのﾌｧｲﾙ(*.*)", "*.*"}};
    request.mustExist = true;
    const std::string program = GetProgramFolder();
    std::string folder = GetAppProfileString("Application", "FilePath", program.c_str());
    if (!isFolder(folder))
        folder = program;
    // Done after the fallback, so the program folder loses its trailing slash too.
    RemoveTrailingSlash(folder);
    request.initialFolder = folder;
    return request;
}

void CompareDatasetSettings::RememberFolder(const std::string &path)
{
    WriteAppProfileString("Application", "FilePath", GetPathDirectory(path).c_str());
}
