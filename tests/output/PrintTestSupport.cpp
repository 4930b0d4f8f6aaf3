/*
 * Turns a recorded print run into values a test can compare: text lines with page and line
 * numbers, a UTF-8 listing of them, and the sequence of printer events. The events mark where a
 * page starts and ends in the drawing records, and the records supply the text. The last helper
 * runs a print job in place of the progress dialog.
 */
#include "tests/output/PrintTestSupport.h"

#include "platform/core/Cp932.h"

#include <gtest/gtest.h>

#include <sstream>

std::vector<ListedLine> listedLines(const RecordingPrintSurface &surface, int topMargin,
                                    int lineHeight)
{
    using Event = RecordingPrintSurface::Event;
    std::vector<ListedLine> out;
    const auto &records = surface.drawing().records();
    int page = 0;
    std::size_t from = 0;
    for (const Event &e : surface.events()) {
        if (e.kind == Event::StartPage) {
            ++page;
            from = e.drawIndex;
        } else if (e.kind == Event::EndPage) {
            // Lines are collected only when the page ends, so text on a page that was started but
            // not ended is left out.
            for (std::size_t i = from; i < e.drawIndex && i < records.size(); ++i) {
                const auto &r = records[i];
                if (r.op != RecordingDrawingContext::Op::Text)
                    continue;
                const int y = r.points[0].y;
                out.push_back({page, lineHeight > 0 ? (y - topMargin) / lineHeight : 0, r.text,
                               r.points[0].x, y, r.font});
            }
        }
    }
    return out;
}

std::string listingText(const std::vector<ListedLine> &lines)
{
    std::ostringstream s;
    for (const ListedLine &l : lines)
        s << l.page << '\t' << l.line << '\t' << cp932ToUtf8Lossy(l.text) << '\n';
    return s.str();
}

std::string eventKinds(const RecordingPrintSurface &surface)
{
    // Indexed by the event kind, so the order must match the enum's.
    static const char *const names[]
        = {"StartDoc", "StartPage", "EndPage", "EndDoc", "AbortDoc", "Image"};
    std::string out;
    for (const auto &e : surface.events()) {
        if (!out.empty())
            out += ' ';
        out += names[e.kind];
    }
    return out;
}

ScriptedDialogService::Fill runPrintingJob(ScriptedProgress *progress)
{
    // Keeps the pointer, so a given progress must outlive the returned step.
    return [progress](DialogRecord &record) {
        auto *job = recordAs<PrintingJobRecord>(record);
        if (!job || !job->run) {
            ADD_FAILURE() << "the progress dialog got no job";
            return;
        }
        ScriptedProgress plain;
        job->run(progress ? *progress : plain);
    };
}
