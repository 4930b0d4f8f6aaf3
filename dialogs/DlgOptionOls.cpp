/*
 * Edits a calculation scale and a constant flag held in its own settings members, storing both
 * before CDialogEx::OnOK ends the dialog.
 */
#include "dialogs/DlgOptionOls.h"

#include "res/EstimationDialogControls.h"
#include "widgets/ConditionEdit.h"

#include "ui_DlgOptionOls.h"

#include <limits>

namespace Id = IdcOptionOls;

CDlgOptionOls::CDlgOptionOls(QWidget *parent)
    : CDialogEx(IddOptionOls, parent)
{
    Ui::DlgOptionOls().setupUi(this);
}

CDlgOptionOls::~CDlgOptionOls() = default;

bool CDlgOptionOls::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    auto *edit = Item<CConditionEdit>(Id::Scale);
    edit->SetRealMode(0);
    edit->SetDoubleRange(1e-6, std::numeric_limits<double>::max());
    // A fixed scale ignores the stored one, and since OnOK reads the edit even when it is
    // disabled, it also replaces it: a stored 1000 comes back as 1.0.
    edit->SetDouble(scaleFixed != 0 ? 1.0 : scale);
    edit->SetErrorHandler(StatusLineReporter(Id::StatusLine));
    edit->SetReportBeep(false);
    EnableDlgItem(Id::Scale, scaleFixed == 0);
    CheckDlgButton(Id::ConstantTerm, constantFlag);
    return true;
}

void CDlgOptionOls::OnOK()
{
    scale = Item<CConditionEdit>(Id::Scale)->GetDouble();
    constantFlag = IsDlgButtonChecked(Id::ConstantTerm);
    CDialogEx::OnOK();
}
