#include "platform/qt/FocusGuard.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace {

FocusVeto *g_veto = nullptr;

} // namespace

QWidget *ControlOf(QWidget *widget)
{
    for (QWidget *w = widget; w != nullptr; w = w->parentWidget()) {
        if (w->property("ctrlId").isValid())
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

void FocusVeto::ensureInstalled()
{
    if (g_veto != nullptr || qApp == nullptr)
        return;
    g_veto = new FocusVeto(qApp);
    qApp->installEventFilter(g_veto);
    QObject::connect(g_veto, &QObject::destroyed, [] { g_veto = nullptr; });
}

void FocusVeto::noteRefusal(QWidget *box, QWidget *target)
{
    ensureInstalled();
    if (g_veto == nullptr)
        return;
    g_veto->m_box = box;
    g_veto->m_refused = ControlOf(target);
}

void FocusVeto::clearRefusal(QWidget *box)
{
    if (g_veto == nullptr || g_veto->m_box != box)
        return;
    g_veto->m_box = nullptr;
    g_veto->m_refused = nullptr;
}

bool FocusVeto::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (watched->isWidgetType())
            return filterMouse(static_cast<QWidget *>(watched), event);
        break;
    case QEvent::Shortcut:
        if (watched->isWidgetType())
            return filterShortcut(static_cast<QWidget *>(watched));
        break;
    default:
        break;
    }
    return false;
}

bool FocusVeto::filterMouse(QWidget *widget, QEvent *event)
{
    // Qt has already moved the focus for a press when the filter sees it.
    const bool onRefused = m_refused != nullptr && ControlOf(widget) == m_refused;
    if (event->type() == QEvent::MouseButtonRelease) {
        if (m_swallowRelease && onRefused) {
            m_swallowRelease = false;
            return true;
        }
        return false;
    }
    if (onRefused && m_box != nullptr && m_box->hasFocus()) {
        m_swallowRelease = true;
        return true;
    }
    if (!onRefused) {
        m_refused = nullptr;
        m_swallowRelease = false;
    }
    return false;
}

bool FocusVeto::filterShortcut(QWidget *widget)
{
    // A label's mnemonic acts on its buddy.
    QWidget *target = widget;
    if (auto *label = qobject_cast<QLabel *>(widget); label != nullptr && label->buddy() != nullptr)
        target = label->buddy();
    QWidget *focus = QApplication::focusWidget();
    if (focus == nullptr || dynamic_cast<FocusGuard *>(focus) == nullptr
        || target->focusPolicy() == Qt::NoFocus || !target->isEnabled())
        return false;
    if (focus == target || target->isAncestorOf(focus))
        return false;
    // The move itself runs the guard's check once; the mnemonic's own focus change then finds
    // the focus already there.
    target->setFocus(Qt::ShortcutFocusReason);
    QWidget *now = QApplication::focusWidget();
    return now == focus && focus != target;
}
