#include "dialogs/CheckListItems.h"

#include <QListWidget>

namespace {

QListWidgetItem *itemAt(const QListWidget *list, int index)
{
    return list != nullptr && index >= 0 && index < list->count() ? list->item(index) : nullptr;
}

} // namespace

void SetListItemChecked(QListWidget *list, int index, bool checked)
{
    if (QListWidgetItem *item = itemAt(list, index))
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

bool IsListItemChecked(const QListWidget *list, int index)
{
    const QListWidgetItem *item = itemAt(list, index);
    return item != nullptr && item->checkState() == Qt::Checked;
}

void EnableListItem(QListWidget *list, int index, bool enable)
{
    if (QListWidgetItem *item = itemAt(list, index))
        item->setFlags(enable ? item->flags() | Qt::ItemIsEnabled
                              : item->flags() & ~Qt::ItemIsEnabled);
}

bool IsListItemEnabled(const QListWidget *list, int index)
{
    const QListWidgetItem *item = itemAt(list, index);
    return item != nullptr && (item->flags() & Qt::ItemIsEnabled) != 0;
}

void MakeListCheckable(QListWidget *list)
{
    for (int i = 0; list != nullptr && i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }
}
