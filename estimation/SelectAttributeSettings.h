#pragma once

#include "platform/core/DialogService.h"

#include <vector>

class CBXRCalc;

// What an attribute-selection dialog edits: the attributes moved into its chosen list and one
// flag per chosen entry (the regression dialogs store the standardise tick there). The dialog
// refills both arrays on OK, in list order. The base of the regression records here and of the
// report records that choose attributes; it has no template of its own: each subclass names its
// template and derives through CopyableDialogRecord. The data set is not owned.
struct SelectAttributeSettings : DialogRecord
{
    SelectAttributeSettings(CBXRCalc *calc, int enable)
        : dataSet(calc)
        , enableFlag(enable)
    {}

    CBXRCalc *dataSet;
    int enableFlag;                    // 0: the subclass's optional control starts disabled
    std::vector<int> chosenAttributes; // attribute indexes, chosen-list order
    std::vector<int> entryFlags;       // one per chosen entry

    // Whether the attribute is offered at all; every attribute in the base.
    virtual bool IsSelectable(int attribute) const
    {
        (void)attribute;
        return true;
    }
    // After an attribute moved into the chosen list, and after one moved back; nothing in the
    // base.
    virtual void OnAttributeAdded(int attribute) { (void)attribute; }
    virtual void OnAttributeRemoved(int attribute) { (void)attribute; }
};
