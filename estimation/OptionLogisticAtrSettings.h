#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

// The option dialog of logistic regression on attributes (template 1296): iteration limit
// (edit 1208, 1 to 500), bid scale (edit 1213, at least 1e-6, editable only with
// bidScaleEnabled) and the constant check 1214.
struct OptionLogisticAtrSettings : CopyableDialogRecord<OptionLogisticAtrSettings>
{
    static constexpr unsigned TemplateId = IddOptionLogisticAtr;

    int bidScaleEnabled = 0;
    int iterationLimit = 500;
    double bidScale = 0.0;
    int constantFlag = 0;
};
