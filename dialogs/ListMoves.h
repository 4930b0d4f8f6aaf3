#pragma once

#include <string>

class CDialogEx;

// Moving entries between the list boxes of the selection dialogs. Every entry carries an
// attribute index as its item data; texts are code page 932.

struct ListEntry
{
    std::string text;
    int attribute = -1;
};

// Takes entry `position` out of list `id` (nothing, attribute -1, when there is none).
ListEntry TakeListEntry(CDialogEx &dialog, int id, int position);
// Appends the entry to list `id`; its position.
int AppendListEntry(CDialogEx &dialog, int id, const ListEntry &entry);
// Inserts the entry into list `id` before the first entry whose attribute index is greater
// (appended when none is), so a list in attribute order stays so; its position.
int InsertInAttributeOrder(CDialogEx &dialog, int id, const ListEntry &entry);
// The width of the label `labelId` ("標準化") once the dialog is laid out: the check column
// width of the lists under it.
int StandardizeColumnWidth(CDialogEx &dialog, int labelId);
