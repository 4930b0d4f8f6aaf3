#include "output/OutputViewCore.h"

#include <algorithm>

#include "common/AppServices.h"
#include "common/BXRApp.h"
#include "dataset/DataSetTest.h"
#include "output/BXROutput.h"
#include "output/OutputFileNames.h"
#include "output/OutputGraphWindow.h"
#include "output/WorkbookControl.h"

OutputViewCore::OutputViewCore(WorkbookControl &book, AnalysisRunners runners)
    : m_book(book)
    , m_runners(std::move(runners))
{
    buildCommands();
}

void OutputViewCore::setRunners(AnalysisRunners runners)
{
    m_runners = std::move(runners);
}

void OutputViewCore::ShowOutput(CBXROutput &output)
{
    const std::string title = output.GetTitle();
    const int n = output.GetObjectCount();
    if (n < 1)
        return;
    {
        // One reset and one repaint of the widget for the whole sheet.
        WorkbookBatch batch(m_book);
        int sheet = 1;
        if (!m_items.empty()) {
            sheet = m_book.SheetCount() + 1;
            m_book.AddSheetsAt(sheet, 1);
            m_book.SetCurrentSheet(sheet);
            ResetBook();
        }
        std::vector<std::string> taken;
        for (int s = 1; s < sheet; ++s)
            taken.push_back(m_book.SheetTitle(s));
        m_book.SetSheetTitle(sheet, UniqueSheetTitle(title, taken, m_equal));
        m_outputChanged = true;
        m_items.push_back(OutputListItem{title, sheet});
        if (m_host)
            m_host->listChanged();
        int maxRow = 0;
        for (int i = 0; i < n; ++i)
            output.GetAt(i)->Put(m_book, 0, maxRow);
    }
    SelectItem(GetListItemCount() - 1);
    if (!output.HasBitmaps())
        return;
    if (m_graphWindow) {
        m_graphWindow->SetGraphs(output);
        if (GetAppProfileInt("Application", "DispGraph", 1) != 0)
            m_graphWindow->setShown(true);
    } else if (!m_graphWarningShown) {
        ShowInformation("メモリ不足のためグラフ表示は行なえません。");
        m_graphWarningShown = true;
    }
}

void OutputViewCore::ClearOutput()
{
    {
        WorkbookBatch batch(m_book);
        m_currentItem = -1;
        m_items.clear();
        if (m_host)
            m_host->listChanged();
        m_book.ClearBook();
        ResetBook();
    }
    if (m_graphWindow)
        m_graphWindow->ClearGraphs();
    m_outputChanged = false;
    m_outputPath.clear();
}

void OutputViewCore::ResetBook()
{
    m_book.setControlProperty(-504, 0);
    m_book.setControlProperty(14, 0);
    m_book.setControlProperty(109, 0);
    m_book.setControlProperty(6, 1);
    m_book.setControlProperty(25, 1);
    m_book.setControlProperty(110, 0);
    m_book.SetColumnWidths(1, 1, 3000, 1);
    m_book.SetBookModified(false);
}

bool OutputViewCore::RunDataSetTest()
{
    if (GetAppProfileInt("Application", "DataCheck", 1) == 0)
        return true;
    ShowStatusText("データセット検査中...");
    CBXROutput output;
    CDataSetTest test(m_dataSet, &output, 1);
    const int found = test.Run();
    ShowStatusText(std::string());
    if (found == 1) {
        ShowOutput(output);
        return false;
    }
    return true;
}

void OutputViewCore::OnInitialUpdate()
{
    if (m_initialised)
        return;
    ResetBook();
    const CBXRApp *app = CBXRApp::current();
    if (app && !app->GetOutputFileName().empty())
        OpenOutputFile(app->GetOutputFileName());
    m_initialised = true;
}

void OutputViewCore::OnUpdate(int hint, CBXRCalc *dataSet, int viewIndex)
{
    switch (hint) {
    case 0:
        m_dataSet = dataSet;
        break;
    case 1:
        ClearOutput();
        break;
    case 3:
        if (m_active && m_host)
            m_host->acceptViewLeave();
        break;
    case 4:
        SetActive(viewIndex == 9);
        break;
    case 5:
        SetActive(false);
        WriteAppProfileInt("SingleListCtrl", "OutputView",
                           m_host ? m_host->listColumnWidth() : 110);
        break;
    default:
        break;
    }
}

void OutputViewCore::SetActive(bool on)
{
    if (on == m_active)
        return;
    if (!on && m_graphWindow)
        m_graphWindow->setShown(false);
    if (m_host)
        m_host->showView(on);
    m_active = on;
}

void OutputViewCore::SelectItem(int index)
{
    if (index < 0 || index >= GetListItemCount())
        return;
    if (m_currentItem >= 0 && m_currentItem != index)
        itemSelectionChanged(m_currentItem, false);
    itemSelectionChanged(index, true);
}

void OutputViewCore::itemSelectionChanged(int index, bool selected)
{
    if (index < 0 || index >= GetListItemCount())
        return;
    if (!selected) {
        if (m_currentItem == index) {
            m_currentItem = -1;
            if (m_host)
                m_host->currentItemChanged();
        }
        return;
    }
    m_currentItem = index;
    m_book.SetCurrentSheet(m_items[static_cast<std::size_t>(index)].sheet);
    if (m_host)
        m_host->currentItemChanged();
}

void OutputViewCore::rebuildListFromSheets()
{
    m_currentItem = -1;
    m_items.clear();
    for (int s = 1; s <= m_book.SheetCount(); ++s)
        m_items.push_back(OutputListItem{SheetListTitle(m_book.SheetTitle(s)), s});
    if (m_host)
        m_host->listChanged();
    SelectItem(GetListItemCount() - 1);
}

OutputViewLayout layoutOutputView(int clientWidth, int clientHeight, int listLeft, int listTop,
                                  int listColumnWidth)
{
    OutputViewLayout l;
    l.listLeft = listLeft;
    l.listTop = listTop;
    l.listWidth = std::max(70, listColumnWidth + 24);
    l.listHeight = clientHeight - 2 * listTop;
    l.bookLeft = listLeft + l.listWidth + 8;
    l.bookTop = 0;
    l.bookWidth = clientWidth - l.bookLeft;
    l.bookHeight = clientHeight;
    return l;
}
