/*
 * Fills the list with one attribute's items and codes and looks codes up in that same attribute,
 * so the attribute must outlive its display.
 */
#include "app/CodeListCtrl.h"

#include "app/core/InputSheet.h"
#include "app/core/InputViewCore.h"
#include "common/NumberText.h"
#include "dataset/PersonalAttribute.h"

CCodeListCtrl::CCodeListCtrl(QWidget *parent)
    : CTwoColumnGrid(parent)
{}

void CCodeListCtrl::SetOwner(InputViewCore *owner)
{
    m_owner = owner;
    SetColumns("項目名", "コード");
}

void CCodeListCtrl::ShowAttribute(const CPersonalAttribute *attribute)
{
    m_attribute = attribute;
    DeleteAllItems();
    // The old index belonged to the previous attribute's items, so it is dropped even when the new
    // attribute is null.
    m_selectedRow = -1;
    if (!attribute)
        return;
    // Item 0 of a quantity attribute shows a prompt to enter a number instead of a code; its items
    // from 1 on show their codes.
    const bool quantity = attribute->GetKind() == CPersonalAttribute::Quantity;
    for (int i = 0; i < attribute->GetItemCount(); ++i) {
        InsertItem(i, attribute->GetItemLabelAt(i));
        SetItemText(i, 1,
                    quantity && i == 0 ? std::string("数値を入力")
                                       : FormatNumber(attribute->GetItemCode(i), -1));
    }
}

bool CCodeListCtrl::GetCode(int index, double &code) const
{
    return InputItemCode(m_attribute, index, code);
}

void CCodeListCtrl::focusInEvent(QFocusEvent *event)
{
    if (m_owner)
        m_owner->EndSheetEditAndRemark();
    CTwoColumnGrid::focusInEvent(event);
}
