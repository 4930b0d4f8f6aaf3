/*
 * Ties two check boxes and a confidence combo box to the fields of a settings record;
 * DoDataExchange is the one place where controls and fields meet.
 */
#include "dialogs/DlgWtpFreeCard.h"

#include "res/EstimationDialogControls.h"
#include "widgets/DataExchange.h"

#include "ui_DlgWtpFreeCard.h"

namespace Id = IdcWtpFreeCard;

CDlgWtpFreeCard::CDlgWtpFreeCard(QWidget *parent)
    : CDialogEx(IddWtpFreeCard, parent)
    , WtpFreeCardSettings(nullptr, 0)
{
    Ui::DlgWtpFreeCard().setupUi(this);
}

CDlgWtpFreeCard::~CDlgWtpFreeCard() = default;

void CDlgWtpFreeCard::DoDataExchange(CDataExchange &dx)
{
    CDialogEx::DoDataExchange(dx);
    DDX_Check(dx, Id::ExcludeTop5, exclude5Flag);
    DDX_Check(dx, Id::ExcludeTop10, exclude10Flag);
    DDX_CBIndex(dx, Id::Confidence, confidenceIndex);
}
