#pragma once

#include "dialogs/DlgSelectTwoAttribute.h"
#include "reports/CalcCorrelationSettings.h"

// "相関係数の算出" (1172): the two attributes of the correlation, OK with both slots filled. 1020
// and 1025 open the exclusion dialog (through the dialog service) for the attribute of slot 1 and
// slot 2; its OK rewrites that attribute's condition in the report's array at once.
class CDlgCalcCorrelation : public CDlgSelectTwoAttribute, public CalcCorrelationSettings
{
public:
    explicit CDlgCalcCorrelation(QWidget *parent = nullptr);
    ~CDlgCalcCorrelation() override;

protected:
    SelectTwoAttributeSettings &Selection() override { return *this; }
    void UpdateButtons() override;

private:
    static const NotifyEntry<CDlgCalcCorrelation> s_notify[];
    void onExclude1();
    void onExclude2();
};
