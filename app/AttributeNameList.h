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
    int AddAttribute() { return AddEntry(); }
    bool SetCurrentKind(int kind) { return m_edit.SetCurrentKind(kind); }
    bool ApplyTemplate(const CPersonalAttribute &t) { return m_edit.ApplyTemplate(t); }
    void MakeTemplate(CPersonalAttribute &t) const { m_edit.MakeTemplate(t); }

protected:
    int addEntry() override { return m_edit.AddAttribute(); }
    int copyCurrent() override { return m_edit.CopyCurrent(); }
    bool deleteCurrent() override { return m_edit.DeleteCurrent(); }
    int moveCurrent(bool up) override
    {
        return up ? m_edit.MoveCurrentUp() : m_edit.MoveCurrentDown();
    }
    void renameCurrent(const std::string &name) override { m_edit.RenameCurrent(name); }

private:
    AttributeListEdit m_edit;
};
