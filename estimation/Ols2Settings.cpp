/*
 * Checks the variable choice of the least-squares dialog on OK and runs its option dialog on a
 * temporary record.
 */
#include "estimation/Ols2Settings.h"

#include "estimation/ChosenVariableLimit.h"
#include "estimation/OptionOlsSettings.h"
#include "platform/core/MessageService.h"

bool Ols2Settings::AcceptOk()
{
    // Tested before the scale is touched, so a refused OK leaves the record unchanged.
    if (!CheckChosenVariableLimit(explanatory.size(), ExplanatoryLimit))
        return false;
    // A standardised explained variable is computed at scale 1.
    if (explainedFlag == 1)
        scale = 1.0;
    return true;
}

void Ols2Settings::DoOptionDialog(int explainedStandardized)
{
    OptionOlsSettings options;
    options.scale = scale;
    options.constantFlag = constantFlag;
    options.scaleFixed = explainedStandardized == 1 ? 1 : 0;
    if (dialogService().runDialog(OptionOlsSettings::TemplateId, options, {}) != IDOK)
        return;
    scale = options.scale;
    constantFlag = options.constantFlag;
}
