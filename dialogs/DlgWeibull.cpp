#include "dialogs/DlgWeibull.h"

#include "dialogs/RightCheckListBox.h"
#include "dialogs/StandardizeColumn.h"
#include "estimation/ChosenVariableLimit.h"
#include "res/EstimationDialogControls.h"

#include "ui_DlgWeibull.h"

namespace Id = IdcWeibull;

const NotifyEntry<CDlgWeibull> CDlgWeibull::s_notify[] = {
    {Id::SelectTechnique, Notify::Clicked, &CDlgWeibull::onTechnique},
    {Id::InitialValues, Notify::Clicked, &CDlgWeibull::onInitialValues},
    {Id::Options, Notify::Clicked, &CDlgWeibull::onOptions},
};

CDlgWeibull::CDlgWeibull(QWidget *parent)
    : CDlgSelectAttribute(IddWeibull, parent)
    , WeibullSettings(nullptr, nullptr)
{
    Ui::DlgWeibull().setupUi(this);
    SetNotifyTable(s_notify);
}

CDlgWeibull::~CDlgWeibull() = default;

int CDlgWeibull::GetChosenList() const
{
    return Id::ChosenList;
}

int CDlgWeibull::GetOptionalControlId() const
{
    return Id::SelectTechnique;
}

void CDlgWeibull::OnStoreEntry(int position)
{
    entryFlags.push_back(Item<CRightCheckListBox>(Id::ChosenList)->GetCheck(position) == 1 ? 1 : 0);
}

bool CDlgWeibull::OnInitDialog()
{
    CDlgSelectAttribute::OnInitDialog();
    Item<CRightCheckListBox>(Id::ChosenList)
        ->SetCheckColumnWidth(StandardizeColumnWidth(*this, Id::StandardizeLabel));
    return true;
}

void CDlgWeibull::onTechnique()
{
    DoTechniqueDialog();
}

void CDlgWeibull::onInitialValues()
{
    std::vector<int> chosen;
    for (int i = 0; i < ListGetCount(Id::ChosenList); ++i)
        chosen.push_back(static_cast<int>(ListGetItemData(Id::ChosenList, i)));
    DoInitialValueDialog(&chosen);
}

void CDlgWeibull::onOptions()
{
    DoOptionDialog();
}

void CDlgWeibull::OnOK()
{
    if (!CheckChosenVariableLimit(static_cast<std::size_t>(ListGetCount(Id::ChosenList)),
                                  ChosenLimit))
        return;
    CDlgSelectAttribute::OnOK();
}
