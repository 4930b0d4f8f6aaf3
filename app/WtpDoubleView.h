#pragma once

#include "app/WtpBidView.h"

#include <memory>

class CWtpDoubleListCtrl;

namespace Ui {
class WtpDoubleView;
}

// Screen 5: the double-bounded choice (template 134; profile section "WtpDouble"): unit, up to
// 20 bid rows (first bid and the second bids after acceptance and refusal) with the headings
// "初回" and "二回目提示額" over their columns, the first question's note codes (the no-answer
// and don't-know edits hidden but loaded, checked and stored) and the second question's note
// codes 1333 and 1335 with their memos 1334 and 1336.
class CWtpDoubleView : public CWtpBidView
{
    Q_OBJECT

public:
    explicit CWtpDoubleView(ScreenHost &host, QWidget *parent = nullptr);
    ~CWtpDoubleView() override;

    CWtpDoubleListCtrl *list() const;
    // The duplicate check of the second question's two codes for the edit being left; the two
    // questions' codes may repeat each other.
    bool CheckSecondDuplicateCode(CConditionEdit &edit, std::string &message);

protected:
    void InitControls() override;
    void LoadScreenFields(const WtpScreenFields &fields) override;
    void StoreScreenFields(WtpScreenFields &fields) override;
    BidAmounts bidAmounts() const override;
    CConditionEdit *codeEdit(int slot) const override;
    void placeExtras() override;

private:
    std::unique_ptr<Ui::WtpDoubleView> m_ui;
    CConditionEdit *m_secondCodes[2] = {};
    CEditPlus *m_secondMemos[2] = {};
};
