/*
 * Moves entries between list boxes, keeping each text together with the attribute index stored as
 * its item data.
 */
#include "dialogs/ListMoves.h"

#include "widgets/DialogEx.h"

#include <QLayout>

ListEntry TakeListEntry(CDialogEx &dialog, int id, int position)
{
    if (position < 0 || position >= dialog.ListGetCount(id))
        return ListEntry();
    // Text and index are copied before the deletion, which shifts the later entries up.
    ListEntry entry{dialog.ListGetText(id, position),
                    static_cast<int>(dialog.ListGetItemData(id, position))};
    dialog.ListDeleteString(id, position);
    return entry;
}

int AppendListEntry(CDialogEx &dialog, int id, const ListEntry &entry)
{
    const int at = dialog.ListAddString(id, entry.text);
    dialog.ListSetItemData(id, at, entry.attribute);
    return at;
}

int InsertInAttributeOrder(CDialogEx &dialog, int id, const ListEntry &entry)
{
    const int count = dialog.ListGetCount(id);
    int at = count;
    for (int i = 0; i < count; ++i) {
        // Equal indices do not stop the search: inserting 4 into 1, 4, 7 stops at 7 and gives
        // position 2.
        if (dialog.ListGetItemData(id, i) > entry.attribute) {
            at = i;
            break;
        }
    }
    at = dialog.ListInsertString(id, at, entry.text);
    dialog.ListSetItemData(id, at, entry.attribute);
    return at;
}

int StandardizeColumnWidth(CDialogEx &dialog, int labelId)
{
    // Polishing and activating the layout settle font and geometry even before the dialog is
    // shown; otherwise the label's width could be a provisional one.
    dialog.ensurePolished();
    if (QLayout *layout = dialog.layout())
        layout->activate();
    const QWidget *label = dialog.GetDlgItem(labelId);
    return label != nullptr ? label->contentsRect().width() : 0;
}
