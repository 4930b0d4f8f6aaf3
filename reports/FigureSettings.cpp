/*
 * Fills the starting values of report dialogs from a data set and from an estimate handed in by
 * the caller. The estimate is read as two numbers, the value first and its deviation second, and
 * it counts only when the report mode is not 0 and the pointer is set. The constructors make that
 * test through givesEstimate before they read through the pointer.
 */
#include "reports/AutoExecuteSettings.h"
#include "reports/Chi2TestSettings.h"
#include "reports/PopCentralValueSettings.h"
#include "reports/TimeSeriesDialogSettings.h"

#include "dataset/BXRCalc.h"
#include "reports/SignificanceLevel.h"

namespace {

bool givesEstimate(int mode, const double *estimate)
{
    return mode != 0 && estimate != nullptr;
}

} // namespace

AutoExecuteSettings::AutoExecuteSettings(const CBXRCalc *calc)
    : dataSet(calc)
{
    // IsMethodEnabled reads dataSet, which the initialiser list has already set.
    if (!IsMethodEnabled())
        wtpMethod = -1;
}

bool AutoExecuteSettings::IsMethodEnabled() const
{
    // Without a data set the type counts as WtpNone, so the method stays enabled.
    const int type = dataSet != nullptr ? dataSet->GetWtpType() : CBXRCalc::WtpNone;
    return type != CBXRCalc::WtpFree && type != CBXRCalc::WtpCard;
}

double Chi2TestSettings::GetSignificanceLevel() const
{
    return SignificanceLevelOfIndex(significanceIndex, -1.0);
}

PopCentralValueSettings::PopCentralValueSettings(const CBXRCalc *calc, int reportMode,
                                                 const double *wtpEstimate)
    : populationSize(calc != nullptr ? calc->GetPopulationSize() : 0)
    , dataSet(calc)
    , mode(reportMode)
    , estimate(wtpEstimate)
{
    if (ShowsEstimateValue())
        wtpValue = estimate[0];
    if (ShowsEstimateDeviation())
        standardDeviation = estimate[1];
}

bool PopCentralValueSettings::ShowsEstimateValue() const
{
    return givesEstimate(mode, estimate);
}

bool PopCentralValueSettings::ShowsEstimateDeviation() const
{
    // The left test must come first because estimate may be null; a deviation of exactly -1.0
    // means there is none.
    return givesEstimate(mode, estimate) && estimate[1] != -1.0;
}

TimeSeriesDialogSettings::TimeSeriesDialogSettings(const CBXRCalc *calc, int reportMode,
                                                   const double *wtpEstimate)
    : dataSet(calc)
    , mode(reportMode)
    , estimate(wtpEstimate)
{
    if (givesEstimate(mode, estimate)) {
        wtpValue = estimate[0];
        if (estimate[1] != -1.0)
            standardDeviation = estimate[1];
    }
}
