/*
 * Keeps the finished graphs as bitmaps and lets the user pick, scroll, save and print them.
 * Selecting an item resets the scroll offsets, UpdateScrollBars stores the limits that Scroll then
 * obeys, and ShownBlock combines offsets and view into the part to display. Saving and printing
 * first copy the bitmap into a CDIBSection. Printing passes through two dialogs, the second of
 * which receives the job and its cancel request as callbacks. A selection of -1 means none.
 */
#include "output/GraphViewCore.h"

#include "common/AppServices.h"
#include "common/PathText.h"
#include "output/BXROutput.h"
#include "output/DIBSection.h"
#include "output/PrintDocument.h"
#include "platform/core/FileDialogService.h"
#include "platform/core/MessageService.h"
#include "platform/core/PrintSurface.h"
#include "platform/core/SafeFileWriter.h"
#include "res/StringIds.h"

GraphViewCore::GraphViewCore() = default;
GraphViewCore::~GraphViewCore() = default;

int GraphViewCore::SetGraphs(CBXROutput &output)
{
    // Counted before the transfer, so graphs appended to the list begin at the returned index:
    // with three already held it is 3.
    const int first = GetGraphCount();
    output.TransferBitmaps(m_graphs);
    m_selected = -1;
    m_printEnabled = true;
    return first;
}

void GraphViewCore::ClearGraphs()
{
    // Dropped together with the list, as the index would otherwise refer to a graph that is gone.
    m_selected = -1;
    m_graphs.clear();
    m_printEnabled = false;
}

bool GraphViewCore::OnItemChanged(int item, bool lostSelection, bool gainedSelection)
{
    // Loss is handled before gain, so a call reporting both ends with the new item selected. True
    // is returned only for a newly selected, non-negative item, which is then shown from its
    // top-left corner.
    if (lostSelection)
        m_selected = -1;
    if (!gainedSelection)
        return false;
    m_selected = item;
    if (item < 0)
        return false;
    m_xOffset = 0;
    m_yOffset = 0;
    return true;
}

const CBXRBitmap *GraphViewCore::GetSelectedGraph() const
{
    // Covers both no selection and an index beyond the list. The pointer refers to a held graph;
    // do not keep it across ClearGraphs.
    if (m_selected < 0 || m_selected >= GetGraphCount())
        return nullptr;
    return m_graphs[static_cast<std::size_t>(m_selected)].get();
}

GraphViewCore::ScrollBars GraphViewCore::UpdateScrollBars(const Rect &view)
{
    ScrollBars bars;
    const CBXRBitmap *graph = GetSelectedGraph();
    if (!graph) {
        // Without a graph the limits drop to 0, so Scroll does not work with those of an earlier
        // one.
        m_xMaximum = 0;
        m_yMaximum = 0;
        return bars;
    }
    bars.horizontal = scrollBarFor(graph->GetWidth(), rectWidth(view));
    bars.vertical = scrollBarFor(graph->GetHeight(), rectHeight(view));
    m_xMaximum = bars.horizontal.maximum;
    m_yMaximum = bars.vertical.maximum;
    return bars;
}

bool GraphViewCore::Scroll(bool horizontal, int code, int thumbPosition)
{
    // A reference, so the assignment below updates the member of the chosen axis. The result is
    // true only if the offset really changed.
    int &offset = horizontal ? m_xOffset : m_yOffset;
    const int next
        = scrolledOffset(offset, code, thumbPosition, horizontal ? m_xMaximum : m_yMaximum);
    if (next == offset)
        return false;
    offset = next;
    return true;
}

GraphBlock GraphViewCore::ShownBlock(const Rect &view) const
{
    const CBXRBitmap *graph = GetSelectedGraph();
    if (!graph)
        return {};
    return shownBlock({graph->GetWidth(), graph->GetHeight()}, view, m_xOffset, m_yOffset);
}

bool SaveGraphBitmap(const CBXRBitmap &graph, const std::string &path, const SafeFileWriter &writer)
{
    CDIBSection image;
    // The path is not used until the copy has succeeded, so a failure here leaves an existing file
    // untouched.
    if (!graph.GetBitmap() || !image.Create(graph.GetWidth(), graph.GetHeight()))
        return false;
    if (!image.CopyFrom(*graph.GetBitmap(), graph.GetWidth(), graph.GetHeight()))
        return false;
    return image.SaveBmp(path, writer);
}

void GraphViewCore::OnSaveGraph()
{
    OnSaveGraph(SafeFileWriter());
}

void GraphViewCore::OnSaveGraph(const SafeFileWriter &writer)
{
    const CBXRBitmap *graph = GetSelectedGraph();
    if (!graph)
        return;
    FileDialogRequest request;
    request.mode = FileDialogRequest::Save;
    request.filters = {{"ﾋﾞｯﾄﾏｯﾌﾟ(*.bmp)", "*.bmp"}};
    request.defaultExtension = "bmp";
    request.initialFolder
        = GetAppProfileString("Application", "InOutPath", GetProgramFolder().c_str());
    RemoveTrailingSlash(request.initialFolder);
    request.fileName = proposedBitmapName(graph->GetName());
    request.confirmOverwrite = true;
    const FileDialogResult chosen = fileDialogService().run(request);
    if (!chosen.accepted)
        return;
    // Remembered once the dialog is accepted, before saving, so the folder is kept even if the
    // write fails.
    WriteAppProfileString("Application", "InOutPath", GetPathDirectory(chosen.path).c_str());
    if (!SaveGraphBitmap(*graph, chosen.path, writer))
        ShowWarning("グラフ保存に失敗しました。");
}

void GraphViewCore::SetPrinter(std::shared_ptr<PrintSurface> printer, bool printAll)
{
    m_printer = std::move(printer);
    m_printAll = printAll ? 1 : 0;
    // Clears a cancel left from an earlier job, which would otherwise end this one after its first
    // page.
    m_cancel = 0;
}

void GraphViewCore::OnPrintGraphs()
{
    GraphPrintSettings dialog;
    dialog.noCurrentGraph = GetSelectedGraph() ? 0 : 1;
    if (m_hasSettings)
        dialog.settings = m_settings;
    if (dialogService().runDialog(IddGraphPrint, dialog, {}) != IDOK)
        return;
    // Stored only after OK; a cancelled dialog leaves the previous settings in force.
    m_settings = dialog.settings;
    m_hasSettings = 1;
    SetPrinter(dialog.printer, dialog.printAll != 0);

    PrintingJobRecord printing;
    printing.run = [this](PrintProgress &progress) { PrintGraphs(progress); };
    printing.requestCancel = [this] { RequestCancel(); };
    dialogService().runDialog(IddPrinting, printing, {});
    // The printer's document is over; the settings stay for the next dialog.
    m_printer.reset();
}

void GraphViewCore::PrintGraphs(PrintProgress &progress)
{
    if (!m_printer) {
        ShowWarning(IdsPrintFailed);
        return;
    }
    PrintDocument document(*m_printer, "Bexoran Printing");
    if (m_printAll) {
        // Stops at the first page that fails or is cancelled; finish is still called afterwards.
        for (int i = 0; i < GetGraphCount(); ++i) {
            if (!PrintGraphPage(document, i, progress))
                break;
        }
    } else {
        // With nothing selected the index is -1, which PrintGraphPage rejects without starting a
        // page.
        PrintGraphPage(document, m_selected, progress);
    }
    if (!document.finish())
        ShowWarning(IdsPrintFailed);
}

// Prints one graph under its name and returns whether the job may go on.
bool GraphViewCore::PrintGraphPage(PrintDocument &document, int index, PrintProgress &progress)
{
    if (index < 0 || index >= GetGraphCount())
        return false;
    const CBXRBitmap &graph = *m_graphs[static_cast<std::size_t>(index)];
    const int w = graph.GetWidth();
    const int h = graph.GetHeight();
    CDIBSection image;
    if (!graph.GetBitmap() || !image.Create(w, h) || !image.CopyFrom(*graph.GetBitmap(), w, h))
        return false;

    PrintSurface &printer = document.surface();
    // Margins are a fifth of an inch and the title a sixth: 120 and 100 pixels at 600 dpi.
    const int mx = static_cast<int>(printer.logPixelsX() * 0.2);
    const int my = static_cast<int>(printer.logPixelsY() * 0.2);
    const int th = static_cast<int>(printer.logPixelsY() * 0.16666666666666666);
    Font title;
    title.height = th;
    title.weight = FW_NORMAL;
    title.faceName = "ＭＳ 明朝";
    const Font previous = printer.dc().selectFont(title);

    const Size page = printer.printableSize();
    // The height loses the title and three margins: above it, below it and under the image. On a
    // 4800 x 6600 page at 600 dpi, an 800 x 600 graph gives sx = 5.7 and sy = 10.23; the smaller
    // keeps the proportions and fits both ways, printing 4560 x 3420.
    const double sx = (page.cx - 2.0 * mx) / w;
    const double sy = (page.cy - th - 3.0 * my) / h;
    const double scale = sy > sx ? sx : sy;
    document.beginPage();
    // The image is drawn only if the title succeeded, but endPage follows either way to match
    // beginPage.
    if (document.textOut(mx, my, graph.GetName()))
        image.Draw(printer, mx, th + 2 * my, static_cast<int>(w * scale),
                   static_cast<int>(h * scale));
    document.endPage();
    printer.dc().selectFont(previous);
    // Runs before m_cancel is read, so a cancel raised while events are processed already stops
    // the next page.
    progress.processEvents();
    return m_cancel == 0 && !document.failed();
}
