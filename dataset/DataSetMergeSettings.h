#pragma once

#include "dataset/BXRCalc.h"
#include "platform/core/DialogService.h"
#include "res/DialogIds.h"

#include <string>

// What the merge dialog (template 167) edits, and the logic behind its controls, apart from the
// widgets: the two data sets loaded from the chosen files, the texts of the two read-only path
// boxes, the dummy check box, and the paths and flag taken when OK is accepted. The Qt dialog
// derives from it.
// Questions and warnings go through the message service, file choices through the file-dialog
// service. Texts are code page 932, paths use '/'. Not copyable: the dialog works on the record
// itself, and its OK handler is OnOK.
class DataSetMergeSettings : public DialogRecord
{
public:
    static constexpr unsigned TemplateId = IddDataSetMerge;

    // The two data sets of an empty dialog are new ones; both path boxes are empty.
    DataSetMergeSettings();
    DataSetMergeSettings(const DataSetMergeSettings &) = delete;
    DataSetMergeSettings &operator=(const DataSetMergeSettings &) = delete;
    ~DataSetMergeSettings() override = default;

    // Browse button of data set k (1 or 2): BrowseDataSetFile with the box's text, then
    // LoadChosen. Cancel changes nothing.
    void Browse(int k);
    // The open-file dialog for a data-set file, pre-filled with `current`. True with the chosen
    // path, whose folder becomes "Application"/"FilePath"; false on Cancel.
    static bool BrowseDataSetFile(const std::string &current, std::string &chosen);
    // Puts the chosen file into slot k: refused with a warning (box emptied) when the other box
    // holds the same path; else loaded, the box showing the path, or on a load failure the
    // loader's text in a warning, data set k new and the box emptied.
    void LoadChosen(int k, const std::string &chosen);

    const std::string &GetPathText(int k) const { return k == 1 ? m_box1 : m_box2; }
    // The enable rule of OK: neither path box is empty.
    bool IsOkEnabled() const { return !m_box1.empty() && !m_box2.empty(); }
    void SetAddDummyChecked(bool checked) { m_dummyChecked = checked; }
    bool IsAddDummyChecked() const { return m_dummyChecked; }

    // OK: true when the dialog may close, with the paths and the dummy flag taken. False (the
    // dialog stays open) when a box is empty, the data sets are not compatible or the user does
    // not accept dropping the records beyond the limit; each is told in a message box.
    bool OnOK();

    // Whether data set 2 can be appended to data set 1; the first difference found is described
    // in reason.
    bool CheckCompatible(std::string &reason) const;
    static bool CheckCompatible(const CBXRCalc &first, const CBXRCalc &second, std::string &reason);

    // The data sets of the paths taken on OK; null while that path is empty.
    CBXRCalc *GetFirstDataSet() { return m_path1.empty() ? nullptr : &m_first; }
    CBXRCalc *GetSecondDataSet() { return m_path2.empty() ? nullptr : &m_second; }
    const std::string &GetFirstPath() const { return m_path1; }
    const std::string &GetSecondPath() const { return m_path2; }
    int GetAddDummy() const { return m_addDummy; }

private:
    CBXRCalc m_first;
    CBXRCalc m_second;
    std::string m_box1;
    std::string m_box2;
    bool m_dummyChecked = false;
    std::string m_path1;
    std::string m_path2;
    int m_addDummy = 0;
};
