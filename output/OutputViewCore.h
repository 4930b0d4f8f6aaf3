#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/CommandRouting.h"
#include "output/AnalysisRunners.h"
#include "output/OutputSink.h"

class CBXRCalc;
class OutputGraphWindow;
class WorkbookControl;

// One item of the results list: the output's title (code page 932) and its sheet (from 1).
struct OutputListItem
{
    std::string text;
    int sheet = 0;
    bool operator==(const OutputListItem &o) const { return text == o.text && sheet == o.sheet; }
};

// What the results screen's window and the frame do for the view's logic. Every function has a
// default that does nothing, so a test implements only what it watches.
class OutputViewHost
{
public:
    virtual ~OutputViewHost() = default;
    virtual void showView(bool shown) { (void)shown; }
    // The list's items changed as a whole (cleared, appended to, rebuilt).
    virtual void listChanged() {}
    // The current item changed (OutputViewCore::currentItem).
    virtual void currentItemChanged() {}
    // The width of the list's column in pixels, stored when the frame closes.
    virtual int listColumnWidth() const { return 110; }
    // The frame's CMainFrame::AcceptViewLeave with no control.
    virtual void acceptViewLeave() {}
    // Posts a command to the view itself; the frame routes it past the view to the document.
    virtual void postCommand(int id) { (void)id; }
};

// A command of the results screen: its id, what it does and, where it has one, its update rule.
struct OutputCommand
{
    int id = 0;
    std::function<void()> run;
    std::function<void(CommandState &)> update;
};

// The logic of the results screen (screen 9), without widgets: the list of results with its
// current item, the output workbook (a WorkbookControl, not owned), the cached data set, the
// graph window (behind OutputGraphWindow, not owned, null when there is none), the active,
// initialised and changed flags and the output path. It renders outputs into the workbook, runs
// the statistics commands through the runner table, and saves and opens the workbook files. The
// Qt view shows it and forwards list selections, hints and commands to it. Texts and paths are
// code page 932.
class OutputViewCore : public OutputSink
{
public:
    using NameEquality = std::function<bool(const std::string &, const std::string &)>;

    // The book must outlive the view.
    explicit OutputViewCore(WorkbookControl &book,
                            AnalysisRunners runners = defaultAnalysisRunners());
    OutputViewCore(const OutputViewCore &) = delete;
    OutputViewCore &operator=(const OutputViewCore &) = delete;

    // Not owned; null removes.
    void setHost(OutputViewHost *host) { m_host = host; }
    void setGraphWindow(OutputGraphWindow *window) { m_graphWindow = window; }
    // The equality of sheet names for unique names; null: byte for byte.
    void setNameEquality(NameEquality equal) { m_equal = std::move(equal); }
    void setRunners(AnalysisRunners runners);

    // Renders one output into a new sheet (the first after a clear into sheet 1), lists it and
    // hands its graphs on; an output without objects is ignored.
    void ShowOutput(CBXROutput &output) override;
    // Empties list, book and graph window; output changed FALSE, output path empty.
    void ClearOutput();
    // The display properties of the current sheet, column 1 width 3000, BookModified FALSE.
    void ResetBook();
    // The data-set check before an analysis when "DataCheck" asks for it; false (the report shown
    // as a sheet) when it found problems. Needs a data set.
    bool RunDataSetTest();

    // The first initial update: resets the book and opens the output file named on the command
    // line; later calls do nothing.
    void OnInitialUpdate();
    // View hints 0 to 5 of the frame: dataSet for hint 0, viewIndex for hint 4.
    void OnUpdate(int hint, CBXRCalc *dataSet = nullptr, int viewIndex = -1);
    void SetActive(bool on);

    // The list.
    const std::vector<OutputListItem> &items() const { return m_items; }
    int GetListItemCount() const { return static_cast<int>(m_items.size()); }
    int currentItem() const { return m_currentItem; }
    // Selects the item (nothing outside the list): it becomes current and its sheet is shown.
    void SelectItem(int index);
    // The list's selection notification: an item losing the selection leaves no current item,
    // one gaining it becomes current and shows its sheet.
    void itemSelectionChanged(int index, bool selected);

    // Workbook files. SaveModified: true when the caller may discard the workbook (asks when it
    // changed). SaveOutputFile: the save dialog and the write; false when cancelled or the write
    // failed (warned). WriteOutputFile: writes by the path's extension; false (warned) on
    // failure. OpenOutputFile: reads the file and rebuilds the list; on failure it warns with the
    // reader's text, leaves the view cleared and returns false.
    bool SaveModified();
    bool SaveOutputFile();
    bool WriteOutputFile(const std::string &path);
    bool OpenOutputFile(const std::string &path);
    void OnNewOutputFile();
    void OnOpenOutputFile();

    // The command table and its routing; false when the id is not the view's.
    const std::vector<OutputCommand> &commands() const { return m_commands; }
    bool onCommand(int id);
    bool onUpdateCommand(int id, CommandState &state) const;

    WorkbookControl &book() { return m_book; }
    CBXRCalc *dataSet() const { return m_dataSet; }
    bool isActive() const { return m_active; }
    bool isInitialised() const { return m_initialised; }
    bool outputChanged() const { return m_outputChanged; }
    const std::string &outputPath() const { return m_outputPath; }
    bool graphWarningShown() const { return m_graphWarningShown; }

private:
    void buildCommands();
    void addAnalysis(int id, bool check, std::function<void(CBXRCalc &, CBXROutput &)> run,
                     std::function<bool()> bound, std::function<bool()> enabled);
    void runAnalysis(bool check, const std::function<void(CBXRCalc &, CBXROutput &)> &run);
    bool formatIs(int first, int last) const;
    bool timeSeriesPossible() const;
    void rebuildListFromSheets();

    WorkbookControl &m_book;
    AnalysisRunners m_runners;
    OutputViewHost *m_host = nullptr;
    OutputGraphWindow *m_graphWindow = nullptr;
    NameEquality m_equal;
    std::vector<OutputListItem> m_items;
    int m_currentItem = -1;
    CBXRCalc *m_dataSet = nullptr;
    bool m_active = false;
    bool m_initialised = false;
    bool m_graphWarningShown = false;
    bool m_outputChanged = false;
    std::string m_outputPath;
    std::vector<OutputCommand> m_commands;
};

// Where the results screen places its list and its workbook: the list
// keeps its left and top, is its column width + 24 wide (at least 70) and as high as the client
// less twice its top; the book stands 8 pixels right of it, from the top, to the client's right
// and bottom edges.
struct OutputViewLayout
{
    int listLeft = 0, listTop = 0, listWidth = 0, listHeight = 0;
    int bookLeft = 0, bookTop = 0, bookWidth = 0, bookHeight = 0;
};
OutputViewLayout layoutOutputView(int clientWidth, int clientHeight, int listLeft, int listTop,
                                  int listColumnWidth);
