#pragma once

#include "reports/AutoExecuteSettings.h"
#include "widgets/DialogEx.h"

// "結果レポートの作成" (144): how the result report is made (radios 1343 automatic, 1344 manual),
// the WTP estimator (1345: Turnbull, Weibull, logistic regression) and whether the basic
// statistics are skipped (1346). For free-answer and payment-card data the estimator list is
// disabled, shows no selection and the method is -1.
class CDlgAutoExecute : public CDialogEx, public AutoExecuteSettings
{
public:
    explicit CDlgAutoExecute(QWidget *parent = nullptr);
    ~CDlgAutoExecute() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
};
