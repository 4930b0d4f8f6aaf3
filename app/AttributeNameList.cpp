/*
 * Feeds the name list from the attribute list editor. LoadAttributes removes the old entries
 * before it attaches the new list, then has the texts refreshed.
 */
#include "app/AttributeNameList.h"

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
