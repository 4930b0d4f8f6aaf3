// The output workbook files of the results screen: the save question, new, open and save.
#include "output/OutputViewCore.h"

#include "common/AppServices.h"
#include "common/PathText.h"
#include "dataset/BXRCalc.h"
#include "output/BookFile.h"
#include "output/OutputFileNames.h"
#include "output/WorkbookControl.h"
#include "platform/core/FileDialogService.h"
#include "platform/core/MessageService.h"

namespace {

// The folder the output file dialogs start in: "InOutPath", by default the program's folder.
std::string outputFolder()
{
    std::string folder
        = GetAppProfileString("Application", "InOutPath", GetProgramFolder().c_str());
    RemoveTrailingSlash(folder);
    return folder;
}

void rememberFolder(const std::string &path)
{
    WriteAppProfileString("Application", "InOutPath", GetPathDirectory(path).c_str());
}

} // namespace

bool OutputViewCore::SaveModified()
{
    m_book.FinishCellEdit();
    if (!m_outputChanged && !m_book.BookModified())
        return true;
    switch (AskYesNoCancel("出力ウインドウの内容を保存しますか？")) {
    case IDCANCEL:
        return false;
    case IDYES:
        return SaveOutputFile();
    default:
        return true;
    }
}

bool OutputViewCore::SaveOutputFile()
{
    m_book.FinishCellEdit();
    FileDialogRequest request;
    request.mode = FileDialogRequest::Save;
    request.title = "出力ファイルを保存";
    request.filters = {
        {"BXR出力ﾌｧｲﾙ(*.bxo)", "*.bxo"}, {"Excelﾌｧｲﾙ(*.xls)", "*.xls"}, {"全てのﾌｧｲﾙ(*.*)", "*.*"}};
    request.defaultExtension = "bxo";
    request.confirmOverwrite = true;
    request.initialFolder = outputFolder();
    request.fileName = DefaultOutputFileTitle(m_outputPath,
                                              m_dataSet ? m_dataSet->GetFilePath() : std::string());
    const FileDialogResult chosen = fileDialogService().run(request);
    if (!chosen.accepted)
        return false;
    rememberFolder(chosen.path);
    // The flags and the path change only once the file is written: a failed write keeps the
    // workbook counted as changed, so nothing discards it.
    if (!WriteOutputFile(chosen.path))
        return false;
    m_outputChanged = false;
    m_book.SetBookModified(false);
    m_outputPath = chosen.path;
    return true;
}

bool OutputViewCore::WriteOutputFile(const std::string &path)
{
    BookFileResult result;
    if (bookFileTypeForPath(path) == ExcelBookFile) {
        m_book.setControlProperty(109, 1);
        m_book.recalculate();
        result = m_book.WriteBookFile(path, ExcelBookFile);
        m_book.setControlProperty(109, 0);
        m_book.recalculate();
    } else {
        result = m_book.WriteBookFile(path, OwnBookFile);
    }
    if (!result.ok()) {
        ShowWarning(bookFileErrorMessage(path, result));
        return false;
    }
    return true;
}

bool OutputViewCore::OpenOutputFile(const std::string &path)
{
    const BookFileResult result = m_book.ReadBookFile(path);
    if (!result.ok()) {
        ShowWarning(bookFileErrorMessage(path, result));
        ClearOutput();
        return false;
    }
    {
        WorkbookBatch batch(m_book);
        ResetBook();
    }
    rebuildListFromSheets();
    return true;
}

void OutputViewCore::OnNewOutputFile()
{
    if (SaveModified())
        ClearOutput();
}

void OutputViewCore::OnOpenOutputFile()
{
    if (!SaveModified())
        return;
    FileDialogRequest request;
    request.mode = FileDialogRequest::Open;
    request.title = "出力ファイルを開く";
    request.filters = {{"BXR出力ﾌｧｲﾙ(*.bxo,*.vts)", "*.bxo;*.vts"}, {"全てのﾌｧｲﾙ(*.*)", "*.*"}};
    request.defaultExtension = "bxo";
    request.initialFolder = outputFolder();
    request.mustExist = true;
    const FileDialogResult chosen = fileDialogService().run(request);
    if (!chosen.accepted)
        return;
    rememberFolder(chosen.path);
    ClearOutput();
    if (OpenOutputFile(chosen.path))
        m_outputPath = chosen.path;
}
