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
    void RenameCurrent(const std::string &name);
    int AddPopulation();
    int CopyCurrent();
    bool DeleteCurrent();
    int MoveCurrentUp();
    int MoveCurrentDown();
    bool ApplyTemplate(const CPopulation &t) { return m_edit.ApplyTemplate(t); }
    void MakeTemplate(CPopulation &t) const { m_edit.MakeTemplate(t); }

private:
    PopulationListEdit m_edit;
};
