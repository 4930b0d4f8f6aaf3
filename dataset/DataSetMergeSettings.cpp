#include "dataset/DataSetMergeSettings.h"

#include "common/AppServices.h"
#include "common/PathText.h"
#include "dataset/DataSetFileDialogs.h"
#include "platform/core/FileDialogService.h"
#include "platform/core/MessageService.h"

DataSetMergeSettings::DataSetMergeSettings()
{
    m_first.NewDataSet();
    m_second.NewDataSet();
}

void DataSetMergeSettings::Browse(int k)
{
    std::string chosen;
    if (BrowseDataSetFile(GetPathText(k), chosen)) {
        LoadChosen(k, chosen);
    }
}

bool DataSetMergeSettings::BrowseDataSetFile(const std::string &current, std::string &chosen)
{
    FileDialogRequest request
        = dataSetFileRequest(FileDialogRequest::Open, "データセットファイルを選択");
    request.fileName = current;
    request.mustExist = true;
    const FileDialogResult result = fileDialogService().run(request);
    if (!result.accepted) {
        return false;
    }
    chosen = result.path;
    rememberDataSetFolder(chosen);
    return true;
}

void DataSetMergeSettings::LoadChosen(int k, const std::string &chosen)
{
    std::string &box = k == 1 ? m_box1 : m_box2;
    const std::string &other = k == 1 ? m_box2 : m_box1;
    CBXRCalc &dataSet = k == 1 ? m_first : m_second;
    if (!other.empty() && other == chosen) {
        ShowWarning("このデータセットはすでに選択されています。");
        box.clear();
        return;
    }
    const int code = dataSet.Load(chosen);
    if (code != 0) {
        // The text first: it may name what the failed read found.
        const std::string message = dataSet.GetErrorMessage(code);
        ShowWarning(message);
        dataSet.NewDataSet();
        box.clear();
        return;
    }
    box = chosen;
}

bool DataSetMergeSettings::OnOK()
{
    if (!IsOkEnabled()) {
        ShowWarning("データセットを選択してください。");
        return false;
    }
    std::string reason;
    if (!CheckCompatible(reason)) {
        ShowWarning(
            std::string(
                "支払意思額に関する設定、または、回答および個人属性に関する設定が一致しません。\n"
                "これらのデータセットは合併できません。")
            + "\n\nエラー内容：" + reason);
        return false;
    }
    if (m_first.GetRecordCount() + m_second.GetRecordCount() > CPersonalAttribute::MaxValueCount) {
        const std::string question
            = "レコード数が" + IntToString(CPersonalAttribute::MaxValueCount)
              + "を越えました。\n超過したレコードは破棄されますがよろしいですか？";
        if (AskYesNo(question) != IDYES) {
            return false;
        }
    }
    m_path1 = m_box1;
    m_path2 = m_box2;
    m_addDummy = m_dummyChecked ? 1 : 0;
    return true;
}

bool DataSetMergeSettings::CheckCompatible(std::string &reason) const
{
    return CheckCompatible(m_first, m_second, reason);
}

bool DataSetMergeSettings::CheckCompatible(const CBXRCalc &first, const CBXRCalc &second,
                                           std::string &reason)
{
    if (first.GetWtpType() != second.GetWtpType()) {
        reason = "データの回答形式が一致しません。";
        return false;
    }
    if (first.GetAttributeCount() != second.GetAttributeCount()) {
        reason = "属性の項目数が一致しません。";
        return false;
    }
    for (int i = 0; i < first.GetAttributeCount(); ++i) {
        const CPersonalAttribute &a = *first.GetAttribute(i);
        const CPersonalAttribute &b = *second.GetAttribute(i);
        if (a.GetKind() != b.GetKind()) {
            reason = "属性のデータの種類が一致しません。";
            return false;
        }
        if (a.GetItemCount() != b.GetItemCount()) {
            reason = "属性の項目数が一致しません。";
            return false;
        }
        for (int j = 0; j < a.GetItemCount(); ++j) {
            const double code = a.GetItemCode(j);
            if (code != b.GetItemCode(j)) {
                reason = "属性項目のコードが一致しません。";
                return false;
            }
            if (a.GetKind() == CPersonalAttribute::QuantityChoices
                && a.GetValueOfCode(code) != b.GetValueOfCode(code)) {
                reason = "属性項目の中央値が一致しません。";
                return false;
            }
        }
    }
    return true;
}
