#pragma once

#include "reports/CompareDatasetSettings.h"
#include "widgets/DialogEx.h"

// "2つのデータセットの比較" (1242): two data-set files (1241 and 1248, typed or chosen with
// 1243 / 1250) and one quantity-choice or quantity attribute of each (1245, 1255), and the
// significance list 1281. A file is checked once its editing finished (the focus leaves its edit
// for any control but Cancel, at OK, after browsing), and only a text holding ".bxr": a missing
// file or one without records is refused and its edit emptied, a file whose data check finds
// problems ends the dialog as after OK with the input-error flag set. OK asks for every entry and
// then runs the OK handler (the test), which keeps the dialog open when it fails. The caption
// names the variant's test.
class CDlgCompareDataset : public CDialogEx, public CompareDatasetSettings
{
public:
    explicit CDlgCompareDataset(QWidget *parent = nullptr);
    ~CDlgCompareDataset() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    static const NotifyEntry<CDlgCompareDataset> s_notify[];
    void onBrowseFirst() { browse(0); }
    void onBrowseSecond() { browse(1); }
    void onFirstAttribute() { onAttribute(0); }
    void onSecondAttribute() { onAttribute(1); }
    void browse(int set);
    void onAttribute(int set);
    void onEditLeft(int set);
    // Checks the edit's file when its text changed since; false when the file was refused or
    // the dialog ended.
    bool finishEditing(int set);
    bool checkFile(int set);

    bool m_edited[2] = {false, false};
    bool m_ended = false;
};

// The mean-difference variant: caption string 100 "平均値の差の検定".
class CDlgCompareAvarage : public CDlgCompareDataset
{
public:
    using CDlgCompareDataset::CDlgCompareDataset;
    bool OnInitDialog() override;
};

// The Mann-Whitney variant: caption string 101 "マン・ウィトニーのU検定".
class CDlgCompareManWhitny : public CDlgCompareDataset
{
public:
    using CDlgCompareDataset::CDlgCompareDataset;
    bool OnInitDialog() override;
};
