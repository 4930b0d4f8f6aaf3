#include "app/BxrApplication.h"
#include "app/MainFrame.h"
#include "common/BXRApp.h"
#include "platform/qt/QtDrawingContext.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bexoran"));
    // The frame ends the run itself once its close questions are answered; a graph or help
    // window left open does not keep the program alive.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    // The program speaks Japanese: Qt's own buttons and dialogs too, where Qt ships the texts.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ja"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    CBXRApp app;
    CBxrApplication gui(app);
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    if (!gui.InitInstance(arguments, QDir::currentPath().toStdString()))
        return 1;
    QObject::connect(gui.mainFrame(), &CMainFrame::frameClosed, &qapp, &QApplication::quit,
                     Qt::QueuedConnection);
    return QApplication::exec();
}
