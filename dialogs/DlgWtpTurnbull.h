#pragma once

#include "estimation/WtpTurnbullSettings.h"
#include "widgets/DialogEx.h"

// "支払意思額推定(ターンブル法)" (1190): which Turnbull means to print (1189 upper, 1191 middle,
// 1192 lower) and the confidence level (combo 1187). Interactively (mode 0) the means are check
// boxes, any combination, none included; for the result report (mode not 0) they are radio
// buttons with the same ids, texts and tab order, one exclusive group, the lower mean chosen.
// OK runs the estimation through the OK handler and closes only when it succeeds.
class CDlgWtpTurnbull : public CDialogEx, public WtpTurnbullSettings
{
public:
    explicit CDlgWtpTurnbull(QWidget *parent = nullptr);
    ~CDlgWtpTurnbull() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;

private:
    void useRadioButtons();
};
