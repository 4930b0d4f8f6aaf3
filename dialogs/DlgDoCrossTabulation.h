#pragma once

#include "dialogs/DlgSelectTwoAttribute.h"
#include "reports/DoCrossTabulationSettings.h"

// "クロス集計・カイ二乗独立性検定の実施" (1295): the two attributes of the cross table, each slot
// with its division (a fresh one without classes when an attribute comes in, dropped when it
// goes), the significance list 1310 and the test check box 1183. 1035 and 1038 edit the division
// of slot 1 and slot 2 in its editor (through the dialog service; only the editor's OK takes its
// classes). OK, with both slots filled, gives a division still without classes its default
// classes.
class CDlgDoCrossTabulation : public CDlgSelectTwoAttribute, public DoCrossTabulationSettings
{
public:
    explicit CDlgDoCrossTabulation(QWidget *parent = nullptr);
    ~CDlgDoCrossTabulation() override;

    void DoDataExchange(CDataExchange &dx) override;
    void OnOK() override;
    // Runs the division editor of the slot (0 or 1); nothing for an empty slot.
    void EditDivision(int attribute, int slot);

protected:
    SelectTwoAttributeSettings &Selection() override { return *this; }
    void UpdateButtons() override;

private:
    static const NotifyEntry<CDlgDoCrossTabulation> s_notify[];
    void onDivision1() { EditDivision(firstAttribute, 0); }
    void onDivision2() { EditDivision(secondAttribute, 1); }
};
