#include "dataset/DataSetMerge.h"

#include "common/AppServices.h"
#include "common/MbString.h"
#include "common/PathText.h"
#include "dataset/BXRCalc.h"
#include "dataset/DataSetFileDialogs.h"
#include "dataset/DataSetMergeSettings.h"
#include "platform/core/FileDialogService.h"
#include "platform/core/FsPath.h"
#include "platform/core/MessageService.h"

#include <filesystem>
#include <system_error>

namespace {

// The file-name box of the save dialog holds at most this many bytes.
constexpr std::size_t FileNameBoxBytes = 260;

bool fileExists(const std::string &path)
{
    std::filesystem::path p;
    std::error_code ec;
    return toFsPath(path, p) && std::filesystem::exists(p, ec);
}

} // namespace

bool CDataSetMerge::Run(int &retry, std::string &resultPath)
{
    retry = 0;
    DataSetMergeSettings settings;
    const DialogOkHandler onOk
        = [](DialogRecord &record) { return static_cast<DataSetMergeSettings &>(record).OnOK(); };
    if (dialogService().runDialog(DataSetMergeSettings::TemplateId, settings, onOk) != IDOK
        || !settings.GetFirstDataSet() || !settings.GetSecondDataSet()) {
        return false;
    }
    CBXRCalc &merged = *settings.GetFirstDataSet();
    const CBXRCalc &second = *settings.GetSecondDataSet();
    const int firstCount = merged.GetRecordCount();

    merged.CopyRecordValues(second);
    if (settings.GetAddDummy()) {
        AddSourceDummy(merged, firstCount, GetPathFileName(settings.GetFirstPath()),
                       GetPathFileName(settings.GetSecondPath()));
    }
    merged.RenumberRecords();

    std::string path;
    if (!SaveMerged(path)) {
        retry = 1;
        return false;
    }
    const int code = merged.Save(path);
    if (code != 0) {
        ShowWarning(merged.GetErrorMessage(code));
        return false;
    }
    resultPath = path;
    return true;
}

void CDataSetMerge::AddSourceDummy(CBXRCalc &dataSet, int firstCount, const std::string &name1,
                                   const std::string &name2)
{
    const int index = dataSet.GetAttributeCount();
    if (index >= MaxAttributeCount) {
        ShowWarning("これ以上属性を増やせないため、ダミー変数を追加できません。ダミー変数なしの合併"
                    "データを作成します");
        return;
    }
    dataSet.InsertAttribute(index, name1 + "を示すダミー", std::string(),
                            CPersonalAttribute::QualityChoices, 0);
    CPersonalAttribute &dummy = *dataSet.GetAttribute(index);
    dummy.AddItem(name1, 1.0, 0, 0.0);
    dummy.AddItem(name2, 0.0, 0, 0.0);
    for (int r = 0; r < dataSet.GetRecordCount(); ++r) {
        dummy.SetInputValue(r, r < firstCount ? 1.0 : 0.0);
    }
}

bool CDataSetMerge::SaveMerged(std::string &resultPath)
{
    const std::string folder = dataSetFolder();
    std::string proposed = MakeMergedFileName(folder);
    if (proposed.size() > FileNameBoxBytes) {
        proposed.resize(FileNameBoxBytes);
        RemoveTrailingLeadByte(proposed);
    }

    FileDialogRequest request;
    request.mode = FileDialogRequest::Save;
    request.title = "名前を付けて保存";
    request.filters = dataSetFileFilters();
    request.defaultExtension = "bxr";
    request.initialFolder = folder;
    request.fileName = proposed;
    request.confirmOverwrite = true;
    const FileDialogResult result = fileDialogService().run(request);
    if (!result.accepted) {
        return false;
    }
    resultPath = result.path;
    rememberDataSetFolder(resultPath);
    return true;
}

std::string CDataSetMerge::MakeMergedFileName(const std::string &folder)
{
    std::string base = folder;
    AddBackslash(base);
    base += "合併データセット";
    for (int n = 1;; ++n) {
        std::string candidate = base + IntToString(n);
        if (!fileExists(candidate + ".bxr")) {
            return candidate;
        }
    }
}
