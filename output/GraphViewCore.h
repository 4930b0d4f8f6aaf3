#pragma once

#include "output/BXRBitmap.h"
#include "output/GraphViewLayout.h"
#include "output/PrintDialogs.h"

#include <memory>
#include <string>
#include <vector>

class CBXROutput;
class PrintDocument;
class PrintSurface;
class SafeFileWriter;

// The graph window's widget-free half: the graphs of every result shown since the output was
// last cleared (owned), the selected one, the view's scroll offsets, the save command and the
// graph printing with its print dialog (template 148) and progress dialog (150). The window
// shows what this holds and forwards its list and scroll-bar events here.
class GraphViewCore
{
public:
    using GraphList = std::vector<std::unique_ptr<CBXRBitmap>>;

    GraphViewCore();
    ~GraphViewCore();
    GraphViewCore(const GraphViewCore &) = delete;
    GraphViewCore &operator=(const GraphViewCore &) = delete;

    // --- Graphs -----------------------------------------------------------------------------
    const GraphList &GetGraphs() const { return m_graphs; }
    int GetGraphCount() const { return static_cast<int>(m_graphs.size()); }
    // Moves the output's graphs to the end of the list (owned from then on), clears the
    // selection and enables printing. Returns the index of the first graph added, which the
    // window's list selects (the former count; nothing is selected when none was added).
    int SetGraphs(CBXROutput &output);
    // Deletes every graph; nothing is selected; saving and printing are disabled.
    void ClearGraphs();

    // --- Selection and view -----------------------------------------------------------------
    // The list's item-changed notification. An item that lost the selection clears it; one that
    // gained it becomes the selection and both offsets return to 0. True when the view must be
    // shown anew (scroll bars updated, view drawn).
    bool OnItemChanged(int item, bool lostSelection, bool gainedSelection);
    int GetSelectedIndex() const { return m_selected; }
    // Null when nothing is selected.
    const CBXRBitmap *GetSelectedGraph() const;
    bool IsSaveEnabled() const { return GetSelectedGraph() != nullptr; }
    bool IsPrintEnabled() const { return m_printEnabled; }

    struct ScrollBars
    {
        ScrollBarState horizontal;
        ScrollBarState vertical;
    };
    // The bars for the view rectangle: disabled without a selection, else enabled along each
    // side where the graph is larger than the view. Stores the maxima; the offsets stay.
    ScrollBars UpdateScrollBars(const Rect &view);
    // A scroll-bar message (codes of GraphViewLayout.h). True when the offset changed (the bar's
    // position is then set and the view drawn anew).
    bool Scroll(bool horizontal, int code, int thumbPosition);
    int GetXOffset() const { return m_xOffset; }
    int GetYOffset() const { return m_yOffset; }
    int GetXMaximum() const { return m_xMaximum; }
    int GetYMaximum() const { return m_yMaximum; }
    // The block of the selected graph the view shows; size 0 x 0 without a selection.
    GraphBlock ShownBlock(const Rect &view) const;

    // --- Save command (1361) ----------------------------------------------------------------
    // Asks for a bitmap file (folder "Application"/"InOutPath") and saves the selected graph;
    // the one warning "グラフ保存に失敗しました。" when it cannot. Nothing without a selection.
    void OnSaveGraph();
    void OnSaveGraph(const SafeFileWriter &writer);

    // --- Printing (1362) --------------------------------------------------------------------
    // The print dialog, opened on the settings confirmed last in this window; on OK the progress
    // dialog runs PrintGraphs once.
    void OnPrintGraphs();
    // Prints every graph (print-all) or the selected one, each on its own page of one document
    // "Bexoran Printing" on the printer the print dialog chose. A printer that refuses ends the
    // job with the warning "印刷できませんでした。".
    void PrintGraphs(PrintProgress &progress);
    // One graph on one page: its name at the top margin, the graph scaled to the page below.
    // False when the graph cannot be copied or printed, or once the cancel flag is set.
    bool PrintGraphPage(PrintDocument &document, int index, PrintProgress &progress);
    // The stop button: no further graph page after the current one.
    void RequestCancel() { m_cancel = 1; }

    // The print dialog's hand-over, for the job and for tests.
    void SetPrinter(std::shared_ptr<PrintSurface> printer, bool printAll);
    const std::shared_ptr<PrinterSettings> &GetPrinterSettings() const { return m_settings; }
    int HasPrinterSettings() const { return m_hasSettings; }

private:
    GraphList m_graphs;
    int m_selected = -1;
    bool m_printEnabled = false;
    int m_xOffset = 0;
    int m_yOffset = 0;
    int m_xMaximum = 0;
    int m_yMaximum = 0;

    std::shared_ptr<PrintSurface> m_printer;
    int m_printAll = 0;
    int m_cancel = 0;
    std::shared_ptr<PrinterSettings> m_settings;
    int m_hasSettings = 0;
};

// Saves a graph as a 24-bit bitmap file at path (code page 932): an image of the graph's size,
// the graph copied in, written through the safe file writer. False when any step fails; an
// existing file then keeps its bytes.
bool SaveGraphBitmap(const CBXRBitmap &graph, const std::string &path,
                     const SafeFileWriter &writer);
