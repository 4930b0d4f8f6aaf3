#include "tests/support/RecordingOutputSink.h"

#include "output/BXROutput.h"
#include "tests/support/ResultSheet.h"

void RecordingOutputSink::ShowOutput(CBXROutput &output)
{
    if (output.GetObjectCount() < 1) {
        ++ignored;
        return;
    }
    shown.push_back(Shown{output.GetTitle(), resultSheetText(output), output.GetBitmapCount()});
}
