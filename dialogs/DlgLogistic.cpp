/*
 * Runs the attribute selection for a logistic regression, where the single-bounded check box also
 * decides whether the first bid is offered. OnInitDialog settles the flag and the lists, showBid
 * keeps the lists in step with later clicks, and the handlers read the box again before they use
 * the flag.
 */
#include "dialogs/DlgLogistic.h"

#include "dataset/BXRCalc.h"
#include "estimation/ChosenVariableLimit.h"
#include "res/EstimationDialogControls.h"

#include "ui_DlgLogistic.h"

namespace Id = IdcLogistic;

const NotifyEntry<CDlgLogistic> CDlgLogistic::s_notify[] = {
    {Id::SingleBounded, Notify::Clicked, &CDlgLogistic::onSingleBounded},
    {Id::InitialValues, Notify::Clicked, &CDlgLogistic::onInitialValues},
    {Id::Options, Notify::Clicked, &CDlgLogistic::onOptions},
};

CDlgLogistic::CDlgLogistic(QWidget *parent)
    : CDlgRegressionAttributes(IddLogistic, parent)
    , LogisticSettings(nullptr, nullptr)
{
    Ui::DlgLogistic().setupUi(this);
    SetNotifyTable(s_notify);
}

CDlgLogistic::~CDlgLogistic() = default;

bool CDlgLogistic::OnInitDialog()
{
    CDlgRegressionAttributes::OnInitDialog();
    EnableDlgItem(Id::SelectTechnique, false);
    const bool single = dataSet != nullptr && dataSet->GetWtpType() == CBXRCalc::WtpSingle;
    // Single-bounded data force the flag on; for other data the value already in the settings is
    // kept.
    if (single)
        singleBoundedFlag = 1;
    CheckDlgButton(Id::SingleBounded, singleBoundedFlag);
    EnableDlgItem(Id::SingleBounded, !single);
    // Data treated as single-bounded offer their first bid.
    if (!single && singleBoundedFlag == 1)
        showBid(true);
    UpdateButtons();
    return true;
}

// Showing does not look for an existing entry, so it must be called only while the bid is in
// neither list, or it would appear twice. Without a bid attribute nothing happens.
void CDlgLogistic::showBid(bool shown)
{
    const int bid = dataSet != nullptr ? dataSet->FindWtpAnswerAttribute(1) : -1;
    if (bid < 0)
        return;
    if (shown) {
        ListInsertString(Id::AttributeList, 0, "提示額");
        ListSetItemData(Id::AttributeList, 0, bid);
        return;
    }
    for (const int id : {static_cast<int>(Id::AttributeList), static_cast<int>(Id::ChosenList)}) {
        // Runs backwards because a deletion moves the later entries up: after deleting entry 2,
        // the old entry 3 is the new 2 and a forward loop would skip it.
        for (int i = ListGetCount(id) - 1; i >= 0; --i) {
            if (ListGetItemData(id, i) == bid)
                ListDeleteString(id, i);
        }
    }
}

void CDlgLogistic::onSingleBounded()
{
    singleBoundedFlag = IsDlgButtonChecked(Id::SingleBounded);
    showBid(singleBoundedFlag == 1);
    UpdateButtons();
}

void CDlgLogistic::onInitialValues()
{
    singleBoundedFlag = IsDlgButtonChecked(Id::SingleBounded);
    const std::vector<int> chosen = ChosenListAttributes();
    // The pointer refers to a local vector and is good only during this call.
    DoInitialValueDialog(GetBidFlag(), &chosen);
}

void CDlgLogistic::onOptions()
{
    DoOptionDialog();
}

void CDlgLogistic::OnOK()
{
    // The limit depends on this flag, so it is read first: 24 chosen attributes pass with the box
    // ticked (limit 25) but not with it cleared (limit 23).
    singleBoundedFlag = IsDlgButtonChecked(Id::SingleBounded);
    if (!CheckChosenVariableLimit(static_cast<std::size_t>(ListGetCount(Id::ChosenList)),
                                  GetChosenLimit()))
        return;
    CDlgRegressionAttributes::OnOK();
}
