/*
 * Runs the two sub-dialogs of the logit dialog on temporary records and looks up initial values
 * for the fit. Both sub-dialogs follow one pattern: copy the settings in, run, and copy back only
 * after IDOK, so a cancelled dialog leaves this record as it was.
 */
#include "estimation/LogitSettings.h"

#include "estimation/ChosenVariableLimit.h"
#include "estimation/InitialValueLogitSettings.h"
#include "estimation/InitialValueSettings.h"
#include "estimation/OptionSettings.h"
#include "platform/core/MessageService.h"

double LogitSettings::GetAttributeInitialValue(int attribute) const
{
    return InitialValueOrOne(attributeInitialValues, attribute);
}

double LogitSettings::GetPairInitialValue(std::uint32_t pair) const
{
    return InitialValueOrOne(pairInitialValues, pair);
}

bool LogitSettings::CheckTermLimit() const
{
    return CheckLogitTermLimit(termA.size() + termB.size() + commonPairs.size(), TermLimit);
}

void LogitSettings::DoOptionDialog()
{
    OptionLogitSettings options;
    options.iterationLimit = iterationLimit;
    options.constantFlag = constantFlag;
    // The sub-interval edit keeps its default and is validated, but not taken over.
    if (dialogService().runDialog(OptionLogitSettings::TemplateId, options,
                                  OptionSettings::OkHandler())
        != IDOK)
        return;
    iterationLimit = options.iterationLimit;
    constantFlag = options.constantFlag;
    // Switching the constant off discards a value entered for it, so switching it on again later
    // starts from 2.0.
    if (constantFlag == 0)
        constantInitialValue = 2.0;
}

void LogitSettings::DoInitialValueDialog()
{
    InitialValueLogitSettings values(dataSet);
    values.constantInitialValue = constantInitialValue;
    values.constantFlag = constantFlag;
    // The lists go in so that the dialog knows the current variables; they are not copied back,
    // and only the initial values can change here.
    values.termA = termA;
    values.termB = termB;
    values.commonPairs = commonPairs;
    values.attributeInitialValues = attributeInitialValues;
    values.pairInitialValues = pairInitialValues;
    if (dialogService().runDialog(InitialValueLogitSettings::TemplateId, values, {}) != IDOK)
        return;
    constantInitialValue = values.constantInitialValue;
    attributeInitialValues = values.attributeInitialValues;
    pairInitialValues = values.pairInitialValues;
}
