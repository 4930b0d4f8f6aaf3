#include "platform/qt/QtServices.h"

#include "common/AppServices.h"
#include "platform/core/WaitCursor.h"
#include "platform/qt/QtMessageService.h"

#include "platform/core/FsPath.h"
#include "platform/core/MessageService.h"
#include "platform/qt/QtText.h"
#include "tests/support/IsolatedProfile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Record : DialogRecord
{
    int value = 0;
};

} // namespace

TEST(QtServices, FileDialogTakesTheRequestsSettings)
{
    IsolatedProfile dir;
    std::string folder;
    ASSERT_TRUE(fromFsPath(dir.home(), folder));
    FileDialogRequest request;
    request.mode = FileDialogRequest::Save;
    request.title = "データセットファイルを保存";
    request.filters = {{"BXRﾃﾞｰﾀｾｯﾄﾌｧｲﾙ(*.bxr)", "*.bxr"},
                       {"テキスト", "*.txt;*.csv"},
                       {"全てのﾌｧｲﾙ(*.*)", "*.*"}};
    request.defaultExtension = "bxr";
    request.initialFolder = folder;
    request.fileName = "調査";
    request.confirmOverwrite = true;

    QString title;
    QStringList filters;
    QString suffix;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no file dialog";
            return;
        }
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QtFileDialogService service;
    const FileDialogResult result = service.run(request);
    EXPECT_EQ(title, toQString("データセットファイルを保存"));
    // A text that already names its patterns is shown as it is; one without gets them added.
    EXPECT_EQ(filters, (QStringList{toQString("BXRﾃﾞｰﾀｾｯﾄﾌｧｲﾙ(*.bxr)"),
                                    toQString("テキスト (*.txt *.csv)"),
                                    toQString("全てのﾌｧｲﾙ(*.*)")}));
    EXPECT_EQ(suffix, QStringLiteral("bxr"));
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.path, folder + "/調査.bxr");
    EXPECT_EQ(result.filterIndex, 0);
}

TEST(QtServices, DialogServiceRunsTheRegisteredDialog)
{
    QtDialogService service;
    service.registerDialog(187, [](QWidget *, DialogRecord &r, const DialogOkHandler &onOk) {
        static_cast<Record &>(r).value = 42;
        return (!onOk || onOk(r)) ? IDOK : IDCANCEL;
    });
    Record record;
    EXPECT_EQ(service.runDialog(187, record, {}), IDOK);
    EXPECT_EQ(record.value, 42);
    EXPECT_EQ(service.runDialog(188, record, {}), IDCANCEL);
}

TEST(QtServices, BusyIndicatorSetsTheOverrideCursor)
{
    QtBusyIndicator busy;
    busy.setBusy(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    busy.setBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtServices, BoxesAndDialogsShowTheArrowUnderAWaitCursor)
{
    QtBusyIndicator busy;
    BusyIndicator *previous = installBusyIndicator(&busy);
    QtMessageService messages;
    MessageService *previousMessages = installMessageService(&messages);
    {
        CWaitCursor wait;
        auto shape = [] {
            return QApplication::overrideCursor() != nullptr ? QApplication::overrideCursor()->shape()
                                                             : Qt::BlankCursor;
        };
        Qt::CursorShape inBox = Qt::BlankCursor;
        QTimer::singleShot(0, [&] {
            inBox = shape();
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(ShowWarning("処理中です。"), IDOK);
        EXPECT_EQ(inBox, Qt::ArrowCursor);
        EXPECT_EQ(shape(), Qt::WaitCursor);

        Qt::CursorShape inFileDialog = Qt::BlankCursor;
        QTimer::singleShot(0, [&] {
            inFileDialog = shape();
            if (QWidget *dialog = QApplication::activeModalWidget())
                QMetaObject::invokeMethod(dialog, "reject");
        });
        QtFileDialogService files;
        EXPECT_FALSE(files.run(FileDialogRequest()).accepted);
        EXPECT_EQ(inFileDialog, Qt::ArrowCursor);

        QtDialogService dialogs;
        Qt::CursorShape inDialog = Qt::BlankCursor;
        dialogs.registerDialog(187, [&](QWidget *, DialogRecord &, const DialogOkHandler &) {
            inDialog = shape();
            return IDCANCEL;
        });
        Record record;
        EXPECT_EQ(dialogs.runDialog(187, record, {}), IDCANCEL);
        EXPECT_EQ(inDialog, Qt::ArrowCursor);
        EXPECT_EQ(shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    installMessageService(previousMessages);
    installBusyIndicator(previous);
}
