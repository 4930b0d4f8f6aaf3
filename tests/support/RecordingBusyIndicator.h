#pragma once

#include <vector>

#include "platform/core/WaitCursor.h"

// Records every change of the wait cursor. Installs itself on construction and restores the
// previous indicator on destruction.
class RecordingBusyIndicator : public BusyIndicator
{
public:
    RecordingBusyIndicator() : m_previous(installBusyIndicator(this)) {}
    ~RecordingBusyIndicator() override { installBusyIndicator(m_previous); }
    RecordingBusyIndicator(const RecordingBusyIndicator &) = delete;
    RecordingBusyIndicator &operator=(const RecordingBusyIndicator &) = delete;

    void setBusy(bool busy) override { changes.push_back(busy); }
    std::vector<bool> changes;

private:
    BusyIndicator *m_previous;
};
