#pragma once

#include "reports/SelectExceptSettings.h"
#include "widgets/DialogEx.h"

#include <string>

class CDlgReferCodes;

// "除外するレコードの設定" (140): the values (1168, a list such as 1,3,5) and the range (1296 with
// its kind 1299, 1298 with its kind 1300) whose records the means and correlation reports leave
// out for one attribute. The list edit takes only what a list may hold: a change that breaks it is
// undone to the text and caret before it. A bound of kind 設定せず is empty and disabled; a bound
// left empty becomes 設定せず. Refusals go to the status line 1339 with the warning beep, and the
// dialog stays open. "コードの参照" (1297) opens one more code window each time (owned by this
// dialog). The list edit is multi-line without taking Enter: Enter presses OK.
class CDlgSelectExcept : public CDialogEx, public SelectExceptSettings
{
public:
    explicit CDlgSelectExcept(QWidget *parent = nullptr);
    ~CDlgSelectExcept() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
    void OnOK() override;

    // The text in the status line; a text that is not empty first sounds the warning beep.
    void SetStatusText(const std::string &text);
    // The code windows opened so far, in order.
    const std::vector<CDlgReferCodes *> &CodeWindows() const { return m_codeWindows; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static const NotifyEntry<CDlgSelectExcept> s_notify[];
    void onListChange();
    void onLowerKind() { onKindChange(Lower); }
    void onUpperKind() { onKindChange(Upper); }
    void onLowerLeave() { onBoundLeave(Lower); }
    void onUpperLeave() { onBoundLeave(Upper); }
    void onKindChange(Bound bound);
    void onBoundLeave(Bound bound);
    void onReferCodes();
    void enableBounds();
    void rememberListState();

    // The list edit as it stood before its last change: text, selection anchor and caret.
    QString m_listText;
    int m_listAnchor = 0;
    int m_listCaret = 0;
    int m_restoring = 0;
    std::vector<CDlgReferCodes *> m_codeWindows;
};
