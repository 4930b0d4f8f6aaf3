/*
 * Keeps the settings of a Weibull estimation and edits them in dialogs, each working on a
 * temporary record that is copied back only after IDOK. The technique steers the other two
 * dialogs: it sets the sigma flag of the initial values and enables sigma in the options. The
 * estimation flag decides which options are exchanged and whether attribute rows appear.
 */
#include "estimation/CalcWeibull.h"

#include "estimation/InitialValueSettings.h"
#include "estimation/LastBid.h"
#include "estimation/OptionSettings.h"
#include "estimation/SelectTechniqueSettings.h"
#include "platform/core/MessageService.h"
#include "res/DialogIds.h"

CCalcWeibull::CCalcWeibull(int calcFlag, CBXRCalc *calc, CBXROutput *out)
    : flag(calcFlag)
    , dataSet(calc)
    , output(out)
    , upperCut(calc != nullptr ? GetLastBid(*calc) : 0.0)
{}

double CCalcWeibull::GetAttributeInitialValue(int attribute) const
{
    return InitialValueOrOne(attributeInitialValues, attribute);
}

void CCalcWeibull::DoTechniqueDialog()
{
    SelectTechniqueSettings choice;
    choice.technique = technique;
    if (dialogService().runDialog(SelectTechniqueSettings::TemplateId, choice, {}) != IDOK)
        return;
    technique = choice.technique;
    // Only the definition formula takes sigma squared.
    if (technique != 0)
        sigmaSquaredFlag = 0;
}

void CCalcWeibull::DoInitialValueDialog(const std::vector<int> *chosen)
{
    InitialValueSettings values(dataSet);
    values.wtpFlag = flag;
    // Under technique 1 the second value is the bid coefficient's. The same member holds it for
    // both techniques, and changing the technique does not reset it.
    values.sigmaFlag = technique == 0 ? 1 : 0;
    values.constantFlag = constantFlag;
    values.constantInitialValue = constantInitialValue;
    values.secondInitialValue = sigmaInitialValue;
    const bool withRows = flag == 0 && chosen != nullptr;
    if (withRows)
        values.SetRows(*chosen, attributeInitialValues);
    if (dialogService().runDialog(IddSetInitialValueWeibull, values, {}) != IDOK)
        return;
    constantInitialValue = values.constantInitialValue;
    sigmaInitialValue = values.secondInitialValue;
    if (withRows)
        values.StoreRows(attributeInitialValues);
}

void CCalcWeibull::DoOptionDialog()
{
    OptionWeibullSettings options;
    options.truncationEnabled = flag != 0 ? 1 : 0;
    options.sigmaEnabled = technique == 0 ? 1 : 0;
    options.iterationLimit = iterationLimit;
    // Can be 1 only under technique 0, because DoTechniqueDialog clears the flag when another
    // technique is stored.
    options.sigmaInputMode = sigmaSquaredFlag;
    if (flag != 0) {
        options.lowerCut = lowerCut;
        options.upperCut = upperCut;
        // WTP estimation has a fixed constant term: the dialog is given 1 and the flag is not read
        // back.
        options.constantFlag = 1;
        options.simpsonIntervals = simpsonIntervals;
    } else {
        options.constantFlag = constantFlag;
    }
    if (dialogService().runDialog(OptionWeibullSettings::TemplateId, options,
                                  OptionSettings::OkHandler())
        != IDOK)
        return;
    iterationLimit = options.iterationLimit;
    sigmaSquaredFlag = options.sigmaInputMode;
    // The branch mirrors the one before the dialog. Regression leaves the cuts and intervals at
    // the record's own defaults, so copying them back there would overwrite the members with
    // values that were never loaded.
    if (flag != 0) {
        lowerCut = options.lowerCut;
        upperCut = options.upperCut;
        simpsonIntervals = options.simpsonIntervals;
    } else {
        constantFlag = options.constantFlag;
    }
}
