#pragma once

#include "reports/TimeSeriesDialogSettings.h"
#include "widgets/DialogEx.h"

#include <string>

// "支払意思額の時系列集計" (1236): the WTP representative value (1231, must be given; empty unless
// the result report hands on an estimate) and its standard deviation (1232, may stay empty), the
// annual discount rate (1235, 0 to 100 percent, 4.0 at first), the payment timing (1238), the
// data set's payment method (1239) and period (1240), and the confidence list 1187. The rate's
// refusals go to the status line 1152 with the warning beep, those of the other edits to the main
// status bar. OK moves the focus to the OK button and closes only when it gets there.
class CDlgTimeSeries : public CDialogEx, public TimeSeriesDialogSettings
{
public:
    explicit CDlgTimeSeries(QWidget *parent = nullptr);
    ~CDlgTimeSeries() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
    void OnOK() override;

    // The text in the status line; a text that is not empty first sounds the warning beep.
    void SetStatusText(const std::string &text);
};
