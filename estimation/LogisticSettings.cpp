/*
 * Turns the edited settings of the two logistic dialogs into the parameter record that the
 * estimation reads. Both builders begin with startParams and then set what their own dialog
 * decides, so a new field of the record has to be considered in all three places. For the
 * attribute dialog it also rules which attributes may be chosen and how many.
 */
#include "estimation/LogisticSettings.h"

#include "dataset/BXRCalc.h"
#include "estimation/ChosenVariableLimit.h"

namespace {

// A null data set counts as not single-bounded, so the check box alone then decides the model.
bool isSingleBoundedData(const CBXRCalc *calc)
{
    return calc != nullptr && calc->GetWtpType() == 2;
}

int bidFlagOf(const CBXRCalc *calc, int singleBoundedFlag)
{
    return isSingleBoundedData(calc) || singleBoundedFlag == 1 ? 1 : 0;
}

// What both dialogs take from the settings alike.
LogisticEstimationParams startParams(const CCalcLogistic &settings, int singleBoundedFlag)
{
    // Cuts, intervals, log flag and constant flag stay zero here and are for the caller to set; a
    // constant flag left at 0 means a model without a constant.
    LogisticEstimationParams params;
    params.constantInitialValue = settings.constantInitialValue;
    params.bidInitialValue = settings.bidInitialValue;
    params.bidScale = settings.bidScale;
    params.iterationLimit = settings.iterationLimit;
    params.singleBoundedFlag = singleBoundedFlag == 1 ? 1 : 0;
    return params;
}

} // namespace

LogisticWtpSettings::LogisticWtpSettings(CBXRCalc *calc, CBXROutput *out, double *resultPair)
    : CCalcLogistic(1, calc, out)
    , singleBoundedFlag(isSingleBoundedData(calc) ? 1 : 0)
    , result(resultPair)
{}

int LogisticWtpSettings::GetBidFlag() const
{
    return bidFlagOf(dataSet, singleBoundedFlag);
}

LogisticEstimationParams LogisticWtpSettings::BuildEstimationParams() const
{
    LogisticEstimationParams params = startParams(*this, singleBoundedFlag);
    params.lowerCut = lowerCut;
    params.upperCut = upperCut;
    params.simpsonIntervals = simpsonIntervals;
    params.logFlag = regressionForm == 1 ? 1 : 0;
    params.constantFlag = 1;
    return params;
}

LogisticSettings::LogisticSettings(CBXRCalc *calc, CBXROutput *out)
    : CopyableDialogRecord(calc, 0)
    , CCalcLogistic(0, calc, out)
    , singleBoundedFlag(isSingleBoundedData(calc) ? 1 : 0)
{}

int LogisticSettings::GetBidFlag() const
{
    return bidFlagOf(dataSet, singleBoundedFlag);
}

bool LogisticSettings::IsSelectable(int attribute) const
{
    if (dataSet == nullptr)
        return true;
    if (attribute == dataSet->FindWtpResponseAttribute(1))
        return false;
    if (!isSingleBoundedData(dataSet) && attribute == dataSet->FindWtpAnswerAttribute(1))
        return false;
    // The second bid and response are looked up for double-bounded data alone, the type that asks
    // a second question.
    if (dataSet->GetWtpType() == 3
        && (attribute == dataSet->FindWtpAnswerAttribute(2)
            || attribute == dataSet->FindWtpResponseAttribute(2)))
        return false;
    return true;
}

int LogisticSettings::GetChosenLimit() const
{
    // The limit follows the model rather than the data, so double-bounded data with the check
    // ticked get 25, not 23.
    return GetBidFlag() != 0 ? SingleBoundedLimit : DoubleBoundedLimit;
}

bool LogisticSettings::CheckChosenLimit() const
{
    return CheckChosenVariableLimit(chosenAttributes.size(), GetChosenLimit());
}

LogisticEstimationParams LogisticSettings::BuildEstimationParams() const
{
    LogisticEstimationParams params = startParams(*this, singleBoundedFlag);
    params.lowerCut = -1.0;
    params.upperCut = -1.0;
    params.simpsonIntervals = -1;
    params.logFlag = 0;
    params.constantFlag = constantFlag;
    // One pass fills the three arrays, which keeps them parallel. entryFlags may be shorter than
    // the list: attributes 4 and 7 with a single flag of 1 give the flags 1 and 0.
    for (std::size_t i = 0; i < chosenAttributes.size(); ++i) {
        const int attribute = chosenAttributes[i];
        params.explanatoryAttributes.push_back(attribute);
        params.standardizeFlags.push_back(i < entryFlags.size() && entryFlags[i] == 1 ? 1 : 0);
        params.explanatoryInitialValues.push_back(GetAttributeInitialValue(attribute));
    }
    return params;
}
