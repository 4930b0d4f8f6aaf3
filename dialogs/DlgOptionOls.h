#pragma once

#include "estimation/OptionOlsSettings.h"
#include "widgets/DialogEx.h"

// "オプション（重回帰分析）" (1002): the calculation scale of the explained variable (1005, at
// least 1e-6; 1.0 and disabled with scaleFixed) and the constant check 1214. The edit reports
// into the status line 1339 without a beep.
class CDlgOptionOls : public CDialogEx, public OptionOlsSettings
{
public:
    explicit CDlgOptionOls(QWidget *parent = nullptr);
    ~CDlgOptionOls() override;

    bool OnInitDialog() override;
    void OnOK() override;
};
