#include "dialogs/AttributeListEntry.h"

#include "widgets/DialogEx.h"

AttributeListEntry TakeAttributeEntry(CDialogEx &dialog, int id, int position)
{
    if (position < 0 || position >= dialog.ListGetCount(id))
        return {};
    AttributeListEntry entry{dialog.ListGetText(id, position),
                             static_cast<int>(dialog.ListGetItemData(id, position))};
    dialog.ListDeleteString(id, position);
    return entry;
}

int AppendAttributeEntry(CDialogEx &dialog, int id, const AttributeListEntry &entry)
{
    const int position = dialog.ListAddString(id, entry.text);
    dialog.ListSetItemData(id, position, entry.attribute);
    return position;
}

int InsertAttributeEntry(CDialogEx &dialog, int id, const AttributeListEntry &entry)
{
    int position = 0;
    const int count = dialog.ListGetCount(id);
    while (position < count && dialog.ListGetItemData(id, position) <= entry.attribute)
        ++position;
    position = dialog.ListInsertString(id, position, entry.text);
    dialog.ListSetItemData(id, position, entry.attribute);
    return position;
}

int FindAttributeEntry(const CDialogEx &dialog, int id, int attribute)
{
    for (int i = 0; i < dialog.ListGetCount(id); ++i) {
        if (dialog.ListGetItemData(id, i) == attribute)
            return i;
    }
    return -1;
}
