#pragma once

#include "estimation/AddCommonUtilitySettings.h"
#include "widgets/DialogEx.h"

// "効用項A,B共通変数の追加" (1284): forms one common variable of the logit model. The source
// entries fill the attribute list 1027, except that one or two selected positions preset the
// term-A slot 1033 and the term-B slot 1030 (three or more preset nothing). ">" 1008 and ">"
// 1013 move the current attribute into the empty A or B slot, "<" 1011 and "<" 1015 move a
// slot's attribute back in attribute order; a double click on the list fills the first empty
// slot, one on a filled slot empties it. OK needs both slots; the record's two attributes are
// the result.
class CDlgAddCommonUtility : public CDialogEx, public AddCommonUtilitySettings
{
public:
    explicit CDlgAddCommonUtility(QWidget *parent = nullptr);
    ~CDlgAddCommonUtility() override;

    bool OnInitDialog() override;
    void UpdateButtons();

private:
    static const NotifyEntry<CDlgAddCommonUtility> s_notify[];
    void fillSlot(int slotId, int &attribute, const std::string &text, int entryAttribute);
    void moveToSlot(int slotId, int &attribute);
    void moveBack(int slotId, int &attribute);
    void onToTermA();
    void onToTermB();
    void onBackFromTermA();
    void onBackFromTermB();
    void onAttributeDoubleClick();
    void onTermADoubleClick();
    void onTermBDoubleClick();
    void onSelectionChange();
};
