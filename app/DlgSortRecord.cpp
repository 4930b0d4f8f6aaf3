/*
 * Offers the data set's attributes as sort keys and hands back the chosen row and direction; the
 * sorting is left to the caller. The row number serves directly as the attribute index, so the
 * list has to keep the order in which OnInitDialog fills it.
 */
#include "app/DlgSortRecord.h"

#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "platform/core/MessageService.h"
#include "res/FrameDialogControls.h"
#include "ui_DlgSortRecord.h"

CDlgSortRecord::CDlgSortRecord(const CBXRCalc *dataSet, QWidget *parent)
    : CDialogEx(TemplateId, parent)
    , m_ui(std::make_unique<Ui::DlgSortRecord>())
    , m_dataSet(dataSet)
{
    m_ui->setupUi(this);
    OnNotify(IdcSortRecord::AttributeList, Notify::SelChange, [this] { OnSelChange(); });
}

CDlgSortRecord::~CDlgSortRecord() = default;

bool CDlgSortRecord::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    ListResetContent(IdcSortRecord::AttributeList);
    if (m_dataSet) {
        for (int i = 0; i < m_dataSet->GetAttributeCount(); ++i)
            ListAddString(IdcSortRecord::AttributeList, m_dataSet->GetAttribute(i)->GetName());
    }
    CheckRadioButton(IdcSortRecord::Ascending, IdcSortRecord::Descending, IdcSortRecord::Ascending);
    // The refilled list has no selection yet; OnSelChange enables OK once a row is current.
    EnableDlgItem(IdcSortRecord::Ok, false);
    return true;
}

void CDlgSortRecord::OnSelChange()
{
    EnableDlgItem(IdcSortRecord::Ok, ListGetCurSel(IdcSortRecord::AttributeList) >= 0);
}

void CDlgSortRecord::OnOK()
{
    const int key = ListGetCurSel(IdcSortRecord::AttributeList);
    if (key < 0 || !m_dataSet)
        return;
    m_keyAttribute = key;
    m_ascending = IsDlgButtonChecked(IdcSortRecord::Ascending) == 1;
    // "\"%s\" をキーに%sで並べ替えます。…" with the name and the direction.
    const std::string question = "\"" + m_dataSet->GetAttribute(key)->GetName() + "\" をキーに"
                                 + (m_ascending ? "昇順" : "降順")
                                 + "で並べ替えます。\n並べ替えを行なうと元には戻せません。\n"
                                   "並べ替えを行ないますか？";
    // The key and direction are stored before the question, so after a No the getters already
    // return the refused choice. They count only once the dialog has ended with IDOK.
    if (AskYesNo(question) == IDYES)
        EndDialog(IDOK);
}
