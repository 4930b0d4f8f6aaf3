#pragma once

#include "dialogs/DlgSelectAttribute.h"
#include "reports/MakeFrequencySettings.h"

// "度数分布表の作成" (1267): the attributes of the frequency report, chosen into 1029, each with
// its division (a fresh one without classes when it is chosen, dropped when it goes back). In a
// mode other than 0 it starts with every attribute chosen. 1021 edits the division of the one
// attribute selected in 1029 in its editor (through the dialog service; only the editor's OK
// takes its classes). OK gives every division still without classes its default classes.
class CDlgMakeFrequency : public CDlgSelectAttribute, public MakeFrequencySettings
{
public:
    explicit CDlgMakeFrequency(QWidget *parent = nullptr);
    ~CDlgMakeFrequency() override;

    bool OnInitDialog() override;
    void OnOK() override;

protected:
    SelectAttributeSettings &Selection() override { return *this; }
    int GetChosenList() const override;
    void UpdateButtons() override;

private:
    static const NotifyEntry<CDlgMakeFrequency> s_notify[];
    void onSetDivision();
};
