#pragma once

#include "estimation/LogisticSettings.h"
#include "widgets/DialogEx.h"

// "支払意思額推定(支払意思額のロジスティック回帰)" (1201): the single-bounded check 1227 (ticked
// and locked for single-bounded data), the initial values (1195) and options (1197) through the
// settings' sub-dialogs; the technique button 1193 stays disabled. OK runs the estimation
// through the OK handler and closes only when it succeeds.
class CDlgLogisticWtp : public CDialogEx, public LogisticWtpSettings
{
public:
    explicit CDlgLogisticWtp(QWidget *parent = nullptr);
    ~CDlgLogisticWtp() override;

    bool OnInitDialog() override;
    void OnOK() override;

private:
    static const NotifyEntry<CDlgLogisticWtp> s_notify[];
    void onInitialValues();
    void onOptions();
};
