#include "dialogs/DataSetDialogs.h"

#include "dialogs/DlgDataSetExport.h"
#include "dialogs/DlgDataSetMerge.h"
#include "widgets/DialogRegistration.h"

void RegisterDataSetDialogs(QtDialogService &service)
{
    RegisterRecordDialog<CDlgDataSetExport, DataSetExportSettings>(service, IddDataSetExport);
    RegisterInPlaceDialog<CDlgDataSetMerge, DataSetMergeSettings>(service, IddDataSetMerge);
}
