// The command table of the results screen: the statistics commands with their runners and
// enabling rules, and the graph, print, edit, export and file commands.
#include "output/OutputViewCore.h"

#include <algorithm>

#include "dataset/BXRCalc.h"
#include "output/BXROutput.h"
#include "output/OutputGraphWindow.h"
#include "output/WorkbookControl.h"
#include "res/OutputViewIds.h"

bool OutputViewCore::formatIs(int first, int last) const
{
    return m_dataSet && m_dataSet->GetWtpType() >= first && m_dataSet->GetWtpType() <= last;
}

bool OutputViewCore::timeSeriesPossible() const
{
    if (!m_dataSet)
        return false;
    const int method = m_dataSet->GetPaymentMethod();
    return (method == 1 || method == 2) && m_dataSet->GetNoPaymentPeriod() != 1;
}

void OutputViewCore::runAnalysis(bool check,
                                 const std::function<void(CBXRCalc &, CBXROutput &)> &run)
{
    if (!m_dataSet)
        return;
    CBXROutput output;
    if (check && !RunDataSetTest())
        return;
    run(*m_dataSet, output);
    ShowOutput(output);
}

void OutputViewCore::addAnalysis(int id, bool check,
                                 std::function<void(CBXRCalc &, CBXROutput &)> run,
                                 std::function<bool()> bound, std::function<bool()> enabled)
{
    OutputCommand command;
    command.id = id;
    command.run = [this, check, run, bound] {
        if (bound())
            runAnalysis(check, run);
    };
    command.update
        = [bound, enabled](CommandState &state) { state.enabled = bound() && enabled(); };
    m_commands.push_back(std::move(command));
}

void OutputViewCore::buildCommands()
{
    AnalysisRunners &r = m_runners;
    auto attached = [this] { return m_dataSet != nullptr; };
    auto freeOrCard = [this] { return formatIs(0, 1); };
    auto bounded = [this] { return formatIs(2, 3); };
    // The runners are looked up when a command runs, so setRunners takes effect at once.
    auto has = [](const auto &runner) { return [&runner] { return static_cast<bool>(runner); }; };

    addAnalysis(
        IdmCalcFundamental, true, [&r](CBXRCalc &d, CBXROutput &o) { r.CalcFundamental(d, o, 0); },
        has(r.CalcFundamental), attached);
    addAnalysis(
        IdmCalcAverage, true, [&r](CBXRCalc &d, CBXROutput &o) { r.CalcAverage(d, o, 0); },
        has(r.CalcAverage), attached);
    addAnalysis(
        IdmCalcCorrelation, true, [&r](CBXRCalc &d, CBXROutput &o) { r.CalcCorrelation(d, o); },
        has(r.CalcCorrelation), attached);
    addAnalysis(
        IdmCalcFrequency, true, [&r](CBXRCalc &d, CBXROutput &o) { r.CalcFrequency(d, o, 0); },
        has(r.CalcFrequency), attached);
    addAnalysis(
        IdmCalcCrossTabulation, true,
        [&r](CBXRCalc &d, CBXROutput &o) { r.CalcCrossTabulation(d, o); },
        has(r.CalcCrossTabulation), attached);
    addAnalysis(
        IdmCalcChi2Test, true, [&r](CBXRCalc &d, CBXROutput &o) { r.CalcChi2Test(d, o); },
        has(r.CalcChi2Test), attached);
    addAnalysis(
        IdmWtpFreeCard, true,
        [&r](CBXRCalc &d, CBXROutput &o) { r.RunWtpFreeCard(d, o, 0, nullptr); },
        has(r.RunWtpFreeCard), freeOrCard);
    addAnalysis(
        IdmWtpTurnbull, true, [&r](CBXRCalc &d, CBXROutput &o) { r.RunTurnbull(d, o, 0, nullptr); },
        has(r.RunTurnbull), bounded);
    addAnalysis(
        IdmWtpWeibull, true,
        [&r](CBXRCalc &d, CBXROutput &o) { r.RunWeibull(d, o, 1, 0, nullptr); }, has(r.RunWeibull),
        bounded);
    addAnalysis(
        IdmWtpLogistic, true,
        [&r](CBXRCalc &d, CBXROutput &o) { r.RunLogistic(d, o, 1, 0, nullptr); },
        has(r.RunLogistic), bounded);
    addAnalysis(
        IdmCalcOls, true, [&r](CBXRCalc &d, CBXROutput &o) { r.CalcOls(d, o); }, has(r.CalcOls),
        attached);
    addAnalysis(
        IdmCalcTobit, true, [&r](CBXRCalc &d, CBXROutput &o) { r.RunTobit(d, o); }, has(r.RunTobit),
        attached);
    addAnalysis(
        IdmAttributeWeibull, true,
        [&r](CBXRCalc &d, CBXROutput &o) { r.RunWeibull(d, o, 0, 0, nullptr); }, has(r.RunWeibull),
        bounded);
    addAnalysis(
        IdmAttributeLogistic, true,
        [&r](CBXRCalc &d, CBXROutput &o) { r.RunLogistic(d, o, 0, 0, nullptr); },
        has(r.RunLogistic), bounded);
    addAnalysis(
        IdmCalcLogit, true, [&r](CBXRCalc &d, CBXROutput &o) { r.CalcLogit(d, o); },
        has(r.CalcLogit), bounded);
    addAnalysis(
        IdmPopRevise, false, [&r](CBXRCalc &d, CBXROutput &o) { r.CalcPopRevise(d, o); },
        has(r.CalcPopRevise), attached);
    addAnalysis(
        IdmPopTotal, false, [&r](CBXRCalc &d, CBXROutput &o) { r.CalcPopTotal(d, o, 0, nullptr); },
        has(r.CalcPopTotal), attached);
    addAnalysis(
        IdmTimeSeries, false,
        [&r](CBXRCalc &d, CBXROutput &o) { r.RunTimeSeries(d, o, 0, nullptr); },
        has(r.RunTimeSeries), [this] { return timeSeriesPossible(); });

    // The comparisons: kinds 0 and 1 get a second output and show nothing when the comparison
    // found bad input; kinds 2 and 3 always show.
    for (int kind = 0; kind < 4; ++kind) {
        static const int ids[] = {IdmCompareMeans, IdmCompareMannWhitney, IdmCompareLikelihoodRatio,
                                  IdmCompareTurnbull};
        OutputCommand command;
        command.id = ids[kind];
        command.run = [this, kind] {
            if (!m_dataSet || !m_runners.CompareDataSets)
                return;
            CBXROutput output;
            if (kind < 2) {
                CBXROutput second;
                if (m_runners.CompareDataSets(*m_dataSet, output, &second, kind) != 0)
                    ShowOutput(output);
            } else {
                m_runners.CompareDataSets(*m_dataSet, output, nullptr, kind);
                ShowOutput(output);
            }
        };
        command.update = [this](CommandState &s) {
            s.enabled = m_dataSet != nullptr && static_cast<bool>(m_runners.CompareDataSets);
        };
        m_commands.push_back(std::move(command));
    }
    m_commands.push_back(OutputCommand{IdmResultReport,
                                       [this] {
                                           if (m_dataSet && m_runners.CreateResultReport)
                                               m_runners.CreateResultReport(*this, *m_dataSet);
                                       },
                                       [this](CommandState &s) {
                                           s.enabled
                                               = m_dataSet != nullptr
                                                 && static_cast<bool>(m_runners.CreateResultReport);
                                       }});

    m_commands.push_back(OutputCommand{IdmShowGraph,
                                       [this] {
                                           if (m_graphWindow)
                                               m_graphWindow->setShown(!m_graphWindow->isShown());
                                       },
                                       [this](CommandState &s) {
                                           s.enabled = m_graphWindow != nullptr;
                                           s.checked = m_graphWindow != nullptr
                                                       && m_graphWindow->isShown();
                                       }});
    for (int id : {IdmPrint, IdFilePrint})
        m_commands.push_back(
            OutputCommand{id, [this] { m_book.PrintBook(1); },
                          [](CommandState &s) { s.text = "ワークシート印刷(&P)..."; }});
    m_commands.push_back(OutputCommand{IdmPrinterSetup, [this] { m_book.PageSetupDialog(); },
                                       [](CommandState &s) { s.text = "ページ設定(&R)..."; }});
    m_commands.push_back(OutputCommand{IdEditCopy, [this] { m_book.CopyToClipboard(); },
                                       [](CommandState &s) { s.enabled = true; }});
    m_commands.push_back(OutputCommand{IdEditCut, [this] { m_book.CutToClipboard(); },
                                       [](CommandState &s) { s.enabled = true; }});
    m_commands.push_back(
        OutputCommand{IdEditPaste, [this] { m_book.PasteFromClipboard(); },
                      [this](CommandState &s) { s.enabled = m_book.PastePossible(); }});
    m_commands.push_back(
        OutputCommand{IdEditUndo, [] {}, [](CommandState &s) { s.enabled = false; }});
    m_commands.push_back(OutputCommand{
        IdmSelectUsedCells,
        [this] { m_book.SelectCells(1, 1, m_book.LastUsedRow(), m_book.LastUsedColumn()); },
        nullptr});
    m_commands.push_back(OutputCommand{IdmDataExport,
                                       [this] {
                                           if (m_host)
                                               m_host->postCommand(IdcDataExportHook);
                                       },
                                       nullptr});
    m_commands.push_back(OutputCommand{IdmDataMerge,
                                       [this] {
                                           if (m_host)
                                               m_host->postCommand(IdcDataMergeHook);
                                       },
                                       nullptr});
    m_commands.push_back(OutputCommand{IdmOutputNew, [this] { OnNewOutputFile(); }, nullptr});
    m_commands.push_back(OutputCommand{IdmOutputOpen, [this] { OnOpenOutputFile(); }, nullptr});
    m_commands.push_back(OutputCommand{IdmOutputSave, [this] { SaveOutputFile(); },
                                       [this](CommandState &s) {
                                           s.enabled
                                               = GetListItemCount() > 0 || m_book.LastUsedRow() > 0;
                                       }});
}

bool OutputViewCore::onCommand(int id)
{
    const auto it = std::find_if(m_commands.begin(), m_commands.end(),
                                 [id](const OutputCommand &c) { return c.id == id; });
    if (it == m_commands.end())
        return false;
    it->run();
    return true;
}

bool OutputViewCore::onUpdateCommand(int id, CommandState &state) const
{
    const auto it = std::find_if(m_commands.begin(), m_commands.end(),
                                 [id](const OutputCommand &c) { return c.id == id; });
    if (it == m_commands.end() || !it->update)
        return false;
    it->update(state);
    return true;
}
