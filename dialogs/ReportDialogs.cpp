/*
 * Ties the template ids of the report dialogs to code that runs each one on a settings record.
 * Nearly all go through RegisterRecordDialog, which takes a dialog class and its record type. The
 * dataset comparison gets a lambda of its own, because one id serves two dialog classes: the
 * lambda checks the record's type, and runComparison then copies the record in, runs the dialog
 * and copies the record back on OK.
 */
#include "dialogs/ReportDialogs.h"

#include "dialogs/DlgAutoExecute.h"
#include "dialogs/DlgAveSelectAttribute.h"
#include "dialogs/DlgCalcCorrelation.h"
#include "dialogs/DlgChi2Test.h"
#include "dialogs/DlgCompareDataset.h"
#include "dialogs/DlgCompareLikelihood.h"
#include "dialogs/DlgCompareWtpTurnbull.h"
#include "dialogs/DlgDoCrossTabulation.h"
#include "dialogs/DlgFundamentalConfirm.h"
#include "dialogs/DlgMakeFrequency.h"
#include "dialogs/DlgPopCentralValue.h"
#include "dialogs/DlgPopRevise.h"
#include "dialogs/DlgSelectExcept.h"
#include "dialogs/DlgSetDivisionCode.h"
#include "dialogs/DlgSetDivisionValue.h"
#include "dialogs/DlgTimeSeries.h"
#include "widgets/DialogRegistration.h"

namespace {

// Runs `Dialog` on the comparison record as RegisterRecordDialog does.
template <class Dialog>
int runComparison(QWidget *parent, CompareDatasetSettings &record, const DialogOkHandler &onOk)
{
    Dialog dialog(parent);
    // The dialog class derives from the settings struct, so this fills just that base part of the
    // dialog. It has to come before DoModal, so that the caller's values are in place when the
    // dialog runs.
    static_cast<CompareDatasetSettings &>(dialog) = record;
    // The handler gets the dialog's own settings, not `record`, so a change it makes there is part
    // of what OK copies back. Capturing by reference holds because `dialog` and `onOk` both
    // outlive DoModal. An empty onOk installs no handler.
    if (onOk)
        dialog.SetOkHandler(
            [&dialog, &onOk] { return onOk(static_cast<CompareDatasetSettings &>(dialog)); });
    // Any result but IDOK leaves `record` as it was passed in.
    if (dialog.DoModal() != IDOK)
        return IDCANCEL;
    record = static_cast<const CompareDatasetSettings &>(dialog);
    return IDOK;
}

} // namespace

void RegisterReportDialogs(QtDialogService &service)
{
    RegisterRecordDialog<CDlgAutoExecute, AutoExecuteSettings>(service, IddAutoExecute);
    RegisterRecordDialog<CDlgFundamentalConfirm, FundamentalConfirmSettings>(service,
                                                                             IddFundamentalConfirm);
    RegisterRecordDialog<CDlgSelectExcept, SelectExceptSettings>(service, IddSelectExcept);
    RegisterRecordDialog<CDlgAveSelectAttribute, AveSelectAttributeSettings>(service,
                                                                             IddAveSelectAttribute);
    RegisterRecordDialog<CDlgCalcCorrelation, CalcCorrelationSettings>(service, IddCalcCorrelation);
    RegisterRecordDialog<CDlgDoCrossTabulation, DoCrossTabulationSettings>(service,
                                                                           IddDoCrossTabulation);
    RegisterRecordDialog<CDlgMakeFrequency, MakeFrequencySettings>(service, IddMakeFrequency);
    RegisterRecordDialog<CDlgSetDivisionCode, SetDivisionSettings>(service, IddSetDivisionCode);
    RegisterRecordDialog<CDlgSetDivisionValue, SetDivisionSettings>(service, IddSetDivisionValue);
    RegisterRecordDialog<CDlgChi2Test, Chi2TestSettings>(service, IddChi2Test);
    RegisterRecordDialog<CDlgPopRevise, PopReviseSettings>(service, IddPopRevise);
    RegisterRecordDialog<CDlgPopCentralValue, PopCentralValueSettings>(service, IddPopCentralValue);
    RegisterRecordDialog<CDlgTimeSeries, TimeSeriesDialogSettings>(service, IddTimeSeries);
    RegisterRecordDialog<CDlgCompareLikelihood, CompareLikelihoodSettings>(service,
                                                                           IddCompareLikelihood);
    RegisterRecordDialog<CDlgCompareWtpTurnbull, CompareWtpTurnbullSettings>(service,
                                                                             IddCompareWtpTurnbull);
    service.registerDialog(
        IddCompareDataset, [](QWidget *parent, DialogRecord &edited, const DialogOkHandler &onOk) {
            // The record arrives as its base type, so its real type is checked at run time. A
            // mismatch ends as a cancel, with no dialog opened and the record untouched.
            auto *record = dynamic_cast<CompareDatasetSettings *>(&edited);
            if (record == nullptr) {
                qWarning("dialog %u: run on a record of another type", IddCompareDataset);
                return IDCANCEL;
            }
            // `test` is read before a dialog exists, so one run keeps one variant. Every value
            // other than MeanDifference opens CDlgCompareManWhitny.
            return record->test == CompareDatasetSettings::Test::MeanDifference
                       ? runComparison<CDlgCompareAvarage>(parent, *record, onOk)
                       : runComparison<CDlgCompareManWhitny>(parent, *record, onOk);
        });
}
