/*
 * Lists one attribute's items and codes in a window that is filled before it is shown. Open stores
 * plain pointers, which this class never deletes, and rebuilds the rows and columns each time. OK
 * and Cancel both just hide the window, so the object lives on.
 */
#include "dialogs/DlgReferCodes.h"

#include "dataset/PersonalAttribute.h"
#include "reports/SelectExceptSettings.h"
#include "res/ReportDialogControls.h"
#include "widgets/ListCtrl.h"

#include "ui_DlgReferCodes.h"

namespace Id = IdcReferCodes;

CDlgReferCodes::CDlgReferCodes(QWidget *parent)
    : CDialogEx(IddReferCodes, parent)
{
    Ui::DlgReferCodes().setupUi(this);
}

CDlgReferCodes::~CDlgReferCodes() = default;

bool CDlgReferCodes::Open(const CBXRCalc *dataSet, const CPersonalAttribute *attribute)
{
    m_dataSet = dataSet;
    m_attribute = attribute;
    fill();
    return Create();
}

void CDlgReferCodes::fill()
{
    auto *list = Item<CListCtrl>(Id::CodeList);
    if (list == nullptr)
        return;
    list->DeleteAllItems();
    // The columns go too, since an earlier attribute may have had the third one and the next may
    // not.
    while (list->GetColumnCount() > 0)
        list->DeleteColumn(0);
    SetDlgItemText(Id::AttributeName, m_attribute != nullptr ? m_attribute->GetName() : "");
    if (m_attribute == nullptr)
        return;
    list->InsertColumn(0, "項目名（選択肢名）", LVCFMT_LEFT, 120);
    list->InsertColumn(1, "コード", LVCFMT_LEFT, 80);
    // The same flag guards the column and its texts, so column 2 is never written when it was not
    // inserted.
    const bool values = m_attribute->GetKind() == CPersonalAttribute::QuantityChoices;
    if (values)
        list->InsertColumn(2, "代表値", LVCFMT_LEFT, 80);
    const std::vector<ReferCodeRow> rows = ReferCodeRows(*m_attribute);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = list->InsertItem(static_cast<int>(i), rows[i].label);
        list->SetItemText(row, 1, rows[i].code);
        if (values)
            list->SetItemText(row, 2, rows[i].value);
    }
}

void CDlgReferCodes::OnOK()
{
    hide();
}

void CDlgReferCodes::OnCancel()
{
    hide();
}
