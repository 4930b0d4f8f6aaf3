#pragma once

#include "app/core/InputViewCore.h"
#include "widgets/DialogEx.h"

#include <QTimer>

#include <functional>
#include <memory>

namespace Ui {
class InputView;
}
class CBXRCalc;
class CCardInput;
class CCardNumEdit;
class CCodeListCtrl;
class CDlgMessage;
class CInputBook;

// The respondent input screen (screen 8, template 152): the sheet (1419) or the record card
// (1400) under the form tabs (1396), the row number edit, the navigation buttons, the code panel
// (label 1126, code list 1118, the limits group 1434) and the row commands. InputViewCore holds
// its logic; this window shows it, forwards the controls' notifications and the frame's
// commands, and runs the 100 ms timer of the cell information popup. Created hidden; hints 4 and
// 5 show and hide it.
class CInputView : public CDialogEx, private InputViewHost
{
    Q_OBJECT

public:
    explicit CInputView(QWidget *parent = nullptr);
    ~CInputView() override;

    InputViewCore &core() { return *m_core; }
    CInputBook *book() const;
    CCardInput *card() const;
    CCardNumEdit *numberEdit() const;
    CCodeListCtrl *codeList() const;
    // The cell information window while it is shown, else null.
    CDlgMessage *popup() const { return m_popup.get(); }

    // The frame's switching and leave acceptance (CMainFrame::EnableViewSwitch, AcceptViewLeave).
    void setViewSwitch(std::function<void(bool)> enable) { m_enableSwitch = std::move(enable); }
    void setLeaveAcceptor(std::function<void()> accept) { m_acceptLeave = std::move(accept); }

    // The one-time set-up: tabs, sheet, card, code list, number edit, bitmaps, timer.
    void OnInitialUpdate();
    void OnUpdate(int hint, CBXRCalc *dataSet = nullptr, int viewIndex = -1)
    {
        m_core->OnUpdate(hint, dataSet, viewIndex);
    }
    // The frame's commands: card form's edit commands go to the focused edit, the rest to the
    // core. False when the id is not the screen's.
    bool onCommand(int id);
    // The help context of the point (in the screen's coordinates).
    int helpContextAt(const QPoint &point) const;

signals:
    // A command the screen posts to itself for the document (export and merge hooks).
    void commandPosted(int id);

public:
    // A form screen: Enter and Escape end nothing.
    void OnOK() override {}
    void OnCancel() override {}

private:
    // InputViewHost
    void showScreen(bool shown) override;
    void enableViewSwitch(bool enable) override;
    void acceptViewLeave() override;
    void postCommand(int id) override;
    void giveBackFocus() override;
    void loadCardAttributes() override;
    void showCardRecord(int row, int column) override;
    void refreshCardCell(int row, int column) override;
    void leaveCardEdit() override;
    void showAttributeCodes(int attribute) override;
    void controlsChanged() override;
    void formModeApplied() override;
    void showPopup(const std::string &text) override;
    void closePopup() override;
    bool askSortOrder(int &keyAttribute, bool &ascending) override;

    void bindNotifications();
    void onFormTab();
    void layoutCodePanel();
    bool focusedEditCommand(int id);

    std::unique_ptr<Ui::InputView> m_ui;
    std::unique_ptr<InputViewCore> m_core;
    std::unique_ptr<CDlgMessage> m_popup;
    QTimer m_timer;
    std::function<void(bool)> m_enableSwitch;
    std::function<void()> m_acceptLeave;
    bool m_initialised = false;
    int m_codeAttribute = -1;
};
