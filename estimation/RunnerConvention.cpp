#include "estimation/RunnerConvention.h"

#include "common/AppServices.h"
#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "platform/core/MessageService.h"
#include "platform/core/WaitCursor.h"

RunnerOutcome RunAnalysis(const CBXRCalc &dataSet, CBXROutput &output, int mode,
                          unsigned templateId, DialogRecord &record, const RunnerSteps &steps)
{
    if (dataSet.GetRecordCount() == 0) {
        ShowInformation("入力データが１件も存在しません。");
        return RunnerOutcome::NoRecords;
    }
    output.SetTitle(steps.title);

    if (mode == 1 && steps.preset) {
        bool estimated = false;
        {
            const CWaitCursor wait;
            estimated = steps.preset();
        }
        if (estimated)
            return RunnerOutcome::Estimated;
        if (!steps.dialogWhenPresetFails)
            return RunnerOutcome::NotProduced;
    }

    DialogOkHandler onOk;
    if (steps.onOk) {
        onOk = [&steps](DialogRecord &edited) {
            const CWaitCursor wait;
            return steps.onOk(edited);
        };
    }
    if (dialogService().runDialog(templateId, record, onOk) != IDOK)
        return RunnerOutcome::NotProduced;
    return steps.onOk && steps.okEstimates ? RunnerOutcome::Estimated : RunnerOutcome::Confirmed;
}
