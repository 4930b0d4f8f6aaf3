#include "dialogs/DlgSelectTechnique.h"

#include "res/EstimationDialogControls.h"
#include "widgets/DataExchange.h"

#include "ui_DlgSelectTechnique.h"

CDlgSelectTechnique::CDlgSelectTechnique(QWidget *parent)
    : CDialogEx(IddSelectTechnique, parent)
{
    Ui::DlgSelectTechnique().setupUi(this);
}

CDlgSelectTechnique::~CDlgSelectTechnique() = default;

void CDlgSelectTechnique::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    // The template lists the two radios before their notes, so they form one group.
    DDX_Radio(dx, IdcSelectTechnique::Technique0, technique);
}
