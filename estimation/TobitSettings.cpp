#include "estimation/TobitSettings.h"

#include "estimation/ChosenVariableLimit.h"
#include "estimation/InitialValueSettings.h"
#include "estimation/OptionSettings.h"
#include "platform/core/MessageService.h"

double TobitSettings::GetAttributeInitialValue(int attribute) const
{
    return InitialValueOrOne(attributeInitialValues, attribute);
}

void TobitSettings::OnVariableAdded(int attribute)
{
    attributeInitialValues[attribute] = 1.0;
}

void TobitSettings::OnVariableRemoved(int attribute)
{
    attributeInitialValues.erase(attribute);
}

bool TobitSettings::CheckExplanatoryLimit() const
{
    return CheckChosenVariableLimit(explanatory.size(), ExplanatoryLimit);
}

void TobitSettings::DoOptionDialog()
{
    OptionTobitSettings options;
    options.sigmaInputMode = sigmaSquaredFlag;
    options.iterationLimit = iterationLimit;
    options.bidScale = scale;
    // The tobit model always has a constant term.
    options.constantFlag = 1;
    if (dialogService().runDialog(OptionTobitSettings::TemplateId, options,
                                  OptionSettings::OkHandler())
        != IDOK)
        return;
    iterationLimit = options.iterationLimit;
    scale = options.bidScale;
    sigmaSquaredFlag = options.sigmaInputMode;
}

void TobitSettings::DoInitialValueDialog(const std::vector<int> &rows)
{
    InitialValueSettings values(dataSet);
    values.source = initialValueSource;
    values.constantFlag = 1;
    values.constantInitialValue = constantInitialValue;
    values.secondInitialValue = sigmaInitialValue;
    values.SetRows(rows, attributeInitialValues);
    if (dialogService().runDialog(IddSetInitialValueTobit, values, {}) != IDOK)
        return;
    initialValueSource = values.source;
    constantInitialValue = values.constantInitialValue;
    sigmaInitialValue = values.secondInitialValue;
    values.StoreRows(attributeInitialValues);
}
