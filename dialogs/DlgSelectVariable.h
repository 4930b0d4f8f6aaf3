#pragma once

#include "estimation/SelectVariableSettings.h"
#include "widgets/DialogEx.h"

class CRightCheckListBox;

// The base of the two regressions with one explained variable (least squares 1286, tobit 1290):
// the attribute list 1027 (attribute order, item data the attribute index), the explained list
// 1034 (one entry at most) and the explanatory list 1031, both with a standardise check column
// as wide as the label 1001 "標準化". ">" 1008 and "<" 1011 move to and from the explained list,
// ">" 1013 and "<" 1015 to and from the explanatory list; an attribute moved back returns to its
// place in attribute order. OK stores the explained variable and the explanatory variables with
// their flags into the record (appending: the subclasses clear first) and ends through the OK
// handler.
class CDlgSelectVariable : public CDialogEx
{
public:
    CDlgSelectVariable(unsigned templateId, QWidget *parent);

    bool OnInitDialog() override;
    void OnOK() override;
    // ">" 1008: exactly one attribute selected and the explained list empty; ">" 1013: at least
    // one attribute selected; "<" 1011: the explained list has its entry selected; "<" 1015: at
    // least one explanatory entry selected; OK: both variable lists filled.
    virtual void UpdateButtons();

protected:
    virtual SelectVariableSettings &Variables() = 0;
    CRightCheckListBox *VariableList(int id) const;
    // Moves entry `position` of the attribute list to the end of the variable list `targetId`
    // (unchecked) and tells the record.
    void MoveToVariableList(int position, int targetId);
    // Moves entry `position` of the variable list `sourceId` back into the attribute list, before
    // the first entry with a greater attribute index, and tells the record.
    void MoveBackToAttributes(int position, int sourceId);
    // For free-answer and payment-card data: the first attribute (the WTP answer, which the
    // answer format keeps at the head of the list) becomes the explained variable.
    void PreselectWtpAnswer();

private:
    static const NotifyEntry<CDlgSelectVariable> s_notify[];
    void onToExplained();
    void onBackFromExplained();
    void onToExplanatory();
    void onBackFromExplanatory();
    void onAttributeDoubleClick();
    void onExplainedDoubleClick();
    void onExplanatoryDoubleClick();
    void onSelectionChange();
};
