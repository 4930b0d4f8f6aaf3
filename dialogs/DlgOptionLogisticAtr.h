#pragma once

#include "estimation/OptionLogisticAtrSettings.h"
#include "widgets/DialogEx.h"

// "オプション（ロジスティック回帰）" (1296): iteration limit (1208, 1 to 500), bid scale (1213,
// at least 1e-6, enabled only with bidScaleEnabled) and the constant check 1214. The edits report
// into the status line 1339 without a beep.
class CDlgOptionLogisticAtr : public CDialogEx, public OptionLogisticAtrSettings
{
public:
    explicit CDlgOptionLogisticAtr(QWidget *parent = nullptr);
    ~CDlgOptionLogisticAtr() override;

    bool OnInitDialog() override;
    void OnOK() override;
};
