#pragma once

#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

// The technique dialog of the Weibull regressions (template 1194): radio 1200 = 0 "定義式利用",
// 1202 = 1 "線形化関数利用". Its caller copies the technique in and back after IDOK.
struct SelectTechniqueSettings : CopyableDialogRecord<SelectTechniqueSettings>
{
    static constexpr unsigned TemplateId = IddSelectTechnique;

    int technique = -1; // -1: none chosen
};
