#include "app/AttributeNameList.h"

#include <vector>

CAttributeNameList::CAttributeNameList(QWidget *parent)
    : CNameListCtrl(parent)
{}

std::vector<std::string> CAttributeNameList::EntryNames() const
{
    std::vector<std::string> names;
    for (int k = 0; k < m_edit.GetCount(); ++k)
        names.push_back(m_edit.GetAttributeAt(k)->GetName());
    return names;
}

void CAttributeNameList::LoadAttributes(CBXRCalc::AttributeList &list)
{
    DeleteAllItems();
    m_edit.Attach(&list);
    RefreshTexts();
}

void CAttributeNameList::RenameCurrent(const std::string &name)
{
    m_edit.RenameCurrent(name);
    if (m_edit.GetCurrentAttribute() != nullptr)
        SetItemText(m_edit.GetCurrent(), 0, name);
}

int CAttributeNameList::AddAttribute()
{
    const int added = m_edit.AddAttribute();
    RefreshTexts();
    return added;
}

int CAttributeNameList::CopyCurrent()
{
    const int copied = m_edit.CopyCurrent();
    RefreshTexts();
    return copied;
}

bool CAttributeNameList::DeleteCurrent()
{
    const bool deleted = m_edit.DeleteCurrent();
    RefreshTexts();
    return deleted;
}

int CAttributeNameList::MoveCurrentUp()
{
    const int moved = m_edit.MoveCurrentUp();
    RefreshTexts();
    return moved;
}

int CAttributeNameList::MoveCurrentDown()
{
    const int moved = m_edit.MoveCurrentDown();
    RefreshTexts();
    return moved;
}

bool CAttributeNameList::ApplyTemplate(const CPersonalAttribute &t)
{
    return m_edit.ApplyTemplate(t);
}
