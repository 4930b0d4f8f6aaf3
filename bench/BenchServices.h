#pragma once

#include "platform/core/DialogService.h"
#include "platform/core/MessageService.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// What the benchmarks of whole runs install in place of the screen, and their timing.

// Answers every dialog with OK after filling its record (a dialog whose OK handler refuses is
// cancelled, so a failing run ends).
class AnsweringDialogs : public DialogService
{
public:
    std::function<void(DialogRecord &)> fill;
    int runDialog(unsigned, DialogRecord &record, const DialogOkHandler &onOk) override
    {
        return RunOnRecordCopy(record, [this, &onOk](DialogRecord &edited) {
            if (fill)
                fill(edited);
            return !onOk || onOk(edited) ? IDOK : IDCANCEL;
        });
    }
};

// Counts the boxes: a benchmark run must show none.
class CountingMessages : public MessageService
{
public:
    int boxes = 0;
    int showMessage(MessageKind kind, const std::string &, unsigned) override
    {
        ++boxes;
        return defaultMessageResult(kind);
    }
    void beep() override {}
};

// The median wall time of `runs` calls of f, in milliseconds.
inline double timeMs(int runs, const std::function<void()> &f)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
