/*
 * Runs the output view's show, save, open and new operations and compares the list, the workbook,
 * the changed flags, the output path, the profile entry and the written files with what is
 * expected. A test first puts sheets in with show or ShowOutput, then queues the dialog choices
 * and message answers, and only then calls the command that uses them up. Most tests share the
 * fixture's view and book, so table tests clear the view at the start of a case. The start-up
 * tests build their own view because the fixture has already run OnInitialUpdate.
 */
#include "output/OutputViewCore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "common/AppServices.h"
#include "output/BookDump.h"
#include "output/BookFile.h"
#include "platform/core/FsPath.h"
#include "res/OutputViewIds.h"
#include "tests/output/OutputViewFixture.h"
#include "tests/support/ScriptedFileDialogService.h"
#include "tests/support/TempFolder.h"

namespace {

// Binary mode keeps the bytes as stored, which both the golden comparison and the signature check
// need. A file that cannot be opened reads as an empty string, not as an error.
std::string fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Judges by opening the file for reading, so a file that cannot be read counts as absent.
bool exists(const std::string &path)
{
    return std::ifstream(path).good();
}

constexpr const char *SaveQuestion = "出力ウインドウの内容を保存しますか？";

} // namespace

TEST_F(OutputViewTest, ShowOutputGivesTheGoldenSheets)
{
    CBXROutput first;
    first.SetTitle("基本統計-相関係数");
    first.AddObject(new CBXROutputText(1, 1, "** 相関係数 **", 0, 12, false));
    first.AddObject(new CBXROutputInt(2, 3, 25, 3, 11));
    first.AddObject(new CBXROutputDouble(3, 3, 0.12345, "0.000", 1, 11));
    first.AddBorder(3, 2, 2, 1);
    first.AddObject(new CBXROutputText(2, 4, "12.50", 2, 11, true));
    first.AddObject(new CBXROutputColsWidth(2, 3, 4000, 0));
    view.ShowOutput(first);

    CBXROutput second;
    // Same title as the first output, so the dump also covers two sheets made from one title.
    second.SetTitle("基本統計-相関係数");
    CBXROutputTable *table = second.AddTable(1, 2, 2, 2);
    table->SetText(0, 0, "項目", 1, 11, true);
    table->SetDouble(1, 0, 1.5, "0.00", 3, 11);
    table->SetInt(0, 1, -7, 0, 11);
    table->SetText(1, 1, "注意：テスト", 0, 12, true);
    view.ShowOutput(second);

    // The dump is compared byte for byte, so a change in how the dump writes a cell, border or
    // width needs a new golden file as well.
    EXPECT_EQ(dumpBook(book.book()),
              fileBytes(std::string(BXR_TEST_DATA_DIR) + "/output/view/show_output.txt"));
}

// The save question for every state of the two changed flags and every answer: what the caller
// is told, whether a file was written, and what the flags and the path are afterwards.
TEST_F(OutputViewTest, SaveQuestionAsATable)
{
    TempFolder folder;
    enum Dialog { NoDialog, Cancelled, Unwritable, Written };
    struct Case
    {
        const char *name;
        bool outputChanged;
        bool bookModified;
        int answer; // 0: no question expected
        Dialog dialog;
        bool result;
    };
    const Case cases[] = {
        {"unchanged", false, false, 0, NoDialog, true},
        {"edited: cancel", false, true, IDCANCEL, NoDialog, false},
        {"edited: no", false, true, IDNO, NoDialog, true},
        {"edited: yes, dialog cancelled", false, true, IDYES, Cancelled, false},
        {"output: yes, write fails", true, false, IDYES, Unwritable, false},
        {"output: yes, written", true, false, IDYES, Written, true},
        {"both: no", true, true, IDNO, NoDialog, true},
        {"both: yes, written", true, true, IDYES, Written, true},
        {"both: yes, write fails", true, true, IDYES, Unwritable, false},
    };
    // Numbers the targets (out1.bxo, out2.bxo and so on), so that exists(target) cannot find a
    // file written by an earlier case.
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left. Without it the path saved by "output: yes, written"
        // would still be set in "both: no", which expects an empty path.
        view.OnUpdate(1);
        // The two flags are set by different routes: showing an output sets the view's flag, and
        // editing a cell sets the book's. The else branch below drops whatever the book's flag
        // holds by then, so a case can have one without the other.
        if (c.outputChanged)
            show("基本統計-基礎データ");
        if (c.bookModified)
            book.SetCellText(5, 5, "x");
        else
            book.SetBookModified(false);
        // Checks the starting state first; the results below mean nothing if the setup did not
        // reach the wanted pair of flags.
        ASSERT_EQ(view.outputChanged(), c.outputChanged);
        ASSERT_EQ(book.BookModified(), c.bookModified);

        ScriptedFileDialogService dialogs;
        const std::string target = folder.file("out" + std::to_string(++n) + ".bxo");
        if (c.answer)
            messages.expect(MessageKind::YesNoCancel, c.answer, SaveQuestion);
        if (c.dialog == Cancelled)
            dialogs.cancel();
        else if (c.dialog == Written)
            dialogs.choose(target);
        else if (c.dialog == Unwritable) {
            // The subfolder "missing" is not created, so the write fails after the dialog was
            // confirmed. The case's own target stays unwritten, which is why exists(target) is
            // expected to be false here too.
            dialogs.choose(folder.file("missing/out.bxo"));
            messages.expect(MessageKind::Warning, IDOK);
        }
        EXPECT_EQ(view.SaveModified(), c.result);
        const bool written = c.dialog == Written;
        EXPECT_EQ(exists(target), written);
        // Only a finished write clears the flags and sets the path. A true result alone does not
        // mean that: "both: no" returns true, yet both flags stay set and the path stays empty.
        EXPECT_EQ(view.outputChanged(), written ? false : c.outputChanged);
        EXPECT_EQ(book.BookModified(), written ? false : c.bookModified);
        EXPECT_EQ(view.outputPath(), written ? target : std::string());
        if (c.dialog == Unwritable) {
            // Stops here when no message was shown, because back() on an empty vector is
            // undefined.
            ASSERT_FALSE(messages.shown().empty());
            EXPECT_NE(messages.shown().back().text.find("を作成できません。"), std::string::npos)
                << messages.shown().back().text;
        }
    }
}

TEST_F(OutputViewTest, SavedWorkbooksReopenWithTheirList)
{
    TempFolder folder;
    for (const char *name : {"結果.bxo", "結果.xls"}) {
        SCOPED_TRACE(name);
        view.OnUpdate(1);
        show("基本統計-相関係数");
        show("基本統計-相関係数");
        show("a");
        show("b");
        // Reopening builds the list from the sheet titles, not from the names given to show.
        // "a$b$" comes back as "a", and "abc$", which has a single $, comes back as an empty entry
        // instead of "b".
        book.SetSheetTitle(3, "a$b$");
        book.SetSheetTitle(4, "abc$");
        const std::string path = folder.file(name);
        {
            // The block ends this scripted service before the next one is made, so the single
            // request counted below is the open dialog's.
            ScriptedFileDialogService dialogs;
            dialogs.choose(path);
            ASSERT_TRUE(view.SaveOutputFile());
        }
        // Empties the view after the save, so the items, sheet and widths checked below can only
        // come from the file.
        view.OnUpdate(1);
        ScriptedFileDialogService dialogs;
        dialogs.choose(path);
        view.onCommand(IdmOutputOpen);
        EXPECT_EQ(view.items(),
                  (std::vector<OutputListItem>{
                      {"基本統計-相関係数", 1}, {"基本統計-相関係数", 2}, {"a", 3}, {"", 4}}));
        // Both lines mean the last sheet: list items count from 0 and sheets from 1, so item 3 is
        // sheet 4.
        EXPECT_EQ(view.currentItem(), 3);
        EXPECT_EQ(book.CurrentSheet(), 4);
        EXPECT_EQ(view.outputPath(), path);
        EXPECT_FALSE(view.outputChanged());
        EXPECT_FALSE(book.BookModified());
        EXPECT_EQ(book.sheet(2).columnWidth(1), 3000);
        // The folder is remembered for the next dialog.
        EXPECT_EQ(GetAppProfileString("Application", "InOutPath", ""), folder.path());
        ASSERT_EQ(dialogs.requests().size(), 1u);
        EXPECT_EQ(dialogs.requests()[0].title, "出力ファイルを開く");
        EXPECT_EQ(dialogs.requests()[0].filters.size(), 2u);
        EXPECT_EQ(dialogs.requests()[0].filters[0].description, "BXR出力ﾌｧｲﾙ(*.bxo,*.vts)");
        EXPECT_EQ(dialogs.requests()[0].filters[0].pattern, "*.bxo;*.vts");
        EXPECT_TRUE(dialogs.requests()[0].mustExist);
    }
}

TEST_F(OutputViewTest, OnlyLowerCaseXlsWritesAnExcelWorkbook)
{
    TempFolder folder;
    show("基本統計");
    const std::string compoundFile("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    struct Case
    {
        const char *name;
        bool excel;
    };
    // The extension is compared with its case, so "b.XLS" gets the same treatment as "c.bxo" and
    // an unknown extension such as "d.txt".
    for (const Case &c :
         {Case{"a.xls", true}, Case{"b.XLS", false}, Case{"c.bxo", false}, Case{"d.txt", false}}) {
        SCOPED_TRACE(c.name);
        // Writes to the given path directly, so no dialog has to be scripted.
        ASSERT_TRUE(view.WriteOutputFile(folder.file(c.name)));
        // compare looks at no more than the first eight bytes, and a shorter or empty file simply
        // compares unequal instead of throwing.
        EXPECT_EQ(fileBytes(folder.file(c.name)).compare(0, 8, compoundFile) == 0, c.excel);
    }
    // The Excel write leaves the control's properties as they were.
    EXPECT_EQ(book.controlProperty(109), 0);
}

TEST_F(OutputViewTest, SaveDialogOffersTheNameByTheRules)
{
    TempFolder folder;
    struct Case
    {
        const char *name;
        const char *savedAs; // the output file written before, or ""
        const char *dataSetPath;
        bool attached;
        const char *offered;
    };
    const Case cases[] = {
        {"nothing", "", "", false, "無題"},
        {"data set without file", "", "", true, "無題"},
        {"data set file", "", "/home/u/調査データ.bxr", true, "調査データ"},
        {"output path first", "前回.bxo", "/home/u/調査データ.bxr", true, "前回"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the output path of the case before; it would otherwise win over the data set's
        // name.
        view.OnUpdate(1);
        CBXRCalc calc;
        calc.SetFilePath(c.dataSetPath);
        view.OnUpdate(0, c.attached ? &calc : nullptr);
        // A real save is the way to give the view an output path, which the last case needs.
        if (*c.savedAs) {
            ScriptedFileDialogService first;
            first.choose(folder.file(c.savedAs));
            ASSERT_TRUE(view.SaveOutputFile());
        }
        ScriptedFileDialogService dialogs;
        // The dialog is cancelled because only the request matters here; the cancel makes
        // SaveOutputFile return false and leaves the path alone.
        dialogs.cancel();
        EXPECT_FALSE(view.SaveOutputFile());
        ASSERT_EQ(dialogs.requests().size(), 1u);
        const FileDialogRequest &r = dialogs.requests()[0];
        // The offered name has neither folder nor extension: "/home/u/調査データ.bxr" gives "調査データ". An
        // output path goes before the data set's path, and with neither the name is "無題".
        EXPECT_EQ(r.fileName, c.offered);
        EXPECT_EQ(r.title, "出力ファイルを保存");
        EXPECT_EQ(r.mode, FileDialogRequest::Save);
        EXPECT_EQ(r.defaultExtension, "bxo");
        EXPECT_TRUE(r.confirmOverwrite);
        ASSERT_EQ(r.filters.size(), 3u);
        EXPECT_EQ(r.filters[1].description, "Excelﾌｧｲﾙ(*.xls)");
        EXPECT_EQ(r.filters[1].pattern, "*.xls");
        // calc is destroyed at the end of this round, so the view is given null first and cannot
        // be left with a pointer to it.
        view.OnUpdate(0, nullptr);
    }
}

TEST_F(OutputViewTest, FailedSaveKeepsTheWorkbookAndStopsNew)
{
    TempFolder folder;
    show("基本統計-基礎データ");
    {
        ScriptedFileDialogService first;
        first.choose(folder.file("keep.bxo"));
        ASSERT_TRUE(view.SaveOutputFile());
    }
    // The save above cleared the changed flag; this second output sets it again, so New has a
    // reason to ask.
    show("基本統計-平均値・標準偏差等");
    ScriptedFileDialogService dialogs;
    dialogs.choose(folder.file("no/such/folder/a.bxo"));
    messages.expect(MessageKind::YesNoCancel, IDYES, SaveQuestion);
    messages.expect(MessageKind::Warning, IDOK);
    // Answering yes opens the save dialog, the write fails with a warning, and the command stops
    // before clearing. Both sheets stay, and the path is still that of the last good save.
    view.onCommand(IdmOutputNew);
    EXPECT_EQ(view.GetListItemCount(), 2);
    EXPECT_TRUE(view.outputChanged());
    EXPECT_EQ(view.outputPath(), folder.file("keep.bxo"));
    // "InOutPath" follows the confirmed dialog even so.
    EXPECT_EQ(GetAppProfileString("Application", "InOutPath", ""), folder.file("no/such/folder"));
}

TEST_F(OutputViewTest, NewAsksOnlyWhileChanged)
{
    TempFolder folder;
    show("基本統計-基礎データ");
    // One question is queued for two New commands: the cancelled one keeps the sheet, and the one
    // after the save must not ask.
    messages.expect(MessageKind::YesNoCancel, IDCANCEL, SaveQuestion);
    view.onCommand(IdmOutputNew);
    EXPECT_EQ(view.GetListItemCount(), 1);
    ScriptedFileDialogService dialogs;
    dialogs.choose(folder.file("a.bxo"));
    view.onCommand(IdmOutputSave);
    view.onCommand(IdmOutputNew); // saved: clears without a question
    EXPECT_TRUE(view.items().empty());
    EXPECT_EQ(view.outputPath(), "");
}

TEST_F(OutputViewTest, OpeningWhatIsNotAWorkbookLeavesTheViewCleared)
{
    TempFolder folder;
    const std::string text = folder.file("メモ.txt");
    std::ofstream(text) << "hello\n";
    show("基本統計-基礎データ");
    {
        // Saving first clears the changed flag, so the open below asks nothing, and it gives the
        // view a path that the failed open must then remove.
        ScriptedFileDialogService first;
        first.choose(folder.file("kept.bxo"));
        ASSERT_TRUE(view.SaveOutputFile());
    }
    ScriptedFileDialogService dialogs;
    dialogs.choose(text);
    Workbook probe;
    int shown = 0;
    // Takes the expected text from the reader itself by reading the same file into a spare
    // workbook, so the test follows the reader's error code without repeating its wording.
    const std::string expected = bookFileErrorMessage(text, readBookFile(text, probe, shown));
    messages.expect(MessageKind::Warning, IDOK, expected);
    view.onCommand(IdmOutputOpen);
    EXPECT_TRUE(view.items().empty());
    EXPECT_EQ(view.currentItem(), -1);
    EXPECT_EQ(view.outputPath(), "");
    EXPECT_FALSE(book.BookModified());
    EXPECT_FALSE(view.outputChanged());
    EXPECT_EQ(GetAppProfileString("Application", "InOutPath", ""), folder.path());
    // The next output goes into sheet 1 of the emptied book.
    show("c");
    EXPECT_EQ(sheetTitles(), std::vector<std::string>{"c"});
}

TEST(OutputViewStartUp, FirstInitialUpdateOpensTheCommandLineWorkbook)
{
    IsolatedProfile profile;
    CBXRApp app;
    TempFolder folder;
    const std::string path = folder.file("起動.bxo");
    {
        // Writes the file with a separate control, so nothing of it is in the book that the view
        // opens later.
        WorkbookControl source;
        source.SetSheetTitle(1, "T$1$");
        source.SetCellText(1, 1, "x");
        ASSERT_TRUE(source.WriteBookFile(path, OwnBookFile).ok());
    }
    app.setOutputFileName(path);
    WorkbookControl book;
    OutputViewCore view(book);
    view.OnInitialUpdate();
    EXPECT_TRUE(view.isInitialised());
    EXPECT_EQ(view.items(), (std::vector<OutputListItem>{{"T", 1}}));
    // Opened from the command line: no output path, so the first save offers "無題".
    EXPECT_EQ(view.outputPath(), "");
    // Only the first call opens the file. After the book is cleared, a second call leaves the
    // default title "Sheet1" instead of bringing "T$1$" back.
    book.ClearBook();
    view.OnInitialUpdate();
    EXPECT_EQ(book.SheetTitle(1), "Sheet1");
}

TEST(OutputViewStartUp, UnreadableCommandLineWorkbookLeavesTheViewCleared)
{
    IsolatedProfile profile;
    CBXRApp app;
    ScriptedMessageService messages;
    messages.expect(MessageKind::Warning, IDOK);
    app.setOutputFileName("/no/such/file.bxo");
    WorkbookControl book;
    OutputViewCore view(book);
    view.OnInitialUpdate();
    EXPECT_TRUE(view.items().empty());
    EXPECT_FALSE(book.BookModified());
    // A cleared book still has one sheet, so the count is 1 and not 0.
    EXPECT_EQ(book.SheetCount(), 1);
}
