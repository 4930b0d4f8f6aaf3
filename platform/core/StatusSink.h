#pragma once

#include <string>

// Receiver of status-bar texts. The main frame installs one in the application object; the
// text is copied before the call returns.
class StatusSink
{
public:
    virtual ~StatusSink() = default;
    // text: code page 932. Shown in the first pane at once.
    virtual void showStatusText(const std::string &text) = 0;
};
