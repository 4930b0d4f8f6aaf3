#include "estimation/WeibullSettings.h"

#include "dataset/BXRCalc.h"
#include "dataset/PersonalAttribute.h"
#include "estimation/ChosenVariableLimit.h"

WeibullWtpSettings::WeibullWtpSettings(CBXRCalc *calc, CBXROutput *out, double *resultPair)
    : CCalcWeibull(1, calc, out)
    , result(resultPair)
{}

WeibullEstimationParams WeibullWtpSettings::BuildEstimationParams() const
{
    WeibullEstimationParams params;
    params.lowerCut = lowerCut;
    params.upperCut = upperCut;
    params.sigmaInitialValue = sigmaInitialValue;
    params.constantInitialValue = constantInitialValue;
    params.simpsonIntervals = simpsonIntervals;
    params.technique = technique;
    params.iterationLimit = iterationLimit;
    params.sigmaSquaredFlag = sigmaSquaredFlag;
    return params;
}

WeibullSettings::WeibullSettings(CBXRCalc *calc, CBXROutput *out)
    : CopyableDialogRecord(calc, 1)
    , CCalcWeibull(0, calc, out)
{}

bool WeibullSettings::IsSelectable(int attribute) const
{
    if (dataSet == nullptr || attribute < 0 || attribute >= dataSet->GetAttributeCount())
        return false;
    return dataSet->GetAttribute(attribute)->GetReservedAnswerFlag() == 0;
}

bool WeibullSettings::CheckChosenLimit() const
{
    return CheckChosenVariableLimit(chosenAttributes.size(), ChosenLimit);
}
