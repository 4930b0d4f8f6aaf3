// The graph window's widget-free half: the graph list and selection, scrolling, saving a graph
// and printing graphs on a recording printer through the scripted dialogs.

#include "output/GraphViewCore.h"

#include "common/AppServices.h"
#include "output/BXROutput.h"
#include "output/PrintDocument.h"
#include "platform/core/SafeFileWriter.h"
#include "tests/output/PrintTestSupport.h"
#include "tests/support/IsolatedProfile.h"
#include "tests/support/RecordingDrawingContext.h"
#include "tests/support/ScriptedFileDialogService.h"
#include "tests/support/ScriptedMessageService.h"
#include "tests/support/TempFolder.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace {

// Members are built in the order they are declared and destroyed in reverse. The profile, the
// bitmap factory and the message service are thus in place before the view exists and are still
// there when it deletes its graphs.
class GraphViewCoreTest : public ::testing::Test
{
protected:
    // An output with graphs named name1, name2, ... (640 x 480, filled with one colour each).
    void addGraphs(const std::string &name, int count)
    {
        CBXROutput output;
        output.SetTitle("t");
        for (int i = 0; i < count; ++i) {
            // The graphs stay in output until SetGraphs, so GetGraphCount() does not move during
            // the loop and i has to supply the step. Numbers go on from the graphs already in the
            // window: after "g1", a call with "r" adds "r2".
            DrawingContext *dc
                = output.AddBitmap(640, 480, name + std::to_string(m_view.GetGraphCount() + i + 1));
            ASSERT_NE(dc, nullptr);
            dc->fillRect({0, 0, 640, 480}, Brush{Brush::Solid, 0, RGB(10 * i, 200, 30)});
        }
        // Takes the bitmaps out of output and returns the index of the first new graph. It leaves
        // nothing selected, so a selection has to be reported as the list would do it: index,
        // selected before, selected now.
        const int first = m_view.SetGraphs(output);
        // The window's list then selects the first graph added.
        m_view.OnItemChanged(first, false, true);
    }

    // The print dialog's OK: all graphs or the current one, on `printer`.
    static ScriptedDialogService::Fill choosePrinter(std::shared_ptr<PrintSurface> printer,
                                                     bool all,
                                                     std::shared_ptr<PrinterSettings> settings)
    {
        // Captures by value, because the function runs only when the dialog opens, long after
        // choosePrinter has returned. The shared pointers keep printer and settings alive until
        // then.
        return [=](DialogRecord &r) {
            auto *s = recordAs<GraphPrintSettings>(r);
            ASSERT_NE(s, nullptr);
            s->printAll = all ? 1 : 0;
            s->printer = printer;
            s->settings = settings;
        };
    }

    IsolatedProfile m_profile;
    PixelBitmapFactory m_bitmaps;
    ScriptedMessageService m_messages;
    GraphViewCore m_view;
};

// Binary mode, so that bytes are not translated. A file that cannot be opened gives an empty
// string.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST_F(GraphViewCoreTest, GraphsAccumulateAndTheFirstNewOneIsShown)
{
    EXPECT_FALSE(m_view.IsPrintEnabled());
    addGraphs("g", 3);
    EXPECT_EQ(m_view.GetSelectedIndex(), 0);
    const Rect view{0, 0, 500, 400};
    m_view.UpdateScrollBars(view);
    // Moves both offsets away from 0; otherwise the later check that a new selection shows the
    // graph from (0, 0) would prove nothing.
    ASSERT_TRUE(m_view.Scroll(true, SbPageDown, 0));
    ASSERT_TRUE(m_view.Scroll(false, SbLineDown, 0));

    // Two more graphs on a window that held three: five, the fourth shown from (0, 0).
    CBXROutput output;
    output.AddBitmap(640, 480, "d");
    output.AddBitmap(640, 480, "e");
    const int first = m_view.SetGraphs(output);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(m_view.GetSelectedIndex(), -1); // the list was rebuilt
    // The bitmaps have moved into the view, so output no longer has any.
    EXPECT_FALSE(output.HasBitmaps());
    EXPECT_TRUE(m_view.OnItemChanged(first, false, true));
    EXPECT_EQ(m_view.GetGraphCount(), 5);
    EXPECT_EQ(m_view.GetSelectedIndex(), 3);
    EXPECT_EQ(m_view.GetSelectedGraph()->GetName(), "d");
    EXPECT_EQ(m_view.GetXOffset(), 0);
    EXPECT_EQ(m_view.GetYOffset(), 0);
    EXPECT_TRUE(m_view.IsSaveEnabled());
    EXPECT_TRUE(m_view.IsPrintEnabled());

    // Losing the selection disables saving; clearing deletes everything.
    EXPECT_FALSE(m_view.OnItemChanged(3, true, false));
    EXPECT_FALSE(m_view.IsSaveEnabled());
    m_view.ClearGraphs();
    EXPECT_EQ(m_view.GetGraphCount(), 0);
    EXPECT_FALSE(m_view.IsPrintEnabled());
    EXPECT_FALSE(m_view.UpdateScrollBars(view).horizontal.enabled);
    EXPECT_EQ(m_view.ShownBlock(view).size, (Size{0, 0}));
}

TEST_F(GraphViewCoreTest, ScrollingKeepsOffsetsUntilAnotherGraphIsSelected)
{
    addGraphs("g", 2);
    // The maximum is what does not fit into the view: 640 - 500 = 140 across and 480 - 400 = 80
    // down.
    GraphViewCore::ScrollBars bars = m_view.UpdateScrollBars({0, 0, 500, 400});
    EXPECT_TRUE(bars.horizontal.enabled);
    EXPECT_EQ(bars.horizontal.maximum, 140);
    EXPECT_TRUE(bars.vertical.enabled);
    EXPECT_EQ(bars.vertical.maximum, 80);

    EXPECT_TRUE(m_view.Scroll(true, SbLineDown, 0));
    // One line is 16 pixels.
    EXPECT_EQ(m_view.GetXOffset(), 16);
    EXPECT_TRUE(m_view.Scroll(true, SbBottom, 0));
    EXPECT_EQ(m_view.GetXOffset(), 140);
    // Scroll returns whether the offset changed, so a step beyond the end gives false.
    EXPECT_FALSE(m_view.Scroll(true, SbPageDown, 0)); // already at the end
    EXPECT_TRUE(m_view.Scroll(false, SbThumbTrack, 50));
    EXPECT_EQ(m_view.ShownBlock({0, 0, 500, 400}).source, (Point{140, 50}));

    // A resize that makes the graph fit disables the bars and keeps the offsets.
    bars = m_view.UpdateScrollBars({0, 0, 700, 500});
    EXPECT_FALSE(bars.horizontal.enabled);
    EXPECT_FALSE(bars.vertical.enabled);
    EXPECT_EQ(m_view.GetXOffset(), 140);

    // A change of selection arrives as two calls, first the loss and then the gain. The offsets go
    // back to 0 with the newly selected graph, not with a resize.
    m_view.OnItemChanged(0, true, false);
    m_view.OnItemChanged(1, false, true);
    EXPECT_EQ(m_view.GetXOffset(), 0);
    EXPECT_EQ(m_view.GetYOffset(), 0);
}

TEST_F(GraphViewCoreTest, SaveCommandWritesTheSelectedGraph)
{
    TempFolder dir;
    addGraphs("受諾率/曲線", 1);
    // Stored with a trailing slash, while the dialog is expected to get the folder without one;
    // the path written back after saving has none either.
    WriteAppProfileString("Application", "InOutPath", (dir.path() + "/").c_str());
    ScriptedFileDialogService files;
    files.choose(dir.file("saved.bmp"));
    m_view.OnSaveGraph();

    ASSERT_EQ(files.requests().size(), 1u);
    const FileDialogRequest &r = files.requests()[0];
    EXPECT_EQ(r.mode, FileDialogRequest::Save);
    ASSERT_EQ(r.filters.size(), 1u);
    EXPECT_EQ(r.filters[0].description, "ﾋﾞｯﾄﾏｯﾌﾟ(*.bmp)");
    EXPECT_EQ(r.filters[0].pattern, "*.bmp");
    EXPECT_EQ(r.defaultExtension, "bmp");
    EXPECT_EQ(r.initialFolder, dir.path());
    // The slash in the graph's name would be read as a folder, so it is replaced by an underscore
    // in the proposed file name.
    EXPECT_EQ(r.fileName, "受諾率_曲線1");
    EXPECT_TRUE(r.confirmOverwrite);
    const std::string bytes = readFile(dir.file("saved.bmp"));
    // 54 bytes of headers and 640 x 480 x 3 bytes of pixels. A row takes 1920 bytes, a multiple of
    // 4, so there is no padding.
    EXPECT_EQ(bytes.size(), 921654u);
    // The first pixel of the bottom row: blue 30, green 200, red 0.
    EXPECT_EQ(bytes.substr(54, 3), std::string("\x1e\xc8\x00", 3));
    EXPECT_EQ(GetAppProfileString("Application", "InOutPath", ""), dir.path());

    // Cancel: nothing written, the folder stays.
    files.cancel();
    m_view.OnSaveGraph();
    EXPECT_EQ(GetAppProfileString("Application", "InOutPath", ""), dir.path());
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(GraphViewCoreTest, SaveCommandWarnsOnceWhenTheGraphCannotBeSaved)
{
    TempFolder dir;
    addGraphs("g", 1);
    const std::string existing = dir.file("old.bmp");
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // the save is tried.
    std::ofstream(existing, std::ios::binary) << "keep me";
    ScriptedFileDialogService files;
    // Answers for two saves in this order: an existing file, where the writer is made to fail, and
    // a folder that does not exist, where the normal writer fails by itself.
    files.choose(existing).choose(dir.file("no/such/folder.bmp"));
    const SafeFileWriter failing(
        [](SafeFileWriter::Step s) { return s == SafeFileWriter::Step::Write ? EIO : 0; });
    m_messages.expect(MessageKind::Warning, IDOK, "グラフ保存に失敗しました。")
        .expect(MessageKind::Warning, IDOK, "グラフ保存に失敗しました。");
    m_view.OnSaveGraph(failing);
    // A failed save must leave the old file as it was, so the new content may not be written
    // straight over it.
    EXPECT_EQ(readFile(existing), "keep me");
    m_view.OnSaveGraph();

    // A graph whose bitmap keeps no pixels cannot be copied: the same warning.
    {
        // The braces limit the recorder to this one graph. It becomes the second in the list and
        // is selected, which is why index 1 is deselected further down.
        RecordingDrawingContextFactory recorder;
        addGraphs("r", 1);
    }
    files.choose(dir.file("r.bmp"));
    m_messages.expect(MessageKind::Warning, IDOK, "グラフ保存に失敗しました。");
    m_view.OnSaveGraph();
    EXPECT_FALSE(std::filesystem::exists(dir.file("r.bmp")));

    // Without a selection the command does nothing.
    m_view.OnItemChanged(1, true, false);
    // Neither a file name nor a warning is scripted for this call.
    m_view.OnSaveGraph();
}

TEST_F(GraphViewCoreTest, GraphPageGeometryAt600Dpi)
{
    addGraphs("曲線", 1);
    auto printer = std::make_shared<RecordingPrintSurface>(600, 600, Size{4800, 6600});
    ScriptedDialogService dialogs;
    // Two dialogs in a row: the first one's OK hands over the printer, the second one runs the job
    // while it is open.
    dialogs.pressOk(IddGraphPrint, choosePrinter(printer, false, nullptr))
        .pressOk(IddPrinting, runPrintingJob());
    m_view.OnPrintGraphs();

    EXPECT_EQ(eventKinds(*printer), "StartDoc StartPage Image EndPage EndDoc");
    EXPECT_EQ(printer->events()[0].text, "Bexoran Printing");
    const auto &image = printer->events()[2];
    // Margins of 120 leave 4800 - 240 = 4560 for the width, a scale of 4560 / 640 = 7.125, and 480
    // x 7.125 = 3420 for the height. The image starts below the name: 120 + 100 for the text + 120
    // = 340. The height would allow a scale of 12.79, so the width decides.
    EXPECT_EQ(image.destination, (Rect{120, 340, 120 + 4560, 340 + 3420}));
    EXPECT_EQ(image.imageWidth, 640);
    EXPECT_EQ(image.imageHeight, 480);
    const auto lines = listedLines(*printer, 0, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "曲線1");
    EXPECT_EQ(lines[0].x, 120);
    EXPECT_EQ(lines[0].y, 120);
    // 100 pixels at 600 dpi are a sixth of an inch, or 12 points.
    EXPECT_EQ(lines[0].font.height, 100);
    EXPECT_EQ(lines[0].font.faceName, "ＭＳ 明朝");
    EXPECT_EQ(lines[0].font.weight, FW_NORMAL);
    // The previous font is selected back.
    EXPECT_EQ(printer->dc().selectedFont(), Font());

    // A page whose height limits the scale: sy = (3000 - 100 - 360) / 480 = 5.29...
    auto wide = std::make_shared<RecordingPrintSurface>(600, 600, Size{6600, 3000});
    // Sets the printer without a dialog; false means the current graph only.
    m_view.SetPrinter(wide, false);
    ScriptedProgress progress;
    m_view.PrintGraphs(progress);
    // The width alone would allow 6360 / 640 = 9.94, so the smaller scale of the height is used
    // for both directions: 640 x 5.29 is cut to 3386, and 340 + 2540 ends 120 above the lower
    // edge.
    EXPECT_EQ(wide->events()[2].destination, (Rect{120, 340, 120 + 3386, 340 + 2540}));
    EXPECT_EQ(progress.calls(), 1);
}

TEST_F(GraphViewCoreTest, StopDuringTheFirstOfThreePagesPrintsOnePage)
{
    addGraphs("g", 3);
    auto printer = std::make_shared<RecordingPrintSurface>();
    // Asks for the stop from within the first page's progress call. That page is still finished
    // and the document is closed with EndDoc, not aborted.
    ScriptedProgress progress([this](int) { m_view.RequestCancel(); });
    ScriptedDialogService dialogs;
    dialogs.pressOk(IddGraphPrint, choosePrinter(printer, true, nullptr))
        .pressOk(IddPrinting, runPrintingJob(&progress));
    m_view.OnPrintGraphs();
    EXPECT_EQ(printer->pagesPrinted(), 1);
    EXPECT_EQ(eventKinds(*printer), "StartDoc StartPage Image EndPage EndDoc");

    // The next confirmed dialog clears the flag: all three print.
    auto again = std::make_shared<RecordingPrintSurface>();
    dialogs.pressOk(IddGraphPrint, choosePrinter(again, true, nullptr))
        .pressOk(IddPrinting, runPrintingJob());
    m_view.OnPrintGraphs();
    EXPECT_EQ(again->pagesPrinted(), 3);
    std::string names;
    for (const ListedLine &l : listedLines(*again, 0, 1))
        names += l.text + ";";
    EXPECT_EQ(names, "g1;g2;g3;");
}

TEST_F(GraphViewCoreTest, PrintDialogOffersTheCurrentGraphOnlyWithASelection)
{
    addGraphs("g", 2);
    m_view.OnItemChanged(1, false, true);
    std::vector<int> noCurrent;
    // Notes whether the dialog was told that there is no current graph. It has to run before
    // choosePrinter fills in the answers.
    auto peek = [&](DialogRecord &r) {
        noCurrent.push_back(recordAs<GraphPrintSettings>(r)->noCurrentGraph);
    };
    ScriptedDialogService dialogs;
    dialogs.pressOk(IddGraphPrint, [&](DialogRecord &r) {
        peek(r);
        // choosePrinter only returns a function, so it is called at once with this dialog's
        // record.
        choosePrinter(std::make_shared<RecordingPrintSurface>(), false, nullptr)(r);
    });
    // The current graph only: the selected second one.
    auto printer = std::make_shared<RecordingPrintSurface>();
    dialogs.pressOk(IddPrinting, [&](DialogRecord &r) {
        // Replaces the printer chosen a moment ago just before the job starts, so the output lands
        // on the surface that is examined below.
        m_view.SetPrinter(printer, false);
        runPrintingJob()(r);
    });
    m_view.OnPrintGraphs();
    ASSERT_EQ(listedLines(*printer, 0, 1).size(), 1u);
    EXPECT_EQ(listedLines(*printer, 0, 1)[0].text, "g2");

    m_view.OnItemChanged(1, true, false);
    // The cancelled dialog is not noted and no printing dialog follows it, so noCurrent ends up
    // with two entries for three openings.
    dialogs.pressCancel(IddGraphPrint);
    m_view.OnPrintGraphs();
    dialogs.pressOk(IddGraphPrint, peek);
    // Pressed without running the job, so nothing is printed here.
    dialogs.pressOk(IddPrinting);
    m_view.OnPrintGraphs();
    EXPECT_EQ(noCurrent, (std::vector<int>{0, 1}));
}

TEST_F(GraphViewCoreTest, SecondPrintDialogOpensOnTheFirstOnesPrinter)
{
    addGraphs("g", 1);
    const auto first = std::make_shared<ScriptedPrinterSettings>("Laser");
    std::vector<std::string> openedOn;
    auto note = [&](DialogRecord &r) {
        auto *s = recordAs<GraphPrintSettings>(r);
        // On the first opening there are no settings yet; the cast of a null pointer gives null,
        // which is noted as "(default)".
        auto *settings = dynamic_cast<ScriptedPrinterSettings *>(s->settings.get());
        openedOn.push_back(settings ? settings->name : "(default)");
    };
    ScriptedDialogService dialogs;
    dialogs
        .pressOk(IddGraphPrint,
                 [&](DialogRecord &r) {
                     note(r);
                     choosePrinter(std::make_shared<RecordingPrintSurface>(), true, first)(r);
                 })
        .pressOk(IddPrinting, runPrintingJob());
    m_view.OnPrintGraphs();
    // The very object chosen in the dialog is remembered, not an equal copy.
    EXPECT_EQ(m_view.GetPrinterSettings(), first);
    // A cancelled dialog keeps the remembered settings.
    dialogs.pressCancel(IddGraphPrint);
    m_view.OnPrintGraphs();
    // Only looks at what the dialog was opened with and chooses no printer, which leads to the
    // warning expected below.
    dialogs.pressOk(IddGraphPrint, [&](DialogRecord &r) { note(r); });
    dialogs.pressOk(IddPrinting, runPrintingJob());
    m_messages.expect(MessageKind::Warning, IDOK, "印刷できませんでした。"); // no printer given
    m_view.OnPrintGraphs();
    EXPECT_EQ(openedOn, (std::vector<std::string>{"(default)", "Laser"}));
}

TEST_F(GraphViewCoreTest, AGraphThatCannotBeCopiedEndsAPrintAllRun)
{
    addGraphs("g", 1);
    {
        RecordingDrawingContextFactory recorder;
        addGraphs("r", 1);
    }
    addGraphs("h", 1);
    auto printer = std::make_shared<RecordingPrintSurface>();
    m_view.SetPrinter(printer, true);
    ScriptedProgress progress;
    // The list is g1, r2, h3. The run ends at r2, so h3 is not printed although it could be, and
    // the document with its one page is closed normally. No warning is scripted for this.
    m_view.PrintGraphs(progress);
    EXPECT_EQ(printer->pagesPrinted(), 1);
    EXPECT_EQ(eventKinds(*printer), "StartDoc StartPage Image EndPage EndDoc");

    // When the first graph cannot be copied no document reaches the printer.
    GraphViewCore other;
    {
        RecordingDrawingContextFactory recorder;
        CBXROutput output;
        output.AddBitmap(640, 480, "r");
        other.SetGraphs(output);
    }
    auto untouched = std::make_shared<RecordingPrintSurface>();
    other.SetPrinter(untouched, true);
    other.PrintGraphs(progress);
    // Not even StartDoc is recorded, so the first graph has to be copied before the document is
    // opened.
    EXPECT_TRUE(untouched->events().empty());
}

TEST_F(GraphViewCoreTest, APrinterThatRefusesEndsTheJobWithAWarning)
{
    struct Refusing : RecordingPrintSurface
    {
        // Refuses without recording an event, so StartPage does not show up in the list checked
        // below.
        bool startPage() override { return false; }
    };
    addGraphs("g", 3);
    auto printer = std::make_shared<Refusing>();
    m_view.SetPrinter(printer, true);
    m_messages.expect(MessageKind::Warning, IDOK, "印刷できませんでした。");
    ScriptedProgress progress;
    m_view.PrintGraphs(progress);
    // The document is already open when the first page is refused, so it must be aborted. The two
    // other graphs are not tried, and there is one warning for the whole job.
    EXPECT_EQ(eventKinds(*printer), "StartDoc AbortDoc");
}
