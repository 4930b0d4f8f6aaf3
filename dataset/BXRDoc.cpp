#include "dataset/BXRDoc.h"

#include "common/AppServices.h"
#include "common/BXRApp.h"
#include "common/PathText.h"
#include "dataset/DataSetExport.h"
#include "dataset/DataSetFileDialogs.h"
#include "dataset/DataSetMerge.h"
#include "dataset/DocumentFrame.h"
#include "dataset/SetupSettings.h"
#include "output/DataSetPrintJob.h"
#include "platform/core/FileDialogService.h"
#include "platform/core/MessageService.h"
#include "res/CommandIds.h"

namespace {

const char *const Untitled = "無題";

bool startsWithNoCase(const std::string &text, const char *prefix)
{
    for (std::size_t i = 0; prefix[i] != '\0'; ++i) {
        if (i >= text.size())
            return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

} // namespace

CBXRDoc::CBXRDoc(DocumentFrame *frame)
    : m_frame(frame)
    , m_title(Untitled)
{
    buildCommands();
}

void CBXRDoc::buildCommands()
{
    add(IdFileNew, [this] { OnFileNew(); });
    add(IdFileOpen, [this] { OnFileOpen(); });
    add(
        IdFileSave, [this] { OnFileSave(); },
        [this](CommandState &s) { s.enabled = !m_calc.GetFilePath().empty(); });
    add(
        IdFileSaveAs, [this] { OnFileSaveAs(); }, [](CommandState &s) { s.enabled = true; });
    add(
        IdFilePrint, [this] { OnFilePrint(); },
        [](CommandState &s) { s.text = "データセット印刷(&P)..."; });
    addUpdate(IdmPrint, [](CommandState &s) { s.text = "データセット印刷(&P)..."; });
    add(
        IdmPrinterSetup, [this] { OnPrinterSetup(); },
        [](CommandState &s) { s.text = "プリンタの設定(&R)..."; });
    add(IdmOptions, [this] { OnOptions(); });
    add(IdcDataExportHook, [this] { OnDataExport(); });
    add(IdcDataMergeHook, [this] { OnDataMerge(); });
    add(IdmHelpHomePage, [this] { OnHelpHomePage(); });
}

void CBXRDoc::setTitle(std::string title)
{
    m_title = std::move(title);
    if (m_frame)
        m_frame->OnTitleChanged(m_title);
}

void CBXRDoc::updateAllViews(int hint)
{
    if (m_frame)
        m_frame->UpdateAllViews(hint);
}

bool CBXRDoc::askViewLeave()
{
    return m_frame == nullptr || m_frame->AskViewLeave();
}

bool CBXRDoc::canCloseOutput()
{
    return m_frame == nullptr || m_frame->CanCloseOutput();
}

void CBXRDoc::firstShow()
{
    if (m_frame)
        m_frame->FirstShow();
}

bool CBXRDoc::OnNewDocument()
{
    m_calc.NewDataSet();
    setTitle(Untitled);
    return true;
}

void CBXRDoc::OnFileNew()
{
    if (!QuerySaveDataSet() || !canCloseOutput())
        return;
    OnNewDocument();
    updateAllViews(HintLoad);
    firstShow();
}

void CBXRDoc::OnFileOpen()
{
    if (!QuerySaveDataSet() || !canCloseOutput())
        return;
    std::string path;
    if (CBXRApp *app = CBXRApp::current())
        path = app->TakeDataSetFileName();
    if (path.empty()) {
        FileDialogRequest request
            = dataSetFileRequest(FileDialogRequest::Open, "データセットファイルを開く");
        request.mustExist = true;
        const FileDialogResult chosen = fileDialogService().run(request);
        if (!chosen.accepted)
            return;
        path = chosen.path;
    }
    OpenDataSet(path);
}

bool CBXRDoc::OnOpenRecentFile(const std::string &path)
{
    // The output workbook is asked too, as New and Open ask it: the load below clears it.
    if (!QuerySaveDataSet() || !canCloseOutput())
        return false;
    return OpenDataSet(path);
}

bool CBXRDoc::OpenDataSet(const std::string &path)
{
    const int code = m_calc.Load(path);
    bool loaded = code == 0;
    if (!loaded) {
        ShowWarning(m_calc.GetErrorMessage(code));
        m_calc.NewDataSet();
        setTitle(Untitled);
    } else {
        recordFile(m_calc.GetFilePath());
    }
    updateAllViews(HintLoad);
    firstShow();
    return loaded;
}

void CBXRDoc::recordFile(const std::string &path)
{
    rememberDataSetFolder(path);
    setTitle(GetPathFileName(path));
    if (CBXRApp *app = CBXRApp::current())
        app->AddToRecentFileList(path);
}

bool CBXRDoc::QuerySaveDataSet()
{
    if (!askViewLeave())
        return false;
    updateAllViews(HintStore);
    if (!m_calc.IsModified())
        return true;
    switch (AskYesNoCancel("データセットは変更されています。\n保存しますか？")) {
    case IDCANCEL:
        return false;
    case IDYES:
        // Going on after a cancelled or failed save would lose the changes.
        return OnFileSaveAs();
    default:
        return true;
    }
}

bool CBXRDoc::saveTo(const std::string &path)
{
    const int code = m_calc.Save(path);
    if (code != 0) {
        ShowWarning(m_calc.GetErrorMessage(code));
        return false;
    }
    recordFile(m_calc.GetFilePath());
    return true;
}

bool CBXRDoc::OnFileSave()
{
    const std::string path = m_calc.GetFilePath();
    if (path.empty() || !askViewLeave())
        return false;
    if (AskYesNo(path + "\nこのファイルを更新しますか？") != IDYES)
        return false;
    updateAllViews(HintStore);
    return saveTo(path);
}

bool CBXRDoc::OnFileSaveAs()
{
    if (!askViewLeave())
        return false;
    FileDialogRequest request
        = dataSetFileRequest(FileDialogRequest::Save, "データセットファイルを保存");
    if (!m_calc.GetFilePath().empty())
        request.fileName = GetPathTitle(m_calc.GetFilePath());
    request.confirmOverwrite = true;
    const FileDialogResult chosen = fileDialogService().run(request);
    if (!chosen.accepted)
        return false;
    updateAllViews(HintStore);
    return saveTo(chosen.path);
}

void CBXRDoc::OnFilePrint()
{
    DataSetPrintJob job(m_calc);
    PrintDataSet(job);
}

void CBXRDoc::OnPrinterSetup()
{
    if (m_frame)
        m_frame->PostCommand(IdFilePrintSetup);
}

void CBXRDoc::OnOptions()
{
    SetupSettings settings = SetupSettings::Load();
    if (dialogService().runDialog(SetupSettings::TemplateId, settings, {}) == IDOK)
        settings.Store();
}

void CBXRDoc::OnDataExport()
{
    CDataSetExport exporter;
    exporter.Run(m_calc);
}

void CBXRDoc::OnDataMerge()
{
    CDataSetMerge merge;
    std::string resultPath;
    int retry = 0;
    bool merged = false;
    do {
        merged = merge.Run(retry, resultPath);
    } while (retry != 0);
    if (!merged || AskYesNo("新しいデータセットを開きますか") != IDYES)
        return;
    if (QuerySaveDataSet() && canCloseOutput())
        OpenDataSet(resultPath);
}

std::string CBXRDoc::HomePageAddress()
{
    const std::string address = GetAppProfileString("Application", "HomePage", DefaultHomePage);
    if (startsWithNoCase(address, "http://") || startsWithNoCase(address, "https://"))
        return address;
    return std::string();
}

void CBXRDoc::OnHelpHomePage()
{
    const std::string address = HomePageAddress();
    if (!address.empty() && m_frame)
        m_frame->OpenUrl(address);
}
