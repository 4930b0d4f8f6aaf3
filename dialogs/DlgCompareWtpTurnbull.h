#pragma once

#include "reports/CompareWtpTurnbullSettings.h"
#include "widgets/DialogEx.h"

#include <string>

// "二肢選択式（ターンブル法）の支払意思額平均値の比較" (1246): per data set the kind of Turnbull
// mean (1254, 1261: 上限, 中位, 下限; 下限 at first), the mean (1257, 1262) and its standard
// deviation (1259, 1263: from 0.000001), and the significance list 1281. The edits report their
// refusals in the status line 1152 without a sound. OK asks for every entry, then runs the OK
// handler (the comparison).
class CDlgCompareWtpTurnbull : public CDialogEx, public CompareWtpTurnbullSettings
{
public:
    explicit CDlgCompareWtpTurnbull(QWidget *parent = nullptr);
    ~CDlgCompareWtpTurnbull() override;

    void DoDataExchange(CDataExchange &dx) override;
    void OnOK() override;

    // The text in the status line, without a sound; an empty text clears it.
    void SetStatusText(const std::string &text);
};
