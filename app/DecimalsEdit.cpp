/*
 * Catches the paste routes of the Qt edit box before the base class acts on them. Clipboard pastes
 * go through PasteChecked, the middle button's selection through canPasteSelection, and other
 * input passes on to CConditionEdit.
 */
#include "app/DecimalsEdit.h"

#include "common/AppServices.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>

void CDecimalsEdit::PasteChecked()
{
    if (CanPaste())
        PasteFiltered();
}

bool CDecimalsEdit::canPasteSelection()
{
    const QString clip = QGuiApplication::clipboard()->text(QClipboard::Selection);
    // Only the characters 0 to 9 pass, so full-width digits are refused. An empty selection passes
    // without a beep, as all_of is true for an empty range.
    const bool digits = std::all_of(clip.begin(), clip.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!digits)
        BeepWarning();
    return digits;
}

void CDecimalsEdit::keyPressEvent(QKeyEvent *event)
{
    // Returning here keeps the base class from pasting a second time, unchecked.
    if (event->matches(QKeySequence::Paste)) {
        PasteChecked();
        event->accept();
        return;
    }
    CConditionEdit::keyPressEvent(event);
}

void CDecimalsEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    for (QAction *action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste"))
            continue;
        // The action's own connection to this box must go first, or one click would also run the
        // unchecked paste.
        QObject::disconnect(action, nullptr, this, nullptr);
        connect(action, &QAction::triggered, this, [this] { PasteChecked(); });
    }
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void CDecimalsEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && !canPasteSelection()) {
        event->accept();
        return;
    }
    CConditionEdit::mouseReleaseEvent(event);
}
