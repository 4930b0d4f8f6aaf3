#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

class CBXRCalc;

// What the result-report dialog (template 144 "結果レポートの作成") edits. The data set is not
// owned and is only read.
struct AutoExecuteSettings : CopyableDialogRecord<AutoExecuteSettings>
{
    static constexpr unsigned TemplateId = IddAutoExecute;

    // The dialog's start: for the free-answer and payment-card formats the WTP method is -1 (the
    // method list is disabled and shows no selection).
    explicit AutoExecuteSettings(const CBXRCalc *calc);

    int creationMethod = 0;      // radios 1343 / 1344: 0 automatic (mode 1), 1 manual (mode 2)
    int wtpMethod = 0;           // combo 1345: 0 Turnbull, 1 Weibull, 2 logistic regression
    int skipBasicStatistics = 0; // check 1346
    const CBXRCalc *dataSet;

    // Whether the method list is usable: not for the free-answer and payment-card formats.
    bool IsMethodEnabled() const;
};
