#pragma once

#include "reports/Chi2TestSettings.h"
#include "widgets/DialogEx.h"

#include <string>
#include <vector>

// "カイ二乗適合度検定" (1265): the attribute (1264) and the population statistic (1266) of the
// goodness-of-fit test, the number of classes (1268, 2 to 20, with the up-down 1270), and for the
// class chosen in 1271 its attribute items (check list 1272) or its value range (1274 / 1275 to
// 1276 / 1277) and its population classes (check list 1273); the significance list 1281. An item
// or population class another class holds is shown disabled. OK stores the shown class and checks
// all classes; a refusal goes to the status line 1339 with the warning beep and selects the class
// at fault. Until both an attribute and a statistic are chosen only the two lists, the
// significance list, Cancel and Help are usable.
class CDlgChi2Test : public CDialogEx, public Chi2TestSettings
{
public:
    explicit CDlgChi2Test(QWidget *parent = nullptr);
    ~CDlgChi2Test() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
    void OnOK() override;

private:
    static const NotifyEntry<CDlgChi2Test> s_notify[];
    void onAttribute();
    void onPopulation();
    void onClassRow();
    void onCountLeave();
    void onSpin();
    void onLowerKind() { onKindChange(true); }
    void onUpperKind() { onKindChange(false); }
    void onKindChange(bool lower);

    void attributeChosen();
    void populationChosen();
    void updateEnables();
    void classArea();
    void resizeRows(int n);
    void showClass(int index);
    void storeClass(int index);
    void selectRow(int row);

    // The item index of each entry of 1272.
    std::vector<int> m_items;
};
