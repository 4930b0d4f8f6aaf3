#pragma once

#include "dataset/DataSetMergeSettings.h"
#include "widgets/DialogEx.h"

#include <memory>

namespace Ui {
class DlgDataSetMerge;
}

// The merge dialog (template 167, "データセットの合併") over its record, which it edits in
// place: the browse buttons 1425 and 1426 choose and load the two data sets into the read-only
// path boxes 1422 and 1424, OK (1) is enabled exactly while both boxes hold a path, check box
// 1427 asks for the dummy attribute. OK closes only when the record accepts (the files are
// compatible and the record count is accepted).
class CDlgDataSetMerge : public CDialogEx
{
    Q_OBJECT

public:
    // The record outlives the dialog.
    CDlgDataSetMerge(DataSetMergeSettings &record, QWidget *parent = nullptr);
    ~CDlgDataSetMerge() override;

    bool OnInitDialog() override;
    void OnOK() override;

    void OnBrowseFirst() { browse(1); }
    void OnBrowseSecond() { browse(2); }

private:
    void browse(int k);
    void showPaths();
    void updateOk();

    static const NotifyEntry<CDlgDataSetMerge> s_notify[];
    DataSetMergeSettings &m_record;
    std::unique_ptr<Ui::DlgDataSetMerge> m_ui;
};
