/*
 * Keeps the settings of a logistic estimation and edits them in dialogs. Each command copies the
 * fields into a temporary dialog record, runs it and copies back only after IDOK, so a cancelled
 * dialog leaves the settings as they were. The flag given at construction decides which options
 * dialog opens and whether attribute rows take part. The constant flag chosen in the regression
 * options is handed to the initial-value dialog the next time that one opens.
 */
#include "estimation/CalcLogistic.h"

#include "dataset/BXRCalc.h"
#include "estimation/InitialValueSettings.h"
#include "estimation/LastBid.h"
#include "estimation/OptionLogisticAtrSettings.h"
#include "estimation/OptionSettings.h"
#include "platform/core/MessageService.h"
#include "res/DialogIds.h"

CCalcLogistic::CCalcLogistic(int calcFlag, CBXRCalc *calc, CBXROutput *out)
    : flag(calcFlag)
    , dataSet(calc)
    , output(out)
    , upperCut(calc != nullptr ? GetLastBid(*calc) : 0.0)
{}

double CCalcLogistic::GetAttributeInitialValue(int attribute) const
{
    return InitialValueOrOne(attributeInitialValues, attribute);
}

void CCalcLogistic::DoOptionDialog()
{
    // Without a data set the bid scale stays disabled, as it does for data that are not
    // double-bounded.
    const int doubleBounded = dataSet != nullptr && dataSet->GetWtpType() == 3 ? 1 : 0;
    if (flag != 0) {
        OptionLogisticSettings options;
        options.iterationLimit = iterationLimit;
        options.bidScale = bidScale;
        options.lowerCut = lowerCut;
        options.upperCut = upperCut;
        options.simpsonIntervals = simpsonIntervals;
        options.regressionForm = regressionForm;
        options.bidScaleEnabled = doubleBounded;
        if (dialogService().runDialog(OptionLogisticSettings::TemplateId, options,
                                      OptionSettings::OkHandler())
            != IDOK)
            return;
        iterationLimit = options.iterationLimit;
        bidScale = options.bidScale;
        lowerCut = options.lowerCut;
        upperCut = options.upperCut;
        simpsonIntervals = options.simpsonIntervals;
        regressionForm = options.regressionForm;
        return;
    }
    OptionLogisticAtrSettings options;
    options.bidScaleEnabled = doubleBounded;
    options.iterationLimit = iterationLimit;
    options.bidScale = bidScale;
    options.constantFlag = constantFlag;
    if (dialogService().runDialog(OptionLogisticAtrSettings::TemplateId, options, {}) != IDOK)
        return;
    iterationLimit = options.iterationLimit;
    bidScale = options.bidScale;
    constantFlag = options.constantFlag;
    // No cuts or regression form come from this dialog, so the members are overwritten, including
    // the upper cut taken from the data set at construction.
    lowerCut = -1.0;
    upperCut = -1.0;
    regressionForm = -1;
}

void CCalcLogistic::DoInitialValueDialog(int bidFlag, const std::vector<int> *chosen)
{
    InitialValueSettings values(dataSet);
    values.wtpFlag = flag;
    values.singleBoundedFlag = bidFlag;
    values.constantFlag = constantFlag;
    values.constantInitialValue = constantInitialValue;
    // The second value is a slot the record shares between models: the bid's initial value here,
    // sigma's in the Weibull settings.
    values.secondInitialValue = bidInitialValue;
    // One condition guards both loading and storing, so rows are stored only from a record that
    // was given rows.
    const bool withRows = flag == 0 && chosen != nullptr;
    if (withRows)
        values.SetRows(*chosen, attributeInitialValues);
    if (dialogService().runDialog(IddSetInitialValueLogistic, values, {}) != IDOK)
        return;
    constantInitialValue = values.constantInitialValue;
    bidInitialValue = values.secondInitialValue;
    if (withRows)
        values.StoreRows(attributeInitialValues);
}
