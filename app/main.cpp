#include "common/BXRApp.h"
#include "dialogs/EstimationDialogs.h"
#include "app/MainWindow.h"
#include "output/qt/ApplicationPrinter.h"
#include "output/qt/PrintDialogRegistration.h"
#include "dialogs/ReportDialogs.h"
#include "platform/qt/QtDrawingContext.h"
#include "platform/qt/QtKeyState.h"
#include "platform/qt/QtMessageService.h"
#include "platform/qt/QtServices.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bexoran"));
    CBXRApp bxrApp;
    bxrApp.SetRegistryKey("Orvik");
    installFontSubstitutions();

    // The screen's halves of the core seams, for the program's whole run.
    QtMessageService messages;
    QtKeyState keys;
    QtDrawingContextFactory bitmaps;
    QtBusyIndicator busy;
    QtFileDialogService files;
    QtDialogService dialogs;
    RegisterEstimationDialogs(dialogs);
    RegisterReportDialogs(dialogs);
    installMessageService(&messages);
    installKeyState(&keys);
    installDrawingContextFactory(&bitmaps);
    installBusyIndicator(&busy);
    installFileDialogService(&files);
    installDialogService(&dialogs);
    ApplicationPrinter printer;
    RegisterPrintDialogs(dialogs, printer);

    MainWindow window;
    messages.setParent(&window);
    files.setParent(&window);
    dialogs.setParent(&window);
    window.show();
    const int result = QApplication::exec();
    installDialogService(nullptr);
    installFileDialogService(nullptr);
    installBusyIndicator(nullptr);
    installDrawingContextFactory(nullptr);
    installKeyState(nullptr);
    installMessageService(nullptr);
    return result;
}
