#pragma once

#include <string>
#include <vector>

#include "platform/core/StatusSink.h"

// Records every status text (code page 932).
class RecordingStatusSink : public StatusSink
{
public:
    void showStatusText(const std::string &text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};
