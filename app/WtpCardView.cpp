/*
 * Builds the two screens that share the one-column bid grid: each constructor hands its own ids,
 * format and profile section to CWtpListView, which loads and stores the amounts, then sets up its
 * own form.
 */
#include "app/WtpCardView.h"

#include "dataset/BXRCalc.h"
#include "dataset/DocumentFrame.h"
#include "res/DialogIds.h"

#include "ui_WtpCardView.h"
#include "ui_WtpSingleView.h"

CWtpCardView::CWtpCardView(ScreenHost &host, QWidget *parent)
    : CWtpListView(IddWtpCardView, ViewIndex::WtpCard, CBXRCalc::WtpCard, "WtpCard", host, parent)
    , m_ui(std::make_unique<Ui::WtpCardView>())
{
    m_ui->setupUi(this);
}

// Defined here because unique_ptr needs the complete Ui class to delete the form, and the header
// only forward-declares it.
CWtpCardView::~CWtpCardView() = default;

CWtpSingleView::CWtpSingleView(ScreenHost &host, QWidget *parent)
    : CWtpListView(IddWtpSingleView, ViewIndex::WtpSingle, CBXRCalc::WtpSingle, "WtpSingle", host,
                   parent)
    , m_ui(std::make_unique<Ui::WtpSingleView>())
{
    m_ui->setupUi(this);
}

CWtpSingleView::~CWtpSingleView() = default;
