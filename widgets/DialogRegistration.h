#pragma once

#include "platform/core/MessageService.h"
#include "platform/qt/QtServices.h"
#include "widgets/DialogEx.h"

#include <QtDebug>

// Registers a dialog class with the dialog service. The service hands the runner a copy of the
// caller's record (the record's copy hook) and takes it back only on IDOK; the runner shows the
// dialog on that copy, runs the service's OK handler from the dialog's OK (the dialog closes only
// when it returns true) and copies the dialog's fields into the copy only on IDOK. A refused OK
// followed by Cancel therefore leaves the caller's record as it was.

// `Dialog` derives from `Record` (its fields) and CDialogEx, and is constructed from the parent
// window. A record of another type cancels.
template <class Dialog, class Record>
void RegisterRecordDialog(QtDialogService &service, unsigned templateId)
{
    service.registerDialog(templateId, [templateId](QWidget *parent, DialogRecord &edited,
                                                    const DialogOkHandler &onOk) {
        auto *record = dynamic_cast<Record *>(&edited);
        if (record == nullptr) {
            qWarning("dialog %u: run on a record of another type", templateId);
            return IDCANCEL;
        }
        Dialog dialog(parent);
        static_cast<Record &>(dialog) = *record;
        if (onOk)
            dialog.SetOkHandler([&dialog, &onOk] { return onOk(static_cast<Record &>(dialog)); });
        const int result = dialog.DoModal();
        if (result != IDOK)
            return IDCANCEL;
        *record = static_cast<const Record &>(dialog);
        return IDOK;
    });
}

// For a record that cannot be copied (the merge dialog's): `Dialog` is constructed from the
// record and the parent window and edits the record itself.
template <class Dialog, class Record>
void RegisterInPlaceDialog(QtDialogService &service, unsigned templateId)
{
    service.registerDialog(templateId, [templateId](QWidget *parent, DialogRecord &edited,
                                                    const DialogOkHandler &onOk) {
        auto *record = dynamic_cast<Record *>(&edited);
        if (record == nullptr) {
            qWarning("dialog %u: run on a record of another type", templateId);
            return IDCANCEL;
        }
        Dialog dialog(*record, parent);
        if (onOk)
            dialog.SetOkHandler([record, &onOk] { return onOk(*record); });
        return dialog.DoModal() == IDOK ? IDOK : IDCANCEL;
    });
}
