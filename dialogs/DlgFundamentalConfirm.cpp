/*
 * Builds the confirmation dialog from its form and leaves the buttons to CDialogEx.
 */
#include "dialogs/DlgFundamentalConfirm.h"

#include "ui_DlgFundamentalConfirm.h"

CDlgFundamentalConfirm::CDlgFundamentalConfirm(QWidget *parent)
    : CDialogEx(IddFundamentalConfirm, parent)
{
    Ui::DlgFundamentalConfirm().setupUi(this);
}

CDlgFundamentalConfirm::~CDlgFundamentalConfirm() = default;
