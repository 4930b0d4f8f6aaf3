#pragma once

#include "app/NameListCtrl.h"
#include "app/core/AttributeListEdit.h"
#include "dataset/BXRCalc.h"

// The attribute screen's name list (1121): one entry per attribute of the data set, its text the
// attribute's name. The list operations act on the data set's attribute list at once
// (AttributeListEdit) and the entries follow. Texts are code page 932.
class CAttributeNameList : public CNameListCtrl
{
    Q_OBJECT

public:
    explicit CAttributeNameList(QWidget *parent = nullptr);

    AttributeListEdit &Edit() { return m_edit; }
    const AttributeListEdit &Edit() const { return m_edit; }

    int GetCurrentIndex() const override { return m_edit.GetCurrent(); }
    void SetCurrentIndex(int index) override { m_edit.SetCurrent(index); }
    std::vector<std::string> EntryNames() const override;

    // Shows the data set's list (which the list edits from now on); nothing current.
    void LoadAttributes(CBXRCalc::AttributeList &list);
    // The data set's list already holds the entries in list order.
    void StoreAttributes() {}
    CPersonalAttribute *GetAttributeAt(int k) const { return m_edit.GetAttributeAt(k); }
    // The current attribute's name and its entry's text.
    void RenameCurrent(const std::string &name);
    // The operations of AttributeListEdit, each followed by the entries.
    int AddAttribute();
    int CopyCurrent();
    bool DeleteCurrent();
    bool SetCurrentKind(int kind) { return m_edit.SetCurrentKind(kind); }
    int MoveCurrentUp();
    int MoveCurrentDown();
    bool ApplyTemplate(const CPersonalAttribute &t);
    void MakeTemplate(CPersonalAttribute &t) const { m_edit.MakeTemplate(t); }

private:
    AttributeListEdit m_edit;
};
