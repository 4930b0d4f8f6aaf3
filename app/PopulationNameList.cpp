#include "app/PopulationNameList.h"

#include <vector>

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

void CPopulationNameList::RenameCurrent(const std::string &name)
{
    m_edit.RenameCurrent(name);
    if (m_edit.GetCurrentPopulation() != nullptr)
        SetItemText(m_edit.GetCurrent(), 0, name);
}

int CPopulationNameList::AddPopulation()
{
    const int added = m_edit.AddPopulation();
    RefreshTexts();
    return added;
}

int CPopulationNameList::CopyCurrent()
{
    const int copied = m_edit.CopyCurrent();
    RefreshTexts();
    return copied;
}

bool CPopulationNameList::DeleteCurrent()
{
    const bool deleted = m_edit.DeleteCurrent();
    RefreshTexts();
    return deleted;
}

int CPopulationNameList::MoveCurrentUp()
{
    const int moved = m_edit.MoveCurrentUp();
    RefreshTexts();
    return moved;
}

int CPopulationNameList::MoveCurrentDown()
{
    const int moved = m_edit.MoveCurrentDown();
    RefreshTexts();
    return moved;
}
