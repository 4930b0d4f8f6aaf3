/*
 * Exchanges three settings with the check boxes of the set-up dialog and registers the dialog
 * under its number for the dialog service.
 */
#include "app/DlgSetup.h"

#include "res/FrameDialogControls.h"
#include "widgets/DataExchange.h"
#include "widgets/DialogRegistration.h"

#include "ui_DlgSetup.h"

namespace {

void exchangeCheck(CDataExchange &dx, int id, bool &field)
{
    // DDX_Check works on an int, so the bool passes through a local. The field is written only
    // when saving, and any value other than 1 counts as off.
    int value = field ? 1 : 0;
    DDX_Check(dx, id, value);
    if (dx.saving())
        field = value == 1;
}

} // namespace

CDlgSetup::CDlgSetup(QWidget *parent)
    : CDialogEx(IddSetup, parent)
    , m_ui(std::make_unique<Ui::DlgSetup>())
{
    m_ui->setupUi(this);
}

CDlgSetup::~CDlgSetup() = default;

void CDlgSetup::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    exchangeCheck(dx, IdcSetup::Backup, backup);
    exchangeCheck(dx, IdcSetup::SkipDataCheck, skipDataCheck);
    exchangeCheck(dx, IdcSetup::ShowGraphs, showGraphs);
}

void RegisterSetupDialog(QtDialogService &service)
{
    RegisterRecordDialog<CDlgSetup, SetupSettings>(service, IddSetup);
}
