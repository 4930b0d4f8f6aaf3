/*
 * Supplies a ready output view whose surroundings are replaced by recorders, so tests can see what
 * the view asked of its window, its graph window and the analysis runners. A command on the view
 * reaches a runner from RunnerLog, which logs the call and fills an output; the view turns that
 * output into a sheet of the fixture's book and may hand graphs to the recording graph window.
 * Tests then read the logs, counters and book. The fixture has already called OnInitialUpdate when
 * a test body starts.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/BXRApp.h"
#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "output/OutputGraphWindow.h"
#include "output/OutputViewCore.h"
#include "output/WorkbookControl.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/RecordingStatusSink.h"
#include "tests/support/ScriptedMessageService.h"

// The graph window as the output view sees it: what it was given and whether it is shown.
class RecordingGraphWindow : public OutputGraphWindow
{
public:
    // Held by owning pointers, so a test can still look at the graphs when the output they came
    // from is gone.
    std::vector<std::unique_ptr<CBXRBitmap>> bitmaps;
    int setCalls = 0;
    int clearCalls = 0;
    bool shown = false;

    void SetGraphs(CBXROutput &output) override
    {
        ++setCalls;
        output.TransferBitmaps(bitmaps);
    }
    void ClearGraphs() override
    {
        ++clearCalls;
        bitmaps.clear();
    }
    bool isShown() const override { return shown; }
    void setShown(bool on) override { shown = on; }
};

// The window and frame side of the view.
class RecordingHost : public OutputViewHost
{
public:
    // One list for show, hide, accept and post keeps their order relative to each other. List and
    // current-item changes are only counted, so they do not appear in it.
    std::vector<std::string> calls;
    int columnWidth = 110;

    void showView(bool shown) override { calls.push_back(shown ? "show" : "hide"); }
    void listChanged() override { ++listChanges; }
    void currentItemChanged() override { ++currentChanges; }
    int listColumnWidth() const override { return columnWidth; }
    void acceptViewLeave() override { calls.push_back("accept"); }
    void postCommand(int id) override { calls.push_back("post " + std::to_string(id)); }

    int listChanges = 0;
    int currentChanges = 0;
};

// The runners record their calls ("RunWeibull(1,0,null)") and write one titled text cell, so
// every call leaves a sheet.
struct RunnerLog
{
    std::vector<std::string> calls;
    // Read at the time of the call, so a test may change it after the runners were handed to the
    // view.
    int compareResult = 1;
    // Not owned. It is null when the comparison was called without a second output, and otherwise
    // usable only while the caller's output lives.
    CBXROutput *lastSecond = nullptr;
    OutputSink *reportSink = nullptr;

    static void fill(CBXROutput &o, const std::string &title)
    {
        o.SetTitle(title);
        o.AddText(1, 1, "** " + title + " **");
    }
    // Logs only whether a pointer was given, because an address would differ from run to run.
    static std::string ptr(const void *p) { return p ? "out" : "null"; }

    // The returned functions keep a pointer to this log, so it must stay in place and outlive
    // whoever holds them.
    AnalysisRunners runners()
    {
        AnalysisRunners r;
        // Each helper takes a runner's name and returns the function for it: moded("CalcAverage")
        // called with mode 2 logs "CalcAverage(2)". The name is kept as a bare pointer, so it has
        // to be a literal or live as long as the function.
        auto moded = [this](const char *name) {
            return [this, name](CBXRCalc &, CBXROutput &o, int mode) {
                calls.push_back(std::string(name) + "(" + std::to_string(mode) + ")");
                fill(o, name);
            };
        };
        auto plain = [this](const char *name) {
            return [this, name](CBXRCalc &, CBXROutput &o) {
                calls.push_back(std::string(name) + "()");
                fill(o, name);
            };
        };
        // Returns 1 and writes nothing through out, so a caller's array keeps its earlier
        // contents.
        auto estimate = [this](const char *name) {
            return [this, name](CBXRCalc &, CBXROutput &o, int mode, double *out) {
                calls.push_back(std::string(name) + "(" + std::to_string(mode) + "," + ptr(out)
                                + ")");
                fill(o, name);
                return 1;
            };
        };
        auto model = [this](const char *name) {
            return [this, name](CBXRCalc &, CBXROutput &o, int wtp, int mode, double *out) {
                calls.push_back(std::string(name) + "(" + std::to_string(wtp) + ","
                                + std::to_string(mode) + "," + ptr(out) + ")");
                fill(o, name);
                return 1;
            };
        };
        // Logs the previous pointer in the same "out" or "null" form, although this kind of runner
        // returns no value.
        auto population = [this](const char *name) {
            return [this, name](CBXRCalc &, CBXROutput &o, int mode, double *previous) {
                calls.push_back(std::string(name) + "(" + std::to_string(mode) + "," + ptr(previous)
                                + ")");
                fill(o, name);
            };
        };
        r.CalcFundamental = moded("CalcFundamental");
        r.CalcAverage = moded("CalcAverage");
        r.CalcCorrelation = plain("CalcCorrelation");
        r.CalcFrequency = moded("CalcFrequency");
        r.CalcCrossTabulation = plain("CalcCrossTabulation");
        r.CalcChi2Test = plain("CalcChi2Test");
        r.RunWtpFreeCard = estimate("RunWtpFreeCard");
        r.RunTurnbull = estimate("RunTurnbull");
        r.RunWeibull = model("RunWeibull");
        r.RunLogistic = model("RunLogistic");
        r.CalcOls = plain("CalcOls");
        r.RunTobit = plain("RunTobit");
        r.CalcLogit = plain("CalcLogit");
        r.CalcPopRevise = plain("CalcPopRevise");
        r.CalcPopTotal = population("CalcPopTotal");
        r.RunTimeSeries = population("RunTimeSeries");
        // The kind goes into the title as well as the log, so kinds 1 and 2 leave differently
        // named sheets. The second output is only remembered, not filled.
        r.CompareDataSets = [this](CBXRCalc &, CBXROutput &o, CBXROutput *second, int kind) {
            calls.push_back("CompareDataSets(" + ptr(second) + "," + std::to_string(kind) + ")");
            fill(o, "データセットの比較-" + std::to_string(kind));
            lastSecond = second;
            return compareResult;
        };
        // Sends two outputs through the sink in one call. Each is destroyed at the end of its
        // round, so the sink must take what it needs before ShowOutput returns.
        r.CreateResultReport = [this](OutputSink &sink, CBXRCalc &) {
            calls.push_back("CreateResultReport()");
            reportSink = &sink;
            for (const char *title : {"基本統計-基礎データ", "自由回答式"}) {
                CBXROutput o;
                fill(o, title);
                sink.ShowOutput(o);
            }
        };
        return r;
    }
};

// A view over its own workbook with scripted boxes, an isolated profile and recording runners.
class OutputViewTest : public ::testing::Test
{
protected:
    // The host and graph window are set before OnInitialUpdate, so that calls made during it reach
    // the recorders.
    OutputViewTest()
    {
        app.setStatusSink(&status);
        view.setHost(&host);
        view.setGraphWindow(&graphs);
        view.OnInitialUpdate();
    }

    // An output of one text cell under the title.
    static void titled(CBXROutput &o, const std::string &title)
    {
        o.SetTitle(title);
        o.AddText(1, 1, title);
    }
    void show(const std::string &title)
    {
        CBXROutput o;
        titled(o, title);
        view.ShowOutput(o);
    }
    std::vector<std::string> sheetTitles()
    {
        std::vector<std::string> titles;
        for (int s = 1; s <= book.SheetCount(); ++s)
            titles.push_back(book.SheetTitle(s));
        return titles;
    }
    void attach(CBXRCalc &calc) { view.OnUpdate(0, &calc); }

    // Declaration order matters: members are built from top to bottom and destroyed in reverse.
    // The view comes last because it takes the book and the log's runners when built, and it is
    // then gone before the host and graph window it points to.
    IsolatedProfile profile;
    CBXRApp app;
    RecordingStatusSink status;
    ScriptedMessageService messages;
    WorkbookControl book;
    RunnerLog log;
    RecordingHost host;
    RecordingGraphWindow graphs;
    OutputViewCore view{book, log.runners()};
};
