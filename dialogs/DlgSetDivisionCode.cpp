/*
 * Edits a class as a set of item codes ticked in a check list. OnInitDialog builds the list and
 * m_codes in step, and ShowClass and StoreClass translate between ticks and codes through that
 * shared row order.
 */
#include "dialogs/DlgSetDivisionCode.h"

#include "dataset/PersonalAttribute.h"
#include "dialogs/CheckListItems.h"
#include "reports/DivisionCode.h"
#include "res/ReportDialogControls.h"

#include "ui_DlgSetDivisionCode.h"

#include <QListWidget>

namespace Id = IdcSetDivisionCode;

CDlgSetDivisionCode::CDlgSetDivisionCode(QWidget *parent)
    : CDlgSetDivision(IddSetDivisionCode, parent)
{
    Ui::DlgSetDivisionCode().setupUi(this);
}

CDlgSetDivisionCode::~CDlgSetDivisionCode() = default;

bool CDlgSetDivisionCode::OnInitDialog()
{
    CDlgSetDivision::OnInitDialog();
    ListResetContent(Id::ItemList);
    m_codes.clear();
    if (const CPersonalAttribute *attribute = division.GetAttribute()) {
        for (int i = 0; i < attribute->GetItemCount(); ++i) {
            // Excluded items get neither a row nor a code, so a row is not an item index: with
            // item 1 of 0, 1, 2 excluded, row 1 stands for item 2.
            if (attribute->GetItemExcludeAt(i) != 0)
                continue;
            ListAddString(Id::ItemList, attribute->GetItemLabelAt(i));
            m_codes.push_back(attribute->GetItemCode(i));
        }
    }
    MakeListCheckable(Item<QListWidget>(Id::ItemList));
    return true;
}

void CDlgSetDivisionCode::ShowClass(int index)
{
    auto *list = Item<QListWidget>(Id::ItemList);
    const auto *codes = dynamic_cast<const CDivisionCode *>(division.GetAt(index));
    for (int i = 0; i < static_cast<int>(m_codes.size()); ++i) {
        SetListItemChecked(list, i, codes != nullptr && codes->Contains(m_codes[i]) != 0);
        // The other classes must be up to date here. SelectClass stores the class being left
        // first, so an item just unticked there can be ticked in this one.
        EnableListItem(list, i, !CodeHeldByOtherClass(division, index, m_codes[i]));
    }
}

void CDlgSetDivisionCode::StoreClass(int index)
{
    auto *codes = dynamic_cast<CDivisionCode *>(division.GetAt(index));
    if (codes == nullptr)
        return;
    const auto *list = Item<QListWidget>(Id::ItemList);
    // The set is rebuilt from the ticks, so clearing it first is what removes codes that were
    // unticked.
    codes->RemoveAllCodes();
    for (int i = 0; i < static_cast<int>(m_codes.size()); ++i) {
        if (IsListItemChecked(list, i))
            codes->AddCode(m_codes[i]);
    }
}

void CDlgSetDivisionCode::EnableClassEdit(bool enable)
{
    CDlgSetDivision::EnableClassEdit(enable);
    EnableDlgItem(Id::ItemList, enable);
    EnableDlgItem(Id::ItemListLabel, enable);
}
