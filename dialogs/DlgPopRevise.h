#pragma once

#include "reports/PopReviseSettings.h"
#include "widgets/DialogEx.h"

#include <string>

class CSheetTabCtrl;

// "母集団代表値の補正" (1228): a memo (1109), the number of classes (1268 with the up-down 1270,
// 2 to 10), one tab page per class (1229: "区分1", "区分2", ...) with its frequency, WTP value and
// deviation, and the confidence list 1187. The up-down changes the pages at once; a typed count
// when the edit loses the focus and at OK, within 2 to 10, and the edit then shows the page count.
// OK takes every page in order and stops at the first without its frequency or WTP value, with
// the message in the status line 1152 and that page in front.
class CDlgPopRevise : public CDialogEx, public PopReviseSettings
{
public:
    explicit CDlgPopRevise(QWidget *parent = nullptr);
    ~CDlgPopRevise() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
    void OnOK() override;

    // The text in the status line; a text that is not empty first sounds the warning beep.
    void SetStatusText(const std::string &text);
    CSheetTabCtrl *Tabs() const;

private:
    static const NotifyEntry<CDlgPopRevise> s_notify[];
    void onSpin();
    void onCountLeave();
    // The pages to n (tabs "区分%d").
    void resizePages(int n);
    // A typed count takes effect on the pages.
    void applyTypedCount();
};
