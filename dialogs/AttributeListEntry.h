#pragma once

#include <string>

class CDialogEx;

// The entries of the attribute-selection lists: each carries its attribute index as item data.
// Texts are code page 932.
struct AttributeListEntry
{
    std::string text;
    int attribute = -1;
};

// Takes entry `position` out of list `id`; attribute -1 (nothing taken) outside the list.
AttributeListEntry TakeAttributeEntry(CDialogEx &dialog, int id, int position);
// Appends the entry to list `id`; returns its position.
int AppendAttributeEntry(CDialogEx &dialog, int id, const AttributeListEntry &entry);
// Inserts the entry before the first entry of list `id` with a greater attribute index (appends
// when there is none), so a list in attribute order stays in order; returns its position.
int InsertAttributeEntry(CDialogEx &dialog, int id, const AttributeListEntry &entry);
// The position of the attribute in list `id`, -1 when it is not there.
int FindAttributeEntry(const CDialogEx &dialog, int id, int attribute);
