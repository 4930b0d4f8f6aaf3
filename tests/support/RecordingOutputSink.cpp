#include "tests/support/RecordingOutputSink.h"

#include "output/BXROutput.h"
#include "tests/support/ResultSheet.h"

void RecordingOutputSink::ShowOutput(CBXROutput &output)
{
    if (output.GetObjectCount() == 0) {
        m_skipped.push_back(output.GetTitle());
        return;
    }
    Sheet sheet{output.GetTitle(), resultSheetText(output), {}};
    for (int i = 0; i < output.GetBitmapCount(); ++i)
        sheet.graphs.push_back(output.GetBitmapAt(i)->GetName());
    m_sheets.push_back(std::move(sheet));
}

std::vector<std::string> RecordingOutputSink::titles() const
{
    std::vector<std::string> titles;
    for (const Sheet &sheet : m_sheets)
        titles.push_back(sheet.title);
    return titles;
}
