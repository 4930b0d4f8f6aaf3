#include "tests/widgets/GalleryDialog.h"
#include "tests/widgets/WidgetTestSupport.h"

#include "platform/core/HelpService.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/QtText.h"
#include "tests/support/RecordingHelpService.h"
#include "tests/support/ScriptedMessageService.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DialogRegistration.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWhatsThis>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class DialogEx : public testing::Test
{
protected:
    void SetUp() override
    {
        dialog = std::make_unique<GalleryDialog>();
        dialog->OnInitDialog();
        showActive(dialog.get());
        dialog->events.clear();
    }

    std::vector<std::string> takeEvents()
    {
        std::vector<std::string> e = dialog->events;
        dialog->events.clear();
        return e;
    }

    ScriptedMessageService messages;
    std::unique_ptr<GalleryDialog> dialog;
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(DialogEx, EndingKeysAndButtons)
{
    struct Case
    {
        const char *name;
        std::function<void(GalleryDialog &)> act;
        int result;
        int okRuns;
    };
    const Case cases[] = {
        {"Escape", [](GalleryDialog &d) { QTest::keyClick(d.ui.id2004, Qt::Key_Escape); }, IDCANCEL,
         0},
        {"close box", [](GalleryDialog &d) { d.close(); }, IDCANCEL, 0},
        {"Cancel button", [](GalleryDialog &d) { QTest::mouseClick(d.ui.id2, Qt::LeftButton); },
         IDCANCEL, 0},
        {"Enter in a box", [](GalleryDialog &d) { QTest::keyClick(d.ui.id2004, Qt::Key_Return); },
         IDOK, 1},
        {"OK button", [](GalleryDialog &d) { QTest::mouseClick(d.ui.id1, Qt::LeftButton); }, IDOK,
         1},
        {"Enter with OK disabled does nothing",
         [](GalleryDialog &d) {
             d.EnableDlgItem(IDOK, false);
             QTest::keyClick(d.ui.id2004, Qt::Key_Return);
         },
         0, 0},
        {"Enter without an OK button still reaches OnOK",
         [](GalleryDialog &d) {
             delete d.ui.id1;
             d.RefreshControls();
             QTest::keyClick(d.ui.id2004, Qt::Key_Enter, Qt::KeypadModifier);
         },
         IDOK, 1},
        {"Escape without a Cancel button still reaches OnCancel",
         [](GalleryDialog &d) {
             delete d.ui.id2;
             d.RefreshControls();
             QTest::keyClick(d.ui.id2004, Qt::Key_Escape);
         },
         IDCANCEL, 0},
        {"Enter on a focused push button clicks it",
         [](GalleryDialog &d) {
             d.ui.id2->setFocus();
             QTest::keyClick(d.ui.id2, Qt::Key_Return);
         },
         IDCANCEL, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GalleryDialog d;
        d.OnInitDialog();
        showActive(&d);
        d.ui.id2004->setFocus();
        c.act(d);
        EXPECT_EQ(d.result(), c.result);
        EXPECT_EQ(d.okRuns, c.okRuns);
        EXPECT_EQ(d.isVisible(), c.result == 0);
    }
}

TEST_F(DialogEx, NotificationsComeFromTheUserOrAsWin32SendsThem)
{
    // Combo box: the program's selection is silent, the user's is heard.
    dialog->ComboSetCurSel(2014, 2);
    EXPECT_EQ(takeEvents(), Events{});
    dialog->ui.id2014->setFocus();
    takeEvents();
    QTest::keyClick(dialog->ui.id2014, Qt::Key_Up);
    EXPECT_EQ(takeEvents(), Events{"2014:selchange"});
    EXPECT_EQ(dialog->ComboGetCurSel(2014), 1);

    // List box.
    dialog->ListSetCurSel(2016, 1);
    dialog->ListDeleteString(2016, 2);
    EXPECT_EQ(takeEvents(), Events{});
    QListWidget *list = dialog->ui.id2016;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(takeEvents(), Events{"2016:selchange"});
    EXPECT_EQ(dialog->ListGetCurSel(2016), 0);

    // Check box and radio: only clicks.
    dialog->CheckDlgButton(2010, 1);
    dialog->CheckRadioButton(2011, 2013, 2011);
    EXPECT_EQ(takeEvents(), Events{});
    QTest::mouseClick(dialog->ui.id2010, Qt::LeftButton);
    QTest::mouseClick(dialog->ui.id2011, Qt::LeftButton);
    EXPECT_EQ(takeEvents(), (Events{"2010:clicked", "2011:clicked"}));
    EXPECT_EQ(dialog->IsDlgButtonChecked(2010), 0);

    // An edit's text change is heard whoever makes it; a combo's typed text only from the user.
    dialog->SetDlgItemText(2001, "5");
    EXPECT_EQ(takeEvents(), Events{"2001:change"});
    dialog->SetDlgItemText(2015, "郵送");
    EXPECT_EQ(takeEvents(), Events{});
    dialog->ui.id2015->setFocus();
    typeText(dialog->ui.id2015, QStringLiteral("x"));
    EXPECT_EQ(takeEvents(), Events{"2015:editchange"});

    // A list view's programmatic item changes are heard.
    dialog->ui.id2018->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_FALSE(takeEvents().empty());
    dialog->ui.id2018->SetItemText(2, 1, "変更");
    EXPECT_EQ(takeEvents(), Events{"2018:itemchanged"});

    // Tabs: the program's change is silent.
    dialog->TabSetCurSel(2021, 1);
    EXPECT_EQ(takeEvents(), Events{});
    QTabBar *bar = dialog->ui.id2021->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    EXPECT_EQ(takeEvents(), Events{"2021:selchange"});
}

TEST_F(DialogEx, VerbsById)
{
    // Radio group: -1 clears every radio, even auto-exclusive ones.
    dialog->CheckRadioButton(2011, 2013, 2012);
    EXPECT_EQ(dialog->GetCheckedRadioButton(2011, 2013), 2012);
    dialog->CheckRadioButton(2011, 2013, -1);
    EXPECT_EQ(dialog->GetCheckedRadioButton(2011, 2013), 0);
    // Combo and list selection with item data.
    const int at = dialog->ComboAddString(2014, "20");
    EXPECT_TRUE(dialog->ComboSetItemData(2014, at, 1LL << 40));
    EXPECT_EQ(dialog->ComboGetItemData(2014, at), 1LL << 40);
    EXPECT_EQ(dialog->ComboFindStringExact(2014, "20"), at);
    dialog->ComboSetCurSel(2014, -1);
    EXPECT_EQ(dialog->ComboGetCurSel(2014), -1);
    dialog->ListSetItemData(2017, 1, 77);
    dialog->ListSetSel(2017, 0, true);
    dialog->ListSetSel(2017, 1, true);
    // Several selected: a command on "the current entry" finds none, yet there is a selection.
    EXPECT_EQ(dialog->ListGetCurSel(2017), -1);
    EXPECT_TRUE(dialog->ListHasSelection(2017));
    EXPECT_EQ(dialog->ListGetSelItems(2017), (std::vector<int>{0, 1}));
    dialog->ListSetSel(2017, 0, false);
    EXPECT_EQ(dialog->ListGetCurSel(2017), 1);
    EXPECT_EQ(dialog->ListGetItemData(2017, 1), 77);
    // Removing the selected entry of a single-selection list leaves none selected.
    dialog->ListSetCurSel(2016, 0);
    dialog->ListDeleteString(2016, 0);
    EXPECT_EQ(dialog->ListGetCurSel(2016), -1);
    EXPECT_EQ(dialog->ListGetText(2016, 0), "年齢");
    // Enable, show, text, focus.
    dialog->EnableDlgItem(2003, false);
    EXPECT_FALSE(dialog->IsDlgItemEnabled(2003));
    dialog->ShowDlgItem(2005, false);
    EXPECT_FALSE(dialog->IsDlgItemVisible(2005));
    dialog->SetDlgItemText(1152, "状態ｶﾅ");
    EXPECT_EQ(dialog->GetDlgItemText(1152), "状態ｶﾅ");
    dialog->GotoDlgCtrl(2004);
    EXPECT_EQ(dialog->GetFocusId(), 2004);
    // Unknown ids do nothing (and are logged).
    EXPECT_EQ(dialog->GetDlgItem(4242), nullptr);
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    EXPECT_EQ(dialog->GetDlgItemText(4242), "");
    qInstallMessageHandler(previous);
    // The grid's editor is the grid's, not the dialog's.
    EXPECT_EQ(dialog->GetDlgItem(1001), nullptr);
}

TEST_F(DialogEx, DataExchangeBothWays)
{
    EXPECT_EQ(dialog->GetDlgItemText(2001), "3");
    EXPECT_EQ(dialog->GetDlgItemText(2003), "1.50");
    EXPECT_EQ(dialog->GetCheckedRadioButton(2011, 2013), 2012);
    EXPECT_EQ(dialog->ComboGetCurSel(2014), 1);
    dialog->SetDlgItemText(2001, "61"); // the box keeps its range when it is read
    dialog->SetDlgItemText(2004, "名前");
    dialog->CheckDlgButton(2010, 1);
    dialog->CheckRadioButton(2011, 2013, 2013);
    dialog->ComboSetCurSel(2014, 2);
    dialog->SetDlgItemText(2015, "郵送");
    ASSERT_TRUE(dialog->UpdateData(true));
    EXPECT_EQ(dialog->count, 60);
    EXPECT_EQ(dialog->name, "名前");
    EXPECT_EQ(dialog->standardize, 1);
    EXPECT_EQ(dialog->format, 2);
    EXPECT_EQ(dialog->level, 2);
    EXPECT_EQ(dialog->method, "郵送");
    dialog->format = -1;
    dialog->UpdateData(false);
    EXPECT_EQ(dialog->GetCheckedRadioButton(2011, 2013), 0);
}

TEST_F(DialogEx, HelpRequests)
{
    RecordingHelpService help;
    dialog->ui.id2004->setFocus();
    QTest::keyClick(dialog->ui.id2004, Qt::Key_F1);
    // A static without an id asks for nothing, one with an id asks as any control.
    QHelpEvent onStatic(QEvent::WhatsThis, QPoint(1, 1), QPoint(1, 1));
    QApplication::sendEvent(dialog->ui.label1, &onStatic);
    QHelpEvent onStatus(QEvent::WhatsThis, QPoint(1, 1), QPoint(1, 1));
    QApplication::sendEvent(dialog->ui.id1152, &onStatus);
    dialog->ui.id57670->setFocus();
    QTest::keyClick(dialog->ui.id57670, Qt::Key_F1);
    QTest::keyClick(dialog->ui.id57670, Qt::Key_F1, Qt::ShiftModifier);
    QTest::mouseClick(dialog->ui.id57670, Qt::LeftButton);

    ASSERT_EQ(help.requests.size(), 5u);
    const QPoint place = dialog->ui.id2004->mapToGlobal(QPoint(0, dialog->ui.id2004->height()));
    EXPECT_EQ(help.requests[0].contextId, (9001u << 16) | 2004u);
    EXPECT_EQ(help.requests[0].command, HELP_CONTEXTPOPUP);
    EXPECT_TRUE(help.requests[0].record.isWindow);
    EXPECT_EQ(help.requests[0].record.controlId, 2004);
    EXPECT_EQ(help.requests[0].record.left, place.x());
    EXPECT_EQ(help.requests[0].record.bottom, place.y());
    EXPECT_EQ(help.requests[1].contextId, (9001u << 16) | 1152u);
    EXPECT_EQ(help.requests[2].contextId, 57670u);
    EXPECT_EQ(help.requests[2].command, HELP_CONTEXTPOPUP);
    // Shift held: no control record, so a pop-up shows nothing.
    EXPECT_EQ(help.requests[3].contextId, 57670u);
    EXPECT_FALSE(help.requests[3].record.isWindow);
    EXPECT_EQ(help.requests[4].contextId, 0x20000u + 9001u);
    EXPECT_EQ(help.requests[4].command, HELP_CONTEXT);
    EXPECT_TRUE(dialog->isVisible());
}

namespace {

// Runs the gallery through the dialog service and acts on it once it is up.
int runGallery(QtDialogService &service, GalleryRecord &record, const DialogOkHandler &onOk,
               std::function<void(GalleryDialog &)> act)
{
    QTimer::singleShot(0, [act] {
        auto *d = qobject_cast<GalleryDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        act(*d);
        if (d->isVisible())
            d->reject();
    });
    return service.runDialog(IddGallery, record, onOk);
}

} // namespace

TEST_F(DialogEx, ServiceRunsTheDialogOnACopyAndTakesItBackOnlyOnOk)
{
    dialog->hide();
    QtDialogService service;
    RegisterRecordDialog<GalleryDialog, GalleryRecord>(service, IddGallery);
    GalleryRecord record;
    record.count = 12;
    record.name = "元";

    int okCalls = 0;
    bool accept = false;
    const DialogOkHandler onOk = [&](DialogRecord &edited) {
        ++okCalls;
        // The handler sees the dialog's edited values.
        EXPECT_EQ(dynamic_cast<GalleryRecord &>(edited).count, 40);
        return accept;
    };
    auto edit = [](GalleryDialog &d) {
        EXPECT_EQ(d.GetDlgItemText(2001), "12");
        d.SetDlgItemText(2001, "40");
        d.SetDlgItemText(2004, "新");
        QTest::mouseClick(d.ui.id1, Qt::LeftButton);
    };
    // Refused OK, then Cancel: the record is as it came.
    EXPECT_EQ(runGallery(service, record, onOk,
                         [&](GalleryDialog &d) {
                             edit(d);
                             EXPECT_TRUE(d.isVisible());
                             QTest::mouseClick(d.ui.id2, Qt::LeftButton);
                         }),
              IDCANCEL);
    EXPECT_EQ(okCalls, 1);
    EXPECT_EQ(record.count, 12);
    EXPECT_EQ(record.name, "元");

    accept = true;
    EXPECT_EQ(runGallery(service, record, onOk, edit), IDOK);
    EXPECT_EQ(okCalls, 2);
    EXPECT_EQ(record.count, 40);
    EXPECT_EQ(record.name, "新");
}
