#pragma once

#include "common/CommandRouting.h"
#include "dataset/BXRCalc.h"

#include <string>

class DocumentFrame;

// The program's one document: it owns the data set for the program's whole run and handles the
// commands that treat it as a file (new, open, save, save as, the recent files), its printing,
// the printer set-up, the operation settings, export, merge and the home page. It keeps the
// screens and the data set in step through the frame (DocumentFrame): hint 1 after the data set
// was renewed or opened, hint 2 before anything reads it for saving or for the change check.
// Whether the data set changed is decided by its content checksums.
//
// Questions and warnings go through the message service, file choices through the file-dialog
// service, the operation settings, export, merge and print dialogs through the dialog service.
// The title is the data set's file name (code page 932), "無題" without a file.
class CBXRDoc : public CommandTable
{
public:
    // The frame is not owned; without one the document keeps to itself (every screen question
    // is answered yes).
    explicit CBXRDoc(DocumentFrame *frame = nullptr);
    CBXRDoc(const CBXRDoc &) = delete;
    CBXRDoc &operator=(const CBXRDoc &) = delete;

    void setFrame(DocumentFrame *frame) { m_frame = frame; }
    CBXRCalc &GetCalc() { return m_calc; }
    const CBXRCalc &GetCalc() const { return m_calc; }
    const std::string &GetTitle() const { return m_title; }

    // The framework's New: an empty data set titled "無題"; always true.
    bool OnNewDocument();
    // Opening from the recent-file list: the change question, then the output workbook's, then
    // OpenDataSet. False when a question stopped it or the file did not load.
    bool OnOpenRecentFile(const std::string &path);

    // Loads the file; on failure its text is warned, the data set is new and titled "無題".
    // Either way the screens load (hint 1) and the survey overview is shown. True when loaded;
    // then its folder is remembered ("Application"/"FilePath"), the title is its file name and
    // it heads the recent-file list.
    bool OpenDataSet(const std::string &path);
    // Before the data set is replaced or the program closes: the active screen may refuse to be
    // left, then the screens store and, when the data set changed,
    // "データセットは変更されています。 \n保存しますか？" is asked. True when the caller may go on:
    // unchanged, No, or Yes and the data set was saved. False on a refusal, Cancel, or a cancelled
    // or failed Save As.
    bool QuerySaveDataSet();

    // The commands.
    void OnFileNew();
    void OnFileOpen();
    // Both stop when the active screen refuses to be left; true when the data set was saved.
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnFilePrint();
    void OnPrinterSetup();
    void OnOptions();
    void OnDataExport();
    void OnDataMerge();
    void OnHelpHomePage();

    // The home page used when "Application"/"HomePage" holds none.
    static constexpr const char *DefaultHomePage = "https://bexoran.example.org/";
    // The address to open: the setting's, when it is an http or https address; else empty.
    static std::string HomePageAddress();

private:
    void buildCommands();
    void setTitle(std::string title);
    // What a successful open or save records: the folder, the title, the recent-file list.
    void recordFile(const std::string &path);
    void updateAllViews(int hint);
    bool askViewLeave();
    bool canCloseOutput();
    void firstShow();
    bool saveTo(const std::string &path);

    CBXRCalc m_calc;
    DocumentFrame *m_frame;
    std::string m_title;
};
