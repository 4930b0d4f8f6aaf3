#include "dialogs/DlgCalcCorrelation.h"

#include "reports/SelectExceptSettings.h"
#include "res/ReportDialogControls.h"

#include "ui_DlgCalcCorrelation.h"

namespace Id = IdcCalcCorrelation;

const NotifyEntry<CDlgCalcCorrelation> CDlgCalcCorrelation::s_notify[] = {
    {Id::ExcludeRecords1, Notify::Clicked, &CDlgCalcCorrelation::onExclude1},
    {Id::ExcludeRecords2, Notify::Clicked, &CDlgCalcCorrelation::onExclude2},
};

CDlgCalcCorrelation::CDlgCalcCorrelation(QWidget *parent)
    : CDlgSelectTwoAttribute(IddCalcCorrelation, parent)
    , CalcCorrelationSettings(nullptr, nullptr)
{
    Ui::DlgCalcCorrelation().setupUi(this);
    SetNotifyTable(s_notify);
}

CDlgCalcCorrelation::~CDlgCalcCorrelation() = default;

void CDlgCalcCorrelation::UpdateButtons()
{
    CDlgSelectTwoAttribute::UpdateButtons();
    EnableDlgItem(Id::ExcludeRecords1, firstAttribute >= 0);
    EnableDlgItem(Id::ExcludeRecords2, secondAttribute >= 0);
    EnableDlgItem(Id::Ok, BothChosen());
}

void CDlgCalcCorrelation::onExclude1()
{
    EditExcludeCondition(dataSet, firstAttribute, conditions);
}

void CDlgCalcCorrelation::onExclude2()
{
    EditExcludeCondition(dataSet, secondAttribute, conditions);
}
