#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// A control that may refuse to give up the keyboard focus: a validating edit box holding an
// invalid entry keeps the focus when another control of its window would take it, as Win32's
// kill-focus check does. The box implements this interface; CanTakeFocus and the focus veto
// below find it as the focused widget.
class FocusGuard
{
public:
    // Runs the check a move of the focus from this control to `target` would run (`target` may
    // be any widget; its control is ControlOf(target)) without moving the focus. Returns false
    // when the control refuses: it has then reported why, holds the focus and selects its text.
    virtual bool validateFocusMove(QWidget *target) = 0;

protected:
    ~FocusGuard() = default;
};

// The control a widget belongs to: the widget itself or the nearest parent, up to and including
// its window, that carries a "ctrlId" property. Null for a widget outside every control.
QWidget *ControlOf(QWidget *widget);

// Win32 lets a refused focus change swallow the click that caused it; Qt focuses a clicked
// widget before it delivers the press, so the press would still act. This application event
// filter swallows the press, its release and a double-click on the control a guard has just
// refused, and gives a mnemonic's target the focus before the mnemonic acts, so that a refusal
// stops the mnemonic too. Installed on the application by the first guard.
class FocusVeto : public QObject
{
    Q_OBJECT

public:
    // Installs the filter once on the running application.
    static void ensureInstalled();
    // The guard `box` refused the focus to `target`'s control; clicks on that control are
    // swallowed while the box keeps the focus.
    static void noteRefusal(QWidget *box, QWidget *target);
    // The box accepted a move; nothing is swallowed any more.
    static void clearRefusal(QWidget *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FocusVeto(QObject *parent)
        : QObject(parent)
    {}
    bool filterMouse(QWidget *widget, QEvent *event);
    bool filterShortcut(QWidget *widget);

    QPointer<QWidget> m_box;
    QPointer<QWidget> m_refused;
    bool m_swallowRelease = false;
};
