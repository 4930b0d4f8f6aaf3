#include "platform/qt/QtMessageService.h"

#include "common/AppServices.h"
#include "platform/qt/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

struct Seen
{
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Shows the box through the service; when it is up, records it and presses `press`
// (NoButton presses Escape).
int showAndPress(MessageKind kind, const char *text, QMessageBox::StandardButton press, Seen &seen)
{
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no box";
            return;
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.defaultButton = box->defaultButton() != nullptr
                                 ? box->standardButton(box->defaultButton())
                                 : QMessageBox::NoButton;
        if (press == QMessageBox::NoButton)
            box->reject();
        else
            box->button(press)->click();
    });
    QtMessageService service;
    MessageService *previous = installMessageService(&service);
    int result = 0;
    switch (kind) {
    case MessageKind::YesNo: result = AskYesNo(text); break;
    case MessageKind::YesNoDefaultNo: result = AskYesNoDefaultNo(text); break;
    case MessageKind::YesNoCancel: result = AskYesNoCancel(text); break;
    case MessageKind::Warning: result = ShowWarning(text); break;
    case MessageKind::Information: result = ShowInformation(text); break;
    case MessageKind::Plain: result = ShowPlainMessage(text); break;
    }
    installMessageService(previous);
    return result;
}

} // namespace

TEST(QtMessageService, BoxesHaveTheKindsIconButtonsAndDefault)
{
    using B = QMessageBox;
    struct Case
    {
        const char *name;
        MessageKind kind;
        B::Icon icon;
        B::StandardButtons buttons;
        B::StandardButton defaultButton;
        B::StandardButton press;
        int result;
    };
    const Case cases[] = {
        {"yes/no", MessageKind::YesNo, B::Question, B::Yes | B::No, B::Yes, B::No, IDNO},
        {"yes/no default no", MessageKind::YesNoDefaultNo, B::Question, B::Yes | B::No, B::No,
         B::Yes, IDYES},
        {"yes/no/cancel", MessageKind::YesNoCancel, B::Question, B::Yes | B::No | B::Cancel,
         B::Yes, B::Cancel, IDCANCEL},
        {"yes/no/cancel escape", MessageKind::YesNoCancel, B::Question,
         B::Yes | B::No | B::Cancel, B::Yes, B::NoButton, IDCANCEL},
        {"warning", MessageKind::Warning, B::Warning, B::Ok, B::Ok, B::Ok, IDOK},
        {"information", MessageKind::Information, B::Information, B::Ok, B::Ok, B::Ok, IDOK},
        {"plain", MessageKind::Plain, B::NoIcon, B::Ok, B::Ok, B::Ok, IDOK},
        {"plain escape", MessageKind::Plain, B::NoIcon, B::Ok, B::Ok, B::NoButton, IDOK},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Seen seen;
        EXPECT_EQ(showAndPress(c.kind, "保存しますか？", c.press, seen), c.result);
        EXPECT_EQ(seen.title, QStringLiteral("Bexoran"));
        EXPECT_EQ(seen.text, toQString("保存しますか？"));
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_EQ(seen.defaultButton, c.defaultButton);
    }
}

TEST(QtMessageService, NamesInTheTextAreNeverReadAsHtml)
{
    // A file or attribute name may look like markup; the box shows it as it is.
    Seen seen;
    EXPECT_EQ(
        showAndPress(MessageKind::Warning, "<b>年齢</b>.bxrを開けません。", QMessageBox::Ok, seen),
        IDOK);
    EXPECT_EQ(seen.text, toQString("<b>年齢</b>.bxrを開けません。"));
    EXPECT_EQ(seen.format, Qt::PlainText);
}
