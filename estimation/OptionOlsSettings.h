#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

// The least-squares option dialog (template 1002): the calculation scale of the explained
// variable (edit 1005, at least 1e-6; shown as 1.0 and disabled with scaleFixed) and the
// constant check 1214.
struct OptionOlsSettings : CopyableDialogRecord<OptionOlsSettings>
{
    static constexpr unsigned TemplateId = IddOptionOls;

    double scale = 0.0;
    int constantFlag = 0;
    int scaleFixed = 0; // set by the caller when the explained variable is standardised
};
