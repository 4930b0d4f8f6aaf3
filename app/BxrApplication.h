#pragma once

#include "app/HelpViewer.h"
#include "common/CommandRouting.h"
#include "output/AnalysisRunners.h"
#include "output/qt/ApplicationPrinter.h"
#include "platform/qt/QtDrawingContext.h"
#include "platform/qt/QtKeyState.h"
#include "platform/qt/QtMessageService.h"
#include "platform/qt/QtServices.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CBXRApp;
class CBXRDoc;
class CDlgGraphView;
class CMainFrame;
class COutputView;
class FrameView;

// The application object's screen half (its core half is CBXRApp): the start-up sequence, the
// view table of the ten screens, the program's services behind the core seams (message boxes,
// key state, bitmaps, wait cursor, file and analysis dialogs, help), the application's printer
// and the application's commands (about 57664, printer set-up 57606, help 57667, 57670, 57671,
// help mode 57669, exit 57665 and the recent files 57616 to 57619). One lives for the program's
// run beside the QApplication; it installs its services on construction and puts the previous
// ones back on destruction (so a test's fakes installed afterwards take its place meanwhile).
class CBxrApplication
{
public:
    // The runners are the statistics commands' (tests bind their own).
    explicit CBxrApplication(CBXRApp &app, AnalysisRunners runners = defaultAnalysisRunners());
    ~CBxrApplication();
    CBxrApplication(const CBxrApplication &) = delete;
    CBxrApplication &operator=(const CBxrApplication &) = delete;

    // Start-up: the profile and its recent files, the document, the frame and screen 0, the
    // command line (arguments without the program, UTF-8; currentFolder UTF-8), the screens 1 to
    // 9, the first show, then the open of a data set named on the command line (posted). False
    // ends the program.
    bool InitInstance(const std::vector<std::string> &arguments, const std::string &currentFolder);

    // The view at index 0 .. 9; callers pass valid indexes.
    FrameView *GetView(int index) const { return m_views[static_cast<std::size_t>(index)]; }
    CMainFrame *mainFrame() const { return m_frame.get(); }
    CBXRDoc *document() const { return m_document.get(); }
    COutputView *outputView() const { return m_outputView; }
    CDlgGraphView *graphWindow() const { return m_graphWindow.get(); }
    QtDialogService &dialogs() { return m_dialogs; }
    QtHelpService &help() { return m_help; }
    ApplicationPrinter &printer() { return m_printer; }
    CommandTable &commands() { return m_commands; }

    // The workbook control can always be made here (it is the program's own widget).
    bool CanCreateSpreadsheet();
    void OnAppAbout();

private:
    bool CreateViews();
    void CreateView(FrameView *view, int index);
    void buildCommands();
    void registerDialogs();

    struct Previous
    {
        MessageService *messages = nullptr;
        const KeyState *keys = nullptr;
        DrawingContextFactory *bitmaps = nullptr;
        BusyIndicator *busy = nullptr;
        FileDialogService *files = nullptr;
        DialogService *dialogs = nullptr;
        HelpService *help = nullptr;
    };

    CBXRApp &m_app;
    Previous m_previous;
    AnalysisRunners m_runners;
    QtMessageService m_messages;
    QtKeyState m_keys;
    QtDrawingContextFactory m_bitmaps;
    QtBusyIndicator m_busy;
    QtFileDialogService m_files;
    QtDialogService m_dialogs;
    QtHelpService m_help;
    ApplicationPrinter m_printer;
    CommandTable m_commands;
    std::unique_ptr<CBXRDoc> m_document;
    std::unique_ptr<CMainFrame> m_frame;
    std::unique_ptr<CDlgGraphView> m_graphWindow;
    std::array<FrameView *, 10> m_views{};
    COutputView *m_outputView = nullptr;
};
