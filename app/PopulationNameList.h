#pragma once

#include "app/NameListCtrl.h"
#include "app/core/PopulationListEdit.h"
#include "dataset/BXRCalc.h"

// The population screen's name list (1129): one entry per statistic of the data set, its text
// the statistic's name. The list operations act on the data set's list of statistics at once
// (PopulationListEdit) and the entries follow. Texts are code page 932.
class CPopulationNameList : public CNameListCtrl
{
    Q_OBJECT

public:
    explicit CPopulationNameList(QWidget *parent = nullptr);

    PopulationListEdit &Edit() { return m_edit; }
    const PopulationListEdit &Edit() const { return m_edit; }

    int GetCurrentIndex() const override { return m_edit.GetCurrent(); }
    void SetCurrentIndex(int index) override { m_edit.SetCurrent(index); }
    std::vector<std::string> EntryNames() const override;

    // Shows the data set's list (which the list edits from now on); nothing current.
    void LoadPopulations(CBXRCalc::PopulationList &list);
    // The data set's list already holds the entries in list order.
    void StorePopulations() {}
    CPopulation *GetPopulationAt(int k) const { return m_edit.GetPopulationAt(k); }
    int AddPopulation() { return AddEntry(); }
    bool ApplyTemplate(const CPopulation &t) { return m_edit.ApplyTemplate(t); }
    void MakeTemplate(CPopulation &t) const { m_edit.MakeTemplate(t); }

protected:
    int addEntry() override { return m_edit.AddPopulation(); }
    int copyCurrent() override { return m_edit.CopyCurrent(); }
    bool deleteCurrent() override { return m_edit.DeleteCurrent(); }
    int moveCurrent(bool up) override
    {
        return up ? m_edit.MoveCurrentUp() : m_edit.MoveCurrentDown();
    }
    void renameCurrent(const std::string &name) override { m_edit.RenameCurrent(name); }

private:
    PopulationListEdit m_edit;
};
