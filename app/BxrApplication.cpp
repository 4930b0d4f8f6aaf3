/*
 * Sets up and takes down the screen side of the program. The constructor installs the Qt services
 * behind the core's interfaces, registers the dialogs and fills the command table; InitInstance
 * then makes the document, the frame and the ten screens. The commands look up the frame and
 * document when they run, so the table can be filled before either exists. The screens take their
 * calculation object from the one document and are collected in m_views, which the frame receives
 * once it is full.
 */
#include "app/BxrApplication.h"

#include "app/AboutDlg.h"
#include "app/DlgSetup.h"
#include "app/InputView.h"
#include "app/MainFrame.h"
#include "app/OutputViewScreen.h"
#include "app/AttributeView.h"
#include "app/FundamentalDataView1.h"
#include "app/FundamentalDataView2.h"
#include "app/PlaceholderViews.h"
#include "app/PopulationView.h"
#include "app/WtpViews.h"
#include "app/core/CommandLine.h"
#include "common/AppServices.h"
#include "common/BXRApp.h"
#include "dataset/BXRDoc.h"
#include "dialogs/DataSetDialogs.h"
#include "dialogs/EstimationDialogs.h"
#include "dialogs/ReportDialogs.h"
#include "output/qt/DlgGraphView.h"
#include "output/qt/OutputView.h"
#include "output/qt/PrintDialogRegistration.h"
#include "output/qt/WorkbookWidget.h"
#include "platform/core/HelpService.h"
#include "res/CommandIds.h"
#include "res/StringIds.h"

#include <QApplication>
#include <QIcon>

CBxrApplication::CBxrApplication(CBXRApp &app, AnalysisRunners runners)
    : m_app(app)
    , m_runners(std::move(runners))
{
    // Each install call hands back the service that was active before. These pointers are kept,
    // not owned, so that the destructor can reinstall them.
    m_previous.messages = installMessageService(&m_messages);
    m_previous.keys = installKeyState(&m_keys);
    m_previous.bitmaps = installDrawingContextFactory(&m_bitmaps);
    m_previous.busy = installBusyIndicator(&m_busy);
    m_previous.files = installFileDialogService(&m_files);
    m_previous.dialogs = installDialogService(&m_dialogs);
    m_previous.help = installHelpService(&m_help);
    registerDialogs();
    buildCommands();
}

CBxrApplication::~CBxrApplication()
{
    // The graph window and the frame go before the services are put back, so their destructors
    // still run with this object's services. Left to the member destructors, they would go only
    // after this body, with the previous services active. The document outlives the frame, which
    // was given a pointer to it.
    m_graphWindow.reset();
    m_frame.reset();
    installHelpService(m_previous.help);
    installDialogService(m_previous.dialogs);
    installFileDialogService(m_previous.files);
    installBusyIndicator(m_previous.busy);
    installDrawingContextFactory(m_previous.bitmaps);
    installKeyState(m_previous.keys);
    installMessageService(m_previous.messages);
}

void CBxrApplication::registerDialogs()
{
    RegisterSetupDialog(m_dialogs);
    RegisterDataSetDialogs(m_dialogs);
    RegisterReportDialogs(m_dialogs);
    RegisterEstimationDialogs(m_dialogs);
    RegisterPrintDialogs(m_dialogs, m_printer);
}

// The lambdas capture `this`, which stays valid because the class cannot be copied and owns the
// table itself.
void CBxrApplication::buildCommands()
{
    m_commands.add(IdAppAbout, [this] { OnAppAbout(); });
    m_commands.add(IdFilePrintSetup, [this] { m_printer.PrinterSetup(m_frame.get()); });
    m_commands.add(IdHelpFinder, [] { RequestHelp(0, HELP_FINDER, HelpRecord()); });
    m_commands.add(IdDefaultHelp, [] { RequestHelp(0, HELP_INDEX, HelpRecord()); });
    // The context is worked out when the command runs, since it depends on the focus at that
    // moment. Before the frame exists, the fixed context 0x20080 and an untouched record are used.
    m_commands.add(IdHelp, [this] {
        HelpRecord record;
        const unsigned context = m_frame ? m_frame->helpContextForFocus(record) : 0x20080u;
        RequestHelp(context, HELP_CONTEXT, record);
    });
    m_commands.add(IdContextHelp, [this] {
        if (m_frame)
            m_frame->enterHelpMode();
    });
    m_commands.add(IdAppExit, [this] {
        if (m_frame)
            m_frame->close();
    });
    // `i` is captured by value, so each command keeps its own index. The list is read again on
    // each call: with two recent files, the commands for indexes 2 and 3 do nothing.
    for (int i = 0; i < 4; ++i) {
        m_commands.add(IdFileMruFirst + i, [this, i] {
            const std::vector<std::string> &paths = m_app.recentFiles().paths();
            if (m_document && i < static_cast<int>(paths.size()))
                m_document->OnOpenRecentFile(std::string(paths[static_cast<std::size_t>(i)]));
        });
    }
}

// The order matters: the document and frame come before the first view, and all views come before
// FirstShow. A false return leaves the objects made so far to the destructor.
bool CBxrApplication::InitInstance(const std::vector<std::string> &arguments,
                                   const std::string &currentFolder)
{
    m_app.SetRegistryKey("Orvik");
    m_app.LoadStdProfileSettings(4);

    m_document = std::make_unique<CBXRDoc>();
    m_frame = std::make_unique<CMainFrame>();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/toolbar/bexoran.png")));
    // Message boxes, file dialogs and analysis dialogs get the frame as parent before the later
    // steps, which may show one.
    m_messages.setParent(m_frame.get());
    m_files.setParent(m_frame.get());
    m_dialogs.setParent(m_frame.get());
    m_document->setFrame(m_frame.get());
    m_frame->setDocument(m_document.get());
    m_frame->setApplicationCommands(&m_commands);

    CBxrCommandLineInfo info;
    ParseCommandLine(arguments, currentFolder, info);
    const CommandLineFile named = ClassifyCommandLineFile(info.m_strFileName);
    // Only the name is stored here. The data set itself is opened by the command posted at the
    // end, when the screens exist; a name of another kind changes neither setting.
    if (named == CommandLineFile::DataSet)
        m_app.setDataSetFileName(info.m_strFileName);
    else if (named == CommandLineFile::Output)
        m_app.setOutputFileName(info.m_strFileName);
    m_app.setTemplateMaintenance(info.m_maintenance != 0);

    m_document->OnNewDocument();
    auto *first = new CFundamentalDataView1(*m_frame, m_frame->viewContainer());
    CreateView(first, 0);
    if (!CanCreateSpreadsheet())
        return false;
    if (!CreateViews())
        return false;
    // By now indexes 0 to 9 are all filled: 0 above, 1 to 9 in CreateViews.
    m_frame->setViews(m_views, m_outputView);
    m_frame->FirstShow();
    // The warning waits until the frame has had its first show. A bad file name does not stop the
    // start-up.
    if (info.m_badFileName)
        ShowWarning(IdsBadFileName);
    // The document's open takes the name from the application instead of asking.
    if (named == CommandLineFile::DataSet)
        m_frame->PostCommand(IdFileOpen);
    return true;
}

bool CBxrApplication::CanCreateSpreadsheet()
{
    // The workbook is the program's own widget: making one and dropping it always succeeds.
    WorkbookWidget probe;
    return true;
}

// Enters the view in the table, passes it the document's calculation object and only then runs its
// initial update. The document must exist by now. The table holds plain pointers and deletes
// nothing.
void CBxrApplication::CreateView(FrameView *view, int index)
{
    m_views[static_cast<std::size_t>(index)] = view;
    view->OnUpdate(0, &m_document->GetCalc(), -1);
    view->OnInitialUpdate();
}

bool CBxrApplication::CreateViews()
{
    QWidget *container = m_frame->viewContainer();
    // Picks the class for a data entry screen. Indexes without a case of their own, 2 to 5, go to
    // CreateWtpView, which may return null.
    const auto dataEntryView = [this, container](int index) -> FrameView * {
        switch (index) {
        case 1:
            return new CFundamentalDataView2(*m_frame, container);
        case 6:
            return new CAttributeView(*m_frame, container);
        case 7:
            return new CPopulationView(*m_frame, container);
        case 8: {
            auto *input = new CInputView(*m_frame, container);
            // The callback holds the frame's plain pointer, so it may be called only while the
            // frame lives.
            input->setViewSwitch(
                [frame = m_frame.get()](bool enable) { frame->EnableViewSwitch(enable); });
            return input;
        }
        default:
            return CreateWtpView(index, *m_frame, container);
        }
    };
    // A null result is replaced by a placeholder, so the table has no gaps for callers that index
    // it directly.
    for (int index = 1; index <= 8; ++index) {
        FrameView *view = dataEntryView(index);
        if (view == nullptr)
            view = new CPlaceholderView(index, *m_frame, container);
        CreateView(view, index);
    }
    // The output view is made first because screen 9 wraps it by reference. It also gets its graph
    // window before CreateView runs the screen's first updates.
    m_outputView = new COutputView(m_frame->viewContainer(), m_runners);
    m_graphWindow = std::make_unique<CDlgGraphView>();
    m_outputView->setGraphWindow(m_graphWindow.get());
    CreateView(new OutputViewScreen(*m_outputView, *m_frame), 9);
    return true;
}

void CBxrApplication::OnAppAbout()
{
    CAboutDlg about(m_frame.get());
    about.DoModal();
}
