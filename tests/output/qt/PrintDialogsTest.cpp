// The print dialogs offscreen: the progress dialog's timer, stop button and keys, the graph and
// data-set print dialogs on their printers, the printer set-up, and a whole graph print command
// through the Qt dialog service to a PDF file.

#include "output/qt/ApplicationPrinter.h"
#include "output/qt/DlgGraphPrint.h"
#include "output/qt/DlgPrinting.h"
#include "output/qt/PrintDialogRegistration.h"
#include "output/qt/QtPrinterSettings.h"

#include "output/BXROutput.h"
#include "output/GraphViewCore.h"
#include "platform/qt/QtDrawingContext.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtText.h"
#include "tests/output/qt/ScreenShots.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedMessageService.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

namespace {

// Runs `act` on the modal dialog once it is up.
void whenModal(std::function<void(QWidget &)> act)
{
    // A dialog blocks its caller, so this must be called before the dialog is opened: the zero
    // timer then fires inside the dialog's own event loop. The function is captured by value
    // because whenModal has returned by that time. Whatever `act` itself refers to must live until
    // the dialog closes.
    QTimer::singleShot(0, [act] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) {
            ADD_FAILURE() << "no modal dialog";
            return;
        }
        act(*dialog);
    });
}

// A text that cannot be converted fails the test, but the function still returns, so the
// comparison around it is reported as well.
std::string text(const QString &s)
{
    std::string out;
    EXPECT_TRUE(fromQString(s, out));
    return out;
}

// Puts a Qt dialog service in place of the installed one for the length of a test, so that
// dialogService() leads to the registered print dialogs. The destructor restores the previous
// service before the members are destroyed, which keeps the installed pointer from outliving
// m_dialogs.
class PrintDialogsTest : public ::testing::Test
{
protected:
    PrintDialogsTest()
    {
        // The registered dialogs work on m_printer, which is declared before m_dialogs and so
        // outlives it.
        RegisterPrintDialogs(m_dialogs, m_printer);
        m_previous = installDialogService(&m_dialogs);
    }
    ~PrintDialogsTest() override { installDialogService(m_previous); }

    IsolatedProfile m_profile;
    ScriptedMessageService m_messages;
    ApplicationPrinter m_printer;
    QtDialogService m_dialogs;
    DialogService *m_previous;
};

} // namespace

TEST_F(PrintDialogsTest, ProgressDialogRunsItsJobOnceAndEndsItself)
{
    // The starting values are the opposite of what is expected at the end, so a callback that does
    // not run fails the test instead of passing unnoticed.
    struct Seen
    {
        bool stopEnabledBefore = true;
        bool stopEnabledDuring = false;
        bool visibleAfterKeys = false;
        int runs = 0;
        int cancels = 0;
    } seen;
    PrintingJobRecord job;
    job.requestCancel = [&] { ++seen.cancels; };
    // The job is called while the progress dialog is modal, which is why the dialog can be fetched
    // from the application here.
    job.run = [&](PrintProgress &progress) {
        ++seen.runs;
        auto *dialog = qobject_cast<CDlgPrinting *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen.stopEnabledDuring = dialog->IsDlgItemEnabled(1391);
        EXPECT_EQ(text(dialog->windowTitle()), "Bexoran");
        EXPECT_EQ(dialog->GetDlgItemText(1391), "印刷中止(&S)");
        // Enter, Escape and the close box leave the dialog up.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTest::keyClick(dialog, Qt::Key_Return);
        dialog->close();
        seen.visibleAfterKeys = dialog->isVisible();
        // The stop button asks; No leaves the job running, Yes requests the stop. The clicks
        // reach the dialog while the job lets it handle its input.
        m_messages.expect(MessageKind::YesNoDefaultNo, IDNO, "印刷を中止しますか？")
            .expect(MessageKind::YesNoDefaultNo, IDYES, "印刷を中止しますか？");
        auto *stop = dialog->Item<QAbstractButton>(1391);
        // The click is queued and delivered inside processEvents below. With the button as the
        // timer's context, the click is dropped if the button is destroyed first.
        QTimer::singleShot(0, stop, [stop] { stop->click(); });
        progress.processEvents();
        EXPECT_EQ(seen.cancels, 0);
        // The scripted answers are used in order: the first click got No and left the count at 0,
        // this one gets Yes and raises it to 1.
        QTimer::singleShot(0, stop, [stop] { stop->click(); });
        progress.processEvents();
        EXPECT_EQ(seen.cancels, 1);
    };
    // A quarter of the dialog's own timer period is early enough to see the stop button before the
    // job starts, while it must still be disabled.
    QTimer::singleShot(CDlgPrinting::TimerMs / 4, [&] {
        if (auto *dialog = qobject_cast<CDlgPrinting *>(QApplication::activeModalWidget()))
            seen.stopEnabledBefore = dialog->IsDlgItemEnabled(1391);
    });
    // No one closes the dialog here: it ends itself once the job returns, and the stop was
    // requested, so the result is IDCANCEL.
    EXPECT_EQ(dialogService().runDialog(IddPrinting, job, {}), IDCANCEL);
    EXPECT_EQ(seen.runs, 1);
    EXPECT_FALSE(seen.stopEnabledBefore);
    EXPECT_TRUE(seen.stopEnabledDuring);
    EXPECT_TRUE(seen.visibleAfterKeys);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PrintDialogsTest, GraphPrintDialogOffersAllOrTheCurrentGraph)
{
    struct Case
    {
        int noCurrentGraph;
        bool chooseAll; // click "すべて" before OK
        bool currentEnabled;
        int printAll;
    };
    // Without a current graph, "all" is preselected and the other choice is disabled. With one,
    // the current graph is the default, and clicking "all" turns printAll from 0 to 1.
    const Case cases[] = {{1, false, false, 1}, {0, false, true, 0}, {0, true, true, 1}};
    // Carries the printer settings from one dialog to the next. It is null in the first pass,
    // where the dialog has to supply settings of its own.
    std::shared_ptr<PrinterSettings> remembered;
    for (const Case &c : cases) {
        // Failures are labelled 10, 0 and 1 for the three cases in turn.
        SCOPED_TRACE(c.noCurrentGraph * 10 + c.chooseAll);
        GraphPrintSettings record;
        record.noCurrentGraph = c.noCurrentGraph;
        record.settings = remembered;
        bool currentEnabled = false;
        bool opensOnRemembered = false;
        // Capturing by reference works because runDialog returns after the dialog has closed,
        // while these locals are still alive.
        whenModal([&](QWidget &w) {
            auto *dialog = qobject_cast<CDlgGraphPrint *>(&w);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(text(dialog->windowTitle()), "グラフ印刷");
            EXPECT_EQ(text(dialog->button(1132)->text()), "すべて(&A)");
            EXPECT_EQ(text(dialog->button(1030)->text()), "現在のﾍﾟｰｼﾞ(&E)");
            EXPECT_EQ(dialog->button(1132)->isChecked(), c.noCurrentGraph == 1);
            currentEnabled = dialog->button(1030)->isEnabled();
            // Addresses are compared, since the dialog must work on the very same printer object
            // and not on an equal one.
            if (auto settings = qtPrinterSettings(remembered))
                opensOnRemembered = dialog->printer() == &settings->printer();
            if (c.chooseAll)
                dialog->button(1132)->click();
            dialog->accept();
        });
        ASSERT_EQ(dialogService().runDialog(IddGraphPrint, record, {}), IDOK);
        EXPECT_EQ(currentEnabled, c.currentEnabled);
        EXPECT_EQ(record.printAll, c.printAll);
        ASSERT_NE(record.printer, nullptr);
        ASSERT_NE(qtPrinterSettings(record.settings), nullptr);
        // The second and later dialogs open on the printer the first one chose.
        EXPECT_EQ(opensOnRemembered, remembered != nullptr);
        if (remembered) {
            EXPECT_EQ(record.settings, remembered);
        }
        remembered = record.settings;
    }

    // Cancel hands back nothing.
    GraphPrintSettings record;
    whenModal([](QWidget &w) { qobject_cast<QDialog *>(&w)->reject(); });
    EXPECT_EQ(dialogService().runDialog(IddGraphPrint, record, {}), IDCANCEL);
    EXPECT_EQ(record.printer, nullptr);
}

TEST_F(PrintDialogsTest, DataSetPrintDialogOpensOnTheApplicationsPrinter)
{
    const int ids[] = {1392, 1393, 1394, 1395};
    const char *texts[] = {"基礎データ(&S)", "支払い意思額に関する設定(&W)",
                           "回答および個人属性に関する設定(&A)", "母集団に関する統計(&U)"};
    CalcPrintSettings record;
    // One box is set in the record beforehand, which must show up as the second button being
    // checked when the dialog opens.
    record.wtpSettings = 1;
    std::vector<bool> checked;
    whenModal([&](QWidget &w) {
        auto *dialog = qobject_cast<CDlgCalcPrint *>(&w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(text(dialog->windowTitle()), "データセット印刷");
        EXPECT_EQ(dialog->printer(), &m_printer.settings()->printer());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(text(dialog->button(ids[i])->text()), texts[i]);
            checked.push_back(dialog->button(ids[i])->isChecked());
        }
        // Clicks toggle the boxes: 1392 and 1395 go on, 1393 goes off and 1394 is left alone, so
        // the record ends as 1, 0, 0, 1.
        dialog->button(1392)->click();
        dialog->button(1393)->click();
        dialog->button(1395)->click();
        dialog->accept();
    });
    ASSERT_EQ(dialogService().runDialog(IddCalcPrint, record, {}), IDOK);
    EXPECT_EQ(checked, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(record.basicData, 1);
    EXPECT_EQ(record.wtpSettings, 0);
    EXPECT_EQ(record.attributeSettings, 0);
    EXPECT_EQ(record.populationStatistics, 1);
    EXPECT_EQ(record.settings, m_printer.settings());
    EXPECT_NE(record.printer, nullptr);

    // Cancel keeps the record's boxes.
    CalcPrintSettings again;
    again.attributeSettings = 1;
    whenModal([](QWidget &w) {
        auto *dialog = qobject_cast<CDlgCalcPrint *>(&w);
        // The click clears the box in the dialog, yet the record must keep its 1, because the
        // boxes are written back on OK and not on Cancel.
        dialog->button(1394)->click();
        dialog->reject();
    });
    EXPECT_EQ(dialogService().runDialog(IddCalcPrint, again, {}), IDCANCEL);
    EXPECT_EQ(again.attributeSettings, 1);
    EXPECT_EQ(again.printer, nullptr);
}

TEST_F(PrintDialogsTest, PrinterSetupEditsTheApplicationsPrinter)
{
    QString title;
    whenModal([&](QWidget &w) {
        title = w.windowTitle();
        auto *dialog = qobject_cast<QPrintDialog *>(&w);
        ASSERT_NE(dialog, nullptr);
        dialog->printer()->setDocName(QStringLiteral("set up"));
        dialog->accept();
    });
    // The return value tells OK from Cancel: true after the accept above, false after the reject
    // below.
    EXPECT_TRUE(m_printer.PrinterSetup(nullptr));
    EXPECT_EQ(text(title), "プリンタの設定");
    whenModal([](QWidget &w) { qobject_cast<QDialog *>(&w)->reject(); });
    EXPECT_FALSE(m_printer.PrinterSetup(nullptr));
}

TEST_F(PrintDialogsTest, GraphPrintCommandPrintsToPdfThroughTheDialogs)
{
    QtDrawingContextFactory bitmaps;
    // The factory is a local object, so it stays installed through drawing and printing and the
    // previous one is put back before the test ends.
    DrawingContextFactory *previous = installDrawingContextFactory(&bitmaps);
    CBXROutput output;
    for (const char *name : {"グラフ1", "グラフ2", "グラフ3"}) {
        DrawingContext *dc = output.AddBitmap(640, 480, name);
        dc->fillRect({0, 0, 640, 480}, Brush{Brush::Solid, 0, RGB(255, 255, 255)});
    }
    GraphViewCore view;
    view.SetGraphs(output);
    view.OnItemChanged(0, false, true);

    // The window's first dialog makes its printer; the person names a PDF file in it (the only
    // printer here without a print queue).
    const std::filesystem::path pdf = m_profile.root() / "graphs.pdf";
    // This has to be queued before OnPrintGraphs, which does not return until the dialog has been
    // answered.
    whenModal([&](QWidget &w) {
        auto *dialog = qobject_cast<CDlgGraphPrint *>(&w);
        ASSERT_NE(dialog, nullptr);
        auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr);
        file->setText(QString::fromStdString(pdf.string()));
        // Choosing "all" is what makes the PDF hold three pages, one for each bitmap.
        dialog->button(1132)->click();
        dialog->accept();
    });
    view.OnPrintGraphs();
    installDrawingContextFactory(previous);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string info = (m_profile.root() / "info.txt").string();
    // The page count comes from an external tool run through the shell. Its output goes to a file
    // that is read back, the paths are quoted for the shell, and a result other than 0 means the
    // tool did not succeed.
    ASSERT_EQ(std::system(
                  (std::string(BXR_PDFINFO) + " '" + pdf.string() + "' > '" + info + "'").c_str()),
              0);
    std::ifstream in(info);
    const std::string shown((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(shown.find("Pages:           3"), std::string::npos) << shown;
    // The view must keep the settings of the finished print, including the file name entered in
    // the dialog.
    ASSERT_NE(qtPrinterSettings(view.GetPrinterSettings()), nullptr);
    EXPECT_EQ(
        qtPrinterSettings(view.GetPrinterSettings())->printer().outputFileName().toStdString(),
        pdf.string());
}

TEST_F(PrintDialogsTest, ScreenShots)
{
    if (!screenShotsWanted())
        GTEST_SKIP() << "BXR_SCREENSHOT_DIR is not set";
    {
        // These dialogs are made directly and not through the service. The block destroys each one
        // before the next opens.
        auto settings = std::make_shared<QtPrinterSettings>();
        CDlgGraphPrint dialog(*settings);
        dialog.SetNoCurrentGraph();
        whenModal([](QWidget &w) {
            saveScreenShot(w, "148_graph_print");
            auto *d = qobject_cast<CDlgGraphPrint *>(&w);
            // Passing the option tab makes saveScreenShot bring that page to the front first, so
            // the two pictures show different pages of one dialog.
            saveScreenShot(w, "148_graph_print_options", d->optionTab());
            d->reject();
        });
        dialog.DoModal();
    }
    {
        CDlgCalcPrint dialog(*m_printer.settings());
        dialog.SetAttributeSettings();
        whenModal([](QWidget &w) {
            auto *d = qobject_cast<CDlgCalcPrint *>(&w);
            saveScreenShot(w, "151_calc_print", d->optionTab());
            d->reject();
        });
        dialog.DoModal();
    }
    PrintingJobRecord job;
    // The picture is taken from inside the job because the dialog closes itself as soon as the job
    // returns.
    job.run = [](PrintProgress &) {
        saveScreenShot(*QApplication::activeModalWidget(), "150_printing");
    };
    dialogService().runDialog(IddPrinting, job, {});
}
