#pragma once

#include "platform/core/DialogService.h"

class CBXRCalc;

// What a two-slot attribute-selection dialog edits: the attribute in slot 1 and in slot 2, -1
// while a slot is empty. The base of the correlation and cross-table records; it has no template
// of its own. The data set is not owned.
struct SelectTwoAttributeSettings : DialogRecord
{
    explicit SelectTwoAttributeSettings(CBXRCalc *calc)
        : dataSet(calc)
    {}

    CBXRCalc *dataSet;
    int firstAttribute = -1;
    int secondAttribute = -1;

    // Whether both slots hold an attribute (the subclasses enable OK only then).
    bool BothChosen() const { return firstAttribute >= 0 && secondAttribute >= 0; }
    // After an attribute moved into slot 0 (attribute 1) or 1 (attribute 2), and after a slot was
    // emptied; nothing in the base.
    virtual void OnAttributeAdded(int attribute, int slot)
    {
        (void)attribute;
        (void)slot;
    }
    virtual void OnAttributeRemoved(int slot) { (void)slot; }
};
