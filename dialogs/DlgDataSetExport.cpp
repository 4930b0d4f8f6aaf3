/*
 * Shows the export choice as radio buttons and keeps the selection in the inherited choice, which
 * GetChoice returns.
 */
#include "dialogs/DlgDataSetExport.h"

#include "res/DataSetDialogControls.h"
#include "widgets/DataExchange.h"

#include "ui_DlgDataSetExport.h"

CDlgDataSetExport::CDlgDataSetExport(QWidget *parent)
    : CDialogEx(IddDataSetExport, parent)
    , m_ui(std::make_unique<Ui::DlgDataSetExport>())
{
    m_ui->setupUi(this);
}

CDlgDataSetExport::~CDlgDataSetExport() = default;

void CDlgDataSetExport::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    // The first button's id stands for the whole group.
    DDX_Radio(dx, IdcDataSetExport::DataAndSettings, choice);
}
