#include "platform/qt/QtServices.h"

#include "common/AppServices.h"
#include "platform/core/WaitCursor.h"
#include "platform/qt/QtMessageService.h"

#include "platform/core/FsPath.h"
#include "platform/core/MessageService.h"
#include "platform/qt/QtText.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/ScriptedMessageService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Record : DialogRecord
{
    int value = 0;
};

} // namespace

namespace {

// What the open file dialog shows and does, read when it comes up; `act` then closes it.
struct DialogSeen
{
    QString title;
    QStringList shownFilters; // the texts of the filter box
    QStringList activePatterns; // the patterns the file list applies
    QString suffix;
};

void onDialog(DialogSeen &seen, const std::function<void(QFileDialog &)> &act)
{
    QTimer::singleShot(0, [&seen, act] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "no file dialog";
            return;
        }
        seen.title = dialog->windowTitle();
        if (auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < combo->count(); ++i)
                seen.shownFilters << combo->itemText(i);
        if (auto *model = dialog->findChild<QFileSystemModel *>())
            seen.activePatterns = model->nameFilters();
        seen.suffix = dialog->defaultSuffix();
        act(*dialog);
    });
}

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

    DialogSeen seen;
    onDialog(seen, [](QFileDialog &d) { QMetaObject::invokeMethod(&d, "accept"); });
    QtFileDialogService service;
    const FileDialogResult result = service.run(request);
    EXPECT_EQ(seen.title, toQString("データセットファイルを保存"));
    // Every filter shows exactly its description.
    EXPECT_EQ(seen.shownFilters, (QStringList{toQString("BXRﾃﾞｰﾀｾｯﾄﾌｧｲﾙ(*.bxr)"),
                                              toQString("テキスト"),
                                              toQString("全てのﾌｧｲﾙ(*.*)")}));
    EXPECT_EQ(seen.activePatterns, QStringList{QStringLiteral("*.bxr")});
    EXPECT_EQ(seen.suffix, QStringLiteral("bxr"));
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.path, folder + "/調査.bxr");
    EXPECT_EQ(result.filterIndex, 0);
}

TEST(QtServices, FileDialogFilterMatchesEveryPatternItNames)
{
    IsolatedProfile dir;
    std::string folder;
    ASSERT_TRUE(fromFsPath(dir.home(), folder));
    FileDialogRequest request;
    request.mode = FileDialogRequest::Open;
    request.title = "出力ファイルを開く";
    request.filters = {{"BXR出力ﾌｧｲﾙ(*.bxo,*.vts)", "*.bxo;*.vts"}, {"全てのﾌｧｲﾙ(*.*)", "*.*"}};
    request.defaultExtension = "bxo";
    request.initialFolder = folder;
    DialogSeen seen;
    onDialog(seen, [](QFileDialog &d) { QMetaObject::invokeMethod(&d, "reject"); });
    QtFileDialogService service;
    EXPECT_FALSE(service.run(request).accepted);
    EXPECT_EQ(seen.shownFilters, (QStringList{toQString("BXR出力ﾌｧｲﾙ(*.bxo,*.vts)"),
                                              toQString("全てのﾌｧｲﾙ(*.*)")}));
    EXPECT_EQ(seen.activePatterns, (QStringList{QStringLiteral("*.bxo"), QStringLiteral("*.vts")}));
}

TEST(QtServices, SaveDialogSuffixFollowsTheChosenFilter)
{
    IsolatedProfile dir;
    std::string folder;
    ASSERT_TRUE(fromFsPath(dir.home(), folder));
    struct Case
    {
        const char *name;
        int filter;
        const char *typed;
        const char *path;
    };
    const Case cases[] = {
        {"own format", 0, "a", "/a.bxo"},
        {"Excel", 1, "a", "/a.xls"},
        {"all files keep the request's", 2, "a", "/a.bxo"},
        {"a typed extension stays", 1, "b.bxo", "/b.bxo"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FileDialogRequest request;
        request.mode = FileDialogRequest::Save;
        request.filters = {{"BXR出力ﾌｧｲﾙ(*.bxo)", "*.bxo"},
                           {"Excelﾌｧｲﾙ(*.xls)", "*.xls"},
                           {"全てのﾌｧｲﾙ(*.*)", "*.*"}};
        request.defaultExtension = "bxo";
        request.initialFolder = folder;
        request.fileName = "無題";
        DialogSeen seen;
        onDialog(seen, [&c](QFileDialog &d) {
            d.selectNameFilter(d.nameFilters().value(c.filter));
            d.selectFile(toQString(c.typed));
            QMetaObject::invokeMethod(&d, "accept");
        });
        QtFileDialogService service;
        const FileDialogResult result = service.run(request);
        EXPECT_TRUE(result.accepted);
        EXPECT_EQ(result.path, folder + c.path);
        EXPECT_EQ(result.filterIndex, c.filter);
    }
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

TEST(QtServices, FileDialogRefusesANameCodePage932CannotHold)
{
    IsolatedProfile dir;
    std::string folder;
    ASSERT_TRUE(fromFsPath(dir.home(), folder));
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK, "ファイル名に使用できない文字が含まれています。");
    FileDialogRequest request;
    request.mode = FileDialogRequest::Save;
    request.filters = {{"BXRﾃﾞｰﾀｾｯﾄﾌｧｲﾙ(*.bxr)", "*.bxr"}};
    request.defaultExtension = "bxr";
    request.initialFolder = folder;

    bool stayedOpen = false;
    DialogSeen seen;
    onDialog(seen, [&stayedOpen](QFileDialog &d) {
        d.selectFile(QString(QChar(0x00E9)) + QStringLiteral("t.bxr"));
        QMetaObject::invokeMethod(&d, "accept");
        stayedOpen = d.isVisible() && d.result() != QDialog::Accepted;
        d.selectFile(QStringLiteral("plain.bxr"));
        QMetaObject::invokeMethod(&d, "accept");
    });
    QtFileDialogService service;
    const FileDialogResult result = service.run(request);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.path, folder + "/plain.bxr");
    EXPECT_EQ(messages.pending(), 0u);
}
