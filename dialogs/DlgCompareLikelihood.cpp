/*
 * Collects the variable counts and log-likelihoods of three fits for a likelihood ratio test. The
 * constructor sets what the edits accept and sends their errors to the status line. On OK the
 * entries move through DoDataExchange into the inherited settings, CheckEntries judges them
 * together, and the base OnOK runs only if nothing is refused.
 */
#include "dialogs/DlgCompareLikelihood.h"

#include "common/AppServices.h"
#include "res/ReportDialogControls.h"
#include "widgets/ConditionEdit.h"
#include "widgets/DataExchange.h"

#include "ui_DlgCompareLikelihood.h"

#include <limits>

namespace Id = IdcCompareLikelihood;

CDlgCompareLikelihood::CDlgCompareLikelihood(QWidget *parent)
    : CDialogEx(IddCompareLikelihood, parent)
    , CompareLikelihoodSettings(nullptr, nullptr)
{
    Ui::DlgCompareLikelihood().setupUi(this);
    for (const int id : {Id::VariableCount1, Id::VariableCount2, Id::VariableCountMerged}) {
        auto *edit = Item<CConditionEdit>(id);
        edit->SetIntegerMode(1);
        edit->SetIntRange(0, std::numeric_limits<int>::max());
    }
    for (const int id : {Id::LogLikelihood1, Id::LogLikelihood2, Id::LogLikelihoodMerged}) {
        auto *edit = Item<CConditionEdit>(id);
        edit->SetRealMode(1);
        // lowest() is the most negative double, whereas min() would be the smallest positive one
        // and lie above the upper limit. So -152.3 is accepted, while 0 is out of range.
        edit->SetDoubleRange(std::numeric_limits<double>::lowest(), -0.000001);
    }
    for (const int id : {Id::VariableCount1, Id::LogLikelihood1, Id::VariableCount2,
                         Id::LogLikelihood2, Id::VariableCountMerged, Id::LogLikelihoodMerged}) {
        auto *edit = Item<CConditionEdit>(id);
        edit->SetReportBeep(false);
        edit->SetErrorHandler(StatusLineReporter(Id::StatusLine));
    }
}

CDlgCompareLikelihood::~CDlgCompareLikelihood() = default;

void CDlgCompareLikelihood::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_CBIndex(dx, Id::Significance, significanceIndex);
    DDX_Text(dx, Id::VariableCount1, variables1);
    DDX_Text(dx, Id::VariableCount2, variables2);
    DDX_Text(dx, Id::VariableCountMerged, variablesMerged);
    DDX_Text(dx, Id::LogLikelihood1, logLikelihood1);
    DDX_Text(dx, Id::LogLikelihood2, logLikelihood2);
    DDX_Text(dx, Id::LogLikelihoodMerged, logLikelihoodMerged);
}

void CDlgCompareLikelihood::SetStatusText(const std::string &text)
{
    SetStatusLine(Id::StatusLine, text, false);
}

void CDlgCompareLikelihood::OnOK()
{
    UpdateData(true);
    // CheckEntries takes no arguments and relies on the members, so UpdateData must come first. An
    // empty string means acceptance; any other is the message to show, and the dialog stays open.
    const std::string refusal = CheckEntries();
    if (!refusal.empty()) {
        ShowPlainMessage(refusal);
        return;
    }
    CDialogEx::OnOK();
}
