#pragma once

#include "reports/SelectTwoAttributeSettings.h"
#include "widgets/DialogEx.h"

// The base of the dialogs that fill exactly two slots from the attribute list 1027: ">" 1008 and
// "<" 1011 fill and empty the attribute-1 slot (list 1416), ">" 1013 and "<" 1015 the attribute-2
// slot (list 1417). A double click on 1027 fills the first empty slot, one on a filled slot empties
// it; an attribute in a slot is out of 1027 and returns to its place in attribute order. The
// slots are the record's first and second attribute (-1 while empty); the record hears every
// move. The base leaves OK alone (the subclasses enable it with both slots filled); OK is the
// framework's. No template of its own: each subclass builds its own and is its own record.
class CDlgSelectTwoAttribute : public CDialogEx
{
public:
    CDlgSelectTwoAttribute(unsigned templateId, QWidget *parent);

    bool OnInitDialog() override;

    // Entry `position` of 1027 into the slot (0 attribute 1, 1 attribute 2): the record's index
    // field takes its attribute, then OnAttributeAdded. Nothing for a filled slot or a position
    // outside the list.
    void MoveToSlot(int position, int slot);
    // Empties the slot: its attribute goes back into 1027, the index becomes -1, then
    // OnAttributeRemoved. Nothing for an empty slot.
    void MoveBackFromSlot(int slot);

protected:
    virtual SelectTwoAttributeSettings &Selection() = 0;
    // ">" 1008 / 1013 with a selected attribute and that slot empty, "<" 1011 / 1015 with the
    // slot filled.
    virtual void UpdateButtons();
    int SlotAttribute(int slot);

private:
    static int slotList(int slot);
    void onAttributeDoubleClick();
    bool m_bound = false;
};
