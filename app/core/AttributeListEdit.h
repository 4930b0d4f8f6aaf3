#pragma once

#include "app/core/NameListRules.h"
#include "dataset/PersonalAttribute.h"

#include <string>

// The list operations of the attribute screen's name list, acting at once on the data set's
// attribute list (which the name list mirrors entry for entry) with a current index. Index 0
// holds the answer format's first reserved attribute: it is never deleted, moved or re-kinded.
// Texts are code page 932; names are compared byte for byte. Every operation on a detached
// edit (no list) does nothing.
class AttributeListEdit : public NameListCursor<CPersonalAttribute>
{
public:
    static constexpr int MaxAttributes = 60;
    // The base of new attributes' names.
    static const char *const NameBase;

    CPersonalAttribute *GetAttributeAt(int k) const { return GetAt(k); }
    CPersonalAttribute *GetCurrentAttribute() const { return GetCurrentEntry(); }
    // An attribute at k whose reserved-answer flag is 0.
    bool IsOrdinary(int k) const;

    // base followed by the first of 1 to 60 that no attribute carries.
    std::string MakeUniqueName(const std::string &base) const;

    // The current attribute's name; nothing when none is current.
    void RenameCurrent(const std::string &name);
    // Appends "属性名<k>" (kind 2 with the item "数値", as many empty values as the attribute at
    // index 0 holds); nothing with 60 attributes or none at index 0. Returns the new index or -1.
    int AddAttribute();
    // Appends a copy of the current attribute (everything, values included) under a new name,
    // as an ordinary attribute; nothing with 60 attributes or none current. Returns the new
    // index or -1.
    int CopyCurrent();
    // Asks "<name> を削除しますか？" (No the default) and on Yes destroys the current attribute;
    // never index 0. The current index is left as it was. True when deleted.
    bool DeleteCurrent();
    // Kind change of the attribute at k (1 .. count - 1): the items are replaced (kind 2: the
    // single item "数値", code and value 0) and every respondent value is emptied. False (nothing
    // done) outside that range.
    bool SetAttributeKind(int k, int kind);
    bool SetCurrentKind(int kind) { return SetAttributeKind(GetCurrent(), kind); }
    // Swap with the neighbour; the moved attribute stays current. -1 (nothing moved) at the ends
    // (never into index 0); else the new index.
    int MoveCurrentUp();
    int MoveCurrentDown();

    // Fills the fresh template attribute `t` from the current attribute: name, kind, unit, the
    // set limits and copies of the items. Nothing when none is current.
    void MakeTemplate(CPersonalAttribute &t) const;
    // The template onto the current ordinary attribute: a differing name is taken (made unique
    // when another attribute has it), kind, unit, limits (cleared where the template has none)
    // and the items; decimals, the reserved-answer flag, locked items and values stay. Nothing
    // (false) when no ordinary attribute is current: a reserved attribute would lose its
    // locked items.
    bool ApplyTemplate(const CPersonalAttribute &t);
};
