#pragma once

#include <QDialog>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CConditionEdit;
class CDataExchange;
class QAbstractButton;

// Control notifications, Win32's by kind of control. Which events fire them:
// - Clicked: a button, check box or radio clicked by the user (BN_CLICKED); a list view clicked
//   (NM_CLICK, GetNotifyRow the row hit or -1).
// - DoubleClicked: a list box or list view row double-clicked (LBN_DBLCLK, NM_DBLCLK).
// - EditChange: an edit's text changed, by the user or the program (EN_CHANGE); an editable combo
//   box's text typed by the user (CBN_EDITCHANGE).
// - EditSetFocus, EditKillFocus: an edit gained or lost the focus (a validating edit box reports
//   the loss only once it accepted its text).
// - SelChange: the user chose in a combo box, list box or tab control (CBN_SELCHANGE,
//   LBN_SELCHANGE, TCN_SELCHANGE); the program's own changes through the verbs fire nothing.
// - SelChanging: a tab is about to be chosen by a click (TCN_SELCHANGING).
// - ItemChanged: a list view item's state or text changed, by the user or the program
//   (LVN_ITEMCHANGED, GetNotifyRow the row).
// - ThumbPosition: an up-down control moved (WM_VSCROLL, SB_THUMBPOSITION; GetNotifyPosition).
// - DeltaPos: an up-down control is about to step (UDN_DELTAPOS; GetNotifyPosition, the delta in
//   GetNotifyDelta).
enum class Notify {
    Clicked,
    DoubleClicked,
    EditChange,
    EditSetFocus,
    EditKillFocus,
    SelChange,
    SelChanging,
    ItemChanged,
    ThumbPosition,
    DeltaPos,
};

// One entry of a dialog class's notification table.
template <class Dialog> struct NotifyEntry
{
    int id;
    Notify code;
    void (Dialog::*handler)();
};

// The base of the program's dialogs, modal and modeless. A subclass builds its controls from its
// Designer template in its constructor (Ui::X::setupUi(this)); each control of the template
// carries its control id as the property "ctrlId" (object name "id<number>"). CDialogEx then
// offers the Win32 verbs by control id, data exchange both ways, a per-class table of
// notifications, and Win32's keyboard: OK (id 1), Enter, Cancel (id 2), Escape and the close box
// reach OnOK and OnCancel even when the template lacks the button, Enter never acts through a
// disabled OK, and before OnOK every enabled, visible validating edit box is checked in tab order
// (the first refusal is reported as its focus-leave would report it and stops OK). F1 on a control
// (or the what's-this click) asks the help service for the context (template id << 16) | control
// id as a pop-up; the Help button (57670) asks for the topic 0x20000 + template id.
//
// Texts are code page 932. A verb naming an id the dialog lacks, or a control of another kind,
// does nothing and reads as empty, 0 or -1 (it is logged, as a slip in GUI code). The dialog's font
// is the templates' (ApplyDialogFont) unless the template sets its own.
class CDialogEx : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogEx(unsigned templateId, QWidget *parent = nullptr);
    ~CDialogEx() override;

    unsigned GetTemplateId() const { return m_templateId; }

    // Runs the dialog modally: OnInitDialog, then the dialog until EndDialog; returns its result
    // (IDOK, IDCANCEL or what EndDialog was given).
    int DoModal();
    // Opens the dialog modeless: OnInitDialog, then shown. False when it was already open.
    bool Create();
    // Ends the dialog with `result` (hides a modeless one).
    void EndDialog(int result);

    // --- Overridables, as the framework's.
    // Once before the dialog shows; the base binds the controls and loads the data
    // (UpdateData(false)). Subclasses call it first.
    virtual bool OnInitDialog();
    // Exchanges the dialog's fields with its controls (DDX_... functions); the base has nothing.
    virtual void DoDataExchange(CDataExchange &dx);
    // After the validating boxes passed: the base saves the data and ends with IDOK.
    virtual void OnOK();
    // The base ends with IDCANCEL.
    virtual void OnCancel();
    // Runs in OnOK once the fields are saved (the estimation of an estimation dialog); the dialog
    // ends only when it returns true, else it stays open as it is.
    void SetOkHandler(std::function<bool()> handler) { m_okHandler = std::move(handler); }
    // Saves (true) or loads the fields; false when an exchange failed (nothing more is saved).
    bool UpdateData(bool saveAndValidate = true);
    // Checks every enabled, visible validating box in tab order as a move of the focus to the
    // OK button would; false at the first refusal.
    bool ValidateEntries();

    // --- Notifications.
    // Binds a class's table: handlers of the dialog object itself.
    template <class Dialog, std::size_t N>
    void SetNotifyTable(const NotifyEntry<Dialog> (&table)[N])
    {
        Dialog *self = static_cast<Dialog *>(this);
        for (const NotifyEntry<Dialog> &e : table)
            OnNotify(e.id, e.code, [self, h = e.handler] { (self->*h)(); });
    }
    void OnNotify(int id, Notify code, std::function<void()> handler);
    // Sends a notification as the control would; true when a handler took it (OK, Cancel and
    // Help clicks have their built-in handling otherwise).
    bool SendNotify(int id, Notify code);
    int GetNotifyRow() const { return m_notifyRow; }
    int GetNotifyPosition() const { return m_notifyPosition; }
    int GetNotifyDelta() const { return m_notifyDelta; }

    // --- Controls.
    // The control with the id (the first in template order; controls inside a list or grid,
    // such as a grid's editor, are not the dialog's), or null.
    QWidget *GetDlgItem(int id) const;
    template <class T> T *Item(int id) const { return qobject_cast<T *>(GetDlgItem(id)); }
    // Reads the controls anew (for a dialog that adds controls after its start).
    void RefreshControls();
    // Ids of the template's controls in template order (depth first, as the template lists them).
    std::vector<int> GetControlIds() const;

    void EnableDlgItem(int id, bool enable);
    bool IsDlgItemEnabled(int id) const;
    void ShowDlgItem(int id, bool show);
    bool IsDlgItemVisible(int id) const;
    // Window text of any control (WindowText.h).
    void SetDlgItemText(int id, const std::string &text);
    std::string GetDlgItemText(int id) const;
    // 0 unchecked, 1 checked, 2 indeterminate (a tri-state check box).
    void CheckDlgButton(int id, int check);
    int IsDlgButtonChecked(int id) const;
    // Checks `checkId` and clears every other radio with an id in first .. last; -1 clears all.
    void CheckRadioButton(int firstId, int lastId, int checkId);
    // The id of the checked radio in first .. last, 0 when none.
    int GetCheckedRadioButton(int firstId, int lastId) const;
    // The focus to the control (WM_NEXTDLGCTL); an edit gets its whole text selected.
    void GotoDlgCtrl(int id);
    // The id of the control holding the focus, 0 when none.
    int GetFocusId() const;

    // Combo boxes. Indexes from 0; -1 is no entry. Item data is a 64-bit integer (0 when unset).
    int ComboAddString(int id, const std::string &text);
    int ComboInsertString(int id, int index, const std::string &text);
    bool ComboDeleteString(int id, int index);
    void ComboResetContent(int id);
    int ComboGetCount(int id) const;
    int ComboGetCurSel(int id) const;
    // -1 clears the selection (an editable combo keeps its text empty).
    void ComboSetCurSel(int id, int index);
    std::string ComboGetLBText(int id, int index) const;
    bool ComboSetItemData(int id, int index, std::int64_t data);
    std::int64_t ComboGetItemData(int id, int index) const;
    // The first entry whose text equals `text` byte for byte, or -1.
    int ComboFindStringExact(int id, const std::string &text) const;

    // List boxes. In a single-selection list the current entry is the selected one (none after
    // it is removed); in an extended-selection list it is the only selected entry (-1 when none
    // or several are selected).
    int ListAddString(int id, const std::string &text);
    int ListInsertString(int id, int index, const std::string &text);
    bool ListDeleteString(int id, int index);
    void ListResetContent(int id);
    int ListGetCount(int id) const;
    int ListGetCurSel(int id) const;
    // Selects only `index` (-1 selects none).
    void ListSetCurSel(int id, int index);
    // Adds (select) or removes one entry from the selection.
    void ListSetSel(int id, int index, bool select);
    bool ListGetSel(int id, int index) const;
    int ListGetSelCount(int id) const;
    std::vector<int> ListGetSelItems(int id) const;
    // True when one or more entries are selected.
    bool ListHasSelection(int id) const { return ListGetSelCount(id) > 0; }
    std::string ListGetText(int id, int index) const;
    bool ListSetItemData(int id, int index, std::int64_t data);
    std::int64_t ListGetItemData(int id, int index) const;
    int ListFindStringExact(int id, const std::string &text) const;

    // Tab controls (QTabWidget or QTabBar).
    int TabGetCurSel(int id) const;
    void TabSetCurSel(int id, int index);

    // The dialog's status line (a static): shows the text; with `beep` a non-empty text sounds
    // the warning beep first.
    void SetStatusLine(int id, const std::string &text, bool beep);
    // An error handler for a validating box that writes into the status line without a beep of
    // its own (the box has already beeped).
    std::function<void(CConditionEdit &, const std::string &)> StatusLineReporter(int id);

    // The help request of a control (F1, what's-this): context HelpContextId(template, id) as a
    // pop-up with the control's place; nothing for a control without an id. Shift, Ctrl or Alt
    // held leaves the request without its control record.
    void OnHelpInfo(QWidget *control, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class ProgramChange;
    void ensureIndexed() const;
    void prepare();
    void wire(QWidget *control, int id);
    void runOk();
    void runCancel();
    void onEnter();
    QWidget *logged(int id, const char *verb) const;

    unsigned m_templateId;
    bool m_prepared = false;
    mutable bool m_indexed = false;
    mutable std::vector<std::pair<int, QWidget *>> m_controls;
    std::multimap<std::pair<int, int>, std::function<void()>> m_handlers;
    int m_programChange = 0;
    int m_notifyRow = -1;
    int m_notifyPosition = 0;
    int m_notifyDelta = 0;
    std::function<bool()> m_okHandler;
    std::vector<QMetaObject::Connection> m_connections;
};

// The dialogs' own font ("ＭＳ Ｐゴシック" 9 points, shown as IPAPGothic), as the templates set it.
void ApplyDialogFont(QWidget *dialog);
