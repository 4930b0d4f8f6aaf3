#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

// The confirmation before the basic data report (template 142 "調査概要の表示"): nothing to edit,
// only OK or Cancel.
struct FundamentalConfirmSettings : CopyableDialogRecord<FundamentalConfirmSettings>
{
    static constexpr unsigned TemplateId = IddFundamentalConfirm;
};
