#include "platform/qt/QtServices.h"

#include "platform/core/FsPath.h"
#include "platform/core/MessageService.h"
#include "platform/qt/QtText.h"
#include "tests/support/IsolatedProfile.h"

#include <QApplication>
#include <QFileDialog>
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
    request.filters = {{"BXRﾃﾞｰﾀｾｯﾄﾌｧｲﾙ(*.bxr)", "*.bxr"}, {"全てのﾌｧｲﾙ(*.*)", "*.*"}};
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
    EXPECT_EQ(filters, (QStringList{toQString("BXRﾃﾞｰﾀｾｯﾄﾌｧｲﾙ(*.bxr) (*.bxr)"),
                                    toQString("全てのﾌｧｲﾙ(*.*) (*.*)")}));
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
