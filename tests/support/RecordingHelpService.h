#pragma once

#include <vector>

#include "platform/core/HelpService.h"

// Records every help request; installs itself on construction and restores the previous
// service on destruction.
class RecordingHelpService : public HelpService
{
public:
    struct Request
    {
        unsigned contextId;
        unsigned command;
        HelpRecord record;
    };

    RecordingHelpService()
        : m_previous(installHelpService(this))
    {}
    ~RecordingHelpService() override { installHelpService(m_previous); }
    RecordingHelpService(const RecordingHelpService &) = delete;
    RecordingHelpService &operator=(const RecordingHelpService &) = delete;

    void winHelp(unsigned contextId, unsigned command, const HelpRecord &record) override
    {
        requests.push_back({contextId, command, record});
    }

    std::vector<Request> requests;

private:
    HelpService *m_previous;
};
