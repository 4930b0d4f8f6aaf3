/*
 * Edits a merge record in place, the record being the source of the paths shown. Browsing changes
 * the record, showPaths copies its two paths into the boxes, and updateOk derives the state of OK
 * from the boxes. On OK the record decides whether the dialog may close.
 */
#include "dialogs/DlgDataSetMerge.h"

#include "res/DataSetDialogControls.h"

#include "ui_DlgDataSetMerge.h"

#include <QLineEdit>

const NotifyEntry<CDlgDataSetMerge> CDlgDataSetMerge::s_notify[] = {
    {IdcDataSetMerge::BrowseFirst, Notify::Clicked, &CDlgDataSetMerge::OnBrowseFirst},
    {IdcDataSetMerge::BrowseSecond, Notify::Clicked, &CDlgDataSetMerge::OnBrowseSecond},
    {IdcDataSetMerge::FirstPath, Notify::EditChange, &CDlgDataSetMerge::updateOk},
    {IdcDataSetMerge::SecondPath, Notify::EditChange, &CDlgDataSetMerge::updateOk},
};

CDlgDataSetMerge::CDlgDataSetMerge(DataSetMergeSettings &record, QWidget *parent)
    : CDialogEx(IddDataSetMerge, parent)
    , m_record(record)
    , m_ui(std::make_unique<Ui::DlgDataSetMerge>())
{
    m_ui->setupUi(this);
    SetNotifyTable(s_notify);
}

CDlgDataSetMerge::~CDlgDataSetMerge() = default;

bool CDlgDataSetMerge::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    CheckDlgButton(IdcDataSetMerge::AddDummy, m_record.IsAddDummyChecked() ? 1 : 0);
    showPaths();
    return true;
}

void CDlgDataSetMerge::browse(int k)
{
    // The outcome is not looked at; the boxes are simply filled again from whatever paths the
    // record now holds.
    m_record.Browse(k);
    showPaths();
    // A path just chosen shows whole and selected.
    if (auto *box
        = Item<QLineEdit>(k == 1 ? IdcDataSetMerge::FirstPath : IdcDataSetMerge::SecondPath)) {
        if (!box->text().isEmpty()) {
            box->setFocus();
            box->selectAll();
        }
    }
}

void CDlgDataSetMerge::showPaths()
{
    SetDlgItemText(IdcDataSetMerge::FirstPath, m_record.GetPathText(1));
    SetDlgItemText(IdcDataSetMerge::SecondPath, m_record.GetPathText(2));
    // Called directly as well, since setting a text equal to the one shown may raise no change
    // notice, as with two empty paths at opening.
    updateOk();
}

void CDlgDataSetMerge::updateOk()
{
    EnableDlgItem(IdcCommon::Ok, !GetDlgItemText(IdcDataSetMerge::FirstPath).empty()
                                     && !GetDlgItemText(IdcDataSetMerge::SecondPath).empty());
}

void CDlgDataSetMerge::OnOK()
{
    // Stored first, so that the record's OnOK works with the current tick. If it returns false,
    // the dialog stays open.
    m_record.SetAddDummyChecked(IsDlgButtonChecked(IdcDataSetMerge::AddDummy) == 1);
    if (m_record.OnOK())
        CDialogEx::OnOK();
}
