/*
 * Carries out the name list's operations directly on the attribute list, mostly on the current
 * index. Index 0 is kept fixed by the range checks in deleting, moving and changing kind, while
 * ApplyTemplate tests the reserved-answer flag instead. MakeTemplate and ApplyTemplate copy an
 * attribute's definition out and back without touching respondents' values.
 */
#include "app/core/AttributeListEdit.h"

#include "app/core/NameListRules.h"
#include "dataset/PersonalAttribute.h"

#include <memory>

const char *const AttributeListEdit::NameBase = "属性名";

bool AttributeListEdit::IsOrdinary(int k) const
{
    const CPersonalAttribute *a = GetAttributeAt(k);
    return a != nullptr && a->GetReservedAnswerFlag() == 0;
}

std::string AttributeListEdit::MakeUniqueName(const std::string &base) const
{
    if (GetList() == nullptr)
        return base + "1";
    return MakeUniqueListName(*GetList(), base, MaxAttributes);
}

void AttributeListEdit::RenameCurrent(const std::string &name)
{
    if (CPersonalAttribute *a = GetCurrentAttribute())
        a->SetName(name);
}

int AttributeListEdit::AddAttribute()
{
    const CPersonalAttribute *first = GetAttributeAt(0);
    if (first == nullptr || GetCount() >= MaxAttributes)
        return -1;
    // The record count is taken from the attribute at index 0 so that the new one has a value for
    // each of the same records.
    auto attribute
        = std::make_unique<CPersonalAttribute>(MakeUniqueName(NameBase), first->GetRecordCount(),
                                               std::string(), CPersonalAttribute::Quantity, 0, -1);
    const int last = append(std::move(attribute));
    // The index rule of SetAttributeKind spares index 0 only, and a new entry is never there.
    SetAttributeKind(last, CPersonalAttribute::Quantity);
    return last;
}

int AttributeListEdit::CopyCurrent()
{
    const CPersonalAttribute *current = GetCurrentAttribute();
    if (current == nullptr || GetCount() >= MaxAttributes)
        return -1;
    // The copying constructor makes the copy ordinary (reserved-answer flag 0).
    return append(std::make_unique<CPersonalAttribute>(MakeUniqueName(NameBase), *current));
}

bool AttributeListEdit::DeleteCurrent()
{
    // The current index stays put after a deletion: removing entry 3 of 4 leaves index 3 with 3
    // entries, and the upper bound then refuses another deletion until a new index is chosen.
    if (GetCurrent() < 1 || GetCurrent() >= GetCount())
        return false;
    if (!askDelete(GetCurrentAttribute()->GetName()))
        return false;
    eraseCurrent();
    return true;
}

bool AttributeListEdit::SetAttributeKind(int k, int kind)
{
    if (k < 1 || k >= GetCount())
        return false;
    CPersonalAttribute *a = GetAttributeAt(k);
    a->SetKind(kind);
    a->RemoveAllItems();
    if (kind == CPersonalAttribute::Quantity)
        a->AddItem("数値", 0.0, 0, 0.0);
    // Input values belonged to the items or kind just replaced, so each record is emptied.
    for (int r = 0; r < a->GetRecordCount(); ++r)
        a->ClearInputValue(r);
    return true;
}

int AttributeListEdit::MoveCurrentUp()
{
    const int i = GetCurrent();
    // Index 1 is refused too, as its swap would move the attribute at index 0. Index 2 moves to 1.
    if (i <= 1 || i >= GetCount())
        return -1;
    return moveCurrent(-1);
}

int AttributeListEdit::MoveCurrentDown()
{
    const int i = GetCurrent();
    // With 5 entries, indexes 0 and 4 stay, and 3 moves to 4.
    if (i <= 0 || i >= GetCount() - 1)
        return -1;
    return moveCurrent(1);
}

void AttributeListEdit::MakeTemplate(CPersonalAttribute &t) const
{
    const CPersonalAttribute *current = GetCurrentAttribute();
    if (current == nullptr)
        return;
    t.SetName(current->GetName());
    t.SetKind(current->GetKind());
    t.SetUnit(current->GetUnit());
    // Limits are only set and items only appended, never cleared first, which is why `t` has to be
    // fresh.
    if (current->HasMax())
        t.SetMax(current->GetMax());
    if (current->HasMin())
        t.SetMin(current->GetMin());
    t.AppendItems(current->GetItems());
}

bool AttributeListEdit::ApplyTemplate(const CPersonalAttribute &t)
{
    if (!IsOrdinary(GetCurrent()))
        return false;
    CPersonalAttribute *current = GetCurrentAttribute();
    // Compared with the current name first, because HasName would also find the current attribute
    // and give an unchanged name a number. A new name that another attribute holds, say "A",
    // becomes "A1" if that is free.
    if (t.GetName() != current->GetName()) {
        const std::string name = HasName(t.GetName()) ? MakeUniqueName(t.GetName()) : t.GetName();
        current->SetName(name);
    }
    // Sets the kind directly, since SetAttributeKind would empty the respondents' values.
    current->SetKind(t.GetKind());
    current->SetUnit(t.GetUnit());
    if (t.HasMax())
        current->SetMax(t.GetMax());
    else
        current->ClearMax();
    if (t.HasMin())
        current->SetMin(t.GetMin());
    else
        current->ClearMin();
    current->RemoveAllItems();
    current->AppendItems(t.GetItems());
    return true;
}
