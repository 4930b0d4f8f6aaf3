#pragma once

#include "estimation/WtpFreeCardSettings.h"
#include "widgets/DialogEx.h"

// "自由回答式・支払カード式の支払意思額推定" (1185): the two trimming checks (1184 top 5 %, 1186
// top 10 %) and the confidence level (combo 1187: "90", "95", "99" = index 0, 1, 2). It only
// collects: the runner reads the record after IDOK.
class CDlgWtpFreeCard : public CDialogEx, public WtpFreeCardSettings
{
public:
    explicit CDlgWtpFreeCard(QWidget *parent = nullptr);
    ~CDlgWtpFreeCard() override;

    void DoDataExchange(CDataExchange &dx) override;
};
