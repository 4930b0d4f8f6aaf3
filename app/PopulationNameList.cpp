#include "app/PopulationNameList.h"

CPopulationNameList::CPopulationNameList(QWidget *parent)
    : CNameListCtrl(parent)
{}

std::vector<std::string> CPopulationNameList::EntryNames() const
{
    std::vector<std::string> names;
    for (int k = 0; k < m_edit.GetCount(); ++k)
        names.push_back(m_edit.GetPopulationAt(k)->GetName());
    return names;
}

void CPopulationNameList::LoadPopulations(CBXRCalc::PopulationList &list)
{
    DeleteAllItems();
    m_edit.Attach(&list);
    RefreshTexts();
}
