// Shows the gallery template in a given state and saves it as a PNG, for looking at a dialog as
// a person sees it (offscreen, or under Xvfb with the Japanese fonts):
//   bxr_gallery <state> <file.png>
// States: start (as opened), refused (an invalid entry refused, its message in the status line),
// grid (a grid cell being edited), popup (the combo box's list open).
#include "tests/widgets/GalleryDialog.h"

#include "platform/qt/QtText.h"
#include "widgets/ConditionEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstring>

namespace {

void type(QWidget *w, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

bool setState(GalleryDialog &d, const char *state)
{
    d.ListSetCurSel(IdcGallery::AttributeList, 1);
    d.ListSetSel(IdcGallery::ChosenList, 0, true);
    d.SetDlgItemText(IdcGallery::Name, "ｶﾅ名称");
    d.SetDlgItemText(IdcGallery::Memo, "メモ（全角）");
    if (std::strcmp(state, "start") == 0)
        return true;
    if (std::strcmp(state, "refused") == 0) {
        d.ui.id2001->setFocus();
        d.ui.id2001->selectAll();
        type(d.ui.id2001, QStringLiteral("0"));
        d.ui.id2003->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (std::strcmp(state, "grid") == 0) {
        d.ui.id2019->setFocus();
        d.ui.id2019->BeginEdit(1, 1);
        type(d.ui.id2019->GetEditor(), QStringLiteral("abc"));
        return true;
    }
    if (std::strcmp(state, "popup") == 0) {
        d.ui.id2015->setFocus();
        d.ui.id2015->showPopup();
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bxr_gallery start|refused|grid|popup file.png\n");
        return 2;
    }
    GalleryDialog dialog;
    dialog.OnInitDialog();
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.activateWindow();
    for (int i = 0; i < 20 && !dialog.isActiveWindow(); ++i) {
        QApplication::processEvents();
        QTimer t;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!setState(dialog, argv[1])) {
        std::fprintf(stderr, "unknown state %s\n", argv[1]);
        return 2;
    }
    QApplication::processEvents();
    QImage image = dialog.grab().toImage();
    // An open popup is a window of its own: paint it where it lies over the dialog.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        QPainter p(&image);
        p.drawPixmap(popup->mapToGlobal(QPoint(0, 0)) - dialog.mapToGlobal(QPoint(0, 0)),
                     popup->grab());
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
