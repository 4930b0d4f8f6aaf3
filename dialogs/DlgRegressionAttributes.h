#pragma once

#include "dialogs/DlgSelectAttribute.h"

#include <vector>

// What the two regressions on attributes (logistic 1269, Weibull 1293) add to the attribute
// selection: the chosen list 1029 is a right-check list whose ticks (standardise) OK stores as
// the entry flags, its check column as wide as the label 1001 "標準化", and the technique button
// 1193 is the control the record's enable flag switches off.
class CDlgRegressionAttributes : public CDlgSelectAttribute
{
public:
    CDlgRegressionAttributes(unsigned templateId, QWidget *parent);

    bool OnInitDialog() override;

protected:
    int GetChosenList() const override;
    void OnStoreEntry(int position) override;
    int GetOptionalControlId() const override;
    // The attribute indexes of the chosen list, in its order.
    std::vector<int> ChosenListAttributes() const;
};
