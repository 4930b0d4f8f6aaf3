#pragma once

#include "reports/FundamentalConfirmSettings.h"
#include "widgets/DialogEx.h"

// "調査概要の表示" (142): asks before the basic data report is written; OK or Cancel only.
class CDlgFundamentalConfirm : public CDialogEx, public FundamentalConfirmSettings
{
public:
    explicit CDlgFundamentalConfirm(QWidget *parent = nullptr);
    ~CDlgFundamentalConfirm() override;
};
