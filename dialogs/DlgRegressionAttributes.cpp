/*
 * Fits a chosen list with ticks into the selection flow of the base class. The base asks for the
 * ids of the list and the optional button, and its OK loop calls OnStoreEntry, which adds one flag
 * per entry, so entryFlags and chosenAttributes match index by index.
 */
#include "dialogs/DlgRegressionAttributes.h"

#include "dialogs/RightCheckListBox.h"
#include "dialogs/StandardizeColumn.h"
#include "res/EstimationDialogControls.h"

// The two templates share these ids.
namespace Id = IdcLogistic;

CDlgRegressionAttributes::CDlgRegressionAttributes(unsigned templateId, QWidget *parent)
    : CDlgSelectAttribute(templateId, parent)
{}

bool CDlgRegressionAttributes::OnInitDialog()
{
    CDlgSelectAttribute::OnInitDialog();
    Item<CRightCheckListBox>(Id::ChosenList)
        ->SetCheckColumnWidth(StandardizeColumnWidth(*this, Id::StandardizeLabel));
    return true;
}

int CDlgRegressionAttributes::GetChosenList() const
{
    return Id::ChosenList;
}

int CDlgRegressionAttributes::GetOptionalControlId() const
{
    return Id::SelectTechnique;
}

void CDlgRegressionAttributes::OnStoreEntry(int position)
{
    // A check state other than 1 is stored as 0.
    const int check = Item<CRightCheckListBox>(Id::ChosenList)->GetCheck(position);
    Selection().entryFlags.push_back(check == 1 ? 1 : 0);
}

std::vector<int> CDlgRegressionAttributes::ChosenListAttributes() const
{
    // Read from the list itself, so it also covers moves that OK has not stored yet.
    std::vector<int> chosen;
    for (int i = 0; i < ListGetCount(Id::ChosenList); ++i)
        chosen.push_back(static_cast<int>(ListGetItemData(Id::ChosenList, i)));
    return chosen;
}
