#pragma once

#include "app/FrameView.h"
#include "common/CommandRouting.h"

#include <QWidget>

#include <vector>

// The base of the data-entry screens 0 to 8 (form template `templateId`, screen `viewIndex`).
// It carries the update protocol: the data set kept at hint 0; load (hint 1) and store (hint 2)
// only while active; the leave answer with the focus anchor (hint 3); activation by hint 4 (load
// and show) and deactivation by hints 4 and 5 (store and hide, then SaveLayouts on hint 5). The
// print, export and merge items (32817 and 57607, 32821, 32822) first move the focus to the
// anchor, which validates the box that had it, then store and post the document's command
// (57607, 32856, 32857). Enter moves on like Tab. Created hidden; the screens override
// LoadFromCalc, StoreToCalc, focusAnchor, helpControlIds and SaveLayouts.
class CBxrFormView : public QWidget, public FrameView
{
    Q_OBJECT

public:
    CBxrFormView(unsigned templateId, int viewIndex, ScreenHost &host, QWidget *parent = nullptr);

    unsigned templateId() const { return m_templateId; }
    int viewIndex() const { return m_viewIndex; }
    bool isActive() const { return m_active; }
    CBXRCalc *calc() const { return m_calc; }

    QWidget *widget() override { return this; }
    void OnUpdate(int hint, CBXRCalc *calc, int viewIndex) override;
    CommandTarget &commands() override { return m_commands; }
    unsigned helpContextAt(const QPoint &point) const override;
    unsigned helpContextFor(const QWidget *control) const override;

    void SetActive(bool on);

protected:
    // Fill the controls from the data set, and the data set from the controls.
    virtual void LoadFromCalc() {}
    virtual void StoreToCalc() {}
    // The control handed to the frame's leave question and moved to before a forwarded command;
    // null: the screen always lets go.
    virtual QWidget *focusAnchor() const { return nullptr; }
    // The ids the help hit test reports; empty: the screen's template id only.
    virtual std::vector<int> helpControlIds() const { return {}; }
    // Hint 5: column widths and the like go to the profile.
    virtual void SaveLayouts() {}

    CommandTable &commandTable() { return m_commands; }
    ScreenHost &host() const { return m_host; }

    void keyPressEvent(QKeyEvent *event) override;

private:
    void forward(int documentCommand);

    unsigned m_templateId;
    int m_viewIndex;
    ScreenHost &m_host;
    CBXRCalc *m_calc = nullptr;
    bool m_active = false;
    CommandTable m_commands;
};
