#include "dialogs/DlgAutoExecute.h"

#include "res/ReportDialogControls.h"
#include "widgets/DataExchange.h"

#include "ui_DlgAutoExecute.h"

namespace Id = IdcAutoExecute;

CDlgAutoExecute::CDlgAutoExecute(QWidget *parent)
    : CDialogEx(IddAutoExecute, parent)
    , AutoExecuteSettings(nullptr)
{
    Ui::DlgAutoExecute().setupUi(this);
}

CDlgAutoExecute::~CDlgAutoExecute() = default;

void CDlgAutoExecute::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Radio(dx, Id::CreateAutomatically, creationMethod);
    DDX_CBIndex(dx, Id::WtpMethod, wtpMethod);
    DDX_Check(dx, Id::SkipBasicStatistics, skipBasicStatistics);
}

bool CDlgAutoExecute::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    if (!IsMethodEnabled()) {
        wtpMethod = -1;
        EnableDlgItem(Id::WtpMethod, false);
        UpdateData(false);
    }
    return true;
}
