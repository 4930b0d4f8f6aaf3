#pragma once

#include "dialogs/DlgRegressionAttributes.h"
#include "estimation/WeibullSettings.h"

// "属性との回帰(支払意思額のワイブル回帰)" (1293): Weibull regression on attributes. Only the
// data set's own attributes are offered; the chosen list 1029 carries a standardise check per
// entry. The technique (1193), initial values (1195) and options (1197) through the settings'
// sub-dialogs. OK refuses more than 21 chosen attributes with the limit's warning, stores the
// choice and runs the estimation through the OK handler; the dialog closes only when it succeeds.
class CDlgWeibull : public CDlgRegressionAttributes, public WeibullSettings
{
public:
    explicit CDlgWeibull(QWidget *parent = nullptr);
    ~CDlgWeibull() override;

    void OnOK() override;

protected:
    SelectAttributeSettings &Selection() override { return *this; }

private:
    static const NotifyEntry<CDlgWeibull> s_notify[];
    void onTechnique();
    void onInitialValues();
    void onOptions();
};
