/*
 * Sets up the free-answer form and names its title label as the focus anchor; it adds no other
 * behaviour to CWtpBaseView.
 */
#include "app/WtpFreeView.h"

#include "dataset/BXRCalc.h"
#include "dataset/DocumentFrame.h"
#include "res/DialogIds.h"

#include "ui_WtpFreeView.h"

#include <QLabel>

CWtpFreeView::CWtpFreeView(ScreenHost &host, QWidget *parent)
    : CWtpBaseView(IddWtpFreeView, ViewIndex::WtpFree, CBXRCalc::WtpFree, host, parent)
    , m_ui(std::make_unique<Ui::WtpFreeView>())
{
    m_ui->setupUi(this);
}

CWtpFreeView::~CWtpFreeView() = default;

QWidget *CWtpFreeView::focusAnchor() const
{
    return control<QLabel>(1126);
}
