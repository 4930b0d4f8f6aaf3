#include "output/OutputViewCore.h"

#include <gtest/gtest.h>

#include "common/AppServices.h"
#include "output/BookDump.h"
#include "output/OutputFileNames.h"
#include "reports/Fundamental.h"
#include "res/DialogIds.h"
#include "res/OutputViewIds.h"
#include "tests/dataset/DataSetCheckFixtures.h"
#include "tests/output/OutputViewFixture.h"
#include "tests/support/RecordingDrawingContext.h"
#include "tests/support/RecordingOutputSink.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/ResultSheet.h"

TEST_F(OutputViewTest, OutputsOfOneTitleGetSuffixedSheetsAndEqualItems)
{
    for (int i = 0; i < 3; ++i)
        show("基本統計-相関係数");
    EXPECT_EQ(sheetTitles(), (std::vector<std::string>{"基本統計-相関係数", "基本統計-相関係数$1$",
                                                       "基本統計-相関係数$2$"}));
    EXPECT_EQ(view.items(),
              (std::vector<OutputListItem>{
                  {"基本統計-相関係数", 1}, {"基本統計-相関係数", 2}, {"基本統計-相関係数", 3}}));
    // The newest is current and shown.
    EXPECT_EQ(view.currentItem(), 2);
    EXPECT_EQ(book.CurrentSheet(), 3);
    EXPECT_TRUE(view.outputChanged());
    // A sheet the user renamed to a suffixed name counts as taken.
    book.SetSheetTitle(1, "X$1$");
    show("X");
    EXPECT_EQ(book.SheetTitle(4), "X");
    show("X");
    EXPECT_EQ(book.SheetTitle(5), "X$2$");
    // Selecting an item shows its sheet; losing the selection leaves no current item.
    view.SelectItem(1);
    EXPECT_EQ(book.CurrentSheet(), 2);
    view.itemSelectionChanged(1, false);
    EXPECT_EQ(view.currentItem(), -1);
    view.SelectItem(7);
    EXPECT_EQ(view.currentItem(), -1);
}

TEST(UniqueSheetTitle, TakesTheEqualityItIsGiven)
{
    auto caseless = [](const std::string &a, const std::string &b) {
        return a.size() == b.size()
               && std::equal(a.begin(), a.end(), b.begin(),
                             [](char x, char y) { return std::tolower(x) == std::tolower(y); });
    };
    EXPECT_EQ(UniqueSheetTitle("abc", {"ABC"}), "abc");
    EXPECT_EQ(UniqueSheetTitle("abc", {"ABC", "abc$1$"}, caseless), "abc$2$");
    EXPECT_EQ(UniqueSheetTitle("", {""}), "$1$");
}

TEST_F(OutputViewTest, OutputWithoutCellsAddsNothingAndKeepsItsGraphs)
{
    RecordingDrawingContextFactory factory;
    CBXROutput graphsOnly;
    graphsOnly.SetTitle("基本統計-度数分布");
    ASSERT_NE(graphsOnly.AddBitmap(640, 480, "図1"), nullptr);
    view.ShowOutput(graphsOnly);
    EXPECT_TRUE(view.items().empty());
    EXPECT_EQ(book.SheetTitle(1), "Sheet1");
    EXPECT_EQ(graphs.setCalls, 0);
    EXPECT_EQ(graphsOnly.GetBitmapCount(), 1);
    EXPECT_FALSE(view.outputChanged());
}

TEST_F(OutputViewTest, GraphsGoToTheWindowWhichDispGraphShows)
{
    RecordingDrawingContextFactory factory;
    struct Case
    {
        const char *name;
        int dispGraph;
        bool shown;
    };
    for (const Case &c : {Case{"shown", 1, true}, Case{"kept hidden", 0, false}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteAppProfileInt("Application", "DispGraph", c.dispGraph));
        graphs.shown = false;
        CBXROutput o;
        titled(o, "基本統計-度数分布");
        ASSERT_NE(o.AddBitmap(640, 480, "図1"), nullptr);
        view.ShowOutput(o);
        EXPECT_EQ(o.GetBitmapCount(), 0);
        EXPECT_EQ(graphs.shown, c.shown);
    }
    EXPECT_EQ(graphs.bitmaps.size(), 2u);
    // Command 32816 shows and hides the window; its menu item is ticked while it is shown.
    CommandState state;
    ASSERT_TRUE(view.onUpdateCommand(IdmShowGraph, state));
    EXPECT_TRUE(state.enabled);
    EXPECT_FALSE(state.checked);
    view.onCommand(IdmShowGraph);
    view.onUpdateCommand(IdmShowGraph, state);
    EXPECT_TRUE(state.checked);
    // Clearing empties the window.
    view.OnUpdate(1);
    EXPECT_EQ(graphs.clearCalls, 1);
    EXPECT_TRUE(graphs.bitmaps.empty());
}

TEST_F(OutputViewTest, WithoutAGraphWindowTheMessageComesOnce)
{
    RecordingDrawingContextFactory factory;
    view.setGraphWindow(nullptr);
    messages.expect(MessageKind::Information, IDOK, "メモリ不足のためグラフ表示は行なえません。");
    for (int i = 0; i < 2; ++i) {
        CBXROutput o;
        titled(o, "カイ二乗適合度検定");
        ASSERT_NE(o.AddBitmap(640, 480, "図"), nullptr);
        view.ShowOutput(o);
    }
    EXPECT_EQ(view.GetListItemCount(), 2);
    CommandState state;
    view.onUpdateCommand(IdmShowGraph, state);
    EXPECT_FALSE(state.enabled);
}

TEST_F(OutputViewTest, AfterAClearTheNextOutputFillsSheetOne)
{
    struct Case
    {
        const char *name;
        std::function<void()> clear;
    };
    const Case cases[] = {
        {"hint 1", [this] { view.OnUpdate(1); }},
        {"new workbook",
         [this] {
             messages.expect(MessageKind::YesNoCancel, IDNO,
                             "出力ウインドウの内容を保存しますか？");
             view.onCommand(IdmOutputNew);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        show("a");
        show("b");
        c.clear();
        EXPECT_TRUE(view.items().empty());
        EXPECT_EQ(view.currentItem(), -1);
        EXPECT_EQ(book.SheetCount(), 1);
        EXPECT_FALSE(view.outputChanged());
        EXPECT_FALSE(book.BookModified());
        show("c");
        EXPECT_EQ(sheetTitles(), std::vector<std::string>{"c"});
        EXPECT_EQ(view.items(), (std::vector<OutputListItem>{{"c", 1}}));
        view.OnUpdate(1);
    }
}

TEST_F(OutputViewTest, DataCheckRunsBeforeCheckedAnalysesWhenAsked)
{
    struct Case
    {
        const char *name;
        int dataCheck;
        bool faulty;
        std::vector<std::string> calls;
        std::vector<std::string> sheets;
    };
    const Case cases[] = {
        {"no check", 0, true, {"CalcCorrelation()"}, {"CalcCorrelation"}},
        {"check passes", 1, false, {"CalcCorrelation()"}, {"CalcCorrelation"}},
        {"check fails", 1, true, {}, {"データセット検査　結果レポート"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteAppProfileInt("Application", "DataCheck", c.dataCheck));
        CBXRCalc calc;
        if (c.faulty)
            buildFaultyDataSet(calc);
        else
            buildCleanDataSet(calc);
        attach(calc);
        log.calls.clear();
        status.texts.clear();
        view.onCommand(IdmCalcCorrelation);
        EXPECT_EQ(log.calls, c.calls);
        EXPECT_EQ(sheetTitles(), c.sheets);
        EXPECT_EQ(status.texts, c.dataCheck
                                    ? (std::vector<std::string>{"データセット検査中...", ""})
                                    : std::vector<std::string>{});
        view.OnUpdate(1);
        view.OnUpdate(0, nullptr);
    }
    // The population, time-series and comparison commands never check.
    CBXRCalc calc;
    buildFaultyDataSet(calc);
    attach(calc);
    log.calls.clear();
    view.onCommand(IdmPopRevise);
    EXPECT_EQ(log.calls, std::vector<std::string>{"CalcPopRevise()"});
}

TEST_F(OutputViewTest, EachCommandCallsItsRunnerWithItsArguments)
{
    ASSERT_TRUE(WriteAppProfileInt("Application", "DataCheck", 0));
    struct Case
    {
        int id;
        const char *call;
        const char *sheet;
    };
    const Case cases[] = {
        {IdmCalcFundamental, "CalcFundamental(0)", "CalcFundamental"},
        {IdmCalcAverage, "CalcAverage(0)", "CalcAverage"},
        {IdmCalcCorrelation, "CalcCorrelation()", "CalcCorrelation"},
        {IdmCalcFrequency, "CalcFrequency(0)", "CalcFrequency"},
        {IdmCalcCrossTabulation, "CalcCrossTabulation()", "CalcCrossTabulation"},
        {IdmCalcChi2Test, "CalcChi2Test()", "CalcChi2Test"},
        {IdmWtpFreeCard, "RunWtpFreeCard(0,null)", "RunWtpFreeCard"},
        {IdmWtpTurnbull, "RunTurnbull(0,null)", "RunTurnbull"},
        {IdmWtpWeibull, "RunWeibull(1,0,null)", "RunWeibull"},
        {IdmWtpLogistic, "RunLogistic(1,0,null)", "RunLogistic"},
        {IdmCalcOls, "CalcOls()", "CalcOls"},
        {IdmCalcTobit, "RunTobit()", "RunTobit"},
        {IdmAttributeWeibull, "RunWeibull(0,0,null)", "RunWeibull"},
        {IdmAttributeLogistic, "RunLogistic(0,0,null)", "RunLogistic"},
        {IdmCalcLogit, "CalcLogit()", "CalcLogit"},
        {IdmPopRevise, "CalcPopRevise()", "CalcPopRevise"},
        {IdmPopTotal, "CalcPopTotal(0,null)", "CalcPopTotal"},
        {IdmTimeSeries, "RunTimeSeries(0,null)", "RunTimeSeries"},
        {IdmCompareMeans, "CompareDataSets(out,0)", "データセットの比較-0"},
        {IdmCompareMannWhitney, "CompareDataSets(out,1)", "データセットの比較-1"},
        {IdmCompareLikelihoodRatio, "CompareDataSets(null,2)", "データセットの比較-2"},
        {IdmCompareTurnbull, "CompareDataSets(null,3)", "データセットの比較-3"},
    };
    CBXRCalc calc;
    attach(calc);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.call);
        log.calls.clear();
        EXPECT_TRUE(view.onCommand(c.id));
        EXPECT_EQ(log.calls, std::vector<std::string>{c.call});
        EXPECT_EQ(view.items().back().text, c.sheet);
    }
    EXPECT_EQ(view.GetListItemCount(), static_cast<int>(std::size(cases)));

    // The result report shows its outputs through the view itself.
    log.calls.clear();
    view.onCommand(IdmResultReport);
    EXPECT_EQ(log.calls, std::vector<std::string>{"CreateResultReport()"});
    EXPECT_EQ(log.reportSink, &view);
    EXPECT_EQ(view.items().back().text, "自由回答式");
    EXPECT_EQ(view.GetListItemCount(), static_cast<int>(std::size(cases)) + 2);
    EXPECT_FALSE(view.onCommand(12345));
}

TEST_F(OutputViewTest, ComparisonsWithBadInputShowNothing)
{
    CBXRCalc calc;
    attach(calc);
    log.compareResult = 0;
    for (int id : {IdmCompareMeans, IdmCompareMannWhitney})
        view.onCommand(id);
    EXPECT_TRUE(view.items().empty());
    for (int id : {IdmCompareLikelihoodRatio, IdmCompareTurnbull})
        view.onCommand(id);
    EXPECT_EQ(view.GetListItemCount(), 2);
}

TEST_F(OutputViewTest, CommandsAreEnabledByTheAnswerFormat)
{
    // a: data set attached; f: free answer or payment card; b: single- or double-bounded;
    // t: time series (yearly or monthly payment, not without a payment period).
    struct Rule
    {
        int id;
        char rule;
    };
    const Rule rules[] = {
        {IdmCalcFundamental, 'a'},
        {IdmCalcAverage, 'a'},
        {IdmCalcCorrelation, 'a'},
        {IdmCalcFrequency, 'a'},
        {IdmCalcCrossTabulation, 'a'},
        {IdmCalcChi2Test, 'a'},
        {IdmWtpFreeCard, 'f'},
        {IdmWtpTurnbull, 'b'},
        {IdmWtpWeibull, 'b'},
        {IdmWtpLogistic, 'b'},
        {IdmCalcOls, 'a'},
        {IdmCalcTobit, 'a'},
        {IdmAttributeWeibull, 'b'},
        {IdmAttributeLogistic, 'b'},
        {IdmCalcLogit, 'b'},
        {IdmPopRevise, 'a'},
        {IdmPopTotal, 'a'},
        {IdmTimeSeries, 't'},
        {IdmCompareMeans, 'a'},
        {IdmCompareMannWhitney, 'a'},
        {IdmCompareLikelihoodRatio, 'a'},
        {IdmCompareTurnbull, 'a'},
        {IdmResultReport, 'a'},
    };
    struct Case
    {
        const char *name;
        bool attached;
        int type;
        int paymentMethod;
        int noPaymentPeriod;
        bool timeSeries;
    };
    const Case cases[] = {
        {"no data set", false, -1, 0, 0, false},
        {"no format", true, -1, 1, 0, true},
        {"free answer, yearly", true, 0, 1, 0, true},
        {"payment card, monthly", true, 1, 2, 0, true},
        {"single-bounded, lump sum", true, 2, 0, 0, false},
        {"double-bounded, monthly without period", true, 3, 2, 1, false},
        {"double-bounded, other", true, 3, 3, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CBXRCalc calc;
        if (c.type >= 0)
            calc.SetWtpType(c.type);
        calc.SetPaymentFields(c.paymentMethod, 1, 1, "");
        calc.SetNoPaymentPeriod(c.noPaymentPeriod);
        ASSERT_EQ(calc.GetWtpType(), c.type);
        view.OnUpdate(0, c.attached ? &calc : nullptr);
        for (const Rule &r : rules) {
            SCOPED_TRACE(r.id);
            bool expected = c.attached;
            if (r.rule == 'f')
                expected = c.attached && (c.type == 0 || c.type == 1);
            else if (r.rule == 'b')
                expected = c.attached && (c.type == 2 || c.type == 3);
            else if (r.rule == 't')
                expected = c.attached && c.timeSeries;
            CommandState state;
            ASSERT_TRUE(view.onUpdateCommand(r.id, state));
            EXPECT_EQ(state.enabled, expected);
        }
    }
    view.OnUpdate(0, nullptr);
}

TEST_F(OutputViewTest, UnboundRunnersLeaveTheirCommandsDisabled)
{
    view.setRunners(AnalysisRunners());
    CBXRCalc calc;
    calc.SetWtpType(3);
    attach(calc);
    for (int id : {IdmCalcFundamental, IdmWtpTurnbull, IdmCompareMeans, IdmResultReport}) {
        CommandState state;
        ASSERT_TRUE(view.onUpdateCommand(id, state));
        EXPECT_FALSE(state.enabled);
        view.onCommand(id);
    }
    EXPECT_TRUE(view.items().empty());
}

TEST_F(OutputViewTest, DefaultRunnersAreTheProgramsOwn)
{
    ASSERT_TRUE(WriteAppProfileInt("Application", "DataCheck", 0));
    view.setRunners(defaultAnalysisRunners());
    CBXRCalc calc;
    buildCleanDataSet(calc);
    attach(calc);
    struct Case
    {
        int id;
        bool bound;
    };
    const Case cases[] = {
        {IdmCalcFundamental, true}, {IdmCalcAverage, true},         {IdmCalcCorrelation, true},
        {IdmCalcFrequency, true},   {IdmCalcCrossTabulation, true}, {IdmWtpFreeCard, true},
        {IdmCalcOls, true},         {IdmCalcTobit, true},           {IdmCalcChi2Test, true},
        {IdmPopRevise, true},       {IdmPopTotal, true},            {IdmCompareMeans, true},
        {IdmResultReport, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        CommandState state;
        view.onUpdateCommand(c.id, state);
        EXPECT_EQ(state.enabled, c.bound);
    }
    // The basic data report through the command: its dialog, then its sheet.
    ScriptedDialogService dialogs;
    dialogs.pressOk(IddFundamentalConfirm);
    view.onCommand(IdmCalcFundamental);
    ASSERT_EQ(view.items(), (std::vector<OutputListItem>{{"基本統計-基礎データ", 1}}));
    CBXROutput direct;
    CalcFundamental(calc, direct, 1);
    WorkbookControl reference;
    int maxRow = 0;
    for (int i = 0; i < direct.GetObjectCount(); ++i)
        direct.GetAt(i)->Put(reference, 0, maxRow);
    ASSERT_GT(reference.LastUsedRow(), 5);
    EXPECT_EQ(book.LastUsedRow(), reference.LastUsedRow());
    for (int r = 1; r <= reference.LastUsedRow(); ++r)
        for (int col = 1; col <= reference.LastUsedColumn(); ++col)
            EXPECT_EQ(book.CellText(r, col), reference.CellText(r, col)) << r << "," << col;
}

TEST_F(OutputViewTest, EditPrintAndForwardedCommands)
{
    struct Update
    {
        int id;
        bool enabled;
        const char *text;
    };
    const Update updates[] = {
        {IdmPrint, true, "ワークシート印刷(&P)..."},
        {IdFilePrint, true, "ワークシート印刷(&P)..."},
        {IdmPrinterSetup, true, "ページ設定(&R)..."},
        {IdEditCopy, true, ""},
        {IdEditCut, true, ""},
        {IdEditPaste, false, ""},
        {IdEditUndo, false, ""},
        {IdmOutputSave, false, ""},
    };
    for (const Update &u : updates) {
        SCOPED_TRACE(u.id);
        CommandState state;
        ASSERT_TRUE(view.onUpdateCommand(u.id, state));
        EXPECT_EQ(state.enabled, u.enabled);
        EXPECT_EQ(state.text, u.text);
    }
    // Copy makes paste possible; save is possible once the book holds anything.
    book.SetCellText(2, 3, "x");
    view.onCommand(IdmSelectUsedCells);
    EXPECT_EQ(book.selectedRange(0), (CellRange{1, 1, 2, 3}));
    view.onCommand(IdEditCopy);
    CommandState paste, save;
    view.onUpdateCommand(IdEditPaste, paste);
    view.onUpdateCommand(IdmOutputSave, save);
    EXPECT_TRUE(paste.enabled);
    EXPECT_TRUE(save.enabled);
    // Print goes to the control's print handler.
    int printed = 0, setups = 0;
    book.setPrintHandler([&](int flag, const SheetPrintArea &) { printed += flag; },
                         [&] { ++setups; });
    view.onCommand(IdFilePrint);
    view.onCommand(IdmPrinterSetup);
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(setups, 1);
    // Export and merge go past the view to the document.
    view.onCommand(IdmDataExport);
    view.onCommand(IdmDataMerge);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"post 32856", "post 32857"}));
}

TEST_F(OutputViewTest, HintsCacheActivateAndStoreTheListWidth)
{
    CBXRCalc calc;
    view.OnUpdate(0, &calc);
    EXPECT_EQ(view.dataSet(), &calc);
    view.OnUpdate(3);
    EXPECT_TRUE(host.calls.empty()); // not active: no answer
    view.OnUpdate(4, nullptr, 9);
    EXPECT_TRUE(view.isActive());
    view.OnUpdate(4, nullptr, 9);
    view.OnUpdate(3);
    graphs.shown = true;
    view.OnUpdate(4, nullptr, 2);
    EXPECT_FALSE(graphs.shown);
    host.columnWidth = 157;
    view.OnUpdate(4, nullptr, 9);
    view.OnUpdate(5);
    EXPECT_FALSE(view.isActive());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show", "accept", "hide", "show", "hide"}));
    EXPECT_EQ(GetAppProfileInt("SingleListCtrl", "OutputView", 0), 157);
}

TEST(OutputViewLayout, ListTakesItsColumnAndTheBookTheRest)
{
    struct Case
    {
        int column;
        int listWidth;
    };
    for (const Case &c : {Case{110, 134}, Case{46, 70}, Case{10, 70}, Case{47, 71}}) {
        SCOPED_TRACE(c.column);
        const OutputViewLayout l = layoutOutputView(800, 600, 5, 7, c.column);
        EXPECT_EQ(l.listLeft, 5);
        EXPECT_EQ(l.listTop, 7);
        EXPECT_EQ(l.listWidth, c.listWidth);
        EXPECT_EQ(l.listHeight, 600 - 14);
        EXPECT_EQ(l.bookLeft, 5 + c.listWidth + 8);
        EXPECT_EQ(l.bookTop, 0);
        EXPECT_EQ(l.bookWidth, 800 - l.bookLeft);
        EXPECT_EQ(l.bookHeight, 600);
    }
}

TEST(RecordingOutputSink, RecordsOutputsWithCellsOnly)
{
    RecordingOutputSink sink;
    CBXROutput empty;
    empty.SetTitle("x");
    sink.ShowOutput(empty);
    CBXROutput one;
    one.SetTitle("基本統計");
    one.AddText(2, 3, "abc");
    sink.ShowOutput(one);
    EXPECT_EQ(sink.ignored, 1);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].title, "基本統計");
    EXPECT_EQ(sink.shown[0].sheet, resultSheetText(one));
}
