/*
 * Measures a label's inner width, polishing the dialog and activating its layout first so the
 * label already has its laid-out size.
 */
#include "dialogs/StandardizeColumn.h"

#include "widgets/DialogEx.h"

#include <QLayout>

int StandardizeColumnWidth(CDialogEx &dialog, int labelId)
{
    dialog.ensurePolished();
    if (QLayout *layout = dialog.layout())
        layout->activate();
    const QWidget *label = dialog.GetDlgItem(labelId);
    return label != nullptr ? label->contentsRect().width() : 0;
}
