#pragma once

#include "estimation/WeibullSettings.h"
#include "widgets/DialogEx.h"

// "支払意思額推定(支払意思額のワイブル回帰)" (1294): the technique (1193), initial values (1195)
// and options (1197) through the settings' sub-dialogs. OK runs the estimation through the OK
// handler and closes only when it succeeds.
class CDlgWeibullWtp : public CDialogEx, public WeibullWtpSettings
{
public:
    explicit CDlgWeibullWtp(QWidget *parent = nullptr);
    ~CDlgWeibullWtp() override;

private:
    static const NotifyEntry<CDlgWeibullWtp> s_notify[];
    void onTechnique();
    void onInitialValues();
    void onOptions();
};
