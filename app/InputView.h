#pragma once

#include "app/FormView.h"
#include "app/core/InputViewCore.h"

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
class QTabBar;

// The respondent input screen (screen 8, template 152): the sheet (1419) or the record card
// (1400) under the form tabs (1396), the row number edit (1405), the navigation buttons, the code
// panel (label 1126, code list 1118, the limits group 1434) and the row commands. InputViewCore
// holds its logic and answers the update hints itself (the screen stores and loads its sheet
// around showing and hiding); this window shows it, forwards the controls' notifications and the
// frame's commands, and runs the 100 ms timer of the cell information popup. Created hidden.
class CInputView : public CBxrFormView, private InputViewHost
{
    Q_OBJECT

public:
    explicit CInputView(ScreenHost &host, QWidget *parent = nullptr);
    ~CInputView() override;

    InputViewCore &core() { return *m_core; }
    CInputBook *book() const;
    CCardInput *card() const;
    CCardNumEdit *numberEdit() const;
    CCodeListCtrl *codeList() const;
    QTabBar *formTabs() const;
    // The control of the template with the id, or null.
    QWidget *control(int id) const;
    // The cell information window while it is shown, else null.
    CDlgMessage *popup() const { return m_popup.get(); }

    // The frame's CMainFrame::EnableViewSwitch (not owned; none: nothing).
    void setViewSwitch(std::function<void(bool)> enable) { m_enableSwitch = std::move(enable); }

    // FrameView: the one-time set-up (tabs, sheet, card, code list, number edit, bitmaps, the
    // timer) and the hints, which go to the core.
    void OnInitialUpdate() override;
    void OnUpdate(int hint, CBXRCalc *calc, int viewIndex) override;

protected:
    std::vector<int> helpControlIds() const override { return InputViewCore::HelpHitTestIds(); }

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

    void bindControls();
    void bindCommands();
    void onFormTab(int index);
    void layoutCodePanel();
    void setText(int id, const std::string &text);
    void enable(int id, bool on);
    // The card form's edit commands go to the focused edit.
    void focusedEditCommand(int id);
    void focusedEditUpdate(int id, CommandState &state) const;

    std::unique_ptr<Ui::InputView> m_ui;
    std::unique_ptr<InputViewCore> m_core;
    std::unique_ptr<CDlgMessage> m_popup;
    QTimer m_timer;
    std::function<void(bool)> m_enableSwitch;
    bool m_initialised = false;
    bool m_settingTab = false;
    int m_codeAttribute = -1;
};
