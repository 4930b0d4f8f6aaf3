#pragma once

#include "dialogs/DlgSelectAttribute.h"
#include "reports/AveSelectAttributeSettings.h"

// "平均値・標準偏差等の算出" (1004): the attributes of the means report, chosen into 1029. In a
// mode other than 0 it starts with the quantity-choice and quantity attributes chosen. 1019 opens
// the exclusion dialog (through the dialog service) for the one attribute selected in 1029; its
// OK rewrites that attribute's condition in the report's array at once.
class CDlgAveSelectAttribute : public CDlgSelectAttribute, public AveSelectAttributeSettings
{
public:
    explicit CDlgAveSelectAttribute(QWidget *parent = nullptr);
    ~CDlgAveSelectAttribute() override;

    bool OnInitDialog() override;

protected:
    SelectAttributeSettings &Selection() override { return *this; }
    int GetChosenList() const override;
    void UpdateButtons() override;

private:
    static const NotifyEntry<CDlgAveSelectAttribute> s_notify[];
    void onExcludeRecords();
};
